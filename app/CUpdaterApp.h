// The application object: one instance per user session, then the main window.
#pragma once

#include <functional>

#include "platform/SingleInstance.h"

class CUpdaterApp {
public:
    // `instanceLockName`: one running copy per name and session. The demo
    // passes its own, so that it and the tool run side by side.
    explicit CUpdaterApp(const char* instanceLockName = kInstanceLockName)
        : instanceLockName_(instanceLockName) {}

    // Runs the tool inside an existing QApplication; returns the exit code.
    // `beforeLoop` runs once the instance check has passed (the demo shows its
    // control window there).
    int Run(const std::function<void()>& beforeLoop = {});

    // False when another instance runs (this one then ends silently).
    bool InitInstance();
    int ExitInstance();

    static constexpr const char* kInstanceLockName = kToolInstanceName;
    static constexpr const char* kDemoInstanceLockName = "QLX Brevin 8k Configuration Tool Demo";
    static constexpr const char* kApplicationKey = "Quillex Brevin 8K Gaming Mouse software";

private:
    const char* instanceLockName_;
    SingleInstanceLock instanceLock_;
};
