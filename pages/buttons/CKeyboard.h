// The modal "KEYBOARD KEY" dialog: captures the key a mouse button is to send
// and the modifier boxes ticked with it. Run it with exec(); on OK the result
// fields hold what the row shows and what the action is built from.
#pragma once

#include <QDialog>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>


class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;

class CKeyboard : public QDialog {
public:
    explicit CKeyboard(QWidget* parent);
    ~CKeyboard() override;

    // Enter never closes the dialog by itself; OK confirms it.
    void accept() override {}

    // The HID keyboard usage of the key `event` reports: the usage of its
    // position where the event carries an evdev code, else of its symbol; 0
    // for a key the mouse cannot send.
    static std::uint16_t UsageOf(const QKeyEvent& event);

    // The result, set by "OK": the ticked modifiers spelled out, then the
    // shown key name; empty when neither is there.
    QString resultText;
    // Virtual-key code of the captured key (UsageToKey of its usage); 0 until
    // a key is captured.
    std::uint16_t capturedKey = 0;
    // 1 Ctrl, 2 Shift, 4 Alt, 8 Win, from the ticked boxes.
    std::uint8_t modifierBits = 0;

protected:
    // Every key delivered to this application while the dialog is open passes
    // here once, at its window, whichever widget has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Box {
        QCheckBox* box;
        std::uint8_t bit;
    };
    // The four boxes in template order.
    std::array<Box, 4> Boxes() const;
    void StartCapture();
    void StopCapture();
    // Each returns true when the event is kept from the dialog's controls.
    bool OnKeyPress(std::uint16_t usage, bool autoRepeat);
    bool OnKeyRelease(std::uint16_t usage, bool autoRepeat);
    // Captures `usage`, pressed with the modifiers `chordBits` held.
    void Capture(std::uint16_t usage, std::uint8_t chordBits);
    // Shows the captured key's name in the desktop's present layout.
    void ShowName();
    void OnOK();

    QLabel* keyName_ = nullptr;
    QCheckBox* shift_ = nullptr;
    QCheckBox* ctrl_ = nullptr;
    QCheckBox* win_ = nullptr;
    QCheckBox* alt_ = nullptr;
    QPushButton* ok_ = nullptr;

    // The usage of the captured key; 0 until a key is captured.
    std::uint16_t capturedUsage_ = 0;
    bool capturing_ = false;
    // Whether a key has been captured: from then on Tab, Space and Enter
    // work the dialog instead of replacing the capture.
    bool captured_ = false;
    // Usages pressed since the dialog opened; a release of any other key
    // belongs to a press made before, such as the key that opened the dialog.
    QSet<std::uint16_t> down_;
    // Captured keys whose press was kept from the controls; their repeats and
    // release are kept too.
    QSet<std::uint16_t> swallowed_;
    // A modifier pressed with no other key down and none pressed since:
    // captured when released alone, never when it was part of a chord such as
    // Shift+Tab or Alt+Shift, nor when a key without a usage came between.
    std::uint16_t loneModifier_ = 0;
    // The boxes the latest chord ticked and the user has not touched since.
    std::uint8_t chordBits_ = 0;
};
