// Qt key events, as X11 and Wayland deliver them (keysym in nativeVirtualKey,
// evdev keycode + 8 in nativeScanCode) and without native codes: the usage the
// capture stores, checked against real keymaps, and the names it shows.
#include <QKeyEvent>
#include <QtTest>
#include <xkbcommon/xkbcommon.h>

#include <map>
#include <memory>
#include <string>

#include "pages/buttons/CKeyboard.h"
#include "platform/KeyTranslation.h"
#include "platform/KeyboardLayout.h"
#include "rules/ButtonModel.h"

namespace {

struct Case {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    quint32 keysym;
    std::uint16_t expected;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

std::uint16_t Translate(QEvent::Type type, const Case& c) {
    const QKeyEvent event(type, c.qtKey, c.modifiers, c.scanCode, c.keysym, 0);
    return platform::VirtualKeyOf(event);
}

void CheckAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // A press and its release name the same key.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            const std::uint16_t got = Translate(type, c);
            QVERIFY2(got == c.expected, qPrintable(QStringLiteral("%1: got 0x%2, want 0x%3")
                                                       .arg(QLatin1String(c.what))
                                                       .arg(got, 2, 16, QLatin1Char('0'))
                                                       .arg(c.expected, 2, 16, QLatin1Char('0'))));
        }
    }
}


// The usage of each key position, by the key names of XKB's evdev keycodes,
// which name positions and not symbols ("AD01" is the US Q position on every
// layout). Written from the HID usage tables, apart from the product's table.
const std::map<std::string, std::uint16_t>& UsageOfXkbName() {
    static const std::map<std::string, std::uint16_t> table = [] {
        std::map<std::string, std::uint16_t> t = {
            {"ESC", 0x29},  {"AE10", 0x27}, {"AE11", 0x2D}, {"AE12", 0x2E}, {"BKSP", 0x2A},
            {"TAB", 0x2B},  {"AD11", 0x2F}, {"AD12", 0x30}, {"RTRN", 0x28}, {"LCTL", 0xE0},
            {"AC10", 0x33}, {"AC11", 0x34}, {"TLDE", 0x35}, {"LFSH", 0xE1}, {"BKSL", 0x31},
            {"AB08", 0x36}, {"AB09", 0x37}, {"AB10", 0x38}, {"RTSH", 0xE5}, {"KPMU", 0x55},
            {"LALT", 0xE2}, {"SPCE", 0x2C}, {"CAPS", 0x39}, {"NMLK", 0x53}, {"SCLK", 0x47},
            {"KP7", 0x5F},  {"KP8", 0x60},  {"KP9", 0x61},  {"KPSU", 0x56}, {"KP4", 0x5C},
            {"KP5", 0x5D},  {"KP6", 0x5E},  {"KPAD", 0x57}, {"KP1", 0x59},  {"KP2", 0x5A},
            {"KP3", 0x5B},  {"KP0", 0x62},  {"KPDL", 0x63}, {"LSGT", 0x64}, {"AB11", 0x87},
            {"KATA", 0x92}, {"HIRA", 0x93}, {"HENK", 0x8A}, {"HKTG", 0x88}, {"MUHE", 0x8B},
            {"JPCM", 0x8C}, {"KPEN", 0x58}, {"RCTL", 0xE4}, {"KPDV", 0x54}, {"PRSC", 0x46},
            {"RALT", 0xE6}, {"HOME", 0x4A}, {"UP", 0x52},   {"PGUP", 0x4B}, {"LEFT", 0x50},
            {"RGHT", 0x4F}, {"END", 0x4D},  {"DOWN", 0x51}, {"PGDN", 0x4E}, {"INS", 0x49},
            {"DELE", 0x4C}, {"VOL-", 0x81}, {"VOL+", 0x80}, {"KPEQ", 0x67}, {"PAUS", 0x48},
            {"I129", 0x85}, {"HNGL", 0x90}, {"HJCV", 0x91}, {"AE13", 0x89}, {"LWIN", 0xE3},
            {"RWIN", 0xE7}, {"COMP", 0x65}, {"MUTE", 0x7F},
        };
        const char* const letters[3] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
        const char* const rows[3] = {"AD", "AC", "AB"};
        for (int r = 0; r < 3; ++r) {
            for (int i = 0; letters[r][i]; ++i) {
                char name[16];
                std::snprintf(name, sizeof name, "%s%02d", rows[r], i + 1);
                t[name] = std::uint16_t(0x04 + letters[r][i] - 'A');
            }
        }
        for (int i = 1; i <= 9; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "AE%02d", i);
            t[name] = std::uint16_t(0x1E + i - 1);
        }
        for (int i = 1; i <= 24; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "FK%02d", i);
            t[name] = std::uint16_t(i <= 12 ? 0x3A + i - 1 : 0x68 + i - 13);
        }
        return t;
    }();
    return table;
}

