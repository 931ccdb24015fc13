#include "rules/ButtonModel.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <utility>

// Marks a text for lupdate; windows translate it through a TextTranslator, in
// the context "Dialog" (action names) or "Keys" (key names). The model itself
// speaks English, which is also what files and the command line use.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace {

std::string Translated(std::string_view text, const TextTranslator& translate) {
    if (text.empty()) return {};
    return translate ? translate(text) : std::string(text);
}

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

constexpr std::array<Choice, 19> kChoices = {{
    //: Action of a mouse button: it clicks as the left button does. Capitals as on the mouse's
    //: menu.
    {command::kLeftClick, QT_TRANSLATE_NOOP("Dialog", "LEFT CLICK"), {kMouseButton, 1, 0, 0}, true},
    {command::kRightClick, QT_TRANSLATE_NOOP("Dialog", "RIGHT CLICK"),
      {kMouseButton, 2, 0, 0}, true},
    {command::kMiddleClick, QT_TRANSLATE_NOOP("Dialog", "MIDDLE CLICK"),
      {kMouseButton, 4, 0, 0}, true},
    //: Action of a mouse button: the browser's Forward (the thumb button's usual job), not a
    //: media track
    {command::kForward, QT_TRANSLATE_NOOP("Dialog", "FORWARD"), {kMouseButton, 16, 0, 0}, true},
    //: Action of a mouse button: the browser's Back (the thumb button's usual job), not a media
    //: track; also not the Back key of a keyboard
    {command::kBack, QT_TRANSLATE_NOOP("Dialog", "BACK"), {kMouseButton, 8, 0, 0}, true},
    //: Action of a mouse button: one step of the wheel upwards
    {command::kScrollUp, QT_TRANSLATE_NOOP("Dialog", "SCROLL UP"), {kWheelStep, 1, 0, 0}, true},
    {command::kScrollDown, QT_TRANSLATE_NOOP("Dialog", "SCROLL DOWN"),
      {kWheelStep, 255, 0, 0}, true},
    //: Action of a mouse button: the media key that starts and pauses playback
    {command::kPlayPause, QT_TRANSLATE_NOOP("Dialog", "PLAY/PAUSE"), {kMediaKey, 0xCD, 0, 0}, true},
    //: Action of a mouse button: the media key for the next track (music, video), not a page or
    //: a step; keep it distinct from FORWARD
    {command::kNext, QT_TRANSLATE_NOOP("Dialog", "NEXT"), {kMediaKey, 0xB5, 0, 0}, true},
    //: Action of a mouse button: the media key for the previous track (music, video), not a
    //: page or a step; keep it distinct from BACK
    {command::kPrevious, QT_TRANSLATE_NOOP("Dialog", "PREVIOUS"), {kMediaKey, 0xB6, 0, 0}, true},
    //: Action of a mouse button: the media key that mutes the sound
    {command::kMute, QT_TRANSLATE_NOOP("Dialog", "MUTE"), {kMediaKey, 0xE2, 0, 0}, true},
    //: Action of a mouse button: the media key that raises the volume
    {command::kVolumeUp, QT_TRANSLATE_NOOP("Dialog", "VOLUME UP"), {kMediaKey, 0xE9, 0, 0}, true},
    {command::kVolumeDown, QT_TRANSLATE_NOOP("Dialog", "VOLUME DOWN"),
      {kMediaKey, 0xEA, 0, 0}, true},
    // Consumer usages 0x0196 and 0x0194, low byte in the code, high in param 1.
    //: Action of a mouse button: opens the web browser
    {command::kBrowser, QT_TRANSLATE_NOOP("Dialog", "BROWSER"), {kAppLaunch, 0x96, 1, 0}, true},
    //: Action of a mouse button: opens the file manager
    {command::kExplorer, QT_TRANSLATE_NOOP("Dialog", "EXPLORER"), {kAppLaunch, 0x94, 1, 0}, true},
    //: Action of a mouse button: it sends a keyboard key (with modifiers) that the user presses
    //: next; also the title of the dialog that asks for the key
    {command::kKeyboardKey, QT_TRANSLATE_NOOP("Dialog", "KEYBOARD KEY"), {}, false},
    //: Action of a mouse button: each press steps to the next CPI level. CPI (counts per inch)
    //: stays in English
    {command::kCpiLoop, QT_TRANSLATE_NOOP("Dialog", "CPI LOOP"), {kCpiLoop, 0xF1, 0, 0}, true},
    //: Action of a mouse button: while held, the mouse uses one fixed CPI; also the title of
    //: the dialog that asks for it
    {command::kFixedCpi, QT_TRANSLATE_NOOP("Dialog", "FIXED CPI"), {}, false},
    //: Action of a mouse button: the button does nothing. Shown on the button's row as its
    //: current action, so a noun or state ("disabled") reads best
    {command::kDisable, QT_TRANSLATE_NOOP("Dialog", "DISABLE"), {kDisabled, 0, 0, 0}, true},
}};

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

