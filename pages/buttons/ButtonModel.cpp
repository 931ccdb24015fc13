/*
 * Converts between the command picked for a mouse button, the four numbers stored in its
 * ButtonEntry and the label shown for it. EncodeChoice takes fixed actions from kChoices, while
 * keyboard keys and fixed CPI values have encoders of their own because they carry the user's
 * input. ActionLabel goes back from the stored numbers to text with its own lists, so a new fixed
 * row in kChoices needs a matching entry there. Keys are Windows virtual-key codes outside an
 * action and USB HID usages inside it; KeyToUsage and UsageToKey translate and must stay mirror
 * images. Nothing here keeps state between calls.
 */
#include "pages/buttons/ButtonModel.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

struct Choice {
    int commandId;
    std::string_view text;
    ButtonAction action;  // unused for KEYBOARD KEY and FIXED CPI
    bool fixed;           // the action is the row's own, needing no dialog
};

// Action kinds of actionType.
constexpr std::uint8_t kMouseButton = 0;
constexpr std::uint8_t kWheelStep = 1;
constexpr std::uint8_t kKeyboardKey = 2;
constexpr std::uint8_t kCpiLoop = 9;
constexpr std::uint8_t kFixedCpi = 12;
constexpr std::uint8_t kAppLaunch = 24;
constexpr std::uint8_t kMediaKey = 32;
constexpr std::uint8_t kDisabled = 255;

// The size must grow with the rows. Too many rows do not compile, but too few leave an empty row
// with command id 0, which FindChoice could return.
constexpr std::array<Choice, 19> kChoices = {{
    {command::kLeftClick, "LEFT CLICK", {kMouseButton, 1, 0, 0}, true},
    {command::kRightClick, "RIGHT CLICK", {kMouseButton, 2, 0, 0}, true},
    {command::kMiddleClick, "MIDDLE CLICK", {kMouseButton, 4, 0, 0}, true},
    {command::kForward, "FORWARD", {kMouseButton, 16, 0, 0}, true},
    {command::kBack, "BACK", {kMouseButton, 8, 0, 0}, true},
    {command::kScrollUp, "SCROLL UP", {kWheelStep, 1, 0, 0}, true},
    {command::kScrollDown, "SCROLL DOWN", {kWheelStep, 255, 0, 0}, true},
    {command::kPlayPause, "PLAY/PAUSE", {kMediaKey, 0xCD, 0, 0}, true},
    {command::kNext, "NEXT", {kMediaKey, 0xB5, 0, 0}, true},
    {command::kPrevious, "PREVIOUS", {kMediaKey, 0xB6, 0, 0}, true},
    {command::kMute, "MUTE", {kMediaKey, 0xE2, 0, 0}, true},
    {command::kVolumeUp, "VOLUME UP", {kMediaKey, 0xE9, 0, 0}, true},
    {command::kVolumeDown, "VOLUME DOWN", {kMediaKey, 0xEA, 0, 0}, true},
    // Consumer usages 0x0196 and 0x0194, low byte in the code, high in param 1.
    {command::kBrowser, "BROWSER", {kAppLaunch, 0x96, 1, 0}, true},
    {command::kExplorer, "EXPLORER", {kAppLaunch, 0x94, 1, 0}, true},
    {command::kKeyboardKey, "KEYBOARD KEY", {}, false},
    {command::kCpiLoop, "CPI LOOP", {kCpiLoop, 0xF1, 0, 0}, true},
    {command::kFixedCpi, "FIXED CPI", {}, false},
    {command::kDisable, "DISABLE", {kDisabled, 0, 0, 0}, true},
}};

// The pointer refers to the constant table, so it stays valid; it is null for an unknown id.
const Choice* FindChoice(int commandId) {
    for (const Choice& c : kChoices)
        if (c.commandId == commandId) return &c;
    return nullptr;
}

