#include "pages/buttons/CKeyboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "pages/buttons/ButtonModel.h"
#include "pages/buttons/ShownNames.h"
#include "platform/DialogBuilder.h"
#include "platform/KeyTranslation.h"
#include "res/DialogTemplates.h"

using namespace res::keyboard;
using platform::Control;

namespace {

constexpr std::uint16_t kEnterUsage = 0x28;
constexpr std::uint16_t kEscapeUsage = 0x29;
constexpr std::uint16_t kTabUsage = 0x2B;
constexpr std::uint16_t kSpaceUsage = 0x2C;
constexpr std::uint16_t kKeypadEnterUsage = 0x58;

bool IsModifier(std::uint16_t usage) { return usage >= 0xE0 && usage <= 0xE7; }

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
    layout_ = platform::DesktopKeyboardLayout();
    down_.clear();
    swallowed_.clear();
    loneModifier_ = 0;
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
        const std::uint16_t usage = UsageOf(*key);
        // A key the mouse cannot send is no capture.
        if (usage != 0) {
            return press ? OnKeyPress(usage, key->isAutoRepeat())
                         : OnKeyRelease(usage, key->isAutoRepeat());
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool CKeyboard::OnKeyPress(std::uint16_t usage, bool autoRepeat) {
    if (autoRepeat) return swallowed_.contains(usage);
    down_.insert(usage);
    // Escape always leaves the dialog, cancelled.
    if (usage == kEscapeUsage) return false;
    if (IsModifier(usage)) {
        // Captured when released alone; modifiers do nothing to the controls.
        loneModifier_ = usage;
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
    // kept from the controls so that it does nothing else.
    Capture(usage);
    swallowed_.insert(usage);
    return true;
}

bool CKeyboard::OnKeyRelease(std::uint16_t usage, bool autoRepeat) {
    if (autoRepeat) return swallowed_.contains(usage);
    // Pressed before the dialog opened: neither a capture nor ours to keep.
    if (!down_.remove(usage)) return false;
    if (usage == loneModifier_) {
        loneModifier_ = 0;
        Capture(usage);
    }
    return swallowed_.remove(usage);
}

void CKeyboard::Capture(std::uint16_t usage) {
    captured_ = true;
    capturedKey = UsageToKey(usage);
    const QString text = Text(ShownKeyName(
        usage, [this](std::uint16_t code) { return layout_.Label(code); }, ShownName));
    keyName_->setText(text);
    // A screen reader reads the label as the dialog's text and the focused
    // OK's description, so the captured key is heard wherever the focus is.
    keyName_->setAccessibleDescription(text);
    ok_->setAccessibleDescription(text);
}

void CKeyboard::OnOK() {
    struct Box {
        QCheckBox* box;
        const char* prefix;
        std::uint8_t bit;
    };
    const Box boxes[] = {
        {shift_, QT_TRANSLATE_NOOP("Keys", "Shift+"), kModShift},
        {ctrl_, QT_TRANSLATE_NOOP("Keys", "CTRL+"), kModCtrl},
        {win_, QT_TRANSLATE_NOOP("Keys", "Win+"), kModWin},
        {alt_, QT_TRANSLATE_NOOP("Keys", "Alt+"), kModAlt},
    };
    QString prefix;
    std::uint8_t bits = 0;
    for (const Box& b : boxes) {
        if (!b.box->isChecked()) continue;
        prefix += QCoreApplication::translate("Keys", b.prefix);
        bits = static_cast<std::uint8_t>(bits | b.bit);
    }
    resultText = prefix + keyName_->text();
    modifierBits = bits;
    done(QDialog::Accepted);
}