// Keys beyond the US keyboard, each with a code of its own so that the page
// keeps one virtual key per usage: the ISO key beside Left Shift (the OEM 102
// key), keypad Enter (a code Windows leaves unassigned), keypad "=" and comma,
// the international and language keys (the Windows codes where one fits,
// OEM-specific codes otherwise), and Mute (volume up and down are in the table
// above).
constexpr std::array<KeyUsage, 16> kExtraKeyUsagePairs = {{
    {0xE2, 0x64}, {0x0E, 0x58}, {0x92, 0x67}, {0xC2, 0x85}, {0xC1, 0x87},
    {0xF2, 0x88}, {0xE9, 0x89}, {0x1C, 0x8A}, {0x1D, 0x8B}, {0xEA, 0x8C},
    {0x15, 0x90}, {0x19, 0x91}, {0xF1, 0x92}, {0xEB, 0x93}, {0xF3, 0x94}, {0xAD, 0x7F},
}};

// Linux evdev codes (input-event-codes.h) of the key positions that have a
// keyboard usage, as the kernel's HID driver pairs them. A position names a
// key whatever its layout prints on it, which is what the mouse sends.
struct KeyPosition {
    std::uint16_t evdevCode;
    std::uint16_t usage;
};
constexpr std::array<KeyPosition, 133> kKeyPositions = {{
    {1, 0x29},   {2, 0x1E},   {3, 0x1F},   {4, 0x20},   {5, 0x21},   {6, 0x22},   {7, 0x23},
    {8, 0x24},   {9, 0x25},   {10, 0x26},  {11, 0x27},  {12, 0x2D},  {13, 0x2E},  {14, 0x2A},
    {15, 0x2B},  {16, 0x14},  {17, 0x1A},  {18, 0x08},  {19, 0x15},  {20, 0x17},  {21, 0x1C},
    {22, 0x18},  {23, 0x0C},  {24, 0x12},  {25, 0x13},  {26, 0x2F},  {27, 0x30},  {28, 0x28},
    {29, 0xE0},  {30, 0x04},  {31, 0x16},  {32, 0x07},  {33, 0x09},  {34, 0x0A},  {35, 0x0B},
    {36, 0x0D},  {37, 0x0E},  {38, 0x0F},  {39, 0x33},  {40, 0x34},  {41, 0x35},  {42, 0xE1},
    // The key above Enter; ISO keyboards call it Non-US # (0x32), which the
    // desktops read as this same position.
    {43, 0x31},
    {44, 0x1D},  {45, 0x1B},  {46, 0x06},  {47, 0x19},  {48, 0x05},  {49, 0x11},  {50, 0x10},
    {51, 0x36},  {52, 0x37},  {53, 0x38},  {54, 0xE5},  {55, 0x55},  {56, 0xE2},  {57, 0x2C},
    {58, 0x39},  {59, 0x3A},  {60, 0x3B},  {61, 0x3C},  {62, 0x3D},  {63, 0x3E},  {64, 0x3F},
    {65, 0x40},  {66, 0x41},  {67, 0x42},  {68, 0x43},  {69, 0x53},  {70, 0x47},  {71, 0x5F},
    {72, 0x60},  {73, 0x61},  {74, 0x56},  {75, 0x5C},  {76, 0x5D},  {77, 0x5E},  {78, 0x57},
    {79, 0x59},  {80, 0x5A},  {81, 0x5B},  {82, 0x62},  {83, 0x63},  {85, 0x94},  {86, 0x64},
    {87, 0x44},  {88, 0x45},  {89, 0x87},  {90, 0x92},  {91, 0x93},  {92, 0x8A},  {93, 0x88},
    {94, 0x8B},  {95, 0x8C},  {96, 0x58},  {97, 0xE4},  {98, 0x54},  {99, 0x46},  {100, 0xE6},
    {102, 0x4A}, {103, 0x52}, {104, 0x4B}, {105, 0x50}, {106, 0x4F}, {107, 0x4D}, {108, 0x51},
    {109, 0x4E}, {110, 0x49}, {111, 0x4C}, {113, 0x7F}, {114, 0x81}, {115, 0x80}, {117, 0x67}, {119, 0x48},
    {121, 0x85}, {122, 0x90}, {123, 0x91}, {124, 0x89}, {125, 0xE3}, {126, 0xE7}, {127, 0x65},
    {183, 0x68}, {184, 0x69}, {185, 0x6A}, {186, 0x6B}, {187, 0x6C}, {188, 0x6D}, {189, 0x6E},
    {190, 0x6F}, {191, 0x70}, {192, 0x71}, {193, 0x72}, {194, 0x73},
}};

