/*
 * Checks the rules that turn typed text, slider positions and stored records into CPI values and
 * back. Tables pair inputs with expected outputs for the small conversions; the StageSteps tests
 * then take a page of four stages through loading, storing and slider moves. Loading and storing
 * both bring values to a multiple of 50 between 50 and 30000, so an odd value in the record or on
 * the page is corrected on its way through.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Records.h"
#include "config/MouseConfig.h"
#include "rules/CpiRules.h"

using namespace cpi;

namespace {

// Halves round up: 1224 gives 1200 and 1225 gives 1250. The inputs near 2^32 guard the order of
// the steps: adding 25 to 4294967295 in 32 bits wraps to 24, which would end as 50 instead of
// 30000.
TEST(NormalizeCpi, RoundsToTheNearestStepWithinRange) {
    const struct {
        std::uint32_t in, out;
    } cases[] = {
        {0, 50},         {1, 50},         {49, 50},        {50, 50},       {74, 50},
        {75, 100},       {1224, 1200},    {1225, 1250},    {1234, 1250},   {3200, 3200},
        {29974, 29950},  {29975, 30000},  {29999, 30000},  {30000, 30000}, {30001, 30000},
        {30025, 30000},  {65535, 30000},  {70000, 30000},  {2147483647u, 30000},
        {4294967291u, 30000},  {4294967295u, 30000},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeCpi(c.in), c.out) << c.in;
}

TEST(ParseCpiText, AnyTextGivesAValueInRange) {
    const struct {
        std::string_view text;
        std::uint32_t out;
    } cases[] = {
        {"", 50},
        {"abc", 50},
        {"12abc", 50},
        {"-5", 30000},           // negative counts as a very large number
        {"-0", 50},
        {"99999999999", 30000},  // eleven nines saturate, never wrap
        {"4294967295", 30000},
        {"4294967346", 30000},   // a 64-bit strtol cast to 32 bits would give 50
        {" 800", 800},
        {"+1234", 1250},
        {"1224", 1200},
        {"0", 50},
        {"30000", 30000},
        {"30001", 30000},
        {"26000", 26000},
        {"1600 dpi", 1600},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCpiText(c.text), c.out) << '"' << c.text << '"';
}

// This is the number before rounding and clamping: 70000 stays 70000, and "12abc" gives 12 where
// ParseCpiText gives 50. A minus sign wraps modulo 2^32, while a number that is too long stops at
// 2147483647. Text without a leading number gives nullopt, which a caller can tell from a typed 0.
TEST(ReadCpiNumber, TakesTheLeadingNumberOrNothing) {
    const struct {
        std::string_view text;
        std::optional<std::uint32_t> out;
    } cases[] = {
        {"", std::nullopt},       {" ", std::nullopt},     {"x1", std::nullopt},
        {"-", std::nullopt},      {"70000", 70000u},       {"12abc", 12u},
        {"-5", 4294967291u},      {" 42", 42u},            {"99999999999", 2147483647u},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadCpiNumber(c.text), c.out) << '"' << c.text << '"';
}

// Position p stands for 50 * p. The way back rounds down, so 1299 gives 25 and not 26, and the
// result is held between 1 and the slider's own maximum: 30000 on a 520-step slider gives 520.
TEST(CpiSliders, PositionsStandForStepsOfFifty) {
    EXPECT_EQ(SliderValue(1), 50u);
    EXPECT_EQ(SliderValue(600), 30000u);
    EXPECT_EQ(SliderValue(520), 26000u);
    const struct {
        std::uint32_t v;
        int max, position;
    } cases[] = {
        {50, 600, 1},     {1250, 600, 25},   {1299, 600, 25},  {30000, 600, 600},
        {30000, 520, 520}, {26000, 520, 520}, {0, 600, 1},      {70000, 600, 600},
        {4294967295u, 600, 600},
    };
    for (const auto& c : cases) EXPECT_EQ(SliderPosition(c.v, c.max), c.position) << c.v;
}

// Text has to match in full, so "0.7" is refused, while the unknown codes tried here show as
// "1mm". Such a code does not survive a trip through its text: 0 would come back as 1.
TEST(LiftOff, TextAndCodeMapBothWays) {
    EXPECT_EQ(LiftOffCodeForText("0.7mm"), std::optional<std::uint8_t>(0xA7));
    EXPECT_EQ(LiftOffCodeForText("1mm"), std::optional<std::uint8_t>(1));
    EXPECT_EQ(LiftOffCodeForText("2mm"), std::optional<std::uint8_t>(2));
    EXPECT_EQ(LiftOffCodeForText("0.7"), std::nullopt);
    EXPECT_EQ(LiftOffCodeForText(""), std::nullopt);
    EXPECT_EQ(LiftOffTextForCode(0xA7), "0.7mm");
    EXPECT_EQ(LiftOffTextForCode(1), "1mm");
    EXPECT_EQ(LiftOffTextForCode(2), "2mm");
    for (int unknown : {0, 3, 5, 0x07, 0xFF})
        EXPECT_EQ(LiftOffTextForCode(std::uint8_t(unknown)), "1mm") << unknown;
}

// Counts from 1 to 4 map to the zero-based index count - 1. Counts outside that range, 0 included,
// show all four rows and select index 3.
TEST(StageRows, CountChoosesTheVisibleRows) {
    using Rows = std::array<bool, 4>;
    EXPECT_EQ(VisibleStageRows(1), (Rows{true, false, false, false}));
    EXPECT_EQ(VisibleStageRows(2), (Rows{true, true, false, false}));
    EXPECT_EQ(VisibleStageRows(3), (Rows{true, true, true, false}));
    EXPECT_EQ(VisibleStageRows(4), (Rows{true, true, true, true}));
    for (int other : {0, 5, 7, 255, -1}) EXPECT_EQ(VisibleStageRows(other), (Rows{true, true, true, true}));
    const int indexes[][2] = {{0, 3}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {7, 3}, {255, 3}};
    for (const auto& c : indexes) EXPECT_EQ(StageCountIndex(std::uint8_t(c[0])), c[1]) << c[0];
}


TEST(StageSteps, LoadNormalisesAndLeavesTheRecordAlone) {
    MouseConfig config = Defaults();
    config.cpiStages[0] = {0, 1234, 0};
    config.cpiStages[1] = {1, 800, 1600};  // only stage 1's flag counts
    config.cpiStages[3] = {0, 65535, 30025};
    const MouseConfig before = config;
    const StagePage page = LoadStages(config);
    EXPECT_EQ(config, before);
    EXPECT_FALSE(page.xySeparate);
    // Index 0 loads as X 1250 and Y 50 although the flag is off: each axis is normalised by
    // itself, and X is not copied to Y. Index 2 was not changed above and shows the default 1600.
    EXPECT_EQ(page.x, (std::array<std::uint32_t, 4>{1250, 800, 1600, 30000}));
    EXPECT_EQ(page.y, (std::array<std::uint32_t, 4>{50, 1600, 1600, 30000}));

    // A stored 2 counts as on, so the flag must not be compared with 1.
    config.cpiStages[0].xySeparate = 2;
    EXPECT_TRUE(LoadStages(config).xySeparate);
}

TEST(StageSteps, CollectStoresEveryStageNormalisedWithItsFlag) {
    StagePage page;
    page.x = {400, 70000, 1234, 3200};
    page.y = {400, 30000, 1600, 1600};
    MouseConfig config = Defaults();
    config.cpiStageCount = 7;

    // The second argument is a zero-based choice, so 1 stores a count of 2 in place of the 7. All
    // four stages are stored, whatever the count. Each flag comes from comparing X and Y after
    // normalising: 1234 becomes 1250, which differs from 1600, so that flag is 1.
    StoreStages(page, 1, config);
    EXPECT_EQ(config.cpiStageCount, 2);
    EXPECT_EQ(config.cpiStages[0], (CpiStage{0, 400, 400}));
    // 70000 is kept as 30000, not as its low 16 bits (4464); then equal to Y.
    EXPECT_EQ(config.cpiStages[1], (CpiStage{0, 30000, 30000}));
    EXPECT_EQ(config.cpiStages[2], (CpiStage{1, 1250, 1600}));
    EXPECT_EQ(config.cpiStages[3], (CpiStage{1, 3200, 1600}));

    // With no choice, or one outside 0 to 3, the stored count stays as it was, even an
    // out-of-range 9.
    for (std::optional<int> none : {std::optional<int>{}, std::optional<int>{-1}, std::optional<int>{4}}) {
        config.cpiStageCount = 9;
        StoreStages(page, none, config);
        EXPECT_EQ(config.cpiStageCount, 9);
    }
}

TEST(StageSteps, SlidersMoveOneAxisOrBoth) {
    StagePage page;
    // Position 20 is 20 * 50 = 1000. A new page has its axes linked, so moving Y sets X as well;
    // the other stages keep their values.
    EXPECT_EQ(MoveSlider(page, 2, Axis::Y, 20), 1000u);
    EXPECT_EQ(page.x[2], 1000u);
    EXPECT_EQ(page.y[2], 1000u);
    EXPECT_EQ(page.x[3], 3200u);

    page.xySeparate = true;
    MoveSlider(page, 2, Axis::X, 600);
    EXPECT_EQ(page.x[2], 30000u);
    EXPECT_EQ(page.y[2], 1000u);

    // Y is made to differ from X first, so the equality below has to come from LinkAxes.
    page.y = {1, 2, 3, 4};
    LinkAxes(page);
    EXPECT_EQ(page.y, page.x);
}

}  // namespace
