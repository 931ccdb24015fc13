/*
 * Carries mouse settings between a MouseConfig record and text, in both directions. Going out,
 * ShownSettings turns the record into named values and WriteSettingsFile wraps them in JSON.
 * Coming in, ParseSettingsText or ParseAssignment yields changes checked for name and type only;
 * Apply then checks their ranges and the rules between settings, and returns either the whole
 * edited record or the base untouched. ChangedBytes compares two records as serialised blocks and
 * names each differing byte. The table, the writer, the applier and the byte map share the setting
 * names, so they must agree.
 */
#include "settings/SettingsFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rules/AdvancedRules.h"
#include "rules/ButtonModel.h"
#include "rules/CpiRules.h"
#include "settings/Json.h"

namespace settings_file {
namespace {

using advanced_rules::kSpdtSafeCode;
using advanced_rules::kSpdtSpeedCode;

// The index here is both the row of the filter and SPDT settings and the entry in
// MouseConfig::buttons, so the order cannot change by itself.
constexpr std::array<std::string_view, 5> kRowNames{"left", "right", "middle", "forward", "back"};

// Physical buttons by their entry in the record; entry 5 (the CPI button) has
// no row on the page.
struct ButtonName {
    std::string_view name;
    std::size_t entry;
    bool fixedCpi;  // the row's menu offers FIXED CPI
};
// ShownSettings treats index 0 as the left button, so "button.left" must stay first. The index
// into this list is not the record entry: wheel-up is index 5 but entry 6.
constexpr std::array<ButtonName, 7> kButtons{{
    {"button.left", 0, true},
    {"button.right", 1, true},
    {"button.middle", 2, true},
    {"button.forward", 3, true},
    {"button.back", 4, true},
    {"button.wheel-up", 6, false},
    {"button.wheel-down", 7, false},
}};

constexpr std::string_view kCpiAllowed = "50..30000 (steps of 50)";
constexpr std::string_view kActionAllowed =
    "left-click, right-click, middle-click, forward, back, scroll-up, scroll-down, play-pause, "
    "next, previous, mute, volume-up, volume-down, browser, explorer, cpi-loop, disable, "
    "key:[Ctrl+][Shift+][Alt+][Win+]CODE (W3C key code: KeyQ, Digit1, F13, NumpadEnter), "
    "fixed-cpi:X[xY] (50..30000)";

// The names and types that files and assignments may use. The type decides which member of a
// SettingValue is read; the allowed text is for messages only and checks nothing. A new name also
// needs a branch in Applier::One, or it would be accepted and do nothing.
constexpr SettingInfo kSettings[] = {
    {"lift-off-distance", Type::Text, "0.7mm, 1mm, 2mm"},
    {"angle-snapping", Type::Bool, "on, off"},
    {"ripple-control", Type::Bool, "on, off"},
    {"cpi.stage-count", Type::Integer, "1..4"},
    // "X/Y Settings": off, a stage's one axis sets both.
    {"cpi.separate-axes", Type::Bool, "on, off"},
    {"cpi.stage1.x", Type::Integer, kCpiAllowed},
    {"cpi.stage1.y", Type::Integer, kCpiAllowed},
    {"cpi.stage2.x", Type::Integer, kCpiAllowed},
    {"cpi.stage2.y", Type::Integer, kCpiAllowed},
    {"cpi.stage3.x", Type::Integer, kCpiAllowed},
    {"cpi.stage3.y", Type::Integer, kCpiAllowed},
    {"cpi.stage4.x", Type::Integer, kCpiAllowed},
    {"cpi.stage4.y", Type::Integer, kCpiAllowed},
    {"polling-rate", Type::Integer, "1000, 2000, 4000, 8000 (Hz)"},
    {"motion-sync", Type::Bool, "on, off"},
    {"slamclick-filter", Type::Bool, "on, off"},
    {"glass-mode", Type::Bool, "on, off"},
    {"spdt.left", Type::Text, "off, speed, safe"},
    {"spdt.right", Type::Text, "off, speed, safe"},
    {"multiclick-filter.left", Type::Integer, "0..25"},
    {"multiclick-filter.right", Type::Integer, "0..25"},
    {"multiclick-filter.middle", Type::Integer, "0..25"},
    {"multiclick-filter.forward", Type::Integer, "0..25"},
    {"multiclick-filter.back", Type::Integer, "0..25"},
    {"button.left", Type::Text, kActionAllowed},
    {"button.right", Type::Text, kActionAllowed},
    {"button.middle", Type::Text, kActionAllowed},
    {"button.forward", Type::Text, kActionAllowed},
    {"button.back", Type::Text, kActionAllowed},
    {"button.wheel-up", Type::Text, kActionAllowed},
    {"button.wheel-down", Type::Text, kActionAllowed},
};

std::span<const SettingInfo> Table() { return kSettings; }

// Menu choices by their names in files.
struct ChoiceName {
    std::string_view name;
    int commandId;
};
// Button() dereferences EncodeChoice's result for these ids without a test, so an id listed here
// must be one that EncodeChoice can encode.
constexpr std::array<ChoiceName, 17> kChoiceNames{{
    {"left-click", command::kLeftClick},   {"right-click", command::kRightClick},
    {"middle-click", command::kMiddleClick}, {"forward", command::kForward},
    {"back", command::kBack},              {"scroll-up", command::kScrollUp},
    {"scroll-down", command::kScrollDown}, {"play-pause", command::kPlayPause},
    {"next", command::kNext},              {"previous", command::kPrevious},
    {"mute", command::kMute},              {"volume-up", command::kVolumeUp},
    {"volume-down", command::kVolumeDown}, {"browser", command::kBrowser},
    {"explorer", command::kExplorer},      {"cpi-loop", command::kCpiLoop},
    {"disable", command::kDisable},
}};

// HID keyboard usages by their W3C UI Events `code` names: the key's position,
// the same on every layout.
struct UsageName {
    std::uint16_t usage;
    std::string_view code;
};
// Holds the usages that the ranges in UsageCode do not compute. Digit0 is here because its usage
// 0x27 follows Digit9 at 0x26, where the formula for digits would give "Digit10".
constexpr UsageName kNamedUsages[] = {
    {0x28, "Enter"},        {0x29, "Escape"},        {0x2A, "Backspace"},
    {0x2B, "Tab"},          {0x2C, "Space"},         {0x2D, "Minus"},
    {0x2E, "Equal"},        {0x2F, "BracketLeft"},   {0x30, "BracketRight"},
    {0x31, "Backslash"},    {0x33, "Semicolon"},     {0x34, "Quote"},
    {0x35, "Backquote"},    {0x36, "Comma"},         {0x37, "Period"},
    {0x38, "Slash"},        {0x39, "CapsLock"},      {0x46, "PrintScreen"},
    {0x47, "ScrollLock"},   {0x48, "Pause"},         {0x49, "Insert"},
    {0x4A, "Home"},         {0x4B, "PageUp"},        {0x4C, "Delete"},
    {0x4D, "End"},          {0x4E, "PageDown"},      {0x4F, "ArrowRight"},
    {0x50, "ArrowLeft"},    {0x51, "ArrowDown"},     {0x52, "ArrowUp"},
    {0x53, "NumLock"},      {0x54, "NumpadDivide"},  {0x55, "NumpadMultiply"},
    {0x56, "NumpadSubtract"}, {0x57, "NumpadAdd"},   {0x58, "NumpadEnter"},
    {0x62, "Numpad0"},      {0x63, "NumpadDecimal"}, {0x64, "IntlBackslash"},
    {0x65, "ContextMenu"},  {0x67, "NumpadEqual"},   {0x7F, "AudioVolumeMute"},
    {0x80, "AudioVolumeUp"},
    {0x81, "AudioVolumeDown"}, {0x85, "NumpadComma"}, {0x87, "IntlRo"},
    {0x88, "KanaMode"},     {0x89, "IntlYen"},       {0x8A, "Convert"},
    {0x8B, "NonConvert"},   {0x90, "Lang1"},
    // Keyboard International6 (the Japanese keypad comma) has no W3C name; it
    // is named as the HID tables number it.
    {0x8C, "Intl6"},         {0x91, "Lang2"},
    {0x92, "Lang3"},        {0x93, "Lang4"},         {0x94, "Lang5"},
    {0xE0, "ControlLeft"},  {0xE1, "ShiftLeft"},     {0xE2, "AltLeft"},
    {0xE3, "MetaLeft"},     {0xE4, "ControlRight"},  {0xE5, "ShiftRight"},
    {0xE6, "AltRight"},     {0xE7, "MetaRight"},     {0x27, "Digit0"},
};

// The `code` name of a keyboard usage the capture can store; empty otherwise.
std::string UsageCode(std::uint16_t usage) {
    // Asking this first keeps names and capture in step: a usage without a key position gets no
    // name, even one listed in kNamedUsages, and UsageOfCode then refuses it too.
    if (KeyPositionOfUsage(usage) == 0) return {};
    // Usage 0x14 gives 'A' + 16, so "KeyQ".
    if (usage >= 0x04 && usage <= 0x1D) return "Key" + std::string(1, char('A' + usage - 0x04));
    if (usage >= 0x1E && usage <= 0x26) return "Digit" + std::to_string(usage - 0x1D);
    if (usage >= 0x3A && usage <= 0x45) return "F" + std::to_string(usage - 0x39);
    // The function keys come in two runs: 0x45 is F12, and 0x68 goes on with F13 up to F24 at
    // 0x73.
    if (usage >= 0x68 && usage <= 0x73) return "F" + std::to_string(usage - 0x68 + 13);
    if (usage >= 0x59 && usage <= 0x61) return "Numpad" + std::to_string(usage - 0x58);
    for (const UsageName& u : kNamedUsages)
        if (u.usage == usage) return std::string(u.code);
    return {};
}

// The usage of a `code` name, 0 for an unknown name.
std::uint16_t UsageOfCode(std::string_view code) {
    // Searches by building each usage's name, so there is no second table to keep in step with
    // UsageCode.
    for (std::uint16_t usage = 1; usage < 0x100; ++usage)
        if (std::string name = UsageCode(usage); !name.empty() && name == code) return usage;
    return 0;
}

// The modifier bit a modifier key carries by itself (as the capture adds it).
std::uint8_t OwnBit(std::uint16_t usage) {
    switch (usage) {
    case 0xE0: case 0xE4: return kModCtrl;
    case 0xE1: case 0xE5: return kModShift;
    case 0xE2: case 0xE6: return kModAlt;
    case 0xE3: case 0xE7: return kModWin;
    default: return 0;
    }
}

struct ModifierName {
    std::uint8_t bit;
    std::string_view name;
};
constexpr std::array<ModifierName, 4> kModifiers{{
    {kModCtrl, "Ctrl"}, {kModShift, "Shift"}, {kModAlt, "Alt"}, {kModWin, "Win"}}};

// Leaves out multiclickFilter, so that actions can be compared without the filter byte that shares
// the entry.
ButtonAction ActionOf(const ButtonEntry& e) {
    return {e.actionType, e.actionCode, e.actionParam1, e.actionParam2};
}

// A value off the 50 grid counts as one that cannot be named, because reading it back would round
// it to another value.
bool IsCpiValue(std::uint32_t v) {
    return v >= cpi::kMinCpi && v <= cpi::kMaxCpi && v % cpi::kCpiStep == 0;
}

// The name of an action as a row shows it; empty when no row can name it.
std::string ActionName(const ButtonEntry& entry, bool fixedCpiRow) {
    const ButtonAction action = ActionOf(entry);
    for (const ChoiceName& c : kChoiceNames)
        if (EncodeChoice(c.commandId) == action) return std::string(c.name);
    if (action.actionType == EncodeKeyboardKey(0, 0).actionType) {
        const std::string code = UsageCode(action.actionParam1);
        // Refuses whatever the text form cannot carry: an unnamed usage, a second parameter, or
        // code bits above the low four. Dropping them silently would write a name that reads back
        // as another action.
        if (code.empty() || action.actionParam2 != 0 || (action.actionCode & ~0x0Fu) != 0)
            return {};
        std::string text = "key:";
        // A modifier key carries its own bit, which the key name already implies: left Ctrl alone
        // is "key:ControlLeft", not "key:Ctrl+ControlLeft".
        const auto bits = static_cast<std::uint8_t>(action.actionCode & ~OwnBit(action.actionParam1));
        for (const ModifierName& m : kModifiers)
            if (bits & m.bit) text += std::string(m.name) + "+";
        return text + code;
    }
    if (fixedCpiRow && action.actionType == EncodeFixedCpi(50, 50).actionType &&
        action.actionCode == 0) {
        const std::uint32_t x = action.actionParam1, y = action.actionParam2;
        if (!IsCpiValue(x) || !IsCpiValue(y)) return {};
        // 800 and 800 give "fixed-cpi:800", 800 and 1600 give "fixed-cpi:800x1600"; Button() reads
        // both forms.
        return "fixed-cpi:" + std::to_string(x) + (x == y ? "" : "x" + std::to_string(y));
    }
    return {};
}

SettingValue Bool(bool b) { return {Type::Bool, b, 0, {}}; }
SettingValue Int(std::int64_t n) { return {Type::Integer, false, n, {}}; }
SettingValue Text(std::string s) { return {Type::Text, false, 0, std::move(s)}; }

// Four lower-case digits with leading zeros, 0x1a as "001a"; the "mouse" id is compared in this
// spelling.
std::string Hex4(std::uint16_t v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04x", unsigned(v));
    return buffer;
}

Problem FileProblem(std::string message, json::Position at = {0, 0}) {
    return {{}, std::move(message), at.line, at.column};
}

// Reads a stage setting's name: "cpi.stageN.x" / ".y". Returns the stage index.
std::optional<std::size_t> StageOf(std::string_view name, bool& isY) {
    constexpr std::string_view prefix = "cpi.stage";
    // The exact length rules out "cpi.stage-count" and "cpi.stage10.x" before single characters
    // are read.
    if (name.size() != prefix.size() + 3 || name.substr(0, prefix.size()) != prefix) return {};
    const char digit = name[prefix.size()];
    if (digit < '1' || digit > '4' || name[prefix.size() + 1] != '.') return {};
    const char axis = name[prefix.size() + 2];
    if (axis != 'x' && axis != 'y') return {};
    isY = axis == 'y';
    return std::size_t(digit - '1');
}

// The names of stage i's axes and of a filter row, as the table spells them.
std::string_view StageName(std::size_t stage, bool isY) {
    // Finds the name by parsing the table's names back, so StageOf is the one place that knows
    // their pattern.
    for (const SettingInfo& info : Table()) {
        bool y = false;
        if (const auto at = StageOf(info.name, y); at && *at == stage && y == isY) return info.name;
    }
    return {};
}
std::string_view FilterName(std::size_t row) {
    constexpr std::array<std::string_view, 5> kNames{
        "multiclick-filter.left", "multiclick-filter.right", "multiclick-filter.middle",
        "multiclick-filter.forward", "multiclick-filter.back"};
    // No range check: row must be 0..4. The view points at a string literal and so stays valid
    // after the return.
    return kNames[row];
}

}  // namespace

std::span<const SettingInfo> AllSettings() { return Table(); }

const SettingInfo* FindSetting(std::string_view name) {
    for (const SettingInfo& s : Table())
        if (s.name == name) return &s;
    return nullptr;
}

std::string ToJson(const SettingValue& v) {
    switch (v.type) {
    case Type::Bool: return v.boolean ? "true" : "false";
    case Type::Integer: return std::to_string(v.integer);
    case Type::Text: return json::Quote(v.text);
    }
    return {};
}

std::string ToText(const SettingValue& v) {
    switch (v.type) {
    case Type::Bool: return v.boolean ? "on" : "off";
    case Type::Integer: return std::to_string(v.integer);
    case Type::Text: return v.text;
    }
    return {};
}

std::string Problem::Format() const {
    std::string out;
    if (line > 0) out += std::to_string(line) + ":" + std::to_string(column) + ": ";
    if (!setting.empty()) out += setting + ": ";
    return out + message;
}

// Lists the settings as the pages would show them, which is not always the raw byte, and leaves
// out what no control shows at present. Apply refuses polling-rate under Glass Mode, a filter in
// an SPDT mode and button.left while right-handed, so listing those would give a file that cannot
// be applied.
std::vector<Shown> ShownSettings(const MouseConfig& c) {
    std::vector<Shown> out;
    // Ticking Glass Mode takes "0.7mm" off the list and selects "1mm", which
    // APPLY then stores: the record may still hold 0.7 mm until then.
    const std::uint8_t lod =
        cpi::SwitchOn(c.glassMode) && c.liftOffDistance == kLiftOff07mm ? std::uint8_t(1) : c.liftOffDistance;
    out.push_back({"lift-off-distance", Text(std::string(cpi::LiftOffTextForCode(lod)))});
    out.push_back({"angle-snapping", Bool(cpi::SwitchOn(c.angleSnapping))});
    out.push_back({"ripple-control", Bool(cpi::SwitchOn(c.rippleControl))});
    out.push_back({"cpi.stage-count", Int(cpi::StageCountIndex(c.cpiStageCount) + 1)});
    const cpi::StagePage stages = cpi::LoadStages(c);
    out.push_back({"cpi.separate-axes", Bool(stages.xySeparate)});
    for (std::size_t i = 0; i < cpi::kStageCount; ++i) {
        out.push_back({StageName(i, false), Int(stages.x[i])});
        out.push_back({StageName(i, true), Int(stages.y[i])});
    }
    advanced_rules::PageState page;
    advanced_rules::Refresh(page, c);
    // Under Glass Mode the combo shows 1000 Hz whatever the mouse holds.
    if (!page.glassModeBox) {
        // The stored code is 8000 divided by the rate, so a code of 4 gives 2000. A code without a
        // list index is left out instead of being guessed.
        if (const auto index = advanced_rules::PollingIndexOfCode(c.pollingRate))
            out.push_back({"polling-rate", Int(8000 / advanced_rules::PollingCodeOnChange(*index))});
    }
    out.push_back({"motion-sync", Bool(page.motionSyncBox)});
    out.push_back({"slamclick-filter", Bool(page.slamclickBox)});
    out.push_back({"glass-mode", Bool(page.glassModeBox)});
    // The order must match spdtIndex, which is used as a subscript here without a check.
    constexpr std::array<std::string_view, 3> kModes{"off", "speed", "safe"};
    out.push_back({"spdt.left", Text(std::string(kModes[std::size_t(page.spdtIndex[0])]))});
    out.push_back({"spdt.right", Text(std::string(kModes[std::size_t(page.spdtIndex[1])]))});
    for (std::size_t row = 0; row < advanced_rules::kRowCount; ++row) {
        if (!page.rowEnabled[row]) continue;  // the mode is what the row shows
        out.push_back({FilterName(row), Int(page.rowValue[row])});
    }
    const bool leftHanded = IsLeftHanded(c);
    for (std::size_t k = 0; k < kButtons.size(); ++k) {
        if (k == 0 && !leftHanded) continue;  // no row shows the left button then
        const std::string name = ActionName(c.buttons[kButtons[k].entry], kButtons[k].fixedCpi);
        // An action that no row can name is left out, so a file made from this record does not
        // touch that button.
        if (!name.empty()) out.push_back({kButtons[k].name, Text(name)});
    }
    return out;
}

std::string WriteSettingsFile(const MouseConfig& config, std::uint16_t vendorId,
                              std::uint16_t productId) {
    std::string out = "{\n";
    out += "  \"format\": " + json::Quote(kFormatName) + ",\n";
    out += "  \"version\": " + std::to_string(kFormatVersion) + ",\n";
    out += "  \"mouse\": \"" + Hex4(vendorId) + ":" + Hex4(productId) + "\",\n";
    out += "  \"settings\": {";
    const std::vector<Shown> shown = ShownSettings(config);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The comma goes before each member but the first, so none trails after the last; the
        // reader would refuse a trailing comma.
        out += i == 0 ? "\n" : ",\n";
        out += "    " + json::Quote(shown[i].name) + ": " + ToJson(shown[i].value);
    }
    out += shown.empty() ? "}\n" : "\n  }\n";
    return out + "}\n";
}