// Every key name that does not come from the user's layout, in one table: the
// names of virtual-key codes, then the HID Usage Tables' names of keyboard
// usages that no virtual key here stands for, so that a usage written by the
// firmware or another tool reads as what it is.
enum class NamedBy : std::uint8_t { VirtualKey, Usage };
struct KeyNameEntry {
    NamedBy by;
    std::uint16_t code;
    std::string_view name;
};
constexpr NamedBy kVk = NamedBy::VirtualKey;
constexpr NamedBy kUsage = NamedBy::Usage;
constexpr KeyNameEntry kKeyNames[] = {
    //: A key of the table: the left mouse button, named as a key
    {kVk, 0x01, QT_TRANSLATE_NOOP("Keys", "Left Button")},
    {kVk, 0x02, QT_TRANSLATE_NOOP("Keys", "Right Button")},
    {kVk, 0x04, QT_TRANSLATE_NOOP("Keys", "Middle Button")},
    //: The Backspace key (named Back in this table), not the browser's Back
    {kVk, 0x08, QT_TRANSLATE_NOOP("Keys", "Back")}, {kVk, 0x09, QT_TRANSLATE_NOOP("Keys", "Tab")},
    //: The Clear key (keypad 5 with Num Lock off on some keyboards)
    {kVk, 0x0C, QT_TRANSLATE_NOOP("Keys", "Clear")},
    {kVk, 0x0D, QT_TRANSLATE_NOOP("Keys", "Enter")},
    //: The Pause key (Pause/Break), not the media key PLAY/PAUSE
    {kVk, 0x13, QT_TRANSLATE_NOOP("Keys", "Pause")},
    {kVk, 0x14, QT_TRANSLATE_NOOP("Keys", "Caps Lock")},
    {kVk, 0x1B, QT_TRANSLATE_NOOP("Keys", "Esc")}, {kVk, 0x20, QT_TRANSLATE_NOOP("Keys", "Space")},
    {kVk, 0x21, QT_TRANSLATE_NOOP("Keys", "Page Up")},
    {kVk, 0x22, QT_TRANSLATE_NOOP("Keys", "Page Down")},
    {kVk, 0x23, QT_TRANSLATE_NOOP("Keys", "End")}, {kVk, 0x24, QT_TRANSLATE_NOOP("Keys", "Home")},
    {kVk, 0x25, QT_TRANSLATE_NOOP("Keys", "Left Arrow")},
    //: The Up arrow key. The English has a trailing space; leave it out
    {kVk, 0x26, QT_TRANSLATE_NOOP("Keys", "Up Arrow ")},
    {kVk, 0x27, QT_TRANSLATE_NOOP("Keys", "Right Arrow")},
    {kVk, 0x28, QT_TRANSLATE_NOOP("Keys", "Down Arrow")},
    //: The Select key of old keyboards
    {kVk, 0x29, QT_TRANSLATE_NOOP("Keys", "Select")},
    //: The Print key of old keyboards (not Print Screen)
    {kVk, 0x2A, QT_TRANSLATE_NOOP("Keys", "Print")},
    //: The Execute key of old keyboards
    {kVk, 0x2B, QT_TRANSLATE_NOOP("Keys", "Execute")},
    {kVk, 0x2C, QT_TRANSLATE_NOOP("Keys", "Print Screen")},
    {kVk, 0x2D, QT_TRANSLATE_NOOP("Keys", "Ins")}, {kVk, 0x2E, QT_TRANSLATE_NOOP("Keys", "Del")},
    //: The Help key
    {kVk, 0x2F, QT_TRANSLATE_NOOP("Keys", "Help")},
    //: The left Windows logo key
    {kVk, 0x5B, QT_TRANSLATE_NOOP("Keys", "Left Window")},
    {kVk, 0x5C, QT_TRANSLATE_NOOP("Keys", "Right Window")},
    //: The context-menu key beside the right Windows key
    {kVk, 0x5D, QT_TRANSLATE_NOOP("Keys", "Application")}, {kVk, 0x6A, "*"}, {kVk, 0x6B, "+"},
    {kVk, 0x6D, "-"}, {kVk, 0x6E, "."}, {kVk, 0x6F, "/"},
    {kVk, 0x90, QT_TRANSLATE_NOOP("Keys", "Num Lock")},
    {kVk, 0x91, QT_TRANSLATE_NOOP("Keys", "Scroll Lock")},
    {kVk, 0xA0, QT_TRANSLATE_NOOP("Keys", "Left Shift")},
    {kVk, 0xA1, QT_TRANSLATE_NOOP("Keys", "Right Shift")},
    {kVk, 0xA2, QT_TRANSLATE_NOOP("Keys", "Left Control")},
    {kVk, 0xA3, QT_TRANSLATE_NOOP("Keys", "Right Control")},
    {kVk, 0xA4, QT_TRANSLATE_NOOP("Keys", "Left Alt")},
    {kVk, 0xA5, QT_TRANSLATE_NOOP("Keys", "Right Alt")},
    //: The keyboard's browser Back key
    {kVk, 0xA6, QT_TRANSLATE_NOOP("Keys", "Browser Back")},
    {kVk, 0xA7, QT_TRANSLATE_NOOP("Keys", "Browser Forward")},
    {kVk, 0xA8, QT_TRANSLATE_NOOP("Keys", "Browser Refresh")},
    {kVk, 0xAE, QT_TRANSLATE_NOOP("Keys", "Volume Down")},
    //: The keyboard's volume-up key. The English has a trailing space; leave it out
    {kVk, 0xAF, QT_TRANSLATE_NOOP("Keys", "Volume Up ")}, {kVk, 0xBA, ";"}, {kVk, 0xBB, "+"},
    {kVk, 0xBC, ","}, {kVk, 0xBD, "-"}, {kVk, 0xBE, "."}, {kVk, 0xBF, "/"}, {kVk, 0xC0, "`"},
    {kVk, 0xDB, "["}, {kVk, 0xDC, "\\"}, {kVk, 0xDD, "]"}, {kVk, 0xDE, "'"},
    //: The Fn key of laptops; usually kept as printed
    {kVk, 0xFF, QT_TRANSLATE_NOOP("Keys", "Fn")},
    // Keys beyond the US keyboard, for desktops whose layout cannot be read;
    // keypad Enter shares Enter's name as the keypad digits share theirs.
    {kVk, 0xE2, "<"}, {kVk, 0x0E, QT_TRANSLATE_NOOP("Keys", "Enter")}, {kVk, 0x92, "="},
    {kVk, 0xC2, ","},
    //: An international key of Japanese or Brazilian keyboards (HID name); usually kept as it
    //: is
    {kVk, 0xC1, QT_TRANSLATE_NOOP("Keys", "Intl 1")},
    {kVk, 0xF2, QT_TRANSLATE_NOOP("Keys", "Intl 2")},
    {kVk, 0xE9, QT_TRANSLATE_NOOP("Keys", "Intl 3")},
    {kVk, 0x1C, QT_TRANSLATE_NOOP("Keys", "Intl 4")},
    {kVk, 0x1D, QT_TRANSLATE_NOOP("Keys", "Intl 5")},
    {kVk, 0xEA, QT_TRANSLATE_NOOP("Keys", "Intl 6")},
    //: A language key of Korean or Japanese keyboards (HID name); usually kept as it is
    {kVk, 0x15, QT_TRANSLATE_NOOP("Keys", "Lang 1")},
    {kVk, 0x19, QT_TRANSLATE_NOOP("Keys", "Lang 2")},
    {kVk, 0xF1, QT_TRANSLATE_NOOP("Keys", "Lang 3")},
    {kVk, 0xEB, QT_TRANSLATE_NOOP("Keys", "Lang 4")},
    {kVk, 0xF3, QT_TRANSLATE_NOOP("Keys", "Lang 5")},
    //: The keyboard's mute key
    {kVk, 0xAD, QT_TRANSLATE_NOOP("Keys", "Mute")},
    // Usages without a virtual key, by the HID Usage Tables (reserved ones
    // are named by their number).
    {kUsage, 0x01, "ErrorRollOver"}, {kUsage, 0x02, "POSTFail"}, {kUsage, 0x03, "ErrorUndefined"},
    {kUsage, 0x32, "Non-US #"}, {kUsage, 0x66, "Power"}, {kUsage, 0x74, "Execute"},
    {kUsage, 0x75, "Help"}, {kUsage, 0x76, "Menu"}, {kUsage, 0x77, "Select"},
    {kUsage, 0x78, "Stop"}, {kUsage, 0x79, "Again"}, {kUsage, 0x7A, "Undo"}, {kUsage, 0x7B, "Cut"},
    {kUsage, 0x7C, "Copy"}, {kUsage, 0x7D, "Paste"}, {kUsage, 0x7E, "Find"},
    {kUsage, 0x82, "Locking Caps Lock"}, {kUsage, 0x83, "Locking Num Lock"},
    {kUsage, 0x84, "Locking Scroll Lock"}, {kUsage, 0x86, "Keypad ="},
    {kUsage, 0x8D, "Intl 7"}, {kUsage, 0x8E, "Intl 8"}, {kUsage, 0x8F, "Intl 9"},
    {kUsage, 0x95, "Lang 6"}, {kUsage, 0x96, "Lang 7"}, {kUsage, 0x97, "Lang 8"},
    {kUsage, 0x98, "Lang 9"}, {kUsage, 0x99, "Alternate Erase"}, {kUsage, 0x9A, "SysReq"},
    {kUsage, 0x9B, "Cancel"}, {kUsage, 0x9C, "Clear"}, {kUsage, 0x9D, "Prior"},
    {kUsage, 0x9E, "Return"}, {kUsage, 0x9F, "Separator"}, {kUsage, 0xA0, "Out"},
    {kUsage, 0xA1, "Oper"}, {kUsage, 0xA2, "Clear/Again"}, {kUsage, 0xA3, "CrSel/Props"},
    {kUsage, 0xA4, "ExSel"}, {kUsage, 0xB0, "Keypad 00"}, {kUsage, 0xB1, "Keypad 000"},
    {kUsage, 0xB2, "Thousands Separator"}, {kUsage, 0xB3, "Decimal Separator"},
    {kUsage, 0xB4, "Currency Unit"}, {kUsage, 0xB5, "Currency Sub-unit"},
    {kUsage, 0xB6, "Keypad ("}, {kUsage, 0xB7, "Keypad )"}, {kUsage, 0xB8, "Keypad {"},
    {kUsage, 0xB9, "Keypad }"}, {kUsage, 0xBA, "Keypad Tab"}, {kUsage, 0xBB, "Keypad Backspace"},
    {kUsage, 0xBC, "Keypad A"}, {kUsage, 0xBD, "Keypad B"}, {kUsage, 0xBE, "Keypad C"},
    {kUsage, 0xBF, "Keypad D"}, {kUsage, 0xC0, "Keypad E"}, {kUsage, 0xC1, "Keypad F"},
    {kUsage, 0xC2, "Keypad XOR"}, {kUsage, 0xC3, "Keypad ^"}, {kUsage, 0xC4, "Keypad %"},
    {kUsage, 0xC5, "Keypad <"}, {kUsage, 0xC6, "Keypad >"}, {kUsage, 0xC7, "Keypad &"},
    {kUsage, 0xC8, "Keypad &&"}, {kUsage, 0xC9, "Keypad |"}, {kUsage, 0xCA, "Keypad ||"},
    {kUsage, 0xCB, "Keypad :"}, {kUsage, 0xCC, "Keypad #"}, {kUsage, 0xCD, "Keypad Space"},
    {kUsage, 0xCE, "Keypad @"}, {kUsage, 0xCF, "Keypad !"}, {kUsage, 0xD0, "Memory Store"},
    {kUsage, 0xD1, "Memory Recall"}, {kUsage, 0xD2, "Memory Clear"}, {kUsage, 0xD3, "Memory Add"},
    {kUsage, 0xD4, "Memory Subtract"}, {kUsage, 0xD5, "Memory Multiply"},
    {kUsage, 0xD6, "Memory Divide"}, {kUsage, 0xD7, "Keypad +/-"}, {kUsage, 0xD8, "Keypad Clear"},
    {kUsage, 0xD9, "Keypad Clear Entry"}, {kUsage, 0xDA, "Keypad Binary"},
    {kUsage, 0xDB, "Keypad Octal"}, {kUsage, 0xDC, "Keypad Decimal"},
    {kUsage, 0xDD, "Keypad Hexadecimal"},
};

