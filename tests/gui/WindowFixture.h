// The main window against the virtual mouse, built as the tool builds it. The
// calls and pauses of its start-up are cleared, so a test sees only its own.
#pragma once

#include <memory>
#include <utility>

#include "app/CUpdaterDlg.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"

struct WindowFixture {
    std::unique_ptr<CUpdaterDlg> dlg;
    sim::VirtualMouse* mouse = nullptr;  // the mouse plugged in at start, if any

    void Start(bool attached, sim::Scenario scenario = {}) {
        if (attached) mouse = &sim::World::AddMouse(std::move(scenario));
        dlg = std::make_unique<CUpdaterDlg>();
        sim::World::ClearCalls();
        sim::VirtualClock::Reset();
    }
};