namespace {

// Checks a member's JSON type against the setting's and converts it.
std::optional<SettingValue> ValueOfJson(const SettingInfo& info, const json::Value& v,
                                        Problem& problem) {
    // Fills in only the message; the caller has already set the setting's name and place. Returns
    // nullopt so that the checks below can return it directly.
    const auto wrong = [&](const char* what) {
        problem.message = std::string("expected ") + what + ", got " + json::KindName(v.kind) +
                          "; allowed: " + std::string(info.allowed);
        return std::nullopt;
    };
    switch (info.type) {
    case Type::Bool:
        if (v.kind != json::Kind::Bool) return wrong("true or false");
        return Bool(v.boolean);
    case Type::Integer: {
        if (v.kind != json::Kind::Number) return wrong("a whole number");
        const std::optional<std::int64_t> n = v.Integer();
        // A number, but not one written as a whole number within 64 bits, such as 1.5 or 1e3.
        // Ranges such as 1..4 are checked later in Applier::One.
        if (!n) {
            problem.message = v.text + " is not allowed; allowed: " + std::string(info.allowed);
            return std::nullopt;
        }
        return Int(*n);
    }
    case Type::Text:
        if (v.kind != json::Kind::String) return wrong("a string");
        return Text(v.text);
    }
    return std::nullopt;
}

}  // namespace

