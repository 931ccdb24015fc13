// The Advanced Settings page's rules as plain functions over MouseConfig and a
// mirror of the page's controls, so they run and are tested without a window.
// The window copies its edit texts into the mirror, calls one function per
// notification, and shows the mirror again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/MouseConfig.h"

namespace advanced_rules {

// Rows run Left, Right, Middle, Forward, Back: buttons[0..4] of the record.
inline constexpr std::size_t kRowCount = 5;
inline constexpr std::size_t kLeftRow = 0;
inline constexpr std::size_t kRightRow = 1;
inline constexpr std::size_t kMiddleRow = 2;
inline constexpr std::size_t kForwardRow = 3;
inline constexpr std::size_t kBackRow = 4;
inline constexpr int kFilterMax = 25;
inline constexpr std::uint8_t kFilterStart = 8;
inline constexpr std::uint8_t kSpdtSpeedCode = 241;  // "Zelo Speed Mode"
inline constexpr std::uint8_t kSpdtSafeCode = 240;   // "Zelo Safe Mode"

// Combo indices. A combo's index is kNoSelection when it shows no entry.
inline constexpr int kNoSelection = -1;
inline constexpr int kSpdtOff = 0;
inline constexpr int kSpdtSpeed = 1;
inline constexpr int kSpdtSafe = 2;
inline constexpr int k1000HzIndex = 0;
inline constexpr int k8000HzIndex = 3;

// True for the rows that have an SPDT combo (Left and Right).
constexpr bool HasSpdt(std::size_t row) { return row <= kRightRow; }

// Everything the page shows, plus the values its edits and Motion Sync box are
// bound to. A default-constructed state is the page's start state.
struct PageState {
    std::array<int, kRowCount> slider{8, 8, 8, 8, 8};  // positions 0..25
    std::array<std::uint8_t, kRowCount> rowValue{8, 8, 8, 8, 8};
    std::array<std::string, kRowCount> editText{"8", "8", "8", "8", "8"};
    std::array<int, 2> spdtIndex{kSpdtOff, kSpdtOff};  // Left, Right
    // The page's own rule for each row's slider and edit: off in SPDT state.
    std::array<bool, kRowCount> rowEnabled{true, true, true, true, true};
    int pollingIndex = k8000HzIndex;
    bool pollingEnabled = true;  // off while Glass Mode is ticked
    bool motionSyncBox = false;
    bool motionSyncFlag = false;  // bound to the Motion Sync box
    bool slamclickBox = true;
    bool glassModeBox = false;
};

// What the window does after a rule ran, besides showing the state again.
enum class LodChange { None, Remove07, Restore07 };

struct Effects {
    // ReadControls stopped at this row: the window shows "Enter an integer
    // between 0 and 255." and gives that edit the focus with its text selected.
    std::optional<std::size_t> invalidRow;
    // Glass Mode asks the Basic Settings page to drop or restore "0.7mm".
    LodChange lod = LodChange::None;
};

// The polling-rate code of a combo index when the user picks it: 1000/2000/
// 4000/8000 Hz give 8/4/2/1, no selection (or any other index) gives 2.
std::uint8_t PollingCodeOnChange(int index);
// The code stored at APPLY: as above, but no selection (or any other index) gives 1.
std::uint8_t PollingCodeOnCollect(int index);
// The combo index showing `code`, or empty for a code outside 8, 4, 2, 1.
std::optional<int> PollingIndexOfCode(std::uint8_t code);

// The row's edit text read as an unsigned decimal byte: empty when the text
// does not start (after blanks) with a number, or the number is outside 0..255.
std::optional<std::uint8_t> ParseFilterByte(std::string_view text);
// The value an edit normalises to: 0 for empty text, else the leading number
// as the C library reads it, modulo 256, capped at 25. Defined for any text.
std::uint8_t NormalizeFilterText(std::string_view text);

// Edits show their row values; the Motion Sync box shows the flag.
void WriteControls(PageState& page);
// Edits into row values in row order, then the box into the flag. Returns the
// first row whose text is no unsigned decimal byte; that row, the rows after it
// and the flag keep their values.
std::optional<std::size_t> ReadControls(PageState& page);

// Shows `working` (RefreshFromConfig). The record is not changed.
void Refresh(PageState& page, const MouseConfig& working);
// Stores the page into `working` before APPLY (CollectToConfig). Glass Mode
// takes the polling rate of `applied`.
Effects Collect(PageState& page, MouseConfig& working, const MouseConfig& applied);

// Notification handlers. Each leaves the state to show; the window then runs
// UpdateApplyButton.
Effects OnPollingRateChanged(PageState& page, MouseConfig& working, int index);
Effects OnMotionSyncClicked(PageState& page, MouseConfig& working, bool ticked);
Effects OnSlamclickClicked(PageState& page, MouseConfig& working, bool ticked);
Effects OnGlassModeClicked(PageState& page, MouseConfig& working, const MouseConfig& applied,
                           bool ticked);
Effects OnSliderMoved(PageState& page, MouseConfig& working, std::size_t row, int position);
// The edit's text (already in page.editText) changed by the user.
Effects OnEditChanged(PageState& page, MouseConfig& working, std::size_t row);
// Enter, a focus change or a background click: rewrites the edit's text as its
// normalised value, moves the slider there and stores it.
Effects NormalizeEdit(PageState& page, MouseConfig& working, std::size_t row);
// The SPDT combo of the Left or Right row now shows `index`.
Effects OnSpdtModeChanged(PageState& page, MouseConfig& working, std::size_t row, int index);

}  // namespace advanced_rules
