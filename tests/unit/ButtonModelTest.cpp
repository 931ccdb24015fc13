// The button action model and the key tables, as tables of cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/ButtonModel.h"

namespace {

std::string Hex(unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%02X", v);
    return buf;
}

ButtonEntry Entry(std::uint8_t type, std::uint8_t code, std::uint16_t p1 = 0, std::uint16_t p2 = 0,
                  std::uint8_t filter = 0) {
    return {type, code, p1, p2, filter};
}

}  // namespace

TEST(EncodeChoice, EveryFixedChoiceAndItsText) {
    struct Case {
        int id;
        const char* text;
        ButtonAction action;
    };
    const Case cases[] = {
        {8001, "LEFT CLICK", {0, 1, 0, 0}},     {8002, "RIGHT CLICK", {0, 2, 0, 0}},
        {8003, "MIDDLE CLICK", {0, 4, 0, 0}},   {8004, "FORWARD", {0, 16, 0, 0}},
        {8005, "BACK", {0, 8, 0, 0}},           {8006, "SCROLL UP", {1, 1, 0, 0}},
        {8007, "SCROLL DOWN", {1, 255, 0, 0}},  {8021, "PLAY/PAUSE", {32, 205, 0, 0}},
        {8022, "NEXT", {32, 181, 0, 0}},        {8023, "PREVIOUS", {32, 182, 0, 0}},
        {8024, "MUTE", {32, 226, 0, 0}},        {8025, "VOLUME UP", {32, 233, 0, 0}},
        {8026, "VOLUME DOWN", {32, 234, 0, 0}}, {8027, "BROWSER", {24, 150, 1, 0}},
        {8028, "EXPLORER", {24, 148, 1, 0}},    {8051, "CPI LOOP", {9, 241, 0, 0}},
        {8060, "DISABLE", {255, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(EncodeChoice(c.id).has_value());
        EXPECT_EQ(*EncodeChoice(c.id), c.action);
        EXPECT_EQ(ChoiceText(c.id), c.text);
        // The row text a choice sets is also what the next refresh shows.
        ButtonEntry e = Entry(7, 7, 7, 7, 9);
        StoreAction(e, c.action);
        EXPECT_EQ(ActionLabel(e), std::optional<std::string>(c.text));
        EXPECT_EQ(e.multiclickFilter, 9);
    }
    // The two choices that need a dialog, and IDs outside the menu.
    for (int id : {8040, 8052, 0, 8000, 8008, 8029, 8050, 8061, 0x10000 + 8001}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(EncodeChoice(id).has_value());
    }
    EXPECT_EQ(ChoiceText(8040), "KEYBOARD KEY");
    EXPECT_EQ(ChoiceText(8052), "FIXED CPI");
    EXPECT_EQ(ChoiceText(8000), "");
}

TEST(EncodeKeyboardKey, ModifierKeysAddTheirOwnBit) {
    struct Case {
        std::uint16_t key;
        std::uint8_t bits;
        std::uint8_t code;
        std::uint16_t usage;
    };
    const Case cases[] = {
        {0xA2, 0, 1, 0xE0},  // left Control
        {0xA3, 0, 1, 0xE4},  {0xA0, 0, 2, 0xE1}, {0xA1, 0, 2, 0xE5}, {0xA4, 0, 4, 0xE2},
        {0xA5, 0, 4, 0xE6},  {0x5B, 0, 8, 0xE3}, {0x5C, 0, 8, 0xE7},
        {0xA0, 2, 2, 0xE1},  // already ticked: the bit is set once
        {0xA4, 9, 13, 0xE2},
        {0x41, 3, 3, 0x04},  // A with Ctrl and Shift
        {0x00, 8, 8, 0x00},  // no key, WIN ticked
        {0x00, 2, 2, 0x00},
        {0x7C, 0, 0, 0x68},  // F13 keeps its own usage
        {0xAD, 1, 1, 0x7F},  // Mute: the keyboard page has its usage
        {0xB3, 1, 1, 0x00},  // Play/Pause has none: no key, never another
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.key) + " bits " + std::to_string(c.bits));
        EXPECT_EQ(EncodeKeyboardKey(c.key, c.bits), (ButtonAction{2, c.code, c.usage, 0}));
    }
}

