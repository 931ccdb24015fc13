// Settings files: the round trip over random records, what the reader refuses,
// and what it normalises as the pages would.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "Records.h"
#include "SettingsRecords.h"
#include "settings/Json.h"
#include "settings/SettingsFile.h"

using namespace settings_file;

namespace {

constexpr std::uint16_t kVid = 0x3A1B;
constexpr std::uint16_t kPid = 0x8C0D;

std::string FileWith(const std::string& settingsLines) {
    return "{\n  \"format\": \"brevin-mouse-settings\",\n  \"version\": 1,\n"
           "  \"mouse\": \"3a1b:8c0d\",\n  \"settings\": {\n" +
           settingsLines + "\n  }\n}\n";
}

Applied Load(const std::string& text, const MouseConfig& base) {
    const Parsed parsed = ParseSettingsText(text, kVid, kPid);
    if (!parsed.errors.empty()) return {base, parsed.errors, {}};
    return Apply(base, parsed.changes);
}

TEST(SettingsFile, ExportThenImportGivesTheSameBlockForRandomRecords) {
    std::mt19937 rng(20261215);
    for (int n = 0; n < 3000; ++n) {
        const MouseConfig record = settings_test::RandomValidConfig(rng);
        // The file goes onto another record that differs in every shown setting
        // and shares only the bytes that no page shows.
        const MouseConfig other = settings_test::RandomValidConfig(rng);
        const MouseConfig base = settings_test::WithHiddenBytesOf(other, record);
        const std::string file = WriteSettingsFile(record, kVid, kPid);
        const Applied applied = Load(file, base);
        ASSERT_TRUE(applied.errors.empty()) << n << ": " << applied.errors.front().Format();
        ASSERT_TRUE(applied.notes.empty()) << n << ": " << applied.notes.front().Format();
        ASSERT_EQ(BlockOf(applied.config), BlockOf(record)) << "case " << n << "\n" << file;
        // And writing it again gives the same text: nothing drifts.
        ASSERT_EQ(WriteSettingsFile(applied.config, kVid, kPid), file);
    }
}

TEST(SettingsFile, OneSettingPerLineInTheTablesOrder) {
    const std::string file = WriteSettingsFile(Defaults(), kVid, kPid);
    const auto [doc, error] = json::Parse(file);
    ASSERT_TRUE(doc) << error.message;
    const json::Value& settings = doc->members.back().value;
    std::size_t last = 0;
    int line = 0;
    for (const json::Member& m : settings.members) {
        std::size_t at = 0;
        while (AllSettings()[at].name != m.name) ++at;
        EXPECT_GE(at, last) << m.name;
        EXPECT_GT(m.at.line, line) << m.name;
        last = at;
        line = m.at.line;
    }
    EXPECT_NE(file.find("\"button.right\": \"right-click\""), std::string::npos) << file;
    EXPECT_EQ(file.find("\"button.left\""), std::string::npos) << "right-handed: no left row";
    EXPECT_NE(file.find("\"polling-rate\": 8000"), std::string::npos) << file;
}

TEST(SettingsFile, KeysAreNamedByPosition) {
    MouseConfig c = Defaults();
    // The key at the US Q position with Ctrl and Shift; Left Shift alone.
    StoreAction(c.buttons[2], {2, kModCtrl | kModShift, 0x14, 0});
    StoreAction(c.buttons[3], {2, kModShift, 0xE1, 0});
    StoreAction(c.buttons[4], {2, 0, 0x64, 0});
    StoreAction(c.buttons[6], {2, 0, 0x58, 0});
    const std::string file = WriteSettingsFile(c, kVid, kPid);
    EXPECT_NE(file.find("\"button.middle\": \"key:Ctrl+Shift+KeyQ\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"button.forward\": \"key:ShiftLeft\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"button.back\": \"key:IntlBackslash\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"button.wheel-up\": \"key:NumpadEnter\""), std::string::npos) << file;
}

TEST(SettingsFile, EveryCapturableKeyHasACodeName) {
    for (std::uint16_t evdev = 1; evdev < 256; ++evdev) {
        const std::uint16_t usage = UsageOfKeyPosition(evdev);
        if (usage == 0) continue;
        MouseConfig c = Defaults();
        StoreAction(c.buttons[2], {2, 0, usage, 0});
        const auto shown = ShownSettings(c);
        bool named = false;
        for (const Shown& s : shown) named |= s.name == "button.middle";
        EXPECT_TRUE(named) << "usage " << usage;
    }
}

// Values the window takes and rounds, and what they become.
TEST(SettingsFile, ValuesTheWindowWouldNormaliseAreNormalisedTheSameWay) {
    struct Case {
        const char* line;
        const char* note;  // part of the note
        std::function<bool(const MouseConfig&)> holds;
    };
    const Case cases[] = {
        // The defaults' axes are linked: one axis sets both.
        {"\"cpi.stage1.x\": 425", "425 becomes 450",
         [](const MouseConfig& c) {
             return c.cpiStages[0].x == 450 && c.cpiStages[0].y == 450 && !c.cpiStages[0].xySeparate;
         }},
        {"\"cpi.stage2.y\": 824", "824 becomes 800",
         [](const MouseConfig& c) { return c.cpiStages[1].y == 800 && !c.cpiStages[1].xySeparate; }},
        {"\"button.middle\": \"fixed-cpi:1025x74\"", "becomes fixed-cpi:1050x50",
         [](const MouseConfig& c) {
             return c.buttons[2].actionParam1 == 1050 && c.buttons[2].actionParam2 == 50;
         }},
    };
    for (const Case& k : cases) {
        const Applied a = Load(FileWith(k.line), Defaults());
        ASSERT_TRUE(a.errors.empty()) << k.line << ": " << a.errors.front().Format();
        ASSERT_EQ(a.notes.size(), 1u) << k.line;
        EXPECT_NE(a.notes[0].Format().find(k.note), std::string::npos) << a.notes[0].Format();
        EXPECT_TRUE(k.holds(a.config)) << k.line;
    }
}

TEST(SettingsFile, WhatGlassModeAndSpdtImply) {
    MouseConfig base = Defaults();
    base.buttons[0].multiclickFilter = 241;  // Left in Zelo Speed Mode
    struct Case {
        std::string lines;
        bool ok;
        int leftFilter;
    };
    const Case cases[] = {
        {"\"multiclick-filter.left\": 3", false, 241},
        {"\"spdt.left\": \"off\"", true, 8},
        {"\"spdt.left\": \"off\",\n\"multiclick-filter.left\": 3", true, 3},
        {"\"spdt.left\": \"safe\"", true, 240},
        {"\"glass-mode\": true,\n\"polling-rate\": 2000", false, 241},
        {"\"glass-mode\": false,\n\"polling-rate\": 2000", true, 241},
        {"\"button.left\": \"back\"", false, 241},
        {"\"button.right\": \"left-click\",\n\"button.left\": \"back\"", true, 241},
    };
    for (const Case& k : cases) {
        const Applied a = Load(FileWith(k.lines), base);
        EXPECT_EQ(a.errors.empty(), k.ok) << k.lines;
        EXPECT_EQ(a.config.buttons[0].multiclickFilter, k.leftFilter) << k.lines;
        if (!k.ok) {
            EXPECT_EQ(BlockOf(a.config), BlockOf(base)) << k.lines;
        }
    }
}

TEST(SettingsFile, AFileWithSomeSettingsChangesOnlyThose) {
    MouseConfig base = Defaults();
    base.blockByte13 = 0x5A;
    const Applied a = Load(FileWith("\"polling-rate\": 1000,\n\"cpi.stage3.x\": 30000"), base);
    ASSERT_TRUE(a.errors.empty());
    MouseConfig expected = base;
    expected.pollingRate = 8;
    expected.cpiStages[2] = {0, 30000, 30000};  // linked axes: X sets Y too
    EXPECT_EQ(BlockOf(a.config), BlockOf(expected));
}

TEST(SettingsFile, ErrorsNameTheSettingTheValueAndWhatIsAllowedWithLineAndColumn) {
    const Applied a = Load(FileWith("    \"cpi.stage1.x\": 30050"), Defaults());
    ASSERT_EQ(a.errors.size(), 1u);
    EXPECT_EQ(a.errors[0].Format(),
              "6:21: cpi.stage1.x: 30050 is not allowed; allowed: 50..30000 (steps of 50)");
    const Applied j = Load("{\n  \"format\": \"brevin-mouse-settings\",\n  \"version\": 1,,\n}",
                           Defaults());
    ASSERT_EQ(j.errors.size(), 1u);
    EXPECT_EQ(j.errors[0].Format(), "3:16: not valid JSON: expected a name in double quotes");
}

TEST(SettingsFile, CommandLineAssignments) {
    Problem p;
    const auto c = ParseAssignment("angle-snapping=on", p);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->value.boolean);
    EXPECT_FALSE(ParseAssignment("angle-snapping=maybe", p));
    EXPECT_EQ(p.Format(), "angle-snapping: \"maybe\" is not allowed; allowed: on, off");
    EXPECT_FALSE(ParseAssignment("dpi=800", p));
    EXPECT_EQ(p.setting, "dpi");
    EXPECT_FALSE(ParseAssignment("polling-rate=fast", p));
    ASSERT_TRUE(ParseAssignment("polling-rate=4000", p));
}

