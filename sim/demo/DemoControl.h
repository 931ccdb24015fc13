// The demo's control window: plug and unplug the virtual mouse, make it answer
// busy or fail, send a polling-rate notice, move it on a link that may carry
// less or lose reports, and see the block it stores.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QTimer;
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
    QCheckBox* move_;
    QComboBox* link_;
    QTimer* motionTimer_;  // sends the reports due while the mouse moves
};
