#include "sim/demo/DemoControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>

#include "platform/DialogBuilder.h"
#include "sim/VirtualMouse.h"

namespace {

QPushButton* Button(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

DemoControl::DemoControl(sim::VirtualMouse& mouse, QWidget* parent)
    : QWidget(parent, Qt::Window), mouse_(mouse) {
    //: Title of the demo's window that plays the mouse: a simulated mouse, no real device
    setWindowTitle(QCoreApplication::translate("DemoControl", "Virtual mouse"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    // The window hears of these through its device monitor, as of a real cable.
    auto* usbRow = new QHBoxLayout;
    //: Button of the demo: pull the simulated mouse's cable (a verb)
    unplug_ = Button(QCoreApplication::translate("DemoControl", "Unplug"), this);
    //: Button of the demo: plug the simulated mouse in again (a verb)
    plug_ = Button(QCoreApplication::translate("DemoControl", "Plug"), this);
    // The button pressed turns disabled; the keyboard focus goes to the other one.
    connect(unplug_, &QPushButton::clicked, this, [this] {
        mouse_.Unplug();
        ShowPlugged();
        if (unplug_->hasFocus()) plug_->setFocus();
    });
    connect(plug_, &QPushButton::clicked, this, [this] {
        mouse_.Plug();
        if (move_->isChecked()) mouse_.StartMoving();  // the user's hand is still on it
        ShowPlugged();
        if (plug_->hasFocus()) unplug_->setFocus();
    });
    usbRow->addWidget(unplug_);
    usbRow->addWidget(plug_);
    //: Row of the demo: plug and unplug the simulated mouse
    form->addRow(QCoreApplication::translate("DemoControl", "USB:"), usbRow);
    ShowPlugged();

    auto* busyRow = new QHBoxLayout;
    busyReplies_ = new QSpinBox(this);
    busyReplies_->setRange(1, 20);
    //: Accessible name of the count of "busy" answers the simulated mouse gives next
    busyReplies_->setAccessibleName(QCoreApplication::translate("DemoControl", "Busy replies"));
    //: Button of the demo: the simulated mouse answers "busy" the given number of times
    auto* busy = Button(QCoreApplication::translate("DemoControl", "Answer busy"), this);
    connect(busy, &QPushButton::clicked, this, [this] {
        mouse_.Script([n = busyReplies_->value()](sim::Scenario& s) { s.Busy(n); });
    });
    busyRow->addWidget(busyReplies_);
    busyRow->addWidget(busy);
    //: Row of the demo: how the simulated mouse answers the next requests
    form->addRow(QCoreApplication::translate("DemoControl", "Next replies:"), busyRow);

    auto* statusRow = new QHBoxLayout;
    replyStatus_ = new QComboBox(this);
    replyStatus_->setAccessibleName(
        //: Accessible name of the status byte the simulated mouse gives with its next reply
        QCoreApplication::translate("DemoControl", "Next reply status"));
    for (int status : {1, 2, 3, 4, 0}) replyStatus_->addItem(QString::number(status), status);
    //: Button of the demo: queue that status byte for the next reply
    auto* queueStatus = Button(QCoreApplication::translate("DemoControl", "Queue status"), this);
    connect(queueStatus, &QPushButton::clicked, this, [this] {
        const auto status = static_cast<std::uint8_t>(replyStatus_->currentData().toInt());
        mouse_.Script([status](sim::Scenario& s) { s.replyStatuses.push_back(status); });
    });
    statusRow->addWidget(replyStatus_);
    statusRow->addWidget(queueStatus);
    //: Row of the demo: the status byte the simulated mouse gives with its next reply
    form->addRow(QCoreApplication::translate("DemoControl", "Next reply status:"), statusRow);

    auto* failRow = new QHBoxLayout;
    failure_ = new QComboBox(this);
    //: Accessible name of the list of transfer failures the demo can cause
    failure_->setAccessibleName(QCoreApplication::translate("DemoControl", "Failure"));
    //: A USB transfer failure the tool retries
    failure_->addItem(QCoreApplication::translate("DemoControl", "stall (retried)"), EPIPE);
    //: A USB transfer failure: no answer in time; the tool retries
    failure_->addItem(QCoreApplication::translate("DemoControl", "time-out (retried)"), ETIMEDOUT);
    //: A USB transfer failure: the device is gone; the tool does not retry
    failure_->addItem(QCoreApplication::translate("DemoControl", "gone (not retried)"), ENODEV);
    //: Button of the demo: the next transfer to the mouse fails
    auto* failSend = Button(QCoreApplication::translate("DemoControl", "Fail next send"), this);
    //: Button of the demo: the next read from the mouse fails
    auto* failGet = Button(QCoreApplication::translate("DemoControl", "Fail next read"), this);
    connect(failSend, &QPushButton::clicked, this, [this] {
        mouse_.Script([e = failure_->currentData().toInt()](sim::Scenario& s) {
            s.sendFaults.push_back(sim::Fault::Errno(e));
        });
    });
    connect(failGet, &QPushButton::clicked, this, [this] {
        mouse_.Script([e = failure_->currentData().toInt()](sim::Scenario& s) {
            s.getFaults.push_back(sim::Fault::Errno(e));
        });
    });
    failRow->addWidget(failure_);
    failRow->addWidget(failSend);
    failRow->addWidget(failGet);
    //: Row of the demo: transfer failures to cause
    form->addRow(QCoreApplication::translate("DemoControl", "Failures:"), failRow);

    auto* noticeRow = new QHBoxLayout;
    pollingRate_ = new QComboBox(this);
    pollingRate_->setAccessibleName(
        //: Accessible name of the polling rate the simulated mouse announces
        QCoreApplication::translate("DemoControl", "Polling rate notice"));
    pollingRate_->addItem(platform::ItemText("1000Hz"), 8);
    pollingRate_->addItem(platform::ItemText("2000Hz"), 4);
    pollingRate_->addItem(platform::ItemText("4000Hz"), 2);
    pollingRate_->addItem(platform::ItemText("8000Hz"), 1);
    //: Button of the demo: the simulated mouse announces that polling rate, as when the user
    //: changes it on the mouse
    auto* notice = Button(QCoreApplication::translate("DemoControl", "Send notice"), this);
    connect(notice, &QPushButton::clicked, this, [this] {
        mouse_.SendNotice(6, static_cast<std::uint8_t>(pollingRate_->currentData().toInt()));
    });
    noticeRow->addWidget(pollingRate_);
    noticeRow->addWidget(notice);
    //: Row of the demo: the mouse announces a polling rate; the same term as the
    //: Advanced page's "Polling Rate"
    form->addRow(QCoreApplication::translate("DemoControl", "Polling rate:"), noticeRow);

    // Motion for the rate check: reports at the set rate, on the real clock here.
    auto* motionRow = new QHBoxLayout;
    //: Check box of the demo: the simulated mouse moves, sending motion reports at its rate
    move_ = new QCheckBox(QCoreApplication::translate("DemoControl", "Move in circles"), this);
    link_ = new QComboBox(this);
    //: Accessible name of the list of USB links the simulated mouse may sit on
    link_->setAccessibleName(QCoreApplication::translate("DemoControl", "USB link"));
    //: A USB link of the simulated mouse: a port on the computer, polled every 125 microseconds
    link_->addItem(QCoreApplication::translate("DemoControl", "high speed, 125 µs"), 125);
    //: A USB link of the simulated mouse: a slow hub or port that carries 1000 reports a second
    link_->addItem(QCoreApplication::translate("DemoControl", "full speed, 1 ms"), 1000);
    auto* lost = new QComboBox(this);
    //: Accessible name of the list of how many motion reports the simulated mouse loses
    lost->setAccessibleName(QCoreApplication::translate("DemoControl", "Lost reports"));
    //: The simulated mouse loses no motion report
    lost->addItem(QCoreApplication::translate("DemoControl", "none lost"), 0);
    for (int n : {10, 4, 2})
        //: The simulated mouse loses one motion report in every %1
        lost->addItem(QCoreApplication::translate("DemoControl", "1 in %1 lost").arg(n), n);
    motionTimer_ = new QTimer(this);
    connect(motionTimer_, &QTimer::timeout, this, [this] { mouse_.AdvanceMotion(); });
    connect(move_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            mouse_.StartMoving();
            motionTimer_->start(5);
        } else {
            motionTimer_->stop();
            mouse_.StopMoving();
        }
    });
    connect(link_, &QComboBox::activated, this, [this] {
        const unsigned interval = link_->currentData().toUInt();
        mouse_.Script([interval](sim::Scenario& s) {
            s.linkIntervalUs = interval;
            s.linkSpeedMbps = interval < 1000 ? "480" : "12";
        });
    });
    connect(lost, &QComboBox::activated, this, [this, lost] {
        mouse_.Script([n = lost->currentData().toUInt()](sim::Scenario& s) { s.loseEvery = n; });
    });
    motionRow->addWidget(move_);
    motionRow->addWidget(link_);
    motionRow->addWidget(lost);
    //: Row of the demo: the simulated mouse's movement, its USB link and lost reports
    form->addRow(QCoreApplication::translate("DemoControl", "Motion:"), motionRow);

    const QString blockCaption =
        //: Caption of the first 112 bytes of the configuration the simulated mouse stores
        QCoreApplication::translate("DemoControl", "Stored block (bytes 0-111):");
    layout->addWidget(new QLabel(blockCaption, this));
    block_ = new QPlainTextEdit(this);
    block_->setReadOnly(true);
    block_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    block_->setMinimumSize(440, 150);
    //: Accessible name of the view of the bytes the simulated mouse stores
    block_->setAccessibleName(QCoreApplication::translate("DemoControl", "Stored block"));
    layout->addWidget(block_);

    // The block changes behind our back (APPLY, Factory Reset): look now and then.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DemoControl::ShowBlock);
    timer->start(1000);
    ShowBlock();
}

void DemoControl::ShowBlock() {
    const ConfigBlock block = mouse_.Block();
    QString text;
    for (std::size_t row = 0; row < kCarriedBlockBytes; row += 16) {
        text += QString::asprintf("%3zu:", row);
        for (std::size_t i = row; i < row + 16 && i < kCarriedBlockBytes; ++i)
            text += QString::asprintf(" %02X", block[i]);
        text += QLatin1Char('\n');
    }
    if (block_->toPlainText() != text) block_->setPlainText(text);
    ShowPlugged();
}

void DemoControl::ShowPlugged() {
    const bool plugged = mouse_.Plugged();
    unplug_->setEnabled(plugged);
    plug_->setEnabled(!plugged);
}
