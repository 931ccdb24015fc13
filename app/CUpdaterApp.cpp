#include "app/CUpdaterApp.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <csignal>
#include <optional>
#include <fcntl.h>
#include <hidapi.h>
#include <unistd.h>

#include "app/CUpdaterDlg.h"
#include "device/DeviceLink.h"
#include "platform/UserActions.h"

namespace {

// Write end of the pipe that carries termination signals into the event loop;
// written only by the signal handler, set up and torn down by the UI thread
// while the handler is not installed.
int terminationPipe = -1;

extern "C" void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe, &byte, 1);
}

// While it lives, a termination request (SIGTERM at logout or from kill,
// SIGINT from a terminal, SIGHUP) runs `close` on the UI thread, so that the
// window closes as its close box would and shutdown runs its normal course.
class TerminationRequests {
public:
    explicit TerminationRequests(const std::function<void()>& close) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
        readEnd_ = fds[0];
        terminationPipe = fds[1];
        notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read);
        QObject::connect(notifier_, &QSocketNotifier::activated, [this, close] {
            char bytes[16];
            while (::read(readEnd_, bytes, sizeof bytes) > 0) {}
            close();
        });
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int sig : kSignals) ::sigaction(sig, &action, nullptr);
    }
    ~TerminationRequests() {
        if (readEnd_ < 0) return;
        for (int sig : kSignals) ::signal(sig, SIG_DFL);
        delete notifier_;
        ::close(terminationPipe);
        ::close(readEnd_);
        terminationPipe = -1;
    }
    TerminationRequests(const TerminationRequests&) = delete;
    TerminationRequests& operator=(const TerminationRequests&) = delete;

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

// Menus, dialogs and message boxes over the window end first: their event
// loops run inside the window's and must return before it can close.
void CloseNestedWindows() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup) break;
    }
    while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        if (modal == mainDialog) break;
        modal->reject();
        if (QApplication::activeModalWidget() == modal) break;
    }
}

}  // namespace

bool CUpdaterApp::InitInstance() {
    if (instanceLock_.Acquire(instanceLockName_) == SingleInstanceLock::State::HeldElsewhere)
        return false;
    // brevinctl, whoever runs it, writes nothing while the window has the mouse.
    markWindowPresence = true;
    // Stands in for the registry key; the tool stores nothing under it.
    QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationKey));
    hid_init();
    return true;
}

int CUpdaterApp::ExitInstance() {
    instanceLock_.Release();
    ReleaseDevice();
    hid_exit();
    return 0;
}

int CUpdaterApp::Run(const std::function<void()>& beforeLoop) {
    if (!InitInstance()) return 0;
    // Requests are read in every event loop, also in a message box the window
    // shows while it is being built; a request made there ends the run before
    // the window is shown.
    bool terminating = false;
    std::optional<platform::Terminating> ending;  // till the end of the run
    TerminationRequests termination([&terminating, &ending] {
        terminating = true;
        if (!ending) ending.emplace();
        CloseNestedWindows();
        if (mainDialog != nullptr) mainDialog->reject();
    });
    if (beforeLoop) beforeLoop();
    {
        CUpdaterDlg dialog;
        if (terminating) return ExitInstance();
        // Shown without blocking other top-level windows (the demo's control
        // window); closing it ends the run, as the modal loop would.
        QObject::connect(&dialog, &QDialog::finished, qApp, &QCoreApplication::quit);
        dialog.show();
        QApplication::exec();
    }
    return ExitInstance();
}
