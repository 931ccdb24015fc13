// The number rules of the CPI editors and the Basic Settings page's mappings
// between its controls and workingConfig. No window code: the page and the
// Fixed CPI dialog only forward to these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "config/MouseConfig.h"

namespace cpi {

inline constexpr std::uint32_t kMinCpi = 50;
inline constexpr std::uint32_t kMaxCpi = 30000;
inline constexpr std::uint32_t kCpiStep = 50;
inline constexpr int kStageSliderMax = 600;  // Basic Settings: 50..30000
inline constexpr int kFixedSliderMax = 520;  // Fixed CPI dialog: 50..26000
inline constexpr int kStageCount = 4;

enum class Axis { X, Y };

// What set off the commit of a CPI edit: Enter, the edit losing focus, or a
// click elsewhere in its dialog. Each dialog decides by it what to redraw.
enum class CommitTrigger { Enter, Focus, Click };

// The multiple of 50 in 50..30000 nearest to `v`; a remainder of 25 rounds up.
std::uint32_t NormalizeCpi(std::uint32_t v);

// The number an edit's text starts with, as a 32-bit unsigned value: blanks, an
// optional sign and digits, saturated at the signed 32-bit limits, a negative
// number wrapping to a large one. Empty when the text starts with no number.
std::optional<std::uint32_t> ReadCpiNumber(std::string_view text);

// The CPI value of an edit's text: 50 for an empty text or one without a
// leading number, else the leading number normalised.
std::uint32_t ParseCpiText(std::string_view text);

// The slider position that shows `v` (v / 50), kept within 1..maxPosition.
int SliderPosition(std::uint32_t v, int maxPosition);

// The CPI value of slider position `p`.
inline std::uint32_t SliderValue(int p) { return static_cast<std::uint32_t>(p) * kCpiStep; }

// The lift-off code of a list entry's text ("0.7mm", "1mm", "2mm"); empty for
// any other text.
std::optional<std::uint8_t> LiftOffCodeForText(std::string_view text);
// The entry that shows `code`; "1mm" for a code outside the known three.
std::string_view LiftOffTextForCode(std::uint8_t code);
inline constexpr std::string_view kLiftOff07Text = "0.7mm";
// The code stored when the list has no selection.
inline constexpr std::uint8_t kLiftOffWithoutSelection = 1;

// A check box's state from a stored on/off byte: only 1 is on.
inline bool SwitchOn(std::uint8_t stored) { return stored == 1; }
inline std::uint8_t SwitchByte(bool on) { return on ? 1 : 0; }

// The stage editor's own values: X and Y of each stage (full 32 bits, as read
// from the edits) and "X/Y Settings" (true: the axes are set apart).
struct StagePage {
    std::array<std::uint32_t, kStageCount> x{400, 800, 1600, 3200};
    std::array<std::uint32_t, kStageCount> y{400, 800, 1600, 3200};
    bool xySeparate = false;

    std::uint32_t& Value(int stage, Axis a) { return a == Axis::X ? x[stage] : y[stage]; }
    std::uint32_t Value(int stage, Axis a) const { return a == Axis::X ? x[stage] : y[stage]; }
    bool operator==(const StagePage&) const = default;
};

// The stage-count combo's index for a stored count: 0..2 for 1..3, 3 ("4") otherwise.
int StageCountIndex(std::uint8_t cpiStageCount);

// Which stage rows a stage count shows: rows 1..n for n in 1..4, all four for any
// other n. Row 1 is always shown.
std::array<bool, kStageCount> VisibleStageRows(int n);

// Refresh: the page values from `config`, normalised; "X/Y Settings" from stage
// 1's flag alone. `config` is only read.
StagePage LoadStages(const MouseConfig& config);

// Stores one stage of the page into `config`: both axes normalised, then their
// low 16 bits, and the flag set when the normalised axes differ.
void StoreStage(const StagePage& page, int stage, MouseConfig& config);

// Collect: the stage count from the combo index (0..3; anything else keeps the
// count), then every stage as StoreStage does.
void StoreStages(const StagePage& page, std::optional<int> countIndex, MouseConfig& config);

// A slider of `stage`/`axis` moved to `position`: the axis takes 50·p, and with
// the axes linked the partner takes it too. Returns the value.
std::uint32_t MoveSlider(StagePage& page, int stage, Axis axis, int position);

// "X/Y Settings" unticked: every stage's Y takes its X.
void LinkAxes(StagePage& page);

}  // namespace cpi
