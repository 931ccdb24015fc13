// The demo's control window: plug and unplug the virtual mouse, make it answer
// busy or fail, send a polling-rate notice, and see the block it stores.
#pragma once

#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace sim {
class VirtualMouse;
}

class DemoControl : public QWidget {
public:
    explicit DemoControl(sim::VirtualMouse& mouse, QWidget* parent = nullptr);

private:
    void ShowBlock();
    void ShowPlugged();

    sim::VirtualMouse& mouse_;
    QPushButton* unplug_;
    QPushButton* plug_;
    QSpinBox* busyReplies_;
    QComboBox* failure_;
    QComboBox* replyStatus_;
    QComboBox* pollingRate_;
    QPlainTextEdit* block_;
};