struct Layout {
    const char* layout;
    const char* variant;
};
constexpr Layout kLayouts[] = {{"us", ""}, {"fr", ""}, {"de", ""}, {"ru", ""},
                               {"gb", ""}, {"br", ""}, {"us", "dvorak"}, {"jp", ""}};

using KeymapPtr = std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)>;

KeymapPtr Keymap(const Layout& l) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    const xkb_rule_names names{"evdev", "pc105", l.layout, l.variant, ""};
    KeymapPtr keymap(xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS),
                     xkb_keymap_unref);
    xkb_context_unref(context);
    return keymap;
}

}  // namespace

class KeyTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void modifiersTellLeftFromRight() {
        CheckAll({
            {"Shift_L", Qt::Key_Shift, kShift, 50, 0xFFE1, 0xA0},
            {"Shift_R", Qt::Key_Shift, kShift, 62, 0xFFE2, 0xA1},
            {"Control_L", Qt::Key_Control, Qt::ControlModifier, 37, 0xFFE3, 0xA2},
            {"Control_R", Qt::Key_Control, Qt::ControlModifier, 105, 0xFFE4, 0xA3},
            {"Alt_L", Qt::Key_Alt, Qt::AltModifier, 64, 0xFFE9, 0xA4},
            {"Alt_R", Qt::Key_Alt, Qt::AltModifier, 108, 0xFFEA, 0xA5},
            {"AltGr", Qt::Key_AltGr, kNone, 108, 0xFE03, 0xA5},
            {"Super_L", Qt::Key_Super_L, Qt::MetaModifier, 133, 0xFFEB, 0x5B},
            {"Super_R", Qt::Key_Super_R, Qt::MetaModifier, 134, 0xFFEC, 0x5C},
            {"Menu", Qt::Key_Menu, kNone, 135, 0xFF67, 0x5D},
            // Without native codes Qt names only the kind; the left key stands for it.
            {"Qt Shift", Qt::Key_Shift, kNone, 0, 0, 0xA0},
            {"Qt Control", Qt::Key_Control, kNone, 0, 0, 0xA2},
            {"Qt Alt", Qt::Key_Alt, kNone, 0, 0, 0xA4},
            {"Qt Super_L", Qt::Key_Super_L, kNone, 0, 0, 0x5B},
            {"Qt Super_R", Qt::Key_Super_R, kNone, 0, 0, 0x5C},
        });
    }

    void keypadWithNumLockOnAndOff() {
        CheckAll({
            // Num Lock on: digits and the decimal key are keypad codes.
            {"KP_0", Qt::Key_0, kKeypad, 90, 0xFFB0, 0x60},
            {"KP_5", Qt::Key_5, kKeypad, 84, 0xFFB5, 0x65},
            {"KP_7", Qt::Key_7, kKeypad, 79, 0xFFB7, 0x67},
            {"KP_9", Qt::Key_9, kKeypad, 81, 0xFFB9, 0x69},
            {"KP_Decimal", Qt::Key_Period, kKeypad, 91, 0xFFAE, 0x6E},
            {"KP_Separator", Qt::Key_Comma, kKeypad, 91, 0xFFAC, 0x6E},
            // Num Lock off: the same keys move the cursor.
            {"KP_Insert", Qt::Key_Insert, kKeypad, 90, 0xFF9E, 0x2D},
            {"KP_Begin", Qt::Key_Clear, kKeypad, 84, 0xFF9D, 0x0C},
            {"KP_Home", Qt::Key_Home, kKeypad, 79, 0xFF95, 0x24},
            {"KP_Up", Qt::Key_Up, kKeypad, 80, 0xFF97, 0x26},
            {"KP_Prior", Qt::Key_PageUp, kKeypad, 81, 0xFF9A, 0x21},
            {"KP_Delete", Qt::Key_Delete, kKeypad, 91, 0xFF9F, 0x2E},
            // Operators are keypad codes either way, never their main-keyboard twins.
            {"KP_Multiply", Qt::Key_Asterisk, kKeypad, 63, 0xFFAA, 0x6A},
            {"KP_Add", Qt::Key_Plus, kKeypad, 86, 0xFFAB, 0x6B},
            {"KP_Subtract", Qt::Key_Minus, kKeypad, 82, 0xFFAD, 0x6D},
            {"KP_Divide", Qt::Key_Slash, kKeypad, 106, 0xFFAF, 0x6F},
            // Without native codes the keypad flag decides.
            {"Qt keypad 3", Qt::Key_3, kKeypad, 0, 0, 0x63},
            {"Qt keypad +", Qt::Key_Plus, kKeypad, 0, 0, 0x6B},
            {"Qt keypad .", Qt::Key_Period, kKeypad, 0, 0, 0x6E},
            {"Qt keypad Home", Qt::Key_Home, kKeypad, 0, 0, 0x24},
            {"Qt main 3", Qt::Key_3, kNone, 0, 0, 0x33},
            {"Qt main +", Qt::Key_Plus, kShift, 0, 0, 0xBB},
        });
        // Keypad and main-keyboard keys share names but not usages.
        QCOMPARE(KeyToUsage(0x6B), std::uint16_t{0x57});
        QCOMPARE(KeyToUsage(0xBB), std::uint16_t{0x2E});
    }

    void enterAndKeypadEnterShareEntersCode() {
        CheckAll({
            {"Return", Qt::Key_Return, kNone, 36, 0xFF0D, 0x0D},
            {"KP_Enter", Qt::Key_Enter, kKeypad, 104, 0xFF8D, 0x0D},
            {"Qt Return", Qt::Key_Return, kNone, 0, 0, 0x0D},
            {"Qt Enter", Qt::Key_Enter, kKeypad, 0, 0, 0x0D},
        });
        QCOMPARE(KeyName(0x0D), std::string_view("Enter"));
    }

    void lettersDigitsAndFunctionKeys() {
        std::vector<Case> cases = {
            {"a", Qt::Key_A, kNone, 38, 0x61, 0x41},
            {"A with Shift", Qt::Key_A, kShift, 38, 0x41, 0x41},
            {"z", Qt::Key_Z, kNone, 52, 0x7A, 0x5A},
            {"1", Qt::Key_1, kNone, 10, 0x31, 0x31},
            {"! is Shift+1", Qt::Key_Exclam, kShift, 10, 0x21, 0x31},
            {"0", Qt::Key_0, kNone, 19, 0x30, 0x30},
            {") is Shift+0", Qt::Key_ParenRight, kShift, 19, 0x29, 0x30},
            {"Qt Q", Qt::Key_Q, kNone, 0, 0, 0x51},
            {"Qt 9", Qt::Key_9, kNone, 0, 0, 0x39},
        };
        // F1..F24, with keysyms and without.
        for (int i = 0; i < 24; ++i) {
            const auto key = static_cast<std::uint16_t>(0x70 + i);
            cases.push_back({"F key", Qt::Key_F1 + i, kNone, quint32(67 + i), quint32(0xFFBE + i), key});
            cases.push_back({"Qt F key", Qt::Key_F1 + i, kNone, 0, 0, key});
        }
        CheckAll(cases);
    }

    void punctuationAndControlKeys() {
        CheckAll({
            {";", Qt::Key_Semicolon, kNone, 47, 0x3B, 0xBA},
            {"=", Qt::Key_Equal, kNone, 21, 0x3D, 0xBB},
            {",", Qt::Key_Comma, kNone, 59, 0x2C, 0xBC},
            {"-", Qt::Key_Minus, kNone, 20, 0x2D, 0xBD},
            {".", Qt::Key_Period, kNone, 60, 0x2E, 0xBE},
            {"/", Qt::Key_Slash, kNone, 61, 0x2F, 0xBF},
            {"`", Qt::Key_QuoteLeft, kNone, 49, 0x60, 0xC0},
            {"[", Qt::Key_BracketLeft, kNone, 34, 0x5B, 0xDB},
            {"\\", Qt::Key_Backslash, kNone, 51, 0x5C, 0xDC},
            {"]", Qt::Key_BracketRight, kNone, 35, 0x5D, 0xDD},
            {"'", Qt::Key_Apostrophe, kNone, 48, 0x27, 0xDE},
            {"< is Shift+,", Qt::Key_Less, kShift, 59, 0x3C, 0xBC},
            {"? is Shift+/", Qt::Key_Question, kShift, 61, 0x3F, 0xBF},
            {"Qt ;", Qt::Key_Semicolon, kNone, 0, 0, 0xBA},
            {"Qt \"", Qt::Key_QuoteDbl, kShift, 0, 0, 0xDE},
            {"Tab", Qt::Key_Tab, kNone, 23, 0xFF09, 0x09},
            {"Shift+Tab", Qt::Key_Backtab, kShift, 23, 0xFE20, 0x09},
            {"Escape", Qt::Key_Escape, kNone, 9, 0xFF1B, 0x1B},
            {"space", Qt::Key_Space, kNone, 65, 0x20, 0x20},
            {"BackSpace", Qt::Key_Backspace, kNone, 22, 0xFF08, 0x08},
            {"Print", Qt::Key_Print, kNone, 107, 0xFF61, 0x2C},
            {"Pause", Qt::Key_Pause, kNone, 127, 0xFF13, 0x13},
            {"Caps_Lock", Qt::Key_CapsLock, kNone, 66, 0xFFE5, 0x14},
            {"Num_Lock", Qt::Key_NumLock, kNone, 77, 0xFF7F, 0x90},
            {"Scroll_Lock", Qt::Key_ScrollLock, kNone, 78, 0xFF14, 0x91},
            {"Delete", Qt::Key_Delete, kNone, 119, 0xFFFF, 0x2E},
            {"Next", Qt::Key_PageDown, kNone, 117, 0xFF56, 0x22},
            {"XF86AudioMute", Qt::Key_VolumeMute, kNone, 121, 0x1008FF12, 0xAD},
            {"XF86AudioRaiseVolume", Qt::Key_VolumeUp, kNone, 123, 0x1008FF13, 0xAF},
            {"XF86Back", Qt::Key_Back, kNone, 166, 0x1008FF26, 0xA6},
            // No virtual-key code: an unknown keysym falls back to Qt's key, then to 0.
            {"adiaeresis", Qt::Key_Adiaeresis, kNone, 48, 0xE4, 0},
            {"XF86PowerOff", Qt::Key_PowerOff, kNone, 124, 0x1008FF2A, 0},
            {"Qt unknown", Qt::Key_unknown, kNone, 0, 0, 0},
        });
    }

    // Every key of a pc105 keyboard in seven layouts, with the keysym the
    // layout gives it: the stored usage is the position's, never the symbol's.
    void positionsDecideInEveryLayout() {
        for (const Layout& l : kLayouts) {
            const KeymapPtr keymap = Keymap(l);
            QVERIFY2(keymap, l.layout);
            int keys = 0;
            for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap.get());
                 kc <= xkb_keymap_max_keycode(keymap.get()) && kc <= 255; ++kc) {
                const char* name = xkb_keymap_key_get_name(keymap.get(), kc);
                if (!name) continue;
                const auto it = UsageOfXkbName().find(name);
                const std::uint16_t want = it == UsageOfXkbName().end() ? 0 : it->second;
                const xkb_keysym_t* syms = nullptr;
                const int n = xkb_keymap_key_get_syms_by_level(keymap.get(), kc, 0, 0, &syms);
                const quint32 sym = n > 0 ? syms[0] : 0;
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    const QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, kc, sym, 0);
                    const std::uint16_t got = CKeyboard::UsageOf(event);
                    QVERIFY2(got == want, qPrintable(QStringLiteral("%1%2 <%3>: got 0x%4, want 0x%5")
                                                         .arg(QLatin1String(l.layout))
                                                         .arg(QLatin1String(l.variant))
                                                         .arg(QLatin1String(name))
                                                         .arg(got, 2, 16, QLatin1Char('0'))
                                                         .arg(want, 2, 16, QLatin1Char('0'))));
                }
                // What the page keeps reads back as the same usage.
                if (want != 0) QCOMPARE(KeyToUsage(UsageToKey(want)), want);
                ++keys;
            }
            QVERIFY(keys > 100);
        }
    }

    // The names shown: the user's layout labels the key, the same at the
    // capture and at a refresh of the row.
    void layoutNamesTheKeys() {
        struct Name {
            int layout;  // index into kLayouts
            std::uint16_t usage;
            const char* name;
        };
        const Name names[] = {
            {0, 0x14, "Q"},  {0, 0x04, "A"},  {0, 0x1E, "1"},  {0, 0x35, "`"},  {0, 0x64, "<"},
            {1, 0x14, "A"},  {1, 0x04, "Q"},  {1, 0x1D, "W"},  {1, 0x1E, "&"},  {1, 0x1F, "\u00C9"},
            {1, 0x2F, "^"},  {1, 0x33, "M"},  {2, 0x1D, "Y"},  {2, 0x1C, "Z"},  {2, 0x33, "\u00D6"},
            {2, 0x35, "^"},  {3, 0x04, "\u0424"}, {3, 0x14, "\u0419"}, {3, 0x38, "."},
            {4, 0x31, "#"},  {4, 0x64, "\\"}, {4, 0x1F, "2"},  {5, 0x87, "/"},  {5, 0x33, "\u00C7"},
            {6, 0x14, "'"},  {6, 0x16, "O"},  {6, 0x1A, ","},
            // Keys with names of their own keep them on every layout.
            {1, 0x28, "Enter"}, {3, 0x2C, "Space"}, {2, 0x68, "F13"}, {1, 0x5D, "5"},
            {1, 0xE6, "Right Alt"},
        };
        for (const Name& n : names) {
            const Layout& l = kLayouts[n.layout];
            const platform::KeyboardLayout layout =
                platform::KeyboardLayout::FromNames("pc105", l.layout, l.variant);
            QVERIFY(layout.IsKnown());
            const KeyLabeller labelOf = [&](std::uint16_t code) { return layout.Label(code); };
            const QString what = QStringLiteral("%1%2 0x%3").arg(QLatin1String(l.layout))
                                     .arg(QLatin1String(l.variant)).arg(n.usage, 2, 16);
            QVERIFY2(ShownKeyName(n.usage, labelOf) == n.name, qPrintable(what));
            // A refresh shows the same name, behind its prefix.
            const ButtonEntry entry{2, kModShift, n.usage, 0, 0};
            QVERIFY2(ActionLabel(entry, labelOf) == "Shift+" + std::string(n.name), qPrintable(what));
        }
        // Where the layout cannot be read, the US names.
        const platform::KeyboardLayout none;
        const KeyLabeller unknown = [&](std::uint16_t code) { return none.Label(code); };
        QCOMPARE(ShownKeyName(0x14, unknown), std::string("Q"));
        QCOMPARE(ShownKeyName(0x64, unknown), std::string("<"));
        QCOMPARE(ShownKeyName(0x14, {}), std::string("Q"));
    }

    // Every key the capture can store has a name on every layout, the
    // layout's own where it types something printable; special cases as a
    // user of each layout reads them on the key. German ß reads "ß" (its
    // upper case "SS" is not what the key shows).
    void everyKeyIsNamedOnEveryLayout() {
        for (const Layout& l : kLayouts) {
            const KeymapPtr keymap = Keymap(l);
            QVERIFY2(keymap, l.layout);
            const platform::KeyboardLayout layout =
                platform::KeyboardLayout::FromNames("pc105", l.layout, l.variant);
            QVERIFY(layout.IsKnown());
            const KeyLabeller labelOf = [&](std::uint16_t code) { return layout.Label(code); };
            int printable = 0;
            for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap.get());
                 kc <= xkb_keymap_max_keycode(keymap.get()) && kc <= 255; ++kc) {
                const char* name = xkb_keymap_key_get_name(keymap.get(), kc);
                const std::uint16_t usage = CKeyboard::UsageOf(
                    QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, kc, 0, 0));
                if (!name || usage == 0) continue;
                const QString what = QStringLiteral("%1%2 <%3>").arg(QLatin1String(l.layout))
                                         .arg(QLatin1String(l.variant)).arg(QLatin1String(name));
                const std::string shown = ShownKeyName(usage, labelOf);
                QVERIFY2(!shown.empty(), qPrintable(what));
                const xkb_keysym_t* syms = nullptr;
                if (xkb_keymap_key_get_syms_by_level(keymap.get(), kc, 0, 0, &syms) < 1) continue;
                const std::uint32_t c = xkb_keysym_to_utf32(syms[0]);
                if (c <= 0x20 || (c >= 0x7F && c <= 0xA0)) continue;
                // A printable key off the keypad is named by the layout: its
                // label, not the US name. Keypad keys keep their own names.
                const bool keypad = std::string_view(name).starts_with("KP") ||
                                    std::string_view(name) == "I129";
                if (!keypad) QVERIFY2(shown == layout.Label(std::uint16_t(kc - 8)), qPrintable(what));
                ++printable;
            }
            QVERIFY2(printable >= 47, l.layout);
        }
        struct Name {
            int layout;  // index into kLayouts
            std::uint16_t usage;
            const char* name;
        };
        const Name names[] = {
            {2, 0x2D, "\u00DF"},                  // de: ß
            {2, 0x2E, "\u00B4"},                  // de: dead acute
            {2, 0x2F, "\u00DC"},                  // de: Ü
            {1, 0x34, "\u00D9"},                  // fr: Ù
            {3, 0x35, "\u0401"},                  // ru: Ё
            {7, 0x35, "\u534A\u89D2/\u5168\u89D2"},  // jp: 半角/全角
            {7, 0x8A, "\u5909\u63DB"},            // jp: 変換
            {7, 0x8B, "\u7121\u5909\u63DB"},      // jp: 無変換
            {7, 0x88, "\u30AB\u30BF\u30AB\u30CA/\u3072\u3089\u304C\u306A"},
            {7, 0x89, "\u00A5"},                  // jp: the Yen key
            {7, 0x87, "\\"},                      // jp: the Ro key
            {7, 0x2E, "^"},
        };
        for (const Name& n : names) {
            const Layout& l = kLayouts[n.layout];
            const platform::KeyboardLayout layout =
                platform::KeyboardLayout::FromNames("pc105", l.layout, l.variant);
            const KeyLabeller labelOf = [&](std::uint16_t code) { return layout.Label(code); };
            QCOMPARE(QString::fromStdString(ShownKeyName(n.usage, labelOf)), QString::fromUtf8(n.name));
        }
    }

    // Characters whose upper case libxkbcommon versions disagree on, or that
    // have none of one character: labelled as printed on the key.
    void charactersAreLabelledAsPrinted() {
        static const char kKeymap[] =
            "xkb_keymap {\n"
            "  xkb_keycodes { include \"evdev\" };\n"
            "  xkb_types { include \"complete\" };\n"
            "  xkb_compat { include \"complete\" };\n"
            "  xkb_symbols { include \"pc\"\n"
            "    key <AD01> { [ ssharp ] }; key <AD02> { [ mu ] };\n"
            "    key <AD03> { [ ydiaeresis ] }; key <AD04> { [ idotless ] };\n"
            "    key <AD05> { [ eacute ] }; key <AD06> { [ Greek_alpha ] };\n"
            "  };\n"
            "};\n";
        xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        const KeymapPtr keymap(xkb_keymap_new_from_string(context, kKeymap, XKB_KEYMAP_FORMAT_TEXT_V1,
                                                          XKB_KEYMAP_COMPILE_NO_FLAGS),
                               xkb_keymap_unref);
        xkb_context_unref(context);
        QVERIFY(keymap);
        const platform::KeyboardLayout layout(keymap.get(), 0);
        const std::pair<std::uint16_t, const char*> labels[] = {
            {16, "\u00DF"},  // ß: its upper case is two letters
            {17, "\u00B5"},  // µ: its upper case is Greek, which lower-cases to μ
            {18, "\u0178"},  // ÿ: Ÿ
            {19, "\u0131"},  // dotless ı: its upper case I lower-cases to i
            {20, "\u00C9"},  // é: É
            {21, "\u0391"},  // α: Α
        };
        for (const auto& [code, label] : labels)
            QCOMPARE(QString::fromStdString(layout.Label(code)), QString::fromUtf8(label));
    }

    // Stored usages that no key of the tables has: the HID name, else the number.
    void unknownUsagesAreNamed() {
        const std::pair<std::uint16_t, const char*> names[] = {
            {0x66, "Power"}, {0x75, "Help"}, {0x7F, "Mute"}, {0x32, "Non-US #"},
            {0xE8, "Key 0xE8"}, {0xAA, "Key 0xAA"}, {0x1234, "Key 0x1234"}, {0x80, "Volume Up "},
        };
        for (const auto& [usage, name] : names) {
            QCOMPARE(ShownKeyName(usage, {}), std::string(name));
            QCOMPARE(ActionLabel(ButtonEntry{2, kModCtrl, usage, 0, 0}),
                     std::optional<std::string>("Ctrl+" + std::string(name)));
        }
        // Usage 0 is no key: the prefix alone, as before.
        QCOMPARE(ActionLabel(ButtonEntry{2, kModShift, 0, 0, 0}), std::optional<std::string>("Shift+"));
        // Mute goes both ways, as Volume Up and Down do.
        QCOMPARE(KeyToUsage(UsageToKey(0x7F)), std::uint16_t{0x7F});
    }

    // A keymap of two layouts: names follow the active one, and a key event's
    // symbol tells which one that is.
    void namesFollowTheActiveLayout() {
        const platform::KeyboardLayout both =
            platform::KeyboardLayout::FromNames("pc105", "us,ru", ",");
        QCOMPARE(both.LayoutCount(), 2u);
        const KeyLabeller first = [&](std::uint16_t code) { return both.Label(code); };
        QCOMPARE(ShownKeyName(0x14, first), std::string("Q"));
        const platform::KeyboardLayout russian = both.WithLayoutIndex(1);
        const KeyLabeller second = [&](std::uint16_t code) { return russian.Label(code); };
        QCOMPARE(QString::fromStdString(ShownKeyName(0x14, second)), QStringLiteral("\u0419"));
        constexpr std::uint16_t kQ = 16;  // evdev KEY_Q
        QCOMPARE(both.LayoutTyping(kQ, 0x6CA), std::optional<std::uint32_t>(1));  // Cyrillic_shorti
        QCOMPARE(both.LayoutTyping(kQ, 0x6EA), std::optional<std::uint32_t>(1));  // with Shift
        QCOMPARE(russian.LayoutTyping(kQ, 0x71), std::optional<std::uint32_t>(0));  // q
        // A key alike in both layouts keeps the active one.
        QCOMPARE(russian.LayoutTyping(2, 0x31), std::optional<std::uint32_t>(1));  // 1
        QCOMPARE(both.LayoutTyping(kQ, 0x61), std::nullopt);  // a is not on that key
        QCOMPARE(both.WithLayoutIndex(5).LayoutIndex(), 0u);
    }

    // F13..F24 from the keycodes real keymaps give them, whatever symbol
    // (XF86Tools, XF86Launch5, none) sits there.
    void functionKeysF13ToF24() {
        const KeymapPtr keymap = Keymap(kLayouts[0]);
        QVERIFY(keymap);
        for (int i = 0; i < 12; ++i) {
            const xkb_keycode_t kc = 191 + xkb_keycode_t(i);
            const xkb_keysym_t* syms = nullptr;
            const int n = xkb_keymap_key_get_syms_by_level(keymap.get(), kc, 0, 0, &syms);
            for (quint32 sym : {n > 0 ? quint32(syms[0]) : 0u, 0u}) {
                const QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, kc, sym, 0);
                const std::uint16_t usage = CKeyboard::UsageOf(event);
                QCOMPARE(usage, std::uint16_t(0x68 + i));
                // Appended, not "F" + ...: GCC 12 at -O3 warns falsely
                // (-Wrestrict) on a one-letter literal plus a temporary string.
                std::string name = "F";
                name += std::to_string(13 + i);
                QCOMPARE(ShownKeyName(usage, {}), name);
                // Stored and read back after a refresh: the same key.
                const ButtonAction stored = EncodeKeyboardKey(UsageToKey(usage), 0);
                QCOMPARE(stored.actionParam1, usage);
                QCOMPARE(ActionLabel(ButtonEntry{2, 0, usage, 0, 0}), std::optional<std::string>(name));
            }
        }
    }

    // Without a scan code the symbol decides, and a symbol whose key the mouse
    // cannot send gives no usage.
    void eventsWithoutAScanCodeUseTheSymbol() {
        struct Sym {
            int qtKey;
            quint32 keysym;
            std::uint16_t usage;
        };
        const Sym cases[] = {
            {Qt::Key_A, 0x61, 0x04},         {Qt::Key_A, 0, 0x04},
            {Qt::Key_F13, 0xFFCA, 0x68},     {Qt::Key_Help, 0xFF6A, 0},
            {Qt::Key_Back, 0x1008FF26, 0},   {Qt::Key_VolumeMute, 0x1008FF12, 0x7F},
            {Qt::Key_Clear, 0xFF0B, 0},      {Qt::Key_unknown, 0, 0},
        };
        for (const Sym& c : cases) {
            const QKeyEvent event(QEvent::KeyPress, c.qtKey, Qt::NoModifier, 0, c.keysym, 0);
            QCOMPARE(CKeyboard::UsageOf(event), c.usage);
        }
        // Keycodes outside X's range carry no position.
        const QKeyEvent high(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 300, 0x61, 0);
        QCOMPARE(platform::EvdevCodeOf(high), std::uint16_t{0});
    }
};

QTEST_MAIN(KeyTranslationTest)
#include "KeyTranslationTest.moc"
