// The main window against the virtual mouse, built as the tool builds it, for
// every window suite. Each Start() begins from a clean world (an earlier
// window and mouse are gone), and clears the calls and pauses of the window's
// start-up, so a test sees only its own.
#pragma once

#include <QTabBar>
#include <QtTest>
#include <memory>
#include <utility>

#include "app/CUpdaterDlg.h"
#include "res/DialogTemplates.h"
#include "platform/DialogBuilder.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"
#include "Bounded.h"
#include "TestWorld.h"

struct WindowFixture {
    std::unique_ptr<CUpdaterDlg> dlg;
    sim::VirtualMouse* mouse = nullptr;  // the mouse plugged in at start, if any

    // A mouse that holds `stored` (none unless `attached`); the window shown
    // at the screen's corner and active when `shown`, on page `tab`.
    void Start(const ConfigBlock& stored, bool attached = true, bool shown = false, int tab = 0) {
        sim::Scenario scenario;
        scenario.block = stored;
        StartWith(std::move(scenario), attached, shown, tab);
    }
    void Start(bool attached, sim::Scenario scenario = {}) {
        StartWith(std::move(scenario), attached, false, 0);
    }
    void StartWith(sim::Scenario scenario, bool attached, bool shown, int tab) {
        Close();
        ResetTestWorld();
        mouse = attached ? &sim::World::AddMouse(std::move(scenario)) : nullptr;
        dlg = std::make_unique<CUpdaterDlg>();
        if (shown) {
            dlg->move(0, 0);
            dlg->show();
            dlg->activateWindow();  // no window manager does it on a bare X server
            QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        }
        platform::Control<QTabBar>(dlg.get(), res::main_window::kTabControl)->setCurrentIndex(tab);
        sim::World::ClearCalls();
        sim::VirtualClock::Reset();
    }
    // Closes the window, which joins its listener: bounded, generously for a
    // loaded machine under the sanitizers, yet failing in seconds, not at
    // CTest's limit.
    void Close() {
        Within("the listener's stop as the window closed", 15, [this] { dlg.reset(); });
    }
};