// Every value a script gave that the result holds changed is listed; asked
// to, Apply refuses such an edit instead, and nothing changes.
TEST(SettingsFile, AdjustedValuesAreNotedOrRefused) {
    struct Case {
        const char* lines;
        const char* says;  // part of the adjustment; empty for an edit kept as given
    };
    const Case cases[] = {
        {"\"cpi.stage1.x\": 825", "825 becomes 850"},
        {"\"button.middle\": \"fixed-cpi:1025x74\"", "becomes fixed-cpi:1050x50"},
        {"\"glass-mode\": true,\n\"lift-off-distance\": \"0.7mm\"", "\"0.7mm\" becomes \"1mm\""},
        {"\"cpi.separate-axes\": true", "on does not hold"},
        {"\"cpi.stage1.x\": 850", ""},
    };
    for (const Case& k : cases) {
        const Parsed parsed = ParseSettingsText(FileWith(k.lines), kVid, kPid);
        ASSERT_TRUE(parsed.errors.empty()) << k.lines;
        const Applied noted = Apply(Defaults(), parsed.changes);
        const Applied refused = Apply(Defaults(), parsed.changes, Adjustments::Refuse);
        ASSERT_TRUE(noted.errors.empty()) << k.lines;
        if (*k.says == 0) {
            EXPECT_TRUE(noted.notes.empty()) << k.lines;
            EXPECT_TRUE(refused.errors.empty()) << k.lines;
            EXPECT_EQ(BlockOf(refused.config), BlockOf(noted.config)) << k.lines;
            continue;
        }
        ASSERT_EQ(noted.notes.size(), 1u) << k.lines;
        EXPECT_NE(noted.notes[0].Format().find(k.says), std::string::npos) << noted.notes[0].Format();
        ASSERT_EQ(refused.errors.size(), 1u) << k.lines;
        EXPECT_NE(refused.errors[0].Format().find(k.says), std::string::npos) << refused.errors[0].Format();
        EXPECT_TRUE(refused.notes.empty()) << k.lines;
        EXPECT_EQ(BlockOf(refused.config), BlockOf(Defaults())) << k.lines;
    }
}

