// The Advanced Settings page's rules against a working and an applied record.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Records.h"
#include "config/MouseConfig.h"
#include "rules/AdvancedRules.h"

using namespace advanced_rules;

namespace {


// Drives the Advanced Settings rules as a user would, through a page state and a working record,
// and checks both after each step. Handlers for edits, sliders, combos and switches change the
// page and usually the working record at once, and report side results in an Effects value.
// Refresh goes from the record to the page, while Collect goes from the page back to the record.
// The applied record is passed only to Collect and the glass mode click, where it supplies a
// polling rate. The remaining tests check the text parsing and rate code conversions as plain
// tables.
class AdvancedRules : public ::testing::Test {
protected:
    // A new fixture is built for each test, so nothing carries over between tests. Page and
    // records both start with the filter rows at 8, which is why an 8 in the expectations often
    // means "unchanged" or "reset".
    PageState page;
    MouseConfig working = Defaults();
    MouseConfig applied = Defaults();

    // The row number is used directly as the index into the record's buttons.
    std::uint8_t Stored(std::size_t row) const { return working.buttons[row].multiclickFilter; }
    // The user's keystrokes: the text changes, then the edit-changed handler runs.
    Effects Type(std::size_t row, std::string text) {
        // The text must be in the page before the handler runs, because the handler gets only the
        // row and reads the text from the page.
        page.editText[row] = std::move(text);
        return OnEditChanged(page, working, row);
    }
};

TEST_F(AdvancedRules, TypingThirtyStoresThreeThenTwentyFiveAndShowsThirtyUntilNormalised) {
    EXPECT_FALSE(Type(kMiddleRow, "3").invalidRow);
    EXPECT_EQ(Stored(kMiddleRow), 3);
    EXPECT_FALSE(Type(kMiddleRow, "30").invalidRow);
    EXPECT_EQ(Stored(kMiddleRow), 25);
    EXPECT_EQ(page.editText[kMiddleRow], "30");
    EXPECT_EQ(page.slider[kMiddleRow], 8);  // the slider is not moved by typing

    // Typing capped only the stored value. Normalising is the step that rewrites the text and
    // brings the slider and row value along, so all four agree on 25 afterwards.
    EXPECT_FALSE(NormalizeEdit(page, working, kMiddleRow).invalidRow);
    EXPECT_EQ(page.editText[kMiddleRow], "25");
    EXPECT_EQ(page.slider[kMiddleRow], 25);
    EXPECT_EQ(page.rowValue[kMiddleRow], 25);
    EXPECT_EQ(Stored(kMiddleRow), 25);
}

TEST(NormalizeFilterText, IsDefinedForAnyText) {
    struct Case {
        std::string_view text;
        std::uint8_t expected;
    };
    // The order is number, low byte, then cap at 25. Capping first would turn 256 into 25 instead
    // of 0, and 280 into 25 instead of 24.
    const Case cases[] = {
        {"", 0},
        {"0", 0},
        {"7", 7},
        {"25", 25},
        {"26", 25},
        {"256", 0},                       // the low byte of 256
        {"280", 24},                      // 280 - 256
        {"300", 25},                      // 44, capped
        {"abc", 0},                       // no digits
        {" 12x", 12},                     // blanks, then digits up to the first non-digit
        {"-1", 25},                       // low byte 255, capped
        {"-256", 0},
        {"99999999999999999999", 25},     // saturates at 2147483647: low byte 255
        {"-99999999999999999999", 0},     // saturates at -2147483648: low byte 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeFilterText(c.text), c.expected) << '"' << c.text << '"';
}

// Unlike NormalizeFilterText, this parser refuses what does not fit a byte instead of wrapping it,
// and it does not cap: 255 comes back as 255. The limit of 25 therefore has to be applied after
// parsing.
TEST(ParseFilterByte, AcceptsUnsignedDecimalBytesOnly) {
    struct Case {
        std::string_view text;
        std::optional<std::uint8_t> expected;
    };
    const Case cases[] = {
        {"", std::nullopt},     {"abc", std::nullopt}, {"  ", std::nullopt},
        {"0", 0},               {"255", 255},          {"256", std::nullopt},
        {" 7", 7},              {"12x", 12},           {"-1", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseFilterByte(c.text), c.expected) << '"' << c.text << '"';
}

// Rows are read in order and each good value is kept as it is read. The motion sync flag is taken
// over only once every row has been read, so one bad edit anywhere leaves it as it was.
TEST_F(AdvancedRules, AFailedReadStopsAtTheRowAndKeepsTheRestAndTheFlag) {
    page.motionSyncBox = true;  // ticked, but the flag must not follow
    page.editText = {"5", "", "7", "9", "11"};
    EXPECT_EQ(ReadControls(page), std::optional<std::size_t>{kRightRow});
    EXPECT_EQ(page.rowValue, (std::array<std::uint8_t, kRowCount>{5, 8, 8, 8, 8}));
    EXPECT_FALSE(page.motionSyncFlag);

    // Now only the last row fails, as 300 is more than a byte holds. The four rows before it are
    // updated, yet the flag still does not follow the box.
    page.editText = {"5", "6", "7", "9", "300"};
    EXPECT_EQ(ReadControls(page), std::optional<std::size_t>{kBackRow});
    EXPECT_EQ(page.rowValue, (std::array<std::uint8_t, kRowCount>{5, 6, 7, 9, 8}));
    EXPECT_FALSE(page.motionSyncFlag);
}

TEST_F(AdvancedRules, AnEmptyEditAsksForANumberAndNormalisesToZero) {
    // 12 differs from the default 8 and from 0, so the later check can tell a kept value from a
    // reset or cleared one.
    Type(kForwardRow, "12");
    const Effects emptied = Type(kForwardRow, "");
    EXPECT_EQ(emptied.invalidRow, std::optional<std::size_t>{kForwardRow});
    EXPECT_EQ(Stored(kForwardRow), 12);  // the row value kept what it held

    EXPECT_FALSE(NormalizeEdit(page, working, kForwardRow).invalidRow);
    EXPECT_EQ(page.editText[kForwardRow], "0");
    EXPECT_EQ(page.slider[kForwardRow], 0);
    EXPECT_EQ(Stored(kForwardRow), 0);
}

TEST_F(AdvancedRules, SpdtModeReplacesTheFilterValueAndOffTakesTheSlider) {
    // The slider is moved off 8 first, so that the mode change can be seen to put it back.
    // Switching the mode off later stores that 8, not the earlier 20.
    OnSliderMoved(page, working, kRightRow, 20);
    EXPECT_FALSE(OnSpdtModeChanged(page, working, kRightRow, kSpdtSpeed).invalidRow);
    EXPECT_EQ(Stored(kRightRow), kSpdtSpeedCode);
    EXPECT_EQ(page.slider[kRightRow], 8);
    EXPECT_EQ(page.editText[kRightRow], "8");
    EXPECT_FALSE(page.rowEnabled[kRightRow]);

    OnSpdtModeChanged(page, working, kRightRow, kSpdtSafe);
    EXPECT_EQ(Stored(kRightRow), kSpdtSafeCode);

    OnSpdtModeChanged(page, working, kRightRow, kSpdtOff);
    EXPECT_EQ(Stored(kRightRow), 8);  // the slider's position
    EXPECT_TRUE(page.rowEnabled[kRightRow]);
    EXPECT_EQ(Stored(kLeftRow), 8);  // the other row untouched
}

TEST_F(AdvancedRules, LoadingARow) {
    struct Case {
        std::size_t row;
        std::uint8_t stored;
        int spdt;       // kNoSelection: a row without a combo
        bool enabled;
        int slider;     // the position the row shows afterwards (it held 12 before)
    };
    // A loaded value above 25 is shown as 8, not capped to 25 as a typed one would be: 26 gives 8.
    // The codes 240 and 241 count as modes only in rows that have the combo; elsewhere they are
    // ordinary values out of range.
    const Case cases[] = {
        {kLeftRow, 0, kSpdtOff, true, 0},
        {kLeftRow, 25, kSpdtOff, true, 25},
        {kLeftRow, 26, kSpdtOff, true, 8},
        {kLeftRow, 200, kSpdtOff, true, 8},
        {kLeftRow, 241, kSpdtSpeed, false, 12},  // a mode keeps the row where it stood
        {kRightRow, 240, kSpdtSafe, false, 12},
        {kMiddleRow, 241, kNoSelection, true, 8},  // no modes there: just above 25
        {kForwardRow, 240, kNoSelection, true, 8},
        {kBackRow, 240, kNoSelection, true, 8},
        {kBackRow, 17, kNoSelection, true, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " stored " << int(c.stored));
        page = {};
        working.buttons[c.row].multiclickFilter = 12;
        // This first refresh puts the row at 12. From a fresh page it would stand at 8, and a mode
        // that keeps the position could not be told from a fallback to 8.
        Refresh(page, working);
        working.buttons[c.row].multiclickFilter = c.stored;
        const MouseConfig before = working;
        Refresh(page, working);
        EXPECT_TRUE(working == before);  // a refresh never writes the record
        if (HasSpdt(c.row)) {
            EXPECT_EQ(page.spdtIndex[c.row], c.spdt);
        }
        EXPECT_EQ(page.rowEnabled[c.row], c.enabled);
        EXPECT_EQ(page.slider[c.row], c.slider);
        EXPECT_EQ(page.editText[c.row], std::to_string(c.slider));
    }
}

// Refresh shows 8 for the stored 240 but leaves the record alone. The shown value replaces it only
// when Collect writes the page back.
TEST_F(AdvancedRules, AValueLoadedAboveTheRangeStaysInTheRecordUntilCollect) {
    working.buttons[kBackRow].multiclickFilter = 240;
    working.buttons[5].multiclickFilter = 240;  // no row: never touched
    Refresh(page, working);
    EXPECT_EQ(Stored(kBackRow), 240);
    Collect(page, working, applied);
    EXPECT_EQ(Stored(kBackRow), 8);
    EXPECT_EQ(working.buttons[5].multiclickFilter, 240);
}

// The edit is what the user sees; an uncommitted number in it is collected
// as its commit would store it, and the slider follows.
TEST_F(AdvancedRules, CollectStoresWhatTheEditShowsNormalised) {
    OnSliderMoved(page, working, kLeftRow, 4);
    OnSpdtModeChanged(page, working, kRightRow, kSpdtSafe);
    page.editText[kMiddleRow] = "30";  // not yet normalised
    page.editText[kForwardRow] = "12";
    // The record is changed behind the page's back. Collect must overwrite the 99 with the 4 that
    // the slider move left on the page.
    working.buttons[kLeftRow].multiclickFilter = 99;
    Collect(page, working, applied);
    EXPECT_EQ(Stored(kLeftRow), 4);
    EXPECT_EQ(Stored(kRightRow), kSpdtSafeCode);
    EXPECT_EQ(Stored(kMiddleRow), kFilterMax);
    EXPECT_EQ(page.editText[kMiddleRow], std::to_string(kFilterMax));
    EXPECT_EQ(page.slider[kMiddleRow], kFilterMax);
    EXPECT_EQ(Stored(kForwardRow), 12);
    EXPECT_EQ(page.slider[kForwardRow], 12);

    // Typed text in an SPDT combo is no selection: the byte stays.
    page.spdtIndex[kRightRow] = kNoSelection;
    // 77 is neither a mode code, the slider position nor within the filter range, so a write or a
    // cap by Collect would show.
    working.buttons[kRightRow].multiclickFilter = 77;
    Collect(page, working, applied);
    EXPECT_EQ(Stored(kRightRow), 77);
}

TEST_F(AdvancedRules, TheRecordFollowsTheSliderAtEveryStep) {
    // Starting at 9, one above the default, makes every step a real change.
    for (int position = 9; position <= 20; ++position) {
        OnSliderMoved(page, working, kForwardRow, position);
        EXPECT_EQ(Stored(kForwardRow), position);
        EXPECT_EQ(page.editText[kForwardRow], std::to_string(position));
    }
}

TEST(PollingRateCodes, ByIndexAndBack) {
    struct Case {
        int index;
        std::uint8_t onChange;
        std::uint8_t onCollect;
    };
    // The two conversions agree on the four real indices and differ only in their fallback: an
    // index outside the table gives 2 on a change but 1 on collect.
    const Case cases[] = {{0, 8, 8}, {1, 4, 4}, {2, 2, 2}, {3, 1, 1}, {kNoSelection, 2, 1}, {4, 2, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PollingCodeOnChange(c.index), c.onChange) << c.index;
        EXPECT_EQ(PollingCodeOnCollect(c.index), c.onCollect) << c.index;
    }
    for (std::uint8_t code : std::array<std::uint8_t, 4>{8, 4, 2, 1})
        EXPECT_EQ(PollingCodeOnChange(PollingIndexOfCode(code).value()), code);
    for (std::uint8_t code : std::array<std::uint8_t, 5>{0, 3, 5, 16, 255}) EXPECT_FALSE(PollingIndexOfCode(code)) << int(code);
}

// Code 3 has no index, so the combo stays on index 1 from the previous refresh. Collect then
// stores that index's code, and the 3 in the record is replaced by 4.
TEST_F(AdvancedRules, AnUnknownRateCodeKeepsTheSelectionAndCollectStoresIt) {
    working.pollingRate = 4;
    Refresh(page, working);
    EXPECT_EQ(page.pollingIndex, 1);
    working.pollingRate = 3;
    Refresh(page, working);
    EXPECT_EQ(page.pollingIndex, 1);
    Collect(page, working, applied);
    EXPECT_EQ(working.pollingRate, 4);
}

TEST_F(AdvancedRules, GlassModeShowsAThousandHertzAndApplyTakesTheAppliedRate) {
    applied.pollingRate = 4;
    // This makes the working rate 1 while the applied one is 4, so the 4 after Collect can only
    // have come from the applied record.
    OnPollingRateChanged(page, working, 3);  // "8000Hz"
    EXPECT_EQ(working.pollingRate, 1);

    const Effects on = OnGlassModeClicked(page, working, applied, true);
    EXPECT_EQ(on.lod, LodChange::Remove07);
    EXPECT_EQ(working.glassMode, 1);
    EXPECT_EQ(working.pollingRate, 1);  // not changed by the click
    EXPECT_EQ(page.pollingIndex, k1000HzIndex);
    EXPECT_FALSE(page.pollingEnabled);

    Collect(page, working, applied);
    EXPECT_EQ(working.glassMode, 1);
    EXPECT_EQ(working.pollingRate, 4);
}

// After unticking, the combo and the working record differ on purpose: the combo shows index 2 for
// the applied rate 2, while the working rate stays 1.
TEST_F(AdvancedRules, UntickingGlassModeShowsTheAppliedRate) {
    applied.pollingRate = 2;
    working.pollingRate = 1;
    OnGlassModeClicked(page, working, applied, true);
    const Effects off = OnGlassModeClicked(page, working, applied, false);
    EXPECT_EQ(off.lod, LodChange::Restore07);
    EXPECT_EQ(working.glassMode, 0);
    EXPECT_EQ(working.pollingRate, 1);
    EXPECT_EQ(page.pollingIndex, 2);  // "4000Hz", the applied rate
    EXPECT_TRUE(page.pollingEnabled);

    // An applied code outside the table leaves the selection.
    applied.pollingRate = 3;
    OnGlassModeClicked(page, working, applied, true);
    OnGlassModeClicked(page, working, applied, false);
    EXPECT_EQ(page.pollingIndex, k1000HzIndex);
}

// Refresh has no applied record to consult. Glass mode only overrides what the combo shows; the
// working rate 2 is untouched and reappears as index 2 once the mode is cleared.
TEST_F(AdvancedRules, ARefreshWithGlassMode) {
    working.glassMode = 1;
    working.pollingRate = 2;
    Refresh(page, working);
    EXPECT_TRUE(page.glassModeBox);
    EXPECT_EQ(page.pollingIndex, k1000HzIndex);
    EXPECT_FALSE(page.pollingEnabled);

    working.glassMode = 0;
    Refresh(page, working);
    EXPECT_FALSE(page.glassModeBox);
    EXPECT_EQ(page.pollingIndex, 2);
    EXPECT_TRUE(page.pollingEnabled);
}

TEST_F(AdvancedRules, SwitchesChangeOnlyTheirOwnField) {
    struct Case {
        const char* name;
        Effects (*click)(PageState&, MouseConfig&, bool);
        std::uint8_t MouseConfig::*field;
    };
    const Case cases[] = {
        {"motion sync", OnMotionSyncClicked, &MouseConfig::motionSync},
        {"slamclick filter", OnSlamclickClicked, &MouseConfig::slamclickFilter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool ticked : {true, false, true}) {
            // Comparing the whole record with a copy that differs in one field also catches a
            // stray write to any other field.
            MouseConfig expected = working;
            expected.*c.field = ticked ? 1 : 0;
            c.click(page, working, ticked);
            EXPECT_TRUE(working == expected);
        }
    }
    EXPECT_TRUE(page.motionSyncFlag);
}

// The motion sync click reads all the row edits before it stores anything, so an unreadable edit
// blocks the switch and is reported in the result.
TEST_F(AdvancedRules, MotionSyncKeepsItsValueWhenAnEditCannotBeRead) {
    page.editText[kLeftRow] = "";
    const Effects effects = OnMotionSyncClicked(page, working, true);
    EXPECT_EQ(effects.invalidRow, std::optional<std::size_t>{kLeftRow});
    EXPECT_EQ(working.motionSync, 0);
}

TEST_F(AdvancedRules, CollectWritesEveryControl) {
    working.buttons[kLeftRow].multiclickFilter = 241;
    Refresh(page, working);
    // The page fields are set directly, without their handlers, so the values found in the record
    // afterwards are the work of Collect alone.
    page.motionSyncBox = true;
    page.slamclickBox = false;
    page.pollingIndex = 2;
    Collect(page, working, applied);
    EXPECT_EQ(working.motionSync, 1);
    EXPECT_EQ(working.slamclickFilter, 0);
    EXPECT_EQ(working.glassMode, 0);
    EXPECT_EQ(working.pollingRate, 2);
    EXPECT_EQ(Stored(kLeftRow), kSpdtSpeedCode);

    // The record holds 2 from the previous collect, and 2 is also the fallback on a change. A
    // result of 1 therefore shows that Collect used its own fallback.
    page.pollingIndex = kNoSelection;
    Collect(page, working, applied);
    EXPECT_EQ(working.pollingRate, 1);
}

}  // namespace
