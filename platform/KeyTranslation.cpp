#include "platform/KeyTranslation.h"

#include <QKeyEvent>

namespace platform {
namespace {

struct SymKey {
    quint32 keysym;
    std::uint16_t key;
};

// X keysyms (X11/keysymdef.h, XF86keysym.h) without a plain rule below.
// Shifted punctuation gives the key it sits on in the US layout.
constexpr SymKey kKeysyms[] = {
    // Latin-1 punctuation
    {0x0020, 0x20}, {0x0021, 0x31}, {0x0022, 0xDE}, {0x0023, 0x33}, {0x0024, 0x34},
    {0x0025, 0x35}, {0x0026, 0x37}, {0x0027, 0xDE}, {0x0028, 0x39}, {0x0029, 0x30},
    {0x002A, 0x38}, {0x002B, 0xBB}, {0x002C, 0xBC}, {0x002D, 0xBD}, {0x002E, 0xBE},
    {0x002F, 0xBF}, {0x003A, 0xBA}, {0x003B, 0xBA}, {0x003C, 0xBC}, {0x003D, 0xBB},
    {0x003E, 0xBE}, {0x003F, 0xBF}, {0x0040, 0x32}, {0x005B, 0xDB}, {0x005C, 0xDC},
    {0x005D, 0xDD}, {0x005E, 0x36}, {0x005F, 0xBD}, {0x0060, 0xC0}, {0x007B, 0xDB},
    {0x007C, 0xDC}, {0x007D, 0xDD}, {0x007E, 0xC0},
    // editing and control keys
    {0xFF08, 0x08},  // BackSpace
    {0xFF09, 0x09},  // Tab
    {0xFE20, 0x09},  // ISO_Left_Tab (Shift+Tab)
    {0xFF0B, 0x0C},  // Clear
    {0xFF0D, 0x0D},  // Return
    {0xFF13, 0x13},  // Pause
    {0xFF6B, 0x03},  // Break (Ctrl+Pause)
    {0xFF14, 0x91},  // Scroll_Lock
    {0xFF15, 0x2C},  // Sys_Req (Alt+Print)
    {0xFF1B, 0x1B},  // Escape
    {0xFFFF, 0x2E},  // Delete
    {0xFF50, 0x24},  // Home
    {0xFF51, 0x25},  // Left
    {0xFF52, 0x26},  // Up
    {0xFF53, 0x27},  // Right
    {0xFF54, 0x28},  // Down
    {0xFF55, 0x21},  // Prior
    {0xFF56, 0x22},  // Next
    {0xFF57, 0x23},  // End
    {0xFF60, 0x29},  // Select
    {0xFF61, 0x2C},  // Print
    {0xFF62, 0x2B},  // Execute
    {0xFF63, 0x2D},  // Insert
    {0xFF67, 0x5D},  // Menu
    {0xFF6A, 0x2F},  // Help
    {0xFF7F, 0x90},  // Num_Lock
    {0xFFE5, 0x14},  // Caps_Lock
    // modifiers, each side its own
    {0xFFE1, 0xA0},  // Shift_L
    {0xFFE2, 0xA1},  // Shift_R
    {0xFFE3, 0xA2},  // Control_L
    {0xFFE4, 0xA3},  // Control_R
    {0xFFE7, 0xA4},  // Meta_L
    {0xFFE8, 0xA5},  // Meta_R
    {0xFFE9, 0xA4},  // Alt_L
    {0xFFEA, 0xA5},  // Alt_R
    {0xFE03, 0xA5},  // ISO_Level3_Shift (AltGr)
    {0xFFEB, 0x5B},  // Super_L
    {0xFFEC, 0x5C},  // Super_R
    // keypad with Num Lock on: the keypad codes
    {0xFFB0, 0x60}, {0xFFB1, 0x61}, {0xFFB2, 0x62}, {0xFFB3, 0x63}, {0xFFB4, 0x64},
    {0xFFB5, 0x65}, {0xFFB6, 0x66}, {0xFFB7, 0x67}, {0xFFB8, 0x68}, {0xFFB9, 0x69},
    {0xFFAA, 0x6A},  // KP_Multiply
    {0xFFAB, 0x6B},  // KP_Add
    {0xFFAC, 0x6E},  // KP_Separator: the decimal key of comma layouts
    {0xFFAD, 0x6D},  // KP_Subtract
    {0xFFAE, 0x6E},  // KP_Decimal
    {0xFFAF, 0x6F},  // KP_Divide
    {0xFF8D, 0x0D},  // KP_Enter: Enter's own code
    {0xFFBD, 0xBB},  // KP_Equal
    {0xFF80, 0x20},  // KP_Space
    {0xFF89, 0x09},  // KP_Tab
    // keypad with Num Lock off: the navigation codes
    {0xFF95, 0x24},  // KP_Home
    {0xFF96, 0x25},  // KP_Left
    {0xFF97, 0x26},  // KP_Up
    {0xFF98, 0x27},  // KP_Right
    {0xFF99, 0x28},  // KP_Down
    {0xFF9A, 0x21},  // KP_Prior
    {0xFF9B, 0x22},  // KP_Next
    {0xFF9C, 0x23},  // KP_End
    {0xFF9D, 0x0C},  // KP_Begin
    {0xFF9E, 0x2D},  // KP_Insert
    {0xFF9F, 0x2E},  // KP_Delete
    // browser and media keys
    {0x1008FF26, 0xA6},  // XF86Back
    {0x1008FF27, 0xA7},  // XF86Forward
    {0x1008FF29, 0xA8},  // XF86Refresh
    {0x1008FF28, 0xA9},  // XF86Stop
    {0x1008FF1B, 0xAA},  // XF86Search
    {0x1008FF30, 0xAB},  // XF86Favorites
    {0x1008FF18, 0xAC},  // XF86HomePage
    {0x1008FF12, 0xAD},  // XF86AudioMute
    {0x1008FF11, 0xAE},  // XF86AudioLowerVolume
    {0x1008FF13, 0xAF},  // XF86AudioRaiseVolume
    {0x1008FF17, 0xB0},  // XF86AudioNext
    {0x1008FF16, 0xB1},  // XF86AudioPrev
    {0x1008FF15, 0xB2},  // XF86AudioStop
    {0x1008FF14, 0xB3},  // XF86AudioPlay
    {0x1008FF31, 0xB3},  // XF86AudioPause
    {0x1008FF19, 0xB4},  // XF86Mail
};

// X keycodes are evdev codes plus 8; keycodes 8..255 are the range X allows.
constexpr quint32 kEvdevOffset = 8;
constexpr quint32 kLastKeycode = 255;

std::uint16_t FromKeysym(quint32 sym) {
    if (sym >= 0x61 && sym <= 0x7A) return static_cast<std::uint16_t>(sym - 0x20);  // a..z
    if (sym >= 0x41 && sym <= 0x5A) return static_cast<std::uint16_t>(sym);         // A..Z
    if (sym >= 0x30 && sym <= 0x39) return static_cast<std::uint16_t>(sym);         // 0..9
    if (sym >= 0xFFBE && sym <= 0xFFD5) return static_cast<std::uint16_t>(0x70 + sym - 0xFFBE);
    for (const SymKey& s : kKeysyms)
        if (s.keysym == sym) return s.key;
    return 0;
}

std::uint16_t FromQtKeypadKey(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::uint16_t>(0x60 + key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 0x6A;
    case Qt::Key_Plus: return 0x6B;
    case Qt::Key_Minus: return 0x6D;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 0x6E;
    case Qt::Key_Slash: return 0x6F;
    default: return 0;
    }
}

std::uint16_t FromQtKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint16_t>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::uint16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::uint16_t>(0x70 + key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Clear: return 0x0C;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_Cancel: return 0x03;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Select: return 0x29;
    case Qt::Key_Printer: return 0x2A;
    case Qt::Key_Execute: return 0x2B;
    case Qt::Key_Print:
    case Qt::Key_SysReq: return 0x2C;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Help: return 0x2F;
    // Qt does not tell the sides apart; the left key stands for both.
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return 0x5B;
    case Qt::Key_Super_R: return 0x5C;
    case Qt::Key_Menu: return 0x5D;
    case Qt::Key_NumLock: return 0x90;
    case Qt::Key_ScrollLock: return 0x91;
    case Qt::Key_Shift: return 0xA0;
    case Qt::Key_Control: return 0xA2;
    case Qt::Key_Alt: return 0xA4;
    case Qt::Key_AltGr: return 0xA5;
    case Qt::Key_Back: return 0xA6;
    case Qt::Key_Forward: return 0xA7;
    case Qt::Key_Refresh: return 0xA8;
    case Qt::Key_Stop: return 0xA9;
    case Qt::Key_Search: return 0xAA;
    case Qt::Key_Favorites: return 0xAB;
    case Qt::Key_HomePage: return 0xAC;
    case Qt::Key_VolumeMute: return 0xAD;
    case Qt::Key_VolumeDown: return 0xAE;
    case Qt::Key_VolumeUp: return 0xAF;
    case Qt::Key_MediaNext: return 0xB0;
    case Qt::Key_MediaPrevious: return 0xB1;
    case Qt::Key_MediaStop: return 0xB2;
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause:
    case Qt::Key_MediaTogglePlayPause: return 0xB3;
    case Qt::Key_LaunchMail: return 0xB4;
    // Punctuation, shifted or not, gives the key it sits on in the US layout.
    case Qt::Key_Exclam: return 0x31;
    case Qt::Key_At: return 0x32;
    case Qt::Key_NumberSign: return 0x33;
    case Qt::Key_Dollar: return 0x34;
    case Qt::Key_Percent: return 0x35;
    case Qt::Key_AsciiCircum: return 0x36;
    case Qt::Key_Ampersand: return 0x37;
    case Qt::Key_Asterisk: return 0x38;
    case Qt::Key_ParenLeft: return 0x39;
    case Qt::Key_ParenRight: return 0x30;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 0xDE;
    default: return 0;
    }
}

}  // namespace

std::uint16_t EvdevCodeOf(const QKeyEvent& event) {
    const quint32 keycode = event.nativeScanCode();
    if (keycode <= kEvdevOffset || keycode > kLastKeycode) return 0;
    return static_cast<std::uint16_t>(keycode - kEvdevOffset);
}

std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
    const quint32 sym = event.nativeVirtualKey();
    if (sym != 0) {
        if (const std::uint16_t key = FromKeysym(sym)) return key;
    }
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const std::uint16_t keypad = FromQtKeypadKey(key)) return keypad;
    }
    return FromQtKey(key);
}

}  // namespace platform