TEST(EncodeFixedCpi, StoresXAndY) {
    EXPECT_EQ(EncodeFixedCpi(800, 1600), (ButtonAction{12, 0, 800, 1600}));
    EXPECT_EQ(EncodeFixedCpi(30000, 50), (ButtonAction{12, 0, 30000, 50}));
}

TEST(ActionLabel, EveryRuleAndTheEntriesWithoutLabel) {
    const std::nullopt_t none = std::nullopt;
    struct Case {
        ButtonEntry entry;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {Entry(0, 1), "LEFT CLICK"},
        {Entry(0, 2), "RIGHT CLICK"},
        {Entry(0, 4), "MIDDLE CLICK"},
        {Entry(0, 8), "BACK"},
        {Entry(0, 16), "FORWARD"},
        {Entry(0, 3), none},
        {Entry(0, 0), none},
        {Entry(1, 1), "SCROLL UP"},
        {Entry(1, 255), "SCROLL DOWN"},
        {Entry(1, 2), none},
        {Entry(9, 241), "CPI LOOP"},
        {Entry(9, 240), none},
        {Entry(12, 0, 800, 800), "CPI: 800"},
        {Entry(12, 0, 800, 1600), "X: 800, Y: 1600"},
        {Entry(12, 5, 65535, 0), "X: 65535, Y: 0"},  // unsigned, whatever the code
        {Entry(24, 150, 1), "BROWSER"},
        {Entry(24, 148, 7), "EXPLORER"},  // the high byte is not examined
        {Entry(24, 149, 1), none},
        {Entry(32, 181), "NEXT"},
        {Entry(32, 182), "PREVIOUS"},
        {Entry(32, 205), "PLAY/PAUSE"},
        {Entry(32, 226), "MUTE"},
        {Entry(32, 233), "VOLUME UP"},
        {Entry(32, 234), "VOLUME DOWN"},
        {Entry(32, 183), none},
        {Entry(255, 0), "DISABLE"},
        {Entry(255, 77, 5, 5), "DISABLE"},
        {Entry(5, 0), none},
        {Entry(3, 1), none},
        {Entry(254, 1), none},
        // Keyboard keys: every modifier in the desktop's order, a modifier key's own left out.
        {Entry(2, 0, 0x04), "A"},
        {Entry(2, 3, 0x04), "Ctrl+Shift+A"},
        {Entry(2, 1, 0xE1), "Ctrl+Left Shift"},
        {Entry(2, 3, 0xE1), "Ctrl+Left Shift"},  // Shift is the key's own
        {Entry(2, 3, 0xE5), "Ctrl+Right Shift"},
        {Entry(2, 1, 0xE0), "Left Control"},
        {Entry(2, 9, 0xE4), "Win+Right Control"},
        {Entry(2, 9, 0x04), "Ctrl+Win+A"},
        {Entry(2, 12, 0x04), "Alt+Win+A"},
        {Entry(2, 12, 0xE3), "Alt+Left Window"},
        {Entry(2, 8, 0xE7), "Right Window"},
        {Entry(2, 4, 0x04), "Alt+A"},
        {Entry(2, 4, 0xE6), "Right Alt"},
        {Entry(2, 6, 0xE2), "Shift+Left Alt"},
        {Entry(2, 15, 0x3A), "Ctrl+Alt+Shift+Win+F1"},
        {Entry(2, 2, 0x00), "Shift+"},
        {Entry(2, 0, 0x00), ""},  // empty, but still a label that replaces the text
        {Entry(2, 0, 0x5D), "5"},  // keypad 5
        {Entry(2, 0, 0x22), "5"},  // main-keyboard 5
        {Entry(2, 0, 0x80), "Volume Up "},
        {Entry(2, 0, 0x68), "F13"},
        {Entry(2, 0, 0x64), "<"},  // the ISO key, by its most common label
        {Entry(2, 2, 0x64), "Shift+<"},
        {Entry(2, 0, 0x75), "Help"},  // no key of the tables: the usage's own name
        {Entry(2, 0, 0xE8), "Key 0xE8"},  // no name anywhere: never blank
        {Entry(2, 1, 0x48), "Ctrl+Pause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry.actionType) + "/" + std::to_string(c.entry.actionCode) +
                     "/" + Hex(c.entry.actionParam1));
        EXPECT_EQ(ActionLabel(c.entry), c.label);
    }
}