// Single virtual-key / usage pairs beside the four ranges. 0x03 and 0x13 share
// usage 0x48, which reads back as 0x13 (Pause).
struct KeyUsage {
    std::uint16_t key;
    std::uint16_t usage;
};
// Both converters scan this table in order and take the first match, so of two pairs sharing a
// usage only the earlier could be read back.
constexpr std::array<KeyUsage, 48> kKeyUsagePairs = {{
    {0x03, 0x48}, {0x08, 0x2A}, {0x09, 0x2B}, {0x0D, 0x28}, {0x13, 0x48}, {0x14, 0x39},
    {0x1B, 0x29}, {0x20, 0x2C}, {0x21, 0x4B}, {0x22, 0x4E}, {0x23, 0x4D}, {0x24, 0x4A},
    {0x25, 0x50}, {0x26, 0x52}, {0x27, 0x4F}, {0x28, 0x51}, {0x2C, 0x46}, {0x2D, 0x49},
    {0x2E, 0x4C}, {0x5B, 0xE3}, {0x5C, 0xE7}, {0x5D, 0x65}, {0x6A, 0x55}, {0x6B, 0x57},
    {0x6D, 0x56}, {0x6E, 0x63}, {0x6F, 0x54}, {0x90, 0x53}, {0x91, 0x47}, {0xA0, 0xE1},
    {0xA1, 0xE5}, {0xA2, 0xE0}, {0xA3, 0xE4}, {0xA4, 0xE2}, {0xA5, 0xE6}, {0xAE, 0x81},
    {0xAF, 0x80}, {0xBA, 0x33}, {0xBB, 0x2E}, {0xBC, 0x36}, {0xBD, 0x2D}, {0xBE, 0x37},
    {0xBF, 0x38}, {0xC0, 0x35}, {0xDB, 0x2F}, {0xDC, 0x31}, {0xDD, 0x30}, {0xDE, 0x34},
}};

// The ISO key beside Left Shift (0xE2, the OEM 102 key) and its true usage.
constexpr std::uint16_t kIsoKey = 0xE2;
// Key 0xE2 must not be confused with usage 0xE2, which belongs to Left Alt, key 0xA4. Without its
// own test in UsageToKey, usage 0x64 would come back unchanged, and KeyName reads key 0x64 as the
// keypad's "4".
constexpr std::uint16_t kIsoKeyUsage = 0x64;

struct KeyNameEntry {
    std::uint16_t key;
    std::string_view name;
};
// Names are not unique: 0x6B and 0xBB are both "+". A name therefore cannot be turned back into
// its key.
constexpr std::array<KeyNameEntry, 59> kSingleKeyNames = {{
    {0x01, "Left Button"}, {0x02, "Right Button"}, {0x04, "Middle Button"}, {0x08, "Back"},
    {0x09, "Tab"}, {0x0C, "Clear"}, {0x0D, "Enter"}, {0x13, "Pause"}, {0x14, "Caps Lock"},
    {0x1B, "Esc"}, {0x20, "Space"}, {0x21, "Page Up"}, {0x22, "Page Down"}, {0x23, "End"},
    {0x24, "Home"}, {0x25, "Left Arrow"}, {0x26, "Up Arrow "}, {0x27, "Right Arrow"},
    {0x28, "Down Arrow"}, {0x29, "Select"}, {0x2A, "Print"}, {0x2B, "Execute"},
    {0x2C, "Print Screen"}, {0x2D, "Ins"}, {0x2E, "Del"}, {0x2F, "Help"},
    {0x5B, "Left Window"}, {0x5C, "Right Window"}, {0x5D, "Application"}, {0x6A, "*"},
    {0x6B, "+"}, {0x6D, "-"}, {0x6E, "."}, {0x6F, "/"}, {0x90, "Num Lock"},
    {0x91, "Scroll Lock"}, {0xA0, "Left Shift"}, {0xA1, "Right Shift"},
    {0xA2, "Left Control"}, {0xA3, "Right Control"}, {0xA4, "Left Alt"}, {0xA5, "Right Alt"},
    {0xA6, "Browser Back"}, {0xA7, "Browser Forward"}, {0xA8, "Browser Refresh"},
    {0xAE, "Volume Down"}, {0xAF, "Volume Up "}, {0xBA, ";"}, {0xBB, "+"}, {0xBC, ","},
    {0xBD, "-"}, {0xBE, "."}, {0xBF, "/"}, {0xC0, "`"}, {0xDB, "["}, {0xDC, "\\"},
    {0xDD, "]"}, {0xDE, "'"}, {0xFF, "Fn"},
}};

