// The demo's control window: plug and unplug the virtual mouse, make it answer
// busy or fail, send a polling-rate notice, and see the block it stores.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QSpinBox;

namespace sim {
class VirtualMouse;
}

class DemoControl : public QWidget {
public:
    explicit DemoControl(sim::VirtualMouse& mouse, QWidget* parent = nullptr);

private:
    void ShowBlock();

    sim::VirtualMouse& mouse_;
    QCheckBox* attached_;
    QSpinBox* busyReplies_;
    QComboBox* failure_;
    QComboBox* replyStatus_;
    QComboBox* pollingRate_;
    QPlainTextEdit* block_;
};