TEST(KeyName, TheNamedCodesAndNoOthers) {
    std::map<std::uint16_t, std::string> expected = {
        {0x01, "Left Button"},    {0x02, "Right Button"},    {0x04, "Middle Button"},
        {0x08, "Back"},           {0x09, "Tab"},             {0x0C, "Clear"},
        {0x0D, "Enter"},          {0x13, "Pause"},           {0x14, "Caps Lock"},
        {0x1B, "Esc"},            {0x20, "Space"},           {0x21, "Page Up"},
        {0x22, "Page Down"},      {0x23, "End"},             {0x24, "Home"},
        {0x25, "Left Arrow"},     {0x26, "Up Arrow "},       {0x27, "Right Arrow"},
        {0x28, "Down Arrow"},     {0x29, "Select"},          {0x2A, "Print"},
        {0x2B, "Execute"},        {0x2C, "Print Screen"},    {0x2D, "Ins"},
        {0x2E, "Del"},            {0x2F, "Help"},            {0x5B, "Left Window"},
        {0x5C, "Right Window"},   {0x5D, "Application"},     {0x6A, "*"},
        {0x6B, "+"},              {0x6D, "-"},               {0x6E, "."},
        {0x6F, "/"},              {0x90, "Num Lock"},        {0x91, "Scroll Lock"},
        {0xA0, "Left Shift"},     {0xA1, "Right Shift"},     {0xA2, "Left Control"},
        {0xA3, "Right Control"},  {0xA4, "Left Alt"},        {0xA5, "Right Alt"},
        {0xA6, "Browser Back"},   {0xA7, "Browser Forward"}, {0xA8, "Browser Refresh"},
        {0xAD, "Mute"},
        {0xAE, "Volume Down"},    {0xAF, "Volume Up "},      {0xBA, ";"},
        {0xBB, "+"},              {0xBC, ","},               {0xBD, "-"},
        {0xBE, "."},              {0xBF, "/"},               {0xC0, "`"},
        {0xDB, "["},              {0xDC, "\\"},              {0xDD, "]"},
        {0xDE, "'"},              {0xFF, "Fn"},
        // The keys beyond the US keyboard, for desktops whose layout is unknown.
        {0xE2, "<"},              {0x0E, "Enter"},           {0x92, "="},
        {0xC2, ","},              {0xC1, "Intl 1"},          {0xF2, "Intl 2"},
        {0xE9, "Intl 3"},         {0x1C, "Intl 4"},          {0x1D, "Intl 5"},
        {0xEA, "Intl 6"},         {0x15, "Lang 1"},          {0x19, "Lang 2"},
        {0xF1, "Lang 3"},         {0xEB, "Lang 4"},          {0xF3, "Lang 5"},
    };
    for (int i = 0; i <= 9; ++i) {
        expected[std::uint16_t(0x30 + i)] = std::to_string(i);
        expected[std::uint16_t(0x60 + i)] = std::to_string(i);
    }
    for (int i = 0; i < 26; ++i) expected[std::uint16_t(0x41 + i)] = std::string(1, char('A' + i));
    for (int i = 0; i < 24; ++i) {
        // Appended, not "F" + ...: GCC 12 at -O3 warns falsely (-Wrestrict) on
        // a literal plus a temporary string.
        std::string name = "F";
        name += std::to_string(i + 1);
        expected[std::uint16_t(0x70 + i)] = name;
    }
    ASSERT_EQ(expected.size(), 130u + 15u);

    // Every 16-bit code: the named ones exactly, empty text for all others.
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const auto it = expected.find(std::uint16_t(code));
        const std::string want = it == expected.end() ? "" : it->second;
        ASSERT_EQ(KeyName(std::uint16_t(code)), want) << Hex(code);
    }
    // The names whose blanks and single characters are easy to lose.
    EXPECT_EQ(KeyName(0x26).size(), 9u);
    EXPECT_EQ(KeyName(0xAF).size(), 10u);
    EXPECT_EQ(KeyName(0xC0), "\x60");
    EXPECT_EQ(KeyName(0xDC), "\x5C");
    EXPECT_EQ(KeyName(0xDE), "\x27");
}