constexpr std::array<std::string_view, 10> kDigitNames = {"0", "1", "2", "3", "4",
                                                           "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 26> kLetterNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::array<std::string_view, 24> kFunctionKeyNames = {
    "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F10", "F11", "F12",
    "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};

// Both ends belong to the range.
bool InRange(unsigned v, unsigned first, unsigned last) { return v >= first && v <= last; }

std::uint16_t U16(unsigned v) { return static_cast<std::uint16_t>(v); }

// The modifier bit a modifier key adds by itself, 0 for other keys.
std::uint8_t OwnModifierBit(std::uint16_t key) {
    switch (key) {
    case 0x5B: case 0x5C: return kModWin;
    case 0xA0: case 0xA1: return kModShift;
    case 0xA2: case 0xA3: return kModCtrl;
    case 0xA4: case 0xA5: return kModAlt;
    default: return 0;
    }
}

// The prefix of a keyboard label: the first rule that applies decides, and a
// key that is the very modifier of that rule takes no prefix.
std::string_view KeyboardPrefix(std::uint8_t bits, std::uint16_t key) {
    struct Rule {
        std::uint8_t bit;
        std::uint16_t leftKey, rightKey;
        std::string_view prefix;
    };
    // The order of the rows sets the priority, and one prefix at most is shown: with Shift and
    // Ctrl both set, A reads "Shift+A".
    static constexpr std::array<Rule, 4> kRules = {{
        {kModShift, 0xA0, 0xA1, "Shift+"},
        {kModCtrl, 0xA2, 0xA3, "Ctrl+"},
        {kModWin, 0x5B, 0x5C, "Win+"},
        {kModAlt, 0xA4, 0xA5, "Alt+"},
    }};
    for (const Rule& r : kRules) {
        // Returns on the first set bit even when the prefix is empty. Left Shift stored with Shift
        // and Ctrl set therefore reads "Left Shift", without "Ctrl+".
        if (bits & r.bit) return (key == r.leftKey || key == r.rightKey) ? "" : r.prefix;
    }
    return "";
}

}  // namespace

std::optional<ButtonAction> EncodeChoice(int commandId) {
    const Choice* c = FindChoice(commandId);
    // Besides unknown ids this turns away KEYBOARD KEY and FIXED CPI, whose rows hold only an
    // empty action. Theirs come from EncodeKeyboardKey and EncodeFixedCpi.
    if (!c || !c->fixed) return std::nullopt;
    return c->action;
}

// The view points at a string literal and stays valid; it is empty for an unknown id.
std::string_view ChoiceText(int commandId) {
    const Choice* c = FindChoice(commandId);
    return c ? c->text : std::string_view{};
}

ButtonAction EncodeKeyboardKey(std::uint16_t key, std::uint8_t modifierBits) {
    // A modifier key also sets its own bit. Left Shift, 0xA0, is stored as kModShift with usage
    // 0xE1, and KeyboardPrefix then drops the prefix, so the label is not "Shift+Left Shift".
    const auto bits = static_cast<std::uint8_t>(modifierBits | OwnModifierBit(key));
    return {kKeyboardKey, bits, KeyToUsage(key), 0};
}

