// The modal "KEYBOARD KEY" dialog: captures the key a mouse button is to send
// and the modifier boxes ticked with it. Run it with exec(); on OK the result
// fields hold what the row shows and what the action is built from.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;

class CKeyboard : public QDialog {
public:
    explicit CKeyboard(QWidget* parent);
    ~CKeyboard() override;

    // Enter never closes the dialog; only "OK" confirms it.
    void accept() override {}

    // The result, set by "OK": the ticked modifiers spelled out, then the
    // shown key name; empty when neither is there.
    QString resultText;
    // Virtual-key code of the last key event while open; 0 until one arrives.
    std::uint16_t capturedKey = 0;
    // 1 Ctrl, 2 Shift, 4 Alt, 8 Win, from the ticked boxes.
    std::uint8_t modifierBits = 0;

protected:
    // Every key delivered to this application while the dialog is open passes
    // here, whichever widget has the focus; it keeps its usual effect.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void StartCapture();
    void StopCapture();
    void OnKeyEvent(std::uint16_t key);
    void OnOK();

    QLabel* keyName_ = nullptr;
    QCheckBox* shift_ = nullptr;
    QCheckBox* ctrl_ = nullptr;
    QCheckBox* win_ = nullptr;
    QCheckBox* alt_ = nullptr;
};
