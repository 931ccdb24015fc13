// Qt key events, as X11 and Wayland deliver them (keysym in nativeVirtualKey,
// evdev keycode + 8 in nativeScanCode) and without native codes, to virtual keys.
#include <QKeyEvent>
#include <QtTest>

#include "pages/buttons/ButtonModel.h"
#include "platform/KeyTranslation.h"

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
            {"ISO key <", Qt::Key_Less, kNone, 94, 0x3C, 0xE2},
            {"ISO key \\", Qt::Key_Backslash, kNone, 94, 0x5C, 0xE2},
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
};

QTEST_MAIN(KeyTranslationTest)
#include "KeyTranslationTest.moc"