TEST(KeyTables, RangesAndPairsRoundTrip) {
    struct Range {
        unsigned firstKey, lastKey, firstUsage;
    };
    const Range ranges[] = {
        {0x41, 0x5A, 0x04},  // A..Z
        {0x31, 0x39, 0x1E},  // 1..9
        {0x30, 0x30, 0x27},  // 0
        {0x70, 0x7B, 0x3A},  // F1..F12
        {0x7C, 0x87, 0x68},  // F13..F24, their true usages
        {0x61, 0x69, 0x59},  // keypad 1..9
        {0x60, 0x60, 0x62},  // keypad 0
    };
    const std::pair<unsigned, unsigned> pairs[] = {
        {0x08, 0x2A}, {0x09, 0x2B}, {0x0D, 0x28}, {0x13, 0x48}, {0x14, 0x39}, {0x1B, 0x29},
        {0x20, 0x2C}, {0x21, 0x4B}, {0x22, 0x4E}, {0x23, 0x4D}, {0x24, 0x4A}, {0x25, 0x50},
        {0x26, 0x52}, {0x27, 0x4F}, {0x28, 0x51}, {0x2C, 0x46}, {0x2D, 0x49}, {0x2E, 0x4C},
        {0x5B, 0xE3}, {0x5C, 0xE7}, {0x5D, 0x65}, {0x6A, 0x55}, {0x6B, 0x57}, {0x6D, 0x56},
        {0x6E, 0x63}, {0x6F, 0x54}, {0x90, 0x53}, {0x91, 0x47}, {0xA0, 0xE1}, {0xA1, 0xE5},
        {0xA2, 0xE0}, {0xA3, 0xE4}, {0xA4, 0xE2}, {0xA5, 0xE6}, {0xAE, 0x81}, {0xAF, 0x80},
        {0xAD, 0x7F},
        {0xBA, 0x33}, {0xBB, 0x2E}, {0xBC, 0x36}, {0xBD, 0x2D}, {0xBE, 0x37}, {0xBF, 0x38},
        {0xC0, 0x35}, {0xDB, 0x2F}, {0xDC, 0x31}, {0xDD, 0x30}, {0xDE, 0x34},
        {0xE2, 0x64},  // the ISO key beside Left Shift
        // keypad Enter, keypad "=" and comma, the international and language keys
        {0x0E, 0x58}, {0x92, 0x67}, {0xC2, 0x85}, {0xC1, 0x87}, {0xF2, 0x88}, {0xE9, 0x89},
        {0x1C, 0x8A}, {0x1D, 0x8B}, {0xEA, 0x8C}, {0x15, 0x90}, {0x19, 0x91}, {0xF1, 0x92},
        {0xEB, 0x93}, {0xF3, 0x94},
    };
    std::vector<std::pair<unsigned, unsigned>> all(std::begin(pairs), std::end(pairs));
    for (const Range& r : ranges)
        for (unsigned k = r.firstKey; k <= r.lastKey; ++k) all.push_back({k, r.firstUsage + k - r.firstKey});
    for (const auto& [key, usage] : all) {
        SCOPED_TRACE(Hex(key));
        EXPECT_EQ(KeyToUsage(std::uint16_t(key)), usage);
        EXPECT_EQ(UsageToKey(std::uint16_t(usage)), key);
    }
    // 0x03 shares Pause's usage and comes back as Pause.
    EXPECT_EQ(KeyToUsage(0x03), 0x48);
    EXPECT_EQ(UsageToKey(0x48), 0x13);
}