std::string Closest(std::string_view word, const std::vector<std::string>& candidates) {
    // Edits between two words (insert, delete, replace, swap two neighbours).
    const auto distance = [](std::string_view a, std::string_view b) {
        // d[i][j] is the number of edits that turn the first i letters of a into the first j of b;
        // the first row and column are pure inserts and deletes.
        std::vector<std::vector<std::size_t>> d(a.size() + 1,
                                                std::vector<std::size_t>(b.size() + 1));
        for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
        for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i)
            for (std::size_t j = 1; j <= b.size(); ++j) {
                d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                    d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
                // A swap of neighbours counts as one edit: "lfet" to "left" costs 1, where two
                // replacements would cost 2.
                if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                    d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        return d[a.size()][b.size()];
    };
    // A typo, not another word: at most a third of the word, at most 3 edits.
    const std::size_t limit = std::min<std::size_t>(3, std::max<std::size_t>(1, word.size() / 3));
    std::string best;
    // Starting one above the limit means that an accepted candidate lies within it. A tie keeps
    // the earlier candidate, and best stays empty when none is close enough. The limit is 2 for a
    // six-letter word and 3 from nine letters on.
    std::size_t bestDistance = limit + 1;
    for (const std::string& c : candidates) {
        // Lengths that differ by more than the limit need more than that many inserts or deletes,
        // so the table is not worth building.
        if (word.size() > c.size() + limit || c.size() > word.size() + limit) continue;
        const std::size_t d = distance(word, c);
        if (d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

namespace {

std::string UnknownSetting(std::string_view name) {
    std::vector<std::string> names;
    for (const SettingInfo& s : AllSettings()) names.emplace_back(s.name);
    const std::string close = Closest(name, names);
    return close.empty() ? "unknown setting (brevinctl --help lists them)"
                         : "unknown setting; did you mean " + close +
                               "? (brevinctl --help lists them)";
}

}  // namespace

// Goes from the coarse checks to the fine ones and returns early where the rest would be
// meaningless. Errors in single settings are collected instead, so one run reports them together.
// The list of changes may hold entries even when there are errors, so a caller must look at the
// errors first.
Parsed ParseSettingsText(std::string_view bytes, std::uint16_t vendorId, std::uint16_t productId) {
    Parsed out;
    if (bytes.size() > kMaxFileBytes) {
        out.errors.push_back(FileProblem("larger than 1 MiB: not a settings file"));
        return out;
    }
    if (bytes.empty()) {
        out.errors.push_back(FileProblem("empty file: not a settings file"));
        return out;
    }
    // Some editors start a UTF-8 file with a byte-order mark; JSON has no use for it.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    std::size_t bad = 0;
    // Must come before the JSON parser, which copies bytes of 0x80 and up without checking them.
    if (!json::IsUtf8(bytes, &bad)) {
        out.errors.push_back(
            FileProblem("not UTF-8 text (byte " + std::to_string(bad) + "): not a settings file"));
        return out;
    }
    auto [doc, error] = json::Parse(bytes, 8);
    if (!doc) {
        out.errors.push_back(FileProblem("not valid JSON: " + error.message, error.at));
        return out;
    }
    if (doc->kind != json::Kind::Object) {
        out.errors.push_back(FileProblem("not a settings file: expected a JSON object", doc->at));
        return out;
    }
    // Pointers into doc->members, valid as long as doc is not changed. The JSON reader refuses
    // duplicate names, so each is set at most once.
    const json::Member* format = nullptr;
    const json::Member* version = nullptr;
    const json::Member* mouse = nullptr;
    const json::Member* settings = nullptr;
    for (const json::Member& m : doc->members) {
        if (m.name == "format") format = &m;
        else if (m.name == "version") version = &m;
        else if (m.name == "mouse") mouse = &m;
        else if (m.name == "settings") settings = &m;
        else out.errors.push_back(FileProblem("unknown key \"" + m.name + "\"", m.at));
    }
    if (format == nullptr || format->value.kind != json::Kind::String ||
        format->value.text != kFormatName) {
        // Goes in front of the unknown-key errors already collected, since a wrong format explains
        // them.
        out.errors.insert(out.errors.begin(),
                          FileProblem("not a settings file: \"format\" must be \"" +
                                          std::string(kFormatName) + "\"",
                                      format ? format->value.at : doc->at));
        return out;
    }
    // Integer() is empty for a value that is no number, so "1" in quotes, 1.0 and a missing key
    // end in the same message.
    const std::optional<std::int64_t> v = version ? version->value.Integer() : std::nullopt;
    if (!v || *v < 1) {
        out.errors.push_back(FileProblem("\"version\" must be a whole number from 1",
                                         version ? version->value.at : doc->at));
        return out;
    }
    if (*v > kFormatVersion) {
        out.errors.push_back(FileProblem(
            "written by a newer version (format version " + std::to_string(*v) +
                "); this program reads version " + std::to_string(kFormatVersion) + ": update it",
            version->value.at));
        return out;
    }
    const std::string ours = Hex4(vendorId) + ":" + Hex4(productId);
    if (mouse == nullptr || mouse->value.kind != json::Kind::String) {
        out.errors.push_back(FileProblem("\"mouse\" must name the mouse as \"" + ours + "\"",
                                         mouse ? mouse->value.at : doc->at));
        return out;
    }
    // Hex letters are compared in lower case, so "1A2B:00FF" equals "1a2b:00ff"; the message below
    // quotes the id as the file wrote it.
    std::string theirs = mouse->value.text;
    for (char& ch : theirs)
        if (ch >= 'A' && ch <= 'F') ch = char(ch - 'A' + 'a');
    if (theirs != ours) {
        out.errors.push_back(FileProblem("made for another mouse (" + mouse->value.text +
                                             "); this one is " + ours,
                                         mouse->value.at));
        return out;
    }
    if (settings == nullptr || settings->value.kind != json::Kind::Object) {
        out.errors.push_back(FileProblem("\"settings\" must be an object of settings",
                                         settings ? settings->value.at : doc->at));
        return out;
    }
    for (const json::Member& m : settings->value.members) {
        const SettingInfo* info = FindSetting(m.name);
        // The place starts as the value's, for a wrong type; an unknown setting moves it to the
        // name.
        Problem problem{m.name, {}, m.value.at.line, m.value.at.column};
        if (info == nullptr) {
            problem.message = UnknownSetting(m.name);
            problem.line = m.at.line;
            problem.column = m.at.column;
            out.errors.push_back(problem);
            continue;
        }
        if (std::optional<SettingValue> value = ValueOfJson(*info, m.value, problem))
            out.changes.push_back({m.name, std::move(*value), m.value.at.line, m.value.at.column});
        else
            out.errors.push_back(problem);
    }
    return out;
}

Parsed ReadSettingsFile(const std::string& path, std::uint16_t vendorId, std::uint16_t productId) {
    Parsed out;
    const auto fail = [&](const std::string& message) {
        out.errors.push_back(FileProblem(message));
        return out;
    };
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang here. The flag is
    // cleared again before reading, because a nonblocking read would fail with EAGAIN when no data
    // is waiting yet.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::string("cannot open: ") + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // close may change errno, so it is saved before the descriptor is closed.
        const int e = errno;
        ::close(fd);
        return fail(std::string("cannot read: ") + std::strerror(e));
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail("is a directory, not a settings file");
    }
    // The size is meaningful here only for regular files; for a pipe the read loop enforces the
    // limit by counting.
    if (S_ISREG(st.st_mode) && std::size_t(st.st_size) > kMaxFileBytes) {
        ::close(fd);
        return fail("larger than 1 MiB: not a settings file");
    }
    // Pipes and other streams are read up to one byte past the limit.
    ::fcntl(fd, F_SETFL, O_RDONLY);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return fail(std::string("cannot read: ") + std::strerror(e));
        }
        if (n == 0) break;
        bytes.append(buffer, std::size_t(n));
        // Stops an endless stream. The chunk that passes the limit is kept, so ParseSettingsText
        // sees a size above it and gives the error.
        if (bytes.size() > kMaxFileBytes) break;
    }
    ::close(fd);
    return ParseSettingsText(bytes, vendorId, productId);
}

