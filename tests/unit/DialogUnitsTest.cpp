/*
 * Checks the arithmetic that turns dialog units into pixels: base units are derived from font
 * metrics, and a rectangle is then scaled by them, horizontally in quarters of the base width and
 * vertically in eighths of the base height.
 */
#include <gtest/gtest.h>

#include "platform/DialogUnits.h"

namespace {

using platform::DialogBaseUnits;
using platform::Rect;

// Width and height are scaled on their own, not as the difference of two scaled edges. With base
// width 6, x = 1 and width = 1 each give 2, so the right edge falls at 4, although 2 units alone
// would give 3.
TEST(DialogUnits, MapDialogRectRoundsEachNumberToNearest) {
    struct Case {
        Rect units;
        DialogBaseUnits base;
        Rect pixels;
    };
    const Case cases[] = {
        {{0, 0, 4, 8}, {7, 16}, {0, 0, 7, 16}},
        // 19.5 -> 20, 11.375 -> 11, 628.5 -> 629, 112.125 -> 112
        {{13, 7, 419, 69}, {6, 13}, {20, 11, 629, 112}},
        // 1.5 -> 2, 4.875 -> 5, 1.5 -> 2, 8.125 -> 8
        {{1, 3, 1, 5}, {6, 13}, {2, 5, 2, 8}},
        // 1.75 -> 2, 1.875 -> 2, 5.25 -> 5
        {{1, 1, 3, 1}, {7, 15}, {2, 2, 5, 2}},
        {{445, 437, 1, 1}, {8, 17}, {890, 929, 2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::MapDialogRect(c.units, c.base), c.pixels)
            << c.units.x << "," << c.units.y << " " << c.units.width << "x" << c.units.height;
    }
}

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZeroAndRefusesZeroDivisor) {
    EXPECT_EQ(platform::MulDiv(3, 2, 4), 2);
    EXPECT_EQ(platform::MulDiv(-3, 2, 4), -2);
    EXPECT_EQ(platform::MulDiv(3, 2, -4), -2);
    EXPECT_EQ(platform::MulDiv(1 << 30, 8, 16), 1 << 29);  // no overflow in between
    EXPECT_EQ(platform::MulDiv(5, 7, 0), -1);
}

TEST(DialogUnits, BaseUnitsAverageTheLetterRunAndTakeTheFontHeight) {
    struct Case {
        int letterRunWidth;
        int fontHeight;
        DialogBaseUnits base;
    };
    const Case cases[] = {
        {52 * 6, 13, {6, 13}},
        {52 * 6 + 25, 13, {6, 13}},  // 6.48 rounds down
        {52 * 6 + 26, 14, {7, 14}},  // 6.5 rounds up
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::BaseUnitsFromMetrics(c.letterRunWidth, c.fontHeight), c.base)
            << c.letterRunWidth;
    }
}

}  // namespace