TEST(KeyTables, CodesWithoutAKeyboardUsageAreNoKey) {
    // Media keys, browser keys, mouse buttons and other codes outside the
    // tables would otherwise reach the mouse as some other key.
    for (unsigned key : {0x00u, 0x01u, 0x02u, 0x04u, 0x0Cu, 0x2Fu, 0x6Cu, 0xA6u, 0xA7u, 0xA8u,
                         0xB0u, 0xB3u, 0xFFu, 0x1234u, 0xFFFFu}) {
        SCOPED_TRACE(Hex(key));
        EXPECT_EQ(KeyToUsage(std::uint16_t(key)), 0);
    }
    // No two keys share a usage, but for 0x03 and Pause.
    std::map<unsigned, std::vector<unsigned>> keysOfUsage;
    for (unsigned key = 0; key <= 0xFFFF; ++key) {
        const unsigned usage = KeyToUsage(std::uint16_t(key));
        if (usage != 0) keysOfUsage[usage].push_back(key);
        ASSERT_LE(usage, 0xE7u) << Hex(key);  // always a Keyboard/Keypad page usage
    }
    for (const auto& [usage, keys] : keysOfUsage) {
        if (usage == 0x48)
            EXPECT_EQ(keys, (std::vector<unsigned>{0x03, 0x13}));
        else
            EXPECT_EQ(keys.size(), 1u) << Hex(usage);
    }
    // A usage outside the tables is no key, so no row names a key the mouse
    // does not send (0x66 Power would read as keypad 6, 0x75 Help as F6).
    for (unsigned usage : {0x00u, 0x01u, 0x03u, 0x32u, 0x66u, 0x74u, 0x75u, 0xE8u, 0xFFFFu})
        EXPECT_EQ(UsageToKey(std::uint16_t(usage)), 0) << Hex(usage);
}

TEST(KeyPositions, EveryPositionHasOneUsageAndTheTablesKeepIt) {
    // Every evdev code with a usage maps back to itself through the usage, and
    // through the virtual key the page keeps.
    int positions = 0;
    for (unsigned code = 0; code <= 0xFFFF; ++code) {
        const std::uint16_t usage = UsageOfKeyPosition(std::uint16_t(code));
        if (usage == 0) continue;
        ++positions;
        SCOPED_TRACE(Hex(code));
        EXPECT_EQ(KeyPositionOfUsage(usage), code);
        EXPECT_NE(UsageToKey(usage), 0);
        EXPECT_EQ(KeyToUsage(UsageToKey(usage)), usage);
        EXPECT_FALSE(KeyName(UsageToKey(usage)).empty());
    }
    EXPECT_GT(positions, 120);
    // A few positions by their Linux names: KEY_Q, KEY_102ND, KEY_KPENTER, KEY_F13, KEY_F24.
    EXPECT_EQ(UsageOfKeyPosition(16), 0x14);
    EXPECT_EQ(UsageOfKeyPosition(86), 0x64);
    EXPECT_EQ(UsageOfKeyPosition(96), 0x58);
    EXPECT_EQ(UsageOfKeyPosition(183), 0x68);
    EXPECT_EQ(UsageOfKeyPosition(194), 0x73);
    EXPECT_EQ(UsageOfKeyPosition(113), 0x7F);  // KEY_MUTE, as the kernel maps 0x7F
    // Keys the mouse cannot send: KEY_POWER, KEY_HELP, KEY_BACK, KEY_FN.
    for (unsigned code : {0u, 116u, 138u, 158u, 464u})
        EXPECT_EQ(UsageOfKeyPosition(std::uint16_t(code)), 0) << code;
}