std::optional<Change> ParseAssignment(std::string_view text, Problem& problem) {
    // Splits at the first '=', so a value may hold more of them. Without one, substr takes the
    // whole text as the name, and an unknown name is reported before the missing '='.
    const std::size_t eq = text.find('=');
    const std::string_view name = text.substr(0, eq);
    problem = {std::string(name), {}, 0, 0};
    const SettingInfo* info = FindSetting(name);
    if (info == nullptr) {
        problem.message = UnknownSetting(name);
        return std::nullopt;
    }
    if (eq == std::string_view::npos) {
        problem.message = "expected " + std::string(name) + "=VALUE";
        return std::nullopt;
    }
    const std::string value(text.substr(eq + 1));
    Change change{std::string(name), {}, 0, 0};
    switch (info->type) {
    case Type::Bool:
        if (value == "on" || value == "true" || value == "1") change.value = Bool(true);
        else if (value == "off" || value == "false" || value == "0") change.value = Bool(false);
        else {
            problem.message = "\"" + value + "\" is not allowed; allowed: on, off";
            return std::nullopt;
        }
        break;
    case Type::Integer: {
        // Reuses the JSON number grammar: "800" passes, while "0800", "+800", "1e3" and an empty
        // value do not. Depth 0 is enough for a lone number.
        const auto [doc, error] = json::Parse(value, 0);
        const std::optional<std::int64_t> n =
            doc && doc->kind == json::Kind::Number ? doc->Integer() : std::nullopt;
        if (!n) {
            problem.message = "\"" + value + "\" is not allowed; allowed: " + std::string(info->allowed);
            return std::nullopt;
        }
        change.value = Int(*n);
        break;
    }
    case Type::Text: change.value = Text(value); break;
    }
    return change;
}

