// Settings files: the round trip over random records, what the reader refuses,
// and what it normalises as the pages would.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>

#include "Records.h"
#include "SettingsRecords.h"
#include "settings/Json.h"
#include "rules/ButtonModel.h"
#include "settings/SettingsFile.h"

using namespace settings_file;

namespace {

// FileWith spells these two ids out in lower-case hex as "3a1b:8c0d"; change both places together,
// since Load hands the ids to the parser along with that text.
constexpr std::uint16_t kVid = 0x3A1B;
constexpr std::uint16_t kPid = 0x8C0D;

std::string FileWith(const std::string& settingsLines) {
    return "{\n  \"format\": \"brevin-mouse-settings\",\n  \"version\": 1,\n"
           "  \"mouse\": \"3a1b:8c0d\",\n  \"settings\": {\n" +
           settingsLines + "\n  }\n}\n";
}

// Parses and applies in one go. A text with parse errors yields the base unchanged, those errors
// and no notes, so a test can check errors and config in the same way whichever step refused.
Applied Load(const std::string& text, const MouseConfig& base) {
    const Parsed parsed = ParseSettingsText(text, kVid, kPid);
    if (!parsed.errors.empty()) return {base, parsed.errors, {}};
    return Apply(base, parsed.changes);
}

TEST(SettingsFile, ExportThenImportGivesTheSameBlockForRandomRecords) {
    // The fixed seed gives the same sequence on each run, so a failing case number can be met
    // again.
    std::mt19937 rng(20261215);
    for (int n = 0; n < 3000; ++n) {
        const MouseConfig record = settings_test::RandomValidConfig(rng);
        // The file goes onto another record that differs in every shown setting
        // and shares only the bytes that no page shows.
        const MouseConfig other = settings_test::RandomValidConfig(rng);
        const MouseConfig base = settings_test::WithHiddenBytesOf(other, record);
        const std::string file = WriteSettingsFile(record, kVid, kPid);
        const Applied applied = Load(file, base);
        // The message after << is built only when the assertion fails, so front() is not reached
        // on an empty list. Later tests use the same pattern.
        ASSERT_TRUE(applied.errors.empty()) << n << ": " << applied.errors.front().Format();
        // A valid record must come back without adjustment: a note here would mean that the writer
        // put out a value which the import changes.
        ASSERT_TRUE(applied.notes.empty()) << n << ": " << applied.notes.front().Format();
        // Comparing whole blocks works only because base already has the record's hidden bytes;
        // the file does not carry them.
        ASSERT_EQ(BlockOf(applied.config), BlockOf(record)) << "case " << n << "\n" << file;
        // And writing it again gives the same text: nothing drifts.
        ASSERT_EQ(WriteSettingsFile(applied.config, kVid, kPid), file);
    }
}

// The names a file and a script use, written out here rather than taken from
// the code's tables: a name renamed in the code is a file format changed, and
// fails here.
TEST(SettingsFile, OneSettingPerLineInTheDocumentedOrder) {
    const std::string file = WriteSettingsFile(Defaults(), kVid, kPid);
    const auto [doc, error] = json::Parse(file);
    ASSERT_TRUE(doc) << error.message;
    // Takes the settings object by position: it must stay the last member of the document, or the
    // loop below walks something else.
    const json::Value& settings = doc->members.back().value;
    std::vector<std::string> names;
    int line = 0;
    for (const json::Member& m : settings.members) {
        // Lines must strictly rise, so two settings on one line fail even when the names and their
        // order are right.
        EXPECT_GT(m.at.line, line) << m.name;
        line = m.at.line;
        names.push_back(m.name);
    }
    // The comparison includes the order, so a setting added or moved in the writer needs the same
    // change here. buttons[5], the CPI button, has no name in this list.
    const std::vector<std::string> expected{
        "lift-off-distance", "angle-snapping", "ripple-control",
        "cpi.stage-count", "cpi.separate-axes",
        "cpi.stage1.x", "cpi.stage1.y", "cpi.stage2.x", "cpi.stage2.y",
        "cpi.stage3.x", "cpi.stage3.y", "cpi.stage4.x", "cpi.stage4.y",
        "polling-rate", "motion-sync", "slamclick-filter", "glass-mode",
        "spdt.left", "spdt.right",
        "multiclick-filter.left", "multiclick-filter.right", "multiclick-filter.middle",
        "multiclick-filter.forward", "multiclick-filter.back",
        "button.right", "button.middle", "button.forward", "button.back",
        "button.wheel-up", "button.wheel-down",
    };
    EXPECT_EQ(names, expected) << file;
    EXPECT_NE(file.find("\"button.right\": \"right-click\""), std::string::npos) << file;
    EXPECT_EQ(file.find("\"button.left\""), std::string::npos) << "right-handed: no left row";
    EXPECT_NE(file.find("\"polling-rate\": 8000"), std::string::npos) << file;
}

// Every action of the menu by its name in a file.
TEST(SettingsFile, ActionsHaveTheirNames) {
    const std::pair<int, const char*> actions[] = {
        {command::kLeftClick, "left-click"},     {command::kRightClick, "right-click"},
        {command::kMiddleClick, "middle-click"}, {command::kForward, "forward"},
        {command::kBack, "back"},                {command::kScrollUp, "scroll-up"},
        {command::kScrollDown, "scroll-down"},   {command::kPlayPause, "play-pause"},
        {command::kNext, "next"},                {command::kPrevious, "previous"},
        {command::kMute, "mute"},                {command::kVolumeUp, "volume-up"},
        {command::kVolumeDown, "volume-down"},   {command::kBrowser, "browser"},
        {command::kExplorer, "explorer"},        {command::kCpiLoop, "cpi-loop"},
        {command::kDisable, "disable"},
    };
    for (const auto& [id, name] : actions) {
        MouseConfig c = Defaults();
        // Each id in the table must have an encoding, since the result of EncodeChoice is
        // dereferenced directly.
        StoreAction(c.buttons[2], *EncodeChoice(id));
        const std::string line = std::string("\"button.middle\": \"") + name + "\"";
        // The searched line includes the closing quote, so a longer name that merely begins with
        // this one does not match.
        EXPECT_NE(WriteSettingsFile(c, kVid, kPid).find(line), std::string::npos) << name;
        // And read back as that action.
        const Applied a = Load(FileWith(line), Defaults());
        ASSERT_TRUE(a.errors.empty()) << name << ": " << a.errors.front().Format();
        EXPECT_EQ(a.config.buttons[2].actionType, EncodeChoice(id)->actionType) << name;
        EXPECT_EQ(a.config.buttons[2].actionCode, EncodeChoice(id)->actionCode) << name;
    }
}

TEST(SettingsFile, KeysAreNamedByPosition) {
    // An action is written here as type, code and two parameters. For a key the type is 2, the
    // code holds the modifier bits and the first parameter the usage. Usage 0x14 is 16 past 0x04,
    // the A position, which gives Q.
    MouseConfig c = Defaults();
    // The key at the US Q position with Ctrl and Shift; Left Shift alone.
    StoreAction(c.buttons[2], {2, kModCtrl | kModShift, 0x14, 0});
    // Left Shift is stored with its own modifier bit set, yet its name is plain ShiftLeft and not
    // Shift+ShiftLeft.
    StoreAction(c.buttons[3], {2, kModShift, 0xE1, 0});
    StoreAction(c.buttons[4], {2, 0, 0x64, 0});
    StoreAction(c.buttons[6], {2, 0, 0x58, 0});
    const std::string file = WriteSettingsFile(c, kVid, kPid);
    EXPECT_NE(file.find("\"button.middle\": \"key:Ctrl+Shift+KeyQ\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"button.forward\": \"key:ShiftLeft\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"button.back\": \"key:IntlBackslash\""), std::string::npos) << file;
    EXPECT_NE(file.find("\"button.wheel-up\": \"key:NumpadEnter\""), std::string::npos) << file;
}

// The W3C UI Events `code` name of each keyboard usage the capture can store,
// written out: letters, digits and function keys by their pattern, the rest
// one by one.
std::string ExpectedCodeName(std::uint16_t usage) {
    // Appended rather than "F" + string: g++ 12 at -O3 warns falsely (-Wrestrict) on that.
    const auto named_ = [](std::string head, const std::string& tail) { return head += tail; };
    // Letters run without a gap from 0x04: 0x1D is 25 further on and gives KeyZ.
    if (usage >= 0x04 && usage <= 0x1D)
        return named_("Key", std::string(1, char('A' + usage - 0x04)));
    // The run starts at 1, not 0: 0x1E - 0x1D is 1, and 0x26 gives 9. Digit0 follows at 0x27 and
    // would break the sum, so it stands in the table, as Numpad0 does for the keypad run.
    if (usage >= 0x1E && usage <= 0x26) return named_("Digit", std::to_string(usage - 0x1D));
    if (usage >= 0x3A && usage <= 0x45) return named_("F", std::to_string(usage - 0x39));
    // Function keys lie in two runs: 0x3A to 0x45 are F1 to F12, and this one goes on from 0x68 as
    // F13 to 0x73 as F24.
    if (usage >= 0x68 && usage <= 0x73) return named_("F", std::to_string(usage - 0x68 + 13));
    if (usage >= 0x59 && usage <= 0x61) return named_("Numpad", std::to_string(usage - 0x58));
    static const std::map<std::uint16_t, const char*> named{
        {0x27, "Digit0"},         {0x28, "Enter"},          {0x29, "Escape"},
        {0x2A, "Backspace"},      {0x2B, "Tab"},            {0x2C, "Space"},
        {0x2D, "Minus"},          {0x2E, "Equal"},          {0x2F, "BracketLeft"},
        {0x30, "BracketRight"},   {0x31, "Backslash"},      {0x33, "Semicolon"},
        {0x34, "Quote"},          {0x35, "Backquote"},      {0x36, "Comma"},
        {0x37, "Period"},         {0x38, "Slash"},          {0x39, "CapsLock"},
        {0x46, "PrintScreen"},    {0x47, "ScrollLock"},     {0x48, "Pause"},
        {0x49, "Insert"},         {0x4A, "Home"},           {0x4B, "PageUp"},
        {0x4C, "Delete"},         {0x4D, "End"},            {0x4E, "PageDown"},
        {0x4F, "ArrowRight"},     {0x50, "ArrowLeft"},      {0x51, "ArrowDown"},
        {0x52, "ArrowUp"},        {0x53, "NumLock"},        {0x54, "NumpadDivide"},
        {0x55, "NumpadMultiply"}, {0x56, "NumpadSubtract"}, {0x57, "NumpadAdd"},
        {0x58, "NumpadEnter"},    {0x62, "Numpad0"},        {0x63, "NumpadDecimal"},
        {0x64, "IntlBackslash"},  {0x65, "ContextMenu"},    {0x67, "NumpadEqual"},
        {0x7F, "AudioVolumeMute"}, {0x80, "AudioVolumeUp"}, {0x81, "AudioVolumeDown"},
        {0x85, "NumpadComma"},    {0x87, "IntlRo"},         {0x88, "KanaMode"},
        {0x89, "IntlYen"},        {0x8A, "Convert"},        {0x8B, "NonConvert"},
        {0x8C, "Intl6"},          {0x90, "Lang1"},          {0x91, "Lang2"},
        {0x92, "Lang3"},          {0x93, "Lang4"},          {0x94, "Lang5"},
        {0xE0, "ControlLeft"},    {0xE1, "ShiftLeft"},      {0xE2, "AltLeft"},
        {0xE3, "MetaLeft"},       {0xE4, "ControlRight"},   {0xE5, "ShiftRight"},
        {0xE6, "AltRight"},       {0xE7, "MetaRight"},
    };
    const auto it = named.find(usage);
    // An empty result means that no name is written out for the usage; the caller makes that a
    // failure.
    return it == named.end() ? std::string() : it->second;
}

// Every key the capture can store is written by its `code` name, and read back.
TEST(SettingsFile, EveryCapturableKeyHasItsCodeName) {
    for (std::uint16_t evdev = 1; evdev < 256; ++evdev) {
        // The mapping under test decides which positions count, so a key added there is covered
        // without a change to this loop. A usage of 0 marks a position to skip.
        const std::uint16_t usage = UsageOfKeyPosition(evdev);
        if (usage == 0) continue;
        const std::string name = ExpectedCodeName(usage);
        // A newly mapped key fails here until ExpectedCodeName knows it, which keeps the expected
        // names independent of the writer's own.
        ASSERT_FALSE(name.empty()) << "no name written out for usage " << usage;
        MouseConfig c = Defaults();
        StoreAction(c.buttons[2], {2, 0, usage, 0});
        const std::string line = "\"button.middle\": \"key:" + name + "\"";
        EXPECT_NE(WriteSettingsFile(c, kVid, kPid).find(line), std::string::npos) << line;
        const Applied a = Load(FileWith(line), Defaults());
        ASSERT_TRUE(a.errors.empty()) << line << ": " << a.errors.front().Format();
        EXPECT_EQ(a.config.buttons[2].actionParam1, usage) << line;
    }
}

// Values the window takes and rounds, and what they become.
TEST(SettingsFile, ValuesTheWindowWouldNormaliseAreNormalisedTheSameWay) {
    struct Case {
        const char* line;
        const char* note;  // part of the note
        // Checks the stored result, since the note alone proves only what was reported.
        std::function<bool(const MouseConfig&)> holds;
    };
    // Values go to the nearest step of 50, and halfway goes up: 425 and 1025 rise to 450 and 1050,
    // while 824 and 74 lie 24 above a step and drop to 800 and 50.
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
             // The number before the x lands in actionParam1, the one after it in actionParam2.
             return c.buttons[2].actionParam1 == 1050 && c.buttons[2].actionParam2 == 50;
         }},
    };
    for (const Case& k : cases) {
        const Applied a = Load(FileWith(k.line), Defaults());
        ASSERT_TRUE(a.errors.empty()) << k.line << ": " << a.errors.front().Format();
        // One note per setting given, even where two stored numbers change: both halves of 1025x74
        // are rounded under a single note.
        ASSERT_EQ(a.notes.size(), 1u) << k.line;
        EXPECT_NE(a.notes[0].Format().find(k.note), std::string::npos) << a.notes[0].Format();
        EXPECT_TRUE(k.holds(a.config)) << k.line;
    }
}