std::string_view FindName(NamedBy by, std::uint16_t code) {
    for (const KeyNameEntry& e : kKeyNames)
        if (e.by == by && e.code == code) return e.name;
    return {};
}

constexpr std::array<std::string_view, 10> kDigitNames = {"0", "1", "2", "3", "4",
                                                           "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 26> kLetterNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::array<std::string_view, 24> kFunctionKeyNames = {
    "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "F10", "F11", "F12",
    "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};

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

// The modifiers of a key combination in the order the desktop writes them
// (Qt's own order: Ctrl, Alt, Shift, then the logo key).
struct Modifier {
    std::uint8_t bit;
    std::string_view prefix;
};
constexpr std::array<Modifier, 4> kModifierOrder = {{
    //: Prefix of a key combination, as the desktop writes it (Ctrl+A)
    {kModCtrl, QT_TRANSLATE_NOOP("Keys", "Ctrl+")},
    //: Prefix of a key combination, as the desktop writes it (Alt+A)
    {kModAlt, QT_TRANSLATE_NOOP("Keys", "Alt+")},
    //: Prefix of a key combination, as the desktop writes it (Shift+A)
    {kModShift, QT_TRANSLATE_NOOP("Keys", "Shift+")},
    //: Prefix of a key combination with the Windows logo key (Win+A)
    {kModWin, QT_TRANSLATE_NOOP("Keys", "Win+")},
}};

}  // namespace