namespace {

// A settings file or `set` is an edit as the window makes it: each setting as
// its control stores it, then what the pages do between controls (the
// left-handed box, Glass Mode's list, linked axes, the SPDT modes), then what
// APPLY's collect stores.
struct Applier {
    // A reference, so the base record must outlive the Applier. The result starts as its copy,
    // which leaves fields that no change affects as they were.
    const MouseConfig& base;
    MouseConfig result;
    Applied out;
    // Settings given, for the rules between settings.
    std::optional<Change> polling, lod, glass, separate;
    std::array<std::optional<Change>, 2> spdt;
    std::array<std::optional<Change>, advanced_rules::kRowCount> filter;
    // Each stage's given axes (normalised), X then Y.
    std::array<std::array<std::optional<std::uint32_t>, 2>, cpi::kStageCount> stages{};
    std::array<std::optional<Change>, cpi::kStageCount> stageChange;
    // Actions by entry, stored once the handedness is settled.
    std::array<std::optional<ButtonAction>, 8> actions;
    std::array<std::optional<Change>, 8> given;

    explicit Applier(const MouseConfig& from) : base(from), result(from) {}

    void Error(const Change& c, std::string message) {
        out.errors.push_back({c.setting, std::move(message), c.line, c.column});
    }
    void Note(const Change& c, std::string message) {
        out.notes.push_back({c.setting, std::move(message), c.line, c.column});
    }
    // FindSetting is not tested for null here: Apply passes on only changes whose setting is in
    // the table.
    void NotAllowed(const Change& c) {
        Error(c, (c.value.type == Type::Text ? json::Quote(c.value.text) : ToText(c.value)) +
                     " is not allowed; allowed: " + std::string(FindSetting(c.setting)->allowed));
    }

