#include "app/CUpdaterApp.h"

#include <QApplication>
#include <hidapi.h>

#include "app/CUpdaterDlg.h"
#include "device/DeviceLink.h"

bool CUpdaterApp::InitInstance() {
    if (instanceLock_.Acquire(kInstanceLockName) == SingleInstanceLock::State::HeldElsewhere)
        return false;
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
    if (beforeLoop) beforeLoop();
    {
        CUpdaterDlg dialog;
        // Shown without blocking other top-level windows (the demo's control
        // window); closing it ends the run, as the modal loop would.
        QObject::connect(&dialog, &QDialog::finished, qApp, &QCoreApplication::quit);
        dialog.show();
        QApplication::exec();
    }
    return ExitInstance();
}
