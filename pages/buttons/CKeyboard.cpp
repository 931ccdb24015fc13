#include "pages/buttons/CKeyboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "pages/buttons/ShownNames.h"
#include "platform/DialogBuilder.h"
#include "platform/KeyTranslation.h"
#include "platform/KeyboardLayout.h"
#include "res/DialogTemplates.h"
#include "rules/ButtonModel.h"

using namespace res::keyboard;
using platform::Control;

namespace {

constexpr std::uint16_t kEnterUsage = 0x28;
constexpr std::uint16_t kTabUsage = 0x2B;
constexpr std::uint16_t kSpaceUsage = 0x2C;
constexpr std::uint16_t kKeypadEnterUsage = 0x58;

constexpr quint32 kEscapeKeysym = 0xFF1B;

bool IsModifier(std::uint16_t usage) { return usage >= 0xE0 && usage <= 0xE7; }

// The modifier bit of a modifier key's usage, either side: left Control, Shift,
// Alt, GUI, then the right ones.
std::uint8_t ModifierBitOf(std::uint16_t usage) {
    if (!IsModifier(usage)) return 0;
    return static_cast<std::uint8_t>(1u << ((usage - 0xE0u) % 4u));
}

// Escape is what the user's layout makes Escape: with Caps Lock and Escape
// swapped, the key in Caps Lock's place cancels and the one in Escape's place
// is an ordinary key.
bool IsEscape(const QKeyEvent& event) {
    if (const quint32 sym = event.nativeVirtualKey()) return sym == kEscapeKeysym;
    return event.key() == Qt::Key_Escape;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CKeyboard::CKeyboard(QWidget* parent) : QDialog(parent) {
    const res::DialogTemplate& t = res::Template(kTemplate);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    platform::BuildControls(this, t);
    setFixedSize(platform::DialogSizePixels(t));
    setWindowTitle(platform::TemplateText(t.caption));
    keyName_ = Control<QLabel>(this, kKeyNameLabel);
    shift_ = Control<QCheckBox>(this, kShiftCheck);
    ctrl_ = Control<QCheckBox>(this, kCtrlCheck);
    win_ = Control<QCheckBox>(this, kWinCheck);
    alt_ = Control<QCheckBox>(this, kAltCheck);
    ok_ = Control<QPushButton>(this, kOkButton);
    connect(ok_, &QPushButton::clicked, this, &CKeyboard::OnOK);
    // The focus starts on OK, not on a box: a second Space after capturing
    // Space confirms rather than ticking SHIFT unseen.
    ok_->setFocus();
    for (const Box& b : Boxes()) {
        // A box the user changes is the user's, whatever a chord did to it.
        connect(b.box, &QCheckBox::toggled, this,
                [this, bit = b.bit] { chordBits_ = static_cast<std::uint8_t>(chordBits_ & ~bit); });
    }
    // The user switched layouts while the dialog is open: the key keeps its
    // place, its name follows the layout.
    platform::DesktopLayout::Watch(this, [this] {
        if (capturing_ && capturedUsage_ != 0) ShowName();
    });
}

std::array<CKeyboard::Box, 4> CKeyboard::Boxes() const {
    return {{{shift_, kModShift}, {ctrl_, kModCtrl}, {win_, kModWin}, {alt_, kModAlt}}};
}

CKeyboard::~CKeyboard() { StopCapture(); }

std::uint16_t CKeyboard::UsageOf(const QKeyEvent& event) {
    if (const std::uint16_t code = platform::EvdevCodeOf(event)) return UsageOfKeyPosition(code);
    return KeyToUsage(platform::VirtualKeyOf(event));
}

void CKeyboard::showEvent(QShowEvent* event) {
    StartCapture();
    QDialog::showEvent(event);
}

// Every way the dialog ends (OK, Escape, the close box, done()) hides it first.
void CKeyboard::hideEvent(QHideEvent* event) {
    StopCapture();
    QDialog::hideEvent(event);
}

// The capture sees only this application's key events: keys typed into other
// programs are none of its business. Installing a filter cannot fail.
void CKeyboard::StartCapture() {
    if (capturing_) return;
    capturing_ = true;
    platform::DesktopLayout::Reread();
    down_.clear();
    swallowed_.clear();
    loneModifier_ = 0;
    chordBits_ = 0;
    qApp->installEventFilter(this);
}

void CKeyboard::StopCapture() {
    capturing_ = false;
    qApp->removeEventFilter(this);
}

bool CKeyboard::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // A key event reaches its window first and then the focus widget and its
    // parents; the window's pass is the one that counts.
    if ((press || event->type() == QEvent::KeyRelease) && watched->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The name shown follows a layout switch that this key reveals.
        if (press) platform::DesktopLayout::Follow(*key);
        // Escape always leaves the dialog, cancelled.
        if (IsEscape(*key)) {
            loneModifier_ = 0;
            return QDialog::eventFilter(watched, event);
        }
        const std::uint16_t usage = UsageOf(*key);
        // A key the mouse cannot send is no capture; pressed, it still ends a
        // modifier's chance to be captured alone.
        if (usage != 0) {
            return press ? OnKeyPress(usage, key->isAutoRepeat())
                         : OnKeyRelease(usage, key->isAutoRepeat());
        }
        if (press && !key->isAutoRepeat()) loneModifier_ = 0;
    } else if (event->type() == QEvent::WindowDeactivate && watched == this) {
        // Another program (the window manager's shortcut) took the keys
        // between a modifier's press and its release.
        loneModifier_ = 0;
    }
    return QDialog::eventFilter(watched, event);
}

bool CKeyboard::OnKeyPress(std::uint16_t usage, bool autoRepeat) {
    if (autoRepeat) return swallowed_.contains(usage);
    const bool othersDown = !down_.isEmpty() && !(down_.size() == 1 && down_.contains(usage));
    down_.insert(usage);
    if (IsModifier(usage)) {
        // Captured when released with no other key down meanwhile; modifiers
        // do nothing to the controls.
        loneModifier_ = othersDown ? 0 : usage;
        return false;
    }
    loneModifier_ = 0;
    if (captured_) {
        // Tab and Shift+Tab move the focus; Space works the focused box or
        // button; Enter presses the focused OK.
        if (usage == kTabUsage || usage == kSpaceUsage) return false;
        if (usage == kEnterUsage || usage == kKeypadEnterUsage) {
            if (focusWidget() == ok_) ok_->click();
            return true;
        }
    }
    // The first key, whichever it is, and every other key later: the capture,
    // kept from the controls so that it does nothing else. Modifiers held with
    // it tick their boxes.
    std::uint8_t held = 0;
    for (const std::uint16_t down : down_) held = static_cast<std::uint8_t>(held | ModifierBitOf(down));
    Capture(usage, held);
    swallowed_.insert(usage);
    return true;
}

bool CKeyboard::OnKeyRelease(std::uint16_t usage, bool autoRepeat) {
    if (autoRepeat) return swallowed_.contains(usage);
    // Pressed before the dialog opened: neither a capture nor ours to keep.
    if (!down_.remove(usage)) return false;
    if (usage == loneModifier_) {
        loneModifier_ = 0;
        Capture(usage, 0);
    }
    return swallowed_.remove(usage);
}

void CKeyboard::Capture(std::uint16_t usage, std::uint8_t chordBits) {
    captured_ = true;
    // The boxes show the modifiers of the latest chord; boxes an earlier chord
    // ticked, and the user left alone, are unticked again.
    std::uint8_t byChord = 0;
    for (const Box& b : Boxes()) {
        const bool wasByChord = chordBits_ & b.bit;
        if (chordBits & b.bit) {
            if (wasByChord || !b.box->isChecked()) byChord = static_cast<std::uint8_t>(byChord | b.bit);
            if (b.box->isChecked()) continue;
        } else if (!wasByChord) {
            continue;
        }
        const QSignalBlocker block(b.box);
        b.box->setChecked(chordBits & b.bit);
    }
    chordBits_ = byChord;
    capturedKey = UsageToKey(usage);
    capturedUsage_ = usage;
    ShowName();
}

void CKeyboard::ShowName() {
    const platform::KeyboardLayout& layout = platform::DesktopLayout::Current();
    const QString text = Text(ShownKeyName(
        capturedUsage_, [&layout](std::uint16_t code) { return layout.Label(code); }, ShownName));
    keyName_->setText(text);
    // A screen reader reads the label as the dialog's text and the focused
    // OK's description, so the captured key is heard wherever the focus is.
    keyName_->setAccessibleDescription(text);
    ok_->setAccessibleDescription(text);
}

void CKeyboard::OnOK() {
    std::uint8_t bits = 0;
    for (const Box& b : Boxes())
        if (b.box->isChecked()) bits = static_cast<std::uint8_t>(bits | b.bit);
    // The row reads as it will after the next read of the mouse: one spelling
    // of each combination.
    const platform::KeyboardLayout& layout = platform::DesktopLayout::Current();
    resultText = Text(KeyCombinationText(
        bits, capturedUsage_, [&layout](std::uint16_t code) { return layout.Label(code); },
        ShownName));
    modifierBits = bits;
    done(QDialog::Accepted);
}
