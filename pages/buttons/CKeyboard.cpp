#include "pages/buttons/CKeyboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "pages/buttons/ButtonModel.h"
#include "platform/DialogBuilder.h"
#include "platform/KeyTranslation.h"
#include "res/DialogTemplates.h"

using namespace res::keyboard;
using platform::Control;

CKeyboard::CKeyboard(QWidget* parent) : QDialog(parent) {
    const res::DialogTemplate& t = res::Template(kTemplate);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    platform::BuildControls(this, t);
    setFixedSize(platform::DialogSizePixels(t));
    setWindowTitle(QString::fromUtf8(t.caption.data(), qsizetype(t.caption.size())));
    keyName_ = Control<QLabel>(this, kKeyNameLabel);
    shift_ = Control<QCheckBox>(this, kShiftCheck);
    ctrl_ = Control<QCheckBox>(this, kCtrlCheck);
    win_ = Control<QCheckBox>(this, kWinCheck);
    alt_ = Control<QCheckBox>(this, kAltCheck);
    connect(Control<QPushButton>(this, kOkButton), &QPushButton::clicked, this, &CKeyboard::OnOK);
}

CKeyboard::~CKeyboard() { StopCapture(); }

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
void CKeyboard::StartCapture() { qApp->installEventFilter(this); }

void CKeyboard::StopCapture() { qApp->removeEventFilter(this); }

bool CKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // One key event passes several receivers (window, focus widget, its
        // parents); each pass names the same key, so the last one stands.
        OnKeyEvent(platform::VirtualKeyOf(*static_cast<QKeyEvent*>(event)));
    }
    return QDialog::eventFilter(watched, event);
}

// Presses and releases alike: the capture is the key of the latest event.
void CKeyboard::OnKeyEvent(std::uint16_t key) {
    capturedKey = key;
    const std::string_view name = KeyName(key);
    const QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (keyName_->text() != text) {
        keyName_->setText(text);
        // The label's name says what it is; the captured key is its description.
        keyName_->setAccessibleDescription(text);
    }
}

void CKeyboard::OnOK() {
    struct Box {
        QCheckBox* box;
        const char* prefix;
        std::uint8_t bit;
    };
    const Box boxes[] = {
        {shift_, "Shift+", kModShift},
        {ctrl_, "CTRL+", kModCtrl},
        {win_, "Win+", kModWin},
        {alt_, "Alt+", kModAlt},
    };
    QString prefix;
    std::uint8_t bits = 0;
    for (const Box& b : boxes) {
        if (!b.box->isChecked()) continue;
        prefix += QLatin1String(b.prefix);
        bits = static_cast<std::uint8_t>(bits | b.bit);
    }
    resultText = prefix + keyName_->text();
    modifierBits = bits;
    done(QDialog::Accepted);
}