    // Handles one change by itself. Plain fields go straight into result; settings that depend on
    // others are only kept, for Rules() to settle once the whole list is known. The stored outcome
    // thus does not depend on the order of different settings; of two valid changes to one setting
    // the later wins.
    void One(const Change& c) {
        const std::string_view name = c.setting;
        const SettingValue& v = c.value;
        bool isY = false;
        if (name == "lift-off-distance") {
            const auto code = cpi::LiftOffCodeForText(v.text);
            if (!code) return NotAllowed(c);
            result.liftOffDistance = *code;
            lod = c;
        } else if (name == "angle-snapping") {
            result.angleSnapping = cpi::SwitchByte(v.boolean);
        } else if (name == "ripple-control") {
            result.rippleControl = cpi::SwitchByte(v.boolean);
        } else if (name == "cpi.stage-count") {
            if (v.integer < 1 || v.integer > cpi::kStageCount) return NotAllowed(c);
            result.cpiStageCount = static_cast<std::uint8_t>(v.integer);
        } else if (name == "cpi.separate-axes") {
            separate = c;
        } else if (const auto at = StageOf(name, isY)) {
            // The range test runs on the signed 64-bit value before the cast, so -1 is refused and
            // cannot wrap to a large number.
            if (v.integer < cpi::kMinCpi || v.integer > cpi::kMaxCpi) return NotAllowed(c);
            // Rounds to the nearest 50, halves up: 1625 becomes 1650.
            const std::uint32_t n = cpi::NormalizeCpi(static_cast<std::uint32_t>(v.integer));
            if (n != v.integer)
                Note(c, std::to_string(v.integer) + " becomes " + std::to_string(n) +
                            ", as the window rounds it");
            stages[*at][isY ? 1 : 0] = n;
            stageChange[*at] = c;
        } else if (name == "polling-rate") {
            const std::int64_t hz = v.integer;
            const bool known = hz == 1000 || hz == 2000 || hz == 4000 || hz == 8000;
            if (!known) return NotAllowed(c);
            // 1000 Hz is stored as 8 and 8000 Hz as 1. The refusal under Glass Mode waits for
            // Rules(), since glass-mode may come later in the list.
            result.pollingRate = static_cast<std::uint8_t>(8000 / hz);
            polling = c;
        } else if (name == "motion-sync") {
            result.motionSync = cpi::SwitchByte(v.boolean);
        } else if (name == "slamclick-filter") {
            result.slamclickFilter = cpi::SwitchByte(v.boolean);
        } else if (name == "glass-mode") {
            result.glassMode = cpi::SwitchByte(v.boolean);
            glass = c;
        } else if (name == "spdt.left" || name == "spdt.right") {
            if (v.text != "off" && v.text != "speed" && v.text != "safe") return NotAllowed(c);
            // Index 0 is the left button, 1 the right. Kept for Rules(), because what "off" stores
            // depends on the byte in the record.
            spdt[name == "spdt.left" ? 0 : 1] = c;
        } else if (name.starts_with("multiclick-filter.")) {
            if (v.integer < 0 || v.integer > advanced_rules::kFilterMax) return NotAllowed(c);
            for (std::size_t row = 0; row < kRowNames.size(); ++row)
                if (name.substr(18) == kRowNames[row]) filter[row] = c;
        } else if (name.starts_with("button.")) {
            for (const ButtonName& b : kButtons)
                if (b.name == name) Button(c, b);
        }
    }

    // Works out the action for one button from its text, trying the menu names, then "key:", then
    // "fixed-cpi:". A text that fits none of them ends in NotAllowed.
    void Button(const Change& c, const ButtonName& b) {
        const std::string& t = c.value.text;
        // The action waits for the handedness rule, which may move entries 0 and 1 first.
        ButtonEntry scratch{};
        ButtonEntry& entry = scratch;
        const auto Keep = [&](ButtonEntry&, const ButtonAction& action) {
            actions[b.entry] = action;
            given[b.entry] = c;
        };
        for (const ChoiceName& choice : kChoiceNames)
            if (choice.name == t) return Keep(entry, *EncodeChoice(choice.commandId));
        if (t.starts_with("key:")) {
            std::string_view rest = std::string_view(t).substr(4);
            std::uint8_t bits = 0;
            // Takes modifiers in any order but each once: "key:Shift+Ctrl+KeyA" works, while in
            // "key:Ctrl+Ctrl+KeyA" the second "Ctrl+" stays in rest and fails as a key name. The
            // outer loop repeats because a match may uncover a modifier that stands earlier in the
            // list.
            for (;;) {
                bool found = false;
                for (const ModifierName& m : kModifiers) {
                    const std::string prefix = std::string(m.name) + "+";
                    if (rest.starts_with(prefix) && !(bits & m.bit)) {
                        bits = static_cast<std::uint8_t>(bits | m.bit);
                        rest.remove_prefix(prefix.size());
                        found = true;
                    }
                }
                if (!found) break;
            }
            const std::uint16_t usage = UsageOfCode(rest);
            if (usage == 0)
                return Error(c, json::Quote(t) + ": \"" + std::string(rest) +
                                    "\" is no key the mouse can send; allowed: W3C key codes "
                                    "such as KeyQ, Digit1, F13, NumpadEnter");
            // OwnBit is added so that a modifier key is stored as the capture stores it;
            // ActionName takes the bit off again.
            return Keep(entry, {EncodeKeyboardKey(0, 0).actionType,
                                       static_cast<std::uint8_t>(bits | OwnBit(usage)), usage, 0});
        }
        if (t.starts_with("fixed-cpi:")) {
            if (!b.fixedCpi) return Error(c, "FIXED CPI is not offered for this button");
            const std::string_view rest = std::string_view(t).substr(10);
            const std::size_t x = rest.find('x');
            const auto number = [](std::string_view s) -> std::optional<std::uint32_t> {
                // At most six digits keeps stoul and the cast far from overflow; signs, blanks and
                // an empty part are refused.
                if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != s.npos)
                    return std::nullopt;
                const auto n = static_cast<std::uint32_t>(std::stoul(std::string(s)));
                if (n < cpi::kMinCpi || n > cpi::kMaxCpi) return std::nullopt;
                return n;
            };
            // Without an 'x' the first part is the whole text and Y takes X's value; "800x" leaves
            // an empty second part and is refused.
            const auto cx = number(rest.substr(0, x));
            const auto cy = x == rest.npos ? cx : number(rest.substr(x + 1));
            if (!cx || !cy) return NotAllowed(c);
            const std::uint32_t nx = cpi::NormalizeCpi(*cx), ny = cpi::NormalizeCpi(*cy);
            if (nx != *cx || ny != *cy)
                Note(c, t + " becomes fixed-cpi:" + std::to_string(nx) + "x" + std::to_string(ny) +
                            ", as the window rounds it");
            return Keep(entry, EncodeFixedCpi(nx, ny));
        }
        NotAllowed(c);
    }