TEST(SettingsFile, WhatGlassModeAndSpdtImply) {
    MouseConfig base = Defaults();
    // The field holds more than a filter value: 241 and 240 stand for SPDT modes, while numbers
    // such as 3 and 8 are click filters.
    base.buttons[0].multiclickFilter = 241;  // Left in Zelo Speed Mode
    struct Case {
        std::string lines;
        bool ok;
        int leftFilter;
    };
    // Settings in one file are judged together. A left filter of 3 is refused while base holds
    // 241, but accepted with spdt.left off beside it; off alone gives 8. Likewise button.left may
    // become back only in the row where button.right takes the left click. Glass mode on rules out
    // a rate of 2000, glass mode off does not.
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
            // A refused edit must leave the whole block as it was, not just the filter compared
            // above.
            EXPECT_EQ(BlockOf(a.config), BlockOf(base)) << k.lines;
        }
    }
}

TEST(SettingsFile, AFileWithSomeSettingsChangesOnlyThose) {
    MouseConfig base = Defaults();
    // The file below does not name this byte, so an odd value shows that Apply starts from the
    // base it is given and not from the defaults.
    base.blockByte13 = 0x5A;
    const Applied a = Load(FileWith("\"polling-rate\": 1000,\n\"cpi.stage3.x\": 30000"), base);
    ASSERT_TRUE(a.errors.empty());
    MouseConfig expected = base;
    // The record stores a code, not hertz: 1000 in the file is 8 here.
    expected.pollingRate = 8;
    expected.cpiStages[2] = {0, 30000, 30000};  // linked axes: X sets Y too
    EXPECT_EQ(BlockOf(a.config), BlockOf(expected));
}

