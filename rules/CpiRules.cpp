/*
 * Converts typed text, slider positions and the mouse's stored stages to and from CPI values that
 * are in range and on the step grid. LoadStages fills a StagePage from the record, edits change
 * only that page, and StoreStages writes it back, normalising again because the page may hold
 * uncommitted values.
 */
#include "rules/CpiRules.h"

#include <algorithm>

#include "platform/NumberText.h"

namespace cpi {

// Clamping first keeps the round-up from overflowing on huge input; a remainder of half a step or
// more rounds up.
std::uint32_t NormalizeCpi(std::uint32_t v) {
    if (v < kMinCpi) return kMinCpi;
    if (v > kMaxCpi) return kMaxCpi;
    const std::uint32_t q = v / kCpiStep;
    return (v % kCpiStep >= kCpiStep / 2 ? q + 1 : q) * kCpiStep;
}

// Typed "-1" becomes 4294967295, which NormalizeCpi then brings to kMaxCpi, not kMinCpi.
std::optional<std::uint32_t> ReadCpiNumber(std::string_view text) {
    const std::optional<std::int32_t> n = platform::ParseLeadingInt32(text);
    if (!n) return std::nullopt;
    return static_cast<std::uint32_t>(*n);  // a negative number counts as a large one
}

std::uint32_t ParseCpiText(std::string_view text) {
    // Text without a leading number reads as 0, which normalises to 50.
    return NormalizeCpi(ReadCpiNumber(text).value_or(0));
}

int SliderPosition(std::uint32_t v, int maxPosition) {
    const std::uint32_t p = v / kCpiStep;
    // The cap applies before the cast so a huge value cannot turn negative; maxPosition must be at
    // least 1 for std::clamp.
    return std::clamp(static_cast<int>(std::min<std::uint32_t>(p, 1'000'000)), 1, maxPosition);
}

namespace {

struct LiftOffEntry {
    std::string_view text;
    std::uint8_t code;
};
constexpr std::array<LiftOffEntry, 3> kLiftOffEntries{{
    {kLiftOff07Text, kLiftOff07mm},
    {"1mm", 1},
    {"2mm", 2},
}};

}  // namespace

std::optional<std::uint8_t> LiftOffCodeForText(std::string_view text) {
    for (const LiftOffEntry& e : kLiftOffEntries)
        if (e.text == text) return e.code;
    return std::nullopt;
}

std::string_view LiftOffTextForCode(std::uint8_t code) {
    for (const LiftOffEntry& e : kLiftOffEntries)
        if (e.code == code) return e.text;
    // An unknown code still gets a text, whereas an unknown text gets no code.
    return "1mm";
}

int StageCountIndex(std::uint8_t cpiStageCount) {
    // A count of 2 gives index 1; 0 and anything above 3 give index 3.
    return cpiStageCount >= 1 && cpiStageCount <= 3 ? cpiStageCount - 1 : 3;
}

std::array<bool, kStageCount> VisibleStageRows(int n) {
    if (n < 1 || n > kStageCount) n = kStageCount;
    std::array<bool, kStageCount> rows{};
    for (int k = 0; k < kStageCount; ++k) rows[std::size_t(k)] = k < n;
    return rows;
}

StagePage LoadStages(const MouseConfig& config) {
    StagePage page;
    // The first stage's flag decides for the whole page.
    page.xySeparate = config.cpiStages[0].xySeparate != 0;
    for (std::size_t i = 0; i < kStageCount; ++i) {
        page.x[i] = NormalizeCpi(config.cpiStages[i].x);
        page.y[i] = NormalizeCpi(config.cpiStages[i].y);
    }
    return page;
}

void StoreStage(const StagePage& page, int stage, MouseConfig& config) {
    const auto i = static_cast<std::size_t>(stage);
    // Normalised first: the low 16 bits of an uncommitted 70000 would be 4464.
    const std::uint32_t x = NormalizeCpi(page.x[i]);
    const std::uint32_t y = NormalizeCpi(page.y[i]);
    CpiStage& s = config.cpiStages[i];
    s.x = static_cast<std::uint16_t>(x);
    s.y = static_cast<std::uint16_t>(y);
    // The flag follows the normalised values, not page.xySeparate.
    s.xySeparate = x != y ? 1 : 0;
}

void StoreStages(const StagePage& page, std::optional<int> countIndex, MouseConfig& config) {
    // Without a valid index the stored count stays, yet every stage is written, hidden ones
    // included.
    if (countIndex && *countIndex >= 0 && *countIndex < kStageCount)
        config.cpiStageCount = static_cast<std::uint8_t>(*countIndex + 1);
    for (int stage = 0; stage < kStageCount; ++stage) StoreStage(page, stage, config);
}

std::uint32_t MoveSlider(StagePage& page, int stage, Axis axis, int position) {
    const std::uint32_t v = SliderValue(position);
    page.Value(stage, axis) = v;
    if (!page.xySeparate) page.Value(stage, axis == Axis::X ? Axis::Y : Axis::X) = v;
    return v;
}

// X wins: differing Y values are lost.
void LinkAxes(StagePage& page) { page.y = page.x; }

}  // namespace cpi