    // The left-handed box: a button.right that enters or leaves left-handed
    // mode does first what ticking or unticking the box does, then the actions
    // given are stored.
    void Handedness() {
        const bool wasLeft = IsLeftHanded(base);
        // Only a given button.right can change the mode: left-click turns it on, another action
        // turns it off, and without one the mode stays.
        const bool left = actions[1] ? *actions[1] == *EncodeChoice(command::kLeftClick) : wasLeft;
        if (left != wasLeft) {
            const std::uint8_t filter0 = result.buttons[0].multiclickFilter;
            const std::uint8_t filter1 = result.buttons[1].multiclickFilter;
            ToggleLeftHanded(result, left);
            // APPLY stores the filters the Advanced page's rows show, which the
            // box does not move.
            result.buttons[0].multiclickFilter = filter0;
            result.buttons[1].multiclickFilter = filter1;
        }
        // The mode tested is the one after the edit, so button.left is accepted together with
        // button.right=left-click, whatever their order.
        if (given[0] && !left)
            Error(*given[0], "shown only while left-handed (button.right=left-click)");
        // Comes after the toggle, so a given action wins over what the toggle put into entries 0
        // and 1. Entries without a given action are left alone.
        for (std::size_t i = 0; i < actions.size(); ++i)
            if (actions[i]) StoreAction(result.buttons[i], *actions[i]);
    }

    // Glass Mode's list has no "0.7mm": ticking it selects "1mm", which APPLY stores.
    void LiftOff() {
        if (!cpi::SwitchOn(result.glassMode) || result.liftOffDistance != kLiftOff07mm) return;
        // A record that already holds 0.7 mm with Glass Mode on stays as it is when neither
        // setting is given, so an unrelated change does not alter this byte too.
        if (!glass && !lod) return;  // neither control was touched
        result.liftOffDistance = 1;
        if (lod)
            Note(*lod, "\"0.7mm\" becomes \"1mm\": with glass-mode on the window offers no 0.7mm");
    }

    // The stage editor: with "X/Y Settings" off a stage's one axis sets both;
    // unticking it gives every Y its X. Each stage stored keeps its flag as the
    // Basic page's collect stores it (set when X and Y differ).
    void Stages() {
        const bool wasSeparate = base.cpiStages[0].xySeparate != 0;
        const bool separateAxes = separate ? separate->value.boolean : wasSeparate;
        // The page holds all four stages normalised, but only those marked in store are written
        // back, so a stage that no change affects keeps its bytes even if they are off the 50
        // grid.
        cpi::StagePage page = cpi::LoadStages(result);
        std::array<bool, cpi::kStageCount> store{};
        // Unticking sets every stage's Y, so all four are marked. It runs before the given values
        // are put in, or it would overwrite a given Y with X.
        if (wasSeparate && !separateAxes) {
            cpi::LinkAxes(page);
            store.fill(true);
        }
        for (std::size_t i = 0; i < cpi::kStageCount; ++i) {
            const auto& [x, y] = stages[i];
            if (!x && !y) continue;
            store[i] = true;
            const int at = int(i);
            // Two given axes win whatever the box says. With 800 and 1600 StoreStage then sets the
            // stage's flag, even with the axes linked.
            if (x && y) {
                page.Value(at, cpi::Axis::X) = *x;
                page.Value(at, cpi::Axis::Y) = *y;
            } else if (separateAxes) {
                page.Value(at, x ? cpi::Axis::X : cpi::Axis::Y) = x ? *x : *y;
            } else {
                page.Value(at, cpi::Axis::X) = page.Value(at, cpi::Axis::Y) = x ? *x : *y;
            }
        }
        for (std::size_t i = 0; i < cpi::kStageCount; ++i)
            if (store[i]) cpi::StoreStage(page, int(i), result);
        if (!separate) return;
        // The box has no byte of its own; it is read from stage 1's flag after the stages are
        // stored. Turning it on while a linked stage 1 stays at 800 and 800 leaves that flag
        // clear, so a note says that it did not hold.
        const bool holds = (result.cpiStages[0].xySeparate != 0) == separateAxes;
        if (!holds)
            Note(*separate, separateAxes
                                ? "on does not hold: the mouse keeps separate axes only while "
                                  "stage 1's X and Y differ"
                                : "off does not hold: stage 1's X and Y, both given, differ");
    }

    // What Glass Mode and the SPDT modes imply, on the whole result.
    void Rules() {
        // Tests result, not base, so glass-mode=off in the same list lets a polling-rate through.
        if (polling && result.glassMode == 1)
            Error(*polling, "cannot be set while glass-mode is on: Glass Mode keeps the rate "
                            "the mouse has");
        Handedness();
        for (std::size_t row = 0; row < 2; ++row) {
            std::uint8_t& byte = result.buttons[row].multiclickFilter;
            if (spdt[row]) {
                const std::string& mode = spdt[row]->value.text;
                if (mode == "speed") byte = kSpdtSpeedCode;
                else if (mode == "safe") byte = kSpdtSafeCode;
                // Leaving a mode, the row starts again from its first value.
                else if (byte == kSpdtSpeedCode || byte == kSpdtSafeCode)
                    byte = advanced_rules::kFilterStart;
            }
            // Tested after the mode has been stored, so spdt.left=off together with
            // multiclick-filter.left=4 passes; the 4 is then written over kFilterStart further
            // down.
            const bool inMode = byte == kSpdtSpeedCode || byte == kSpdtSafeCode;
            if (filter[row] && inMode)
                Error(*filter[row], "cannot be set while spdt." + std::string(kRowNames[row]) +
                                        " is speed or safe; set it to off as well");
        }
        // The given filter values go in last, over what the SPDT step left. This is skipped once
        // there is an error, as Apply then discards result anyway. One() has checked the range, so
        // the cast keeps the value.
        for (std::size_t row = 0; row < filter.size(); ++row)
            if (filter[row] && out.errors.empty())
                result.buttons[row].multiclickFilter =
                    static_cast<std::uint8_t>(filter[row]->value.integer);
        LiftOff();
        Stages();
    }
};

}  // namespace