TEST(SettingsFile, ErrorsNameTheSettingTheValueAndWhatIsAllowedWithLineAndColumn) {
    // Four spaces, the 14 characters of the quoted name, a colon and a space fill columns 1 to 20,
    // so the value starts at 21. 30050 is a multiple of 50 but above the top, and is refused
    // rather than brought down to 30000.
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
    // One Problem serves all the calls and is read only after a refused one; success shows in the
    // returned value.
    Problem p;
    const auto c = ParseAssignment("angle-snapping=on", p);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->value.boolean);
    EXPECT_FALSE(ParseAssignment("angle-snapping=maybe", p));
    // An assignment has no place in a file, so the text starts with the setting's name instead of
    // a line and column.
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
    // The rows cover rounding, one setting overruled by another (glass mode moves 0.7mm to 1mm),
    // and a switch that does not stick: separate axes turned on alone, over the linked defaults.
    // The last row needs no adjustment.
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
        // The same parsed changes go through both modes from the same start, so a difference in
        // the results comes from the mode alone.
        const Applied noted = Apply(Defaults(), parsed.changes);
        const Applied refused = Apply(Defaults(), parsed.changes, Adjustments::Refuse);
        ASSERT_TRUE(noted.errors.empty()) << k.lines;
        // An empty text marks the row with nothing to adjust: there Refuse must accept the edit
        // and give the same block as the default mode.
        if (*k.says == 0) {
            EXPECT_TRUE(noted.notes.empty()) << k.lines;
            EXPECT_TRUE(refused.errors.empty()) << k.lines;
            EXPECT_EQ(BlockOf(refused.config), BlockOf(noted.config)) << k.lines;
            continue;
        }
        ASSERT_EQ(noted.notes.size(), 1u) << k.lines;
        EXPECT_NE(noted.notes[0].Format().find(k.says), std::string::npos) << noted.notes[0].Format();
        // What was a note becomes an error under Refuse, with the same wording inside it, so a
        // script can match on either.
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
    // X keeps its default of 1600 and yields no line. Y goes from 1600, which is 0x0640, to
    // 0x0C80; both of its bytes differ, so it yields two lines, low byte first.
    after.cpiStages[2] = {1, 1600, 0x0C80};   // Y 3200: its high byte
    after.buttons[5].multiclickFilter = 3;    // the CPI button has no row
    const std::vector<ByteChange> changed = ChangedBytes(before, after);
    std::vector<std::string> lines;
    for (const ByteChange& c : changed) lines.push_back(c.Format());
    // Lines follow the byte offsets and not the order of the assignments above: stage 3 at byte 45
    // comes before buttons[0] at byte 56. The brackets name the setting a byte belongs to, or say
    // that it has none or that its row is not shown.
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
    // Covers sequences of one, two, three and four bytes.
    EXPECT_TRUE(json::IsUtf8("plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x96\xB1"));
    // Overlong forms, a surrogate, a code point past U+10FFFF, a sequence cut short, a byte that
    // UTF-8 never uses and a continuation byte without a lead must be refused, even after valid
    // text as in the last one.
    for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3",
                            "\xFF", "ab\x80"})
        EXPECT_FALSE(json::IsUtf8(bad)) << bad;
}

}  // namespace