// For diff and dry runs: every byte that differs, also where no view looks.
TEST(SettingsFile, ChangedBytesNameEveryByteThatDiffers) {
    const MouseConfig before = Defaults();
    MouseConfig after = before;
    after.blockByte13 = 0x5A;                 // no page shows it
    after.buttons[0].actionCode = 2;          // right-handed: no row shows entry 0
    after.cpiStages[2] = {1, 1600, 0x0C80};   // Y 3200: its high byte
    after.buttons[5].multiclickFilter = 3;    // the CPI button has no row
    const std::vector<ByteChange> changed = ChangedBytes(before, after);
    std::vector<std::string> lines;
    for (const ByteChange& c : changed) lines.push_back(c.Format());
    const std::vector<std::string> expected{
        "byte 13 blockByte13: 0x02 -> 0x5a (no setting)",
        "byte 45 cpiStages[2].xySeparate: 0x00 -> 0x01 (no setting)",
        "byte 48 cpiStages[2].y (low byte): 0x40 -> 0x80 (cpi.stage3.y)",
        "byte 49 cpiStages[2].y (high byte): 0x06 -> 0x0c (cpi.stage3.y)",
        "byte 56 buttons[0].actionCode: 0x01 -> 0x02 (button.left, not shown)",
        "byte 96 buttons[5].multiclickFilter: 0x08 -> 0x03 (no setting)",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(ChangedBytes(before, before).empty());
}

TEST(Json, Utf8Checks) {
    EXPECT_TRUE(json::IsUtf8("plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x96\xB1"));
    for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3",
                            "\xFF", "ab\x80"})
        EXPECT_FALSE(json::IsUtf8(bad)) << bad;
}

}  // namespace