Applied Apply(const MouseConfig& base, const std::vector<Change>& changes, Adjustments adjustments) {
    Applier a(base);
    for (const Change& c : changes) {
        const SettingInfo* info = FindSetting(c.setting);
        // Guards One(), which looks only at the name and reads the member of the value that the
        // setting's type implies.
        if (info == nullptr || info->type != c.value.type) {
            a.out.errors.push_back({c.setting, "unknown setting or wrong type", c.line, c.column});
            continue;
        }
        a.One(c);
    }
    a.Rules();
    if (adjustments == Adjustments::Refuse) {
        // Must run before the choice of config below, so that a refused note also brings back the
        // base.
        for (Problem& note : a.out.notes) {
            note.message += " (refused: a changed value is an error here)";
            a.out.errors.push_back(std::move(note));
        }
        a.out.notes.clear();
    }
    // All or nothing: with one error the caller gets base unchanged and no notes, because none of
    // the adjustments took place.
    a.out.config = a.out.errors.empty() ? a.result : base;
    if (!a.out.errors.empty()) a.out.notes.clear();
    return a.out;
}

namespace {

// An empty setting marks a byte that no setting stands for; ChangedBytes then reports it as not
// shown and Format writes "(no setting)".
struct FieldAt {
    std::string field;
    std::string setting;
};

// The record field and the setting of each carried byte (the block's byte map).
FieldAt FieldOfByte(std::size_t offset, std::uint8_t before, std::uint8_t after) {
    const auto bytePart = [](std::string name, bool high) {
        return name + (high ? " (high byte)" : " (low byte)");
    };
    // The offsets must follow the layout that SerializeConfigBlock writes; a change there needs
    // the same change here.
    switch (offset) {
    case 0: return {"blockByte0", ""};
    case 5: return {"pollingRate", "polling-rate"};
    case 6: return {"slamclickFilter", "slamclick-filter"};
    case 7: return {"blockByte7", ""};
    case 8: return {"blockByte8", ""};
    case 9: return {"liftOffDistance", "lift-off-distance"};
    case 10: return {"angleSnapping", "angle-snapping"};
    case 11: return {"rippleControl", "ripple-control"};
    case 12: return {"motionSync", "motion-sync"};
    case 13: return {"blockByte13", ""};
    case 14: return {"cpiStageCount", "cpi.stage-count"};
    case 111: return {"glassMode", "glass-mode"};
    default: break;
    }
    if (offset >= 15 && offset < 35) return {"blockBytes15to34[" + std::to_string(offset - 15) + "]", ""};
    if (offset >= 35 && offset < 55) {
        // Five bytes a stage: flag, X low, X high, Y low, Y high. Offset 43 gives stage index 1
        // and position 3, the low byte of Y, so "cpi.stage2.y".
        const std::size_t i = (offset - 35) / 5, at = (offset - 35) % 5;
        const std::string stage = "cpiStages[" + std::to_string(i) + "]";
        // Only stage 1's flag is the "X/Y Settings" box; the others follow their axes.
        if (at == 0) return {stage + ".xySeparate", i == 0 ? "cpi.separate-axes" : ""};
        const bool isY = at >= 3;
        return {bytePart(stage + (isY ? ".y" : ".x"), at == 2 || at == 4),
                std::string(StageName(i, isY))};
    }
    if (offset >= 55 && offset < 111) {
        // Seven bytes an entry, eight entries. Offset 77 gives entry 3 and position 1:
        // buttons[3].actionCode, "button.forward".
        const std::size_t i = (offset - 55) / 7, at = (offset - 55) % 7;
        const std::string entry = "buttons[" + std::to_string(i) + "]";
        std::string button;
        for (const ButtonName& b : kButtons)
            if (b.entry == i) button = std::string(b.name);
        switch (at) {
        case 0: return {entry + ".actionType", button};
        case 1: return {entry + ".actionCode", button};
        case 2: case 3: return {bytePart(entry + ".actionParam1", at == 3), button};
        case 4: case 5: return {bytePart(entry + ".actionParam2", at == 5), button};
        default: break;
        }
        if (i >= kRowNames.size()) return {entry + ".multiclickFilter", ""};
        const auto mode = [](std::uint8_t v) { return v == kSpdtSpeedCode || v == kSpdtSafeCode; };
        // On the left and right entries the byte holds either a filter value or an SPDT code. A
        // code on either side of the change makes it a change of mode: going from speed to a
        // filter value on the left is "spdt.left".
        if (i < 2 && (mode(before) || mode(after)))
            return {entry + ".multiclickFilter", "spdt." + std::string(kRowNames[i])};
        return {entry + ".multiclickFilter", std::string(FilterName(i))};
    }
    return {"byte " + std::to_string(offset), ""};
}

std::string Hex2(std::uint8_t v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "0x%02x", unsigned(v));
    return buffer;
}

}  // namespace

std::string ByteChange::Format() const {
    // Gives for example "byte 5 pollingRate: 0x08 -> 0x04 (polling-rate)".
    std::string out = "byte " + std::to_string(offset) + " " + field + ": " + Hex2(before) +
                      " -> " + Hex2(after);
    if (setting.empty()) return out + " (no setting)";
    return out + " (" + setting + (shown ? ")" : ", not shown)");
}

std::vector<ByteChange> ChangedBytes(const MouseConfig& before, const MouseConfig& after) {
    ConfigBlock a{}, b{};
    SerializeConfigBlock(before, a);
    SerializeConfigBlock(after, b);
    const std::vector<Shown> shownBefore = ShownSettings(before), shownAfter = ShownSettings(after);
    // Either side counts: a setting that the edit hides, such as a filter row entering an SPDT
    // mode, was still shown before.
    const auto isShown = [&](const std::string& name) {
        for (const auto* list : {&shownBefore, &shownAfter})
            for (const Shown& s : *list)
                if (s.name == name) return true;
        return false;
    };
    std::vector<ByteChange> out;
    for (std::size_t i = 0; i < kCarriedBlockBytes; ++i) {
        if (a[i] == b[i]) continue;
        FieldAt at = FieldOfByte(i, a[i], b[i]);
        // Worked out before the next line moves at.setting away.
        const bool shown = !at.setting.empty() && isShown(at.setting);
        out.push_back({i, a[i], b[i], std::move(at.field), std::move(at.setting), shown});
    }
    return out;
}

}  // namespace settings_file