// x and y have to fit in 16 bits, since the casts drop the rest: 70000 would be stored as 4464.
ButtonAction EncodeFixedCpi(std::uint32_t x, std::uint32_t y) {
    return {kFixedCpi, 0, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
}

// Only these four fields are replaced; whatever else the entry holds is kept.
void StoreAction(ButtonEntry& entry, const ButtonAction& action) {
    entry.actionType = action.actionType;
    entry.actionCode = action.actionCode;
    entry.actionParam1 = action.actionParam1;
    entry.actionParam2 = action.actionParam2;
}

std::string FixedCpiLabel(std::uint32_t x, std::uint32_t y) {
    // Equal axes share one number: 800 and 800 give "CPI: 800", while 800 and 1600 give "X: 800,
    // Y: 1600".
    if (x == y) return "CPI: " + std::to_string(x);
    return "X: " + std::to_string(x) + ", Y: " + std::to_string(y);
}

// nullopt means that the type, or the code within a type that has a list, is unknown. Keyboard
// keys, fixed CPI values and DISABLE always get a label.
std::optional<std::string> ActionLabel(const ButtonEntry& entry) {
    const auto named = [](std::initializer_list<std::pair<unsigned, std::string_view>> names,
                          unsigned code) -> std::optional<std::string> {
        for (const auto& [value, text] : names)
            if (value == code) return std::string(text);
        return std::nullopt;
    };
    switch (entry.actionType) {
    case kMouseButton:
        return named({{1, "LEFT CLICK"}, {2, "RIGHT CLICK"}, {4, "MIDDLE CLICK"}, {8, "BACK"},
                      {16, "FORWARD"}},
                     entry.actionCode);
    case kWheelStep:
        return named({{1, "SCROLL UP"}, {255, "SCROLL DOWN"}}, entry.actionCode);
    case kKeyboardKey: {
        // The stored usage is turned back into a key first, because prefix and name both go by key
        // code. Usage 0x04 with kModCtrl becomes key 0x41 and reads "Ctrl+A".
        const std::uint16_t key = UsageToKey(entry.actionParam1);
        return std::string(KeyboardPrefix(entry.actionCode, key)) + std::string(KeyName(key));
    }
    case kCpiLoop:
        return named({{0xF1, "CPI LOOP"}}, entry.actionCode);
    case kFixedCpi:
        return FixedCpiLabel(entry.actionParam1, entry.actionParam2);
    case kAppLaunch:
        return named({{0x96, "BROWSER"}, {0x94, "EXPLORER"}}, entry.actionCode);
    case kMediaKey:
        return named({{0xB5, "NEXT"}, {0xB6, "PREVIOUS"}, {0xCD, "PLAY/PAUSE"}, {0xE2, "MUTE"},
                      {0xE9, "VOLUME UP"}, {0xEA, "VOLUME DOWN"}},
                     entry.actionCode);
    case kDisabled:
        return std::string("DISABLE");
    default:
        return std::nullopt;
    }
}

std::string_view KeyName(std::uint16_t key) {
    if (InRange(key, 0x30, 0x39)) return kDigitNames[key - 0x30u];
    // Keypad digits share the names of the top row: 0x65 and 0x35 both read "5".
    if (InRange(key, 0x60, 0x69)) return kDigitNames[key - 0x60u];
    if (InRange(key, 0x41, 0x5A)) return kLetterNames[key - 0x41u];
    if (InRange(key, 0x70, 0x87)) return kFunctionKeyNames[key - 0x70u];
    for (const KeyNameEntry& e : kSingleKeyNames)
        if (e.key == key) return e.name;
    // An empty view tells that the key has no name here.
    return {};
}

std::uint16_t KeyToUsage(std::uint16_t key) {
    // Letters run in the same order in both codes, so one offset serves them all: A is 0x41 - 0x3D
    // = 0x04 and Z is 0x5A - 0x3D = 0x1D.
    if (InRange(key, 0x41, 0x5A)) return U16(key - 0x3Du);
    if (InRange(key, 0x31, 0x39)) return U16(key - 0x13u);
    // Zero precedes 1 among the key codes but follows 9 among the usages. The digit offset would
    // give 0x1D, which is Z. Keypad zero is set apart below for the same reason.
    if (key == 0x30) return 0x27;
    if (InRange(key, 0x70, 0x7B)) return U16(key - 0x36u);
    // The usages of the function keys have a gap after F12. With the offset of F1 to F12, F13
    // would become 0x46, the usage of Print Screen.
    if (InRange(key, 0x7C, 0x87)) return U16(key - 0x14u);  // F13..F24: 0x68..0x73
    if (InRange(key, 0x61, 0x69)) return U16(key - 8u);
    if (key == 0x60) return 0x62;
    if (key == kIsoKey) return kIsoKeyUsage;
    for (const KeyUsage& p : kKeyUsagePairs)
        if (p.key == key) return p.usage;
    // 0 stands for a key without a usage.
    return 0;
}

// Each range is the one in KeyToUsage with its offset added back, so a changed bound or offset has
// to be changed in both.
std::uint16_t UsageToKey(std::uint16_t usage) {
    if (InRange(usage, 0x04, 0x1D)) return U16(usage + 0x3Du);
    if (InRange(usage, 0x1E, 0x26)) return U16(usage + 0x13u);
    if (usage == 0x27) return 0x30;
    if (InRange(usage, 0x3A, 0x45)) return U16(usage + 0x36u);
    if (InRange(usage, 0x68, 0x73)) return U16(usage + 0x14u);
    if (InRange(usage, 0x59, 0x61)) return U16(usage + 8u);
    if (usage == 0x62) return 0x60;
    if (usage == kIsoKeyUsage) return kIsoKey;
    // This test has to stay ahead of the loop, which would meet the pair of 0x03 first.
    if (usage == 0x48) return 0x13;  // shared with 0x03; Pause wins
    for (const KeyUsage& p : kKeyUsagePairs)
        if (p.usage == usage) return p.key;
    // A usage without a mapping is returned as it came. The 0 that KeyToUsage gives for an
    // unmapped key thus stays 0, for which KeyName is empty.
    return usage;
}