std::optional<ButtonAction> EncodeChoice(int commandId) {
    const Choice* c = FindChoice(commandId);
    if (!c || !c->fixed) return std::nullopt;
    return c->action;
}

std::string_view ChoiceText(int commandId) {
    const Choice* c = FindChoice(commandId);
    return c ? c->text : std::string_view{};
}

ButtonAction EncodeKeyboardKey(std::uint16_t key, std::uint8_t modifierBits) {
    const auto bits = static_cast<std::uint8_t>(modifierBits | OwnModifierBit(key));
    return {kKeyboardKey, bits, KeyToUsage(key), 0};
}

ButtonAction EncodeFixedCpi(std::uint32_t x, std::uint32_t y) {
    return {kFixedCpi, 0, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
}

bool IsKeyboardKey(const ButtonEntry& entry) { return entry.actionType == kKeyboardKey; }

void StoreAction(ButtonEntry& entry, const ButtonAction& action) {
    entry.actionType = action.actionType;
    entry.actionCode = action.actionCode;
    entry.actionParam1 = action.actionParam1;
    entry.actionParam2 = action.actionParam2;
}

std::string FixedCpiLabel(std::uint32_t x, std::uint32_t y, const TextTranslator& translate) {
    // Whole numbers without grouping read alike in every language the tool speaks.
    const auto fill = [](std::string pattern, std::string_view marker, std::uint32_t value) {
        if (const std::size_t at = pattern.find(marker); at != std::string::npos)
            pattern.replace(at, marker.size(), std::to_string(value));
        return pattern;
    };
    if (x == y) {
        //: A button's action: a fixed CPI, the same on both axes; %1 is the CPI value
        return fill(Translated(QT_TRANSLATE_NOOP("Dialog", "CPI: %1"), translate), "%1", x);
    }
    //: A button's action: a fixed CPI, %1 on the X axis and %2 on the Y axis
    return fill(fill(Translated(QT_TRANSLATE_NOOP("Dialog", "X: %1, Y: %2"), translate), "%1", x),
                "%2", y);
}

std::string ShownKeyName(std::uint16_t usage, const KeyLabeller& labelOf,
                         const TextTranslator& translate) {
    if (usage == 0) return {};
    // Letters, digits, punctuation, the ISO key and the international and
    // language keys: their labels change with the layout. Non-US # is the key
    // above Enter to the desktop.
    const bool layoutNames = InRange(usage, 0x04, 0x27) || InRange(usage, 0x2D, 0x38) ||
                             usage == 0x64 || InRange(usage, 0x87, 0x8B) ||
                             InRange(usage, 0x90, 0x93);
    if (layoutNames && labelOf) {
        const std::uint16_t position = usage == 0x32 ? 43 : KeyPositionOfUsage(usage);
        if (std::string label = labelOf(position); !label.empty()) return label;
    }
    if (const std::uint16_t key = UsageToKey(usage)) {
        if (const std::string_view name = KeyName(key); !name.empty())
            return Translated(name, translate);
    }
    if (const std::string_view name = FindName(kUsage, usage); !name.empty())
        return Translated(name, translate);
    // A usage nobody names still reads as a key, never as no key at all.
    char number[16];
    std::snprintf(number, sizeof number, "Key 0x%02X", unsigned(usage));
    return number;
}

std::string KeyCombinationText(std::uint8_t modifierBits, std::uint16_t usage,
                               const KeyLabeller& labelOf, const TextTranslator& translate) {
    // A modifier key carries its own bit; its name already says it.
    const std::uint8_t own = OwnModifierBit(UsageToKey(usage));
    std::string text;
    for (const Modifier& m : kModifierOrder)
        if ((modifierBits & m.bit) && m.bit != own) text += Translated(m.prefix, translate);
    return text + ShownKeyName(usage, labelOf, translate);
}

std::optional<std::string> ActionLabel(const ButtonEntry& entry, const KeyLabeller& labelOf,
                                       const TextTranslator& translate) {
    const auto named = [&translate](
                           std::initializer_list<std::pair<unsigned, std::string_view>> names,
                           unsigned code) -> std::optional<std::string> {
        for (const auto& [value, text] : names)
            if (value == code) return Translated(text, translate);
        return std::nullopt;
    };
    switch (entry.actionType) {
    case kMouseButton:
        return named({{1, "LEFT CLICK"}, {2, "RIGHT CLICK"}, {4, "MIDDLE CLICK"}, {8, "BACK"},
                      {16, "FORWARD"}},
                     entry.actionCode);
    case kWheelStep:
        return named({{1, "SCROLL UP"}, {255, "SCROLL DOWN"}}, entry.actionCode);
    case kKeyboardKey:
        return KeyCombinationText(entry.actionCode, entry.actionParam1, labelOf, translate);
    case kCpiLoop:
        return named({{0xF1, "CPI LOOP"}}, entry.actionCode);
    case kFixedCpi:
        return FixedCpiLabel(entry.actionParam1, entry.actionParam2, translate);
    case kAppLaunch:
        return named({{0x96, "BROWSER"}, {0x94, "EXPLORER"}}, entry.actionCode);
    case kMediaKey:
        return named({{0xB5, "NEXT"}, {0xB6, "PREVIOUS"}, {0xCD, "PLAY/PAUSE"}, {0xE2, "MUTE"},
                      {0xE9, "VOLUME UP"}, {0xEA, "VOLUME DOWN"}},
                     entry.actionCode);
    case kDisabled:
        return Translated("DISABLE", translate);
    default:
        return std::nullopt;
    }
}

std::string_view KeyName(std::uint16_t key) {
    if (InRange(key, 0x30, 0x39)) return kDigitNames[key - 0x30u];
    if (InRange(key, 0x60, 0x69)) return kDigitNames[key - 0x60u];
    if (InRange(key, 0x41, 0x5A)) return kLetterNames[key - 0x41u];
    if (InRange(key, 0x70, 0x87)) return kFunctionKeyNames[key - 0x70u];
    return FindName(kVk, key);
}

std::uint16_t KeyToUsage(std::uint16_t key) {
    if (InRange(key, 0x41, 0x5A)) return U16(key - 0x3Du);
    if (InRange(key, 0x31, 0x39)) return U16(key - 0x13u);
    if (key == 0x30) return 0x27;
    if (InRange(key, 0x70, 0x7B)) return U16(key - 0x36u);
    if (InRange(key, 0x7C, 0x87)) return U16(key - 0x14u);  // F13..F24: 0x68..0x73
    if (InRange(key, 0x61, 0x69)) return U16(key - 8u);
    if (key == 0x60) return 0x62;
    for (const KeyUsage& p : kKeyUsagePairs)
        if (p.key == key) return p.usage;
    for (const KeyUsage& p : kExtraKeyUsagePairs)
        if (p.key == key) return p.usage;
    return 0;
}

std::uint16_t UsageToKey(std::uint16_t usage) {
    if (InRange(usage, 0x04, 0x1D)) return U16(usage + 0x3Du);
    if (InRange(usage, 0x1E, 0x26)) return U16(usage + 0x13u);
    if (usage == 0x27) return 0x30;
    if (InRange(usage, 0x3A, 0x45)) return U16(usage + 0x36u);
    if (InRange(usage, 0x68, 0x73)) return U16(usage + 0x14u);
    if (InRange(usage, 0x59, 0x61)) return U16(usage + 8u);
    if (usage == 0x62) return 0x60;
    if (usage == 0x48) return 0x13;  // shared with 0x03; Pause wins
    for (const KeyUsage& p : kKeyUsagePairs)
        if (p.usage == usage) return p.key;
    for (const KeyUsage& p : kExtraKeyUsagePairs)
        if (p.usage == usage) return p.key;
    return 0;
}

std::uint16_t UsageOfKeyPosition(std::uint16_t evdevCode) {
    for (const KeyPosition& p : kKeyPositions)
        if (p.evdevCode == evdevCode) return p.usage;
    return 0;
}

std::uint16_t KeyPositionOfUsage(std::uint16_t usage) {
    for (const KeyPosition& p : kKeyPositions)
        if (p.usage == usage) return p.evdevCode;
    return 0;
}

bool IsLeftHanded(const MouseConfig& config) {
    return config.buttons[1].actionType == 0 && config.buttons[1].actionCode == 1;
}

void ToggleLeftHanded(MouseConfig& config, bool ticked) {
    ButtonEntry& left = config.buttons[0];
    ButtonEntry& right = config.buttons[1];
    const ButtonEntry leftClick{0, 1, 0, 0, 0};
    if (ticked) {
        const std::uint8_t leftFilter = left.multiclickFilter;
        left = right;
        right = leftClick;
        right.multiclickFilter = leftFilter;
    } else {
        const std::uint8_t rightFilter = right.multiclickFilter;
        right = left;
        left = leftClick;
        left.multiclickFilter = rightFilter;
    }
}
