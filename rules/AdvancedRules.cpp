#include "rules/AdvancedRules.h"

#include <algorithm>

#include "platform/NumberText.h"

namespace advanced_rules {
namespace {

// Codes of the polling-rate combo, by index: 8000 divided by the rate in Hz.
constexpr std::array<std::uint8_t, 4> kPollingCodes{8, 4, 2, 1};

std::uint8_t& FilterByte(MouseConfig& config, std::size_t row) {
    return config.buttons[row].multiclickFilter;
}

void LoadRow(PageState& page, std::size_t row, std::uint8_t stored) {
    if (HasSpdt(row)) {
        const int mode = stored == kSpdtSpeedCode ? kSpdtSpeed
                         : stored == kSpdtSafeCode ? kSpdtSafe
                                                   : kSpdtOff;
        page.spdtIndex[row] = mode;
        page.rowEnabled[row] = mode == kSpdtOff;
        // A mode keeps the slider and the row value where they stood.
        if (mode != kSpdtOff) return;
    }
    // Middle, Forward and Back have no modes: 240 and 241 are just out of range there.
    const std::uint8_t value = stored <= kFilterMax ? stored : kFilterStart;
    page.slider[row] = value;
    page.rowValue[row] = value;
}

void StoreRow(const PageState& page, MouseConfig& working, std::size_t row) {
    const auto fromSlider = static_cast<std::uint8_t>(page.slider[row]);
    if (!HasSpdt(row)) {
        FilterByte(working, row) = fromSlider;
        return;
    }
    switch (page.spdtIndex[row]) {
        case kSpdtOff: FilterByte(working, row) = fromSlider; break;
        case kSpdtSpeed: FilterByte(working, row) = kSpdtSpeedCode; break;
        case kSpdtSafe: FilterByte(working, row) = kSpdtSafeCode; break;
        default: break;  // no selection: the byte stays as it is
    }
}

}  // namespace

std::uint8_t PollingCodeOnChange(int index) {
    if (index >= 0 && index < int(kPollingCodes.size())) return kPollingCodes[std::size_t(index)];
    return 2;
}

std::uint8_t PollingCodeOnCollect(int index) {
    if (index >= 0 && index < int(kPollingCodes.size())) return kPollingCodes[std::size_t(index)];
    return 1;
}

std::optional<int> PollingIndexOfCode(std::uint8_t code) {
    const auto* at = std::find(kPollingCodes.begin(), kPollingCodes.end(), code);
    if (at == kPollingCodes.end()) return std::nullopt;
    return int(at - kPollingCodes.begin());
}

std::optional<std::uint8_t> ParseFilterByte(std::string_view text) {
    const std::optional<std::int32_t> number = platform::ParseLeadingInt32(text);
    if (!number || *number < 0 || *number > 255) return std::nullopt;
    return static_cast<std::uint8_t>(*number);
}

std::uint8_t NormalizeFilterText(std::string_view text) {
    // No digits reads as 0, as the C library's conversion gives; the low eight
    // bits of a saturated number are those of the 32-bit limit.
    const std::int32_t number = platform::ParseLeadingInt32(text).value_or(0);
    const auto lowByte = static_cast<std::uint8_t>(static_cast<std::uint32_t>(number) & 0xFFu);
    return std::min<std::uint8_t>(lowByte, kFilterMax);
}

void WriteControls(PageState& page) {
    for (std::size_t row = 0; row < kRowCount; ++row)
        page.editText[row] = std::to_string(page.rowValue[row]);
    page.motionSyncBox = page.motionSyncFlag;
}

std::optional<std::size_t> ReadControls(PageState& page) {
    for (std::size_t row = 0; row < kRowCount; ++row) {
        const std::optional<std::uint8_t> value = ParseFilterByte(page.editText[row]);
        if (!value) return row;
        page.rowValue[row] = *value;
    }
    page.motionSyncFlag = page.motionSyncBox;
    return std::nullopt;
}

void Refresh(PageState& page, const MouseConfig& working) {
    page.motionSyncFlag = working.motionSync == 1;
    page.motionSyncBox = page.motionSyncFlag;
    page.slamclickBox = working.slamclickFilter == 1;
    page.glassModeBox = working.glassMode == 1;
    if (page.glassModeBox) {
        page.pollingIndex = k1000HzIndex;
        page.pollingEnabled = false;
    } else {
        page.pollingEnabled = true;
        // An unknown code keeps what the combo showed.
        if (const auto index = PollingIndexOfCode(working.pollingRate)) page.pollingIndex = *index;
    }
    for (std::size_t row = 0; row < kRowCount; ++row)
        LoadRow(page, row, working.buttons[row].multiclickFilter);
    WriteControls(page);
}

Effects Collect(PageState& page, MouseConfig& working, const MouseConfig& applied) {
    Effects effects;
    // A failed read stops only the reading; the store goes on.
    effects.invalidRow = ReadControls(page);
    working.motionSync = page.motionSyncBox ? 1 : 0;
    if (page.glassModeBox) {
        // Glass Mode runs at the rate the mouse already has, whatever the combo shows.
        working.glassMode = 1;
        working.pollingRate = applied.pollingRate;
    } else {
        working.glassMode = 0;
        working.pollingRate = PollingCodeOnCollect(page.pollingIndex);
    }
    working.slamclickFilter = page.slamclickBox ? 1 : 0;
    for (std::size_t row = 0; row < kRowCount; ++row) {
        // A number typed and not yet committed is what the user sees, so it is
        // what gets stored, normalised as a commit would; the slider may lag.
        if (page.rowEnabled[row] && ParseFilterByte(page.editText[row])) {
            const std::uint8_t value = NormalizeFilterText(page.editText[row]);
            page.rowValue[row] = value;
            page.slider[row] = value;
            page.editText[row] = std::to_string(value);
        }
        StoreRow(page, working, row);
    }
    return effects;
}

Effects OnPollingRateChanged(PageState& page, MouseConfig& working, int index) {
    page.pollingIndex = index;
    working.pollingRate = PollingCodeOnChange(index);
    return {};
}

Effects OnMotionSyncClicked(PageState& page, MouseConfig& working, bool ticked) {
    page.motionSyncBox = ticked;
    Effects effects;
    effects.invalidRow = ReadControls(page);
    working.motionSync = page.motionSyncFlag ? 1 : 0;
    return effects;
}

Effects OnSlamclickClicked(PageState& page, MouseConfig& working, bool ticked) {
    page.slamclickBox = ticked;
    working.slamclickFilter = ticked ? 1 : 0;
    return {};
}

Effects OnGlassModeClicked(PageState& page, MouseConfig& working, const MouseConfig& applied,
                           bool ticked) {
    page.glassModeBox = ticked;
    Effects effects;
    // pollingRate itself is left alone: APPLY takes the applied rate while the box is ticked.
    if (ticked) {
        working.glassMode = 1;
        page.pollingIndex = k1000HzIndex;
        page.pollingEnabled = false;
        effects.lod = LodChange::Remove07;
    } else {
        working.glassMode = 0;
        if (const auto index = PollingIndexOfCode(applied.pollingRate)) page.pollingIndex = *index;
        page.pollingEnabled = true;
        effects.lod = LodChange::Restore07;
    }
    WriteControls(page);
    return effects;
}

Effects OnSliderMoved(PageState& page, MouseConfig& working, std::size_t row, int position) {
    const auto value = static_cast<std::uint8_t>(std::clamp(position, 0, kFilterMax));
    page.slider[row] = value;
    page.rowValue[row] = value;
    FilterByte(working, row) = value;
    WriteControls(page);
    return {};
}

Effects OnEditChanged(PageState& page, MouseConfig& working, std::size_t row) {
    Effects effects;
    effects.invalidRow = ReadControls(page);
    // Neither the slider nor the text moves here: "30" stays on screen as 25
    // is stored, until the edit is normalised.
    page.rowValue[row] = std::min<std::uint8_t>(page.rowValue[row], kFilterMax);
    FilterByte(working, row) = page.rowValue[row];
    return effects;
}

Effects NormalizeEdit(PageState& page, MouseConfig& working, std::size_t row) {
    const std::uint8_t value = NormalizeFilterText(page.editText[row]);
    page.rowValue[row] = value;
    page.slider[row] = value;
    page.editText[row] = std::to_string(value);
    // The rewritten text is an edit change, even when it reads as before.
    return OnEditChanged(page, working, row);
}

Effects OnSpdtModeChanged(PageState& page, MouseConfig& working, std::size_t row, int index) {
    if (!HasSpdt(row)) return {};
    page.spdtIndex[row] = index;
    Effects effects;
    if (index == kSpdtOff) {
        page.rowEnabled[row] = true;
        FilterByte(working, row) = static_cast<std::uint8_t>(page.slider[row]);
        return effects;
    }
    page.slider[row] = kFilterStart;
    page.rowValue[row] = kFilterStart;
    page.editText[row] = std::to_string(kFilterStart);
    effects = OnEditChanged(page, working, row);  // stores 8 for a moment
    page.rowEnabled[row] = false;
    // The mode's code is written last, so it is what remains.
    if (index == kSpdtSpeed) FilterByte(working, row) = kSpdtSpeedCode;
    if (index == kSpdtSafe) FilterByte(working, row) = kSpdtSafeCode;
    return effects;
}

}  // namespace advanced_rules
