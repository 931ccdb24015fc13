/*
 * Times the configuration window's construction, one apply and one edit check against a simulated
 * mouse. Each benchmark calls Attach first, which starts a new world with one mouse in it. The
 * apply and edit-check runs keep one dialog and change the shared workingConfig on each pass.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "app/CUpdaterDlg.h"
#include "config/MouseConfig.h"
#include "device/DeviceLink.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"

namespace {

void Attach() {
    ReleaseDevice();
    sim::World::Reset();
    sim::World::AddMouse();
}

// Building the window, its three pages, and the start-up reads.
void BM_StartUp(benchmark::State& state) {
    Attach();
    for (auto _ : state) {
        CUpdaterDlg dialog;
        benchmark::DoNotOptimize(&dialog);
        sim::World::ClearCalls();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// One APPLY: rediscovery, collect, encode, write, status read.
void BM_Apply(benchmark::State& state) {
    Attach();
    CUpdaterDlg dialog;
    for (auto _ : state) {
        // Flips between 1 and 2, so the rate differs from the one applied on the pass before.
        workingConfig.pollingRate = workingConfig.pollingRate == 1 ? 2 : 1;
        dialog.UpdateApplyButton();
        dialog.OnApply();
        sim::World::ClearCalls();
    }
}
BENCHMARK(BM_Apply)->Unit(benchmark::kMicrosecond);

// The check every edit runs.
void BM_UpdateApplyButton(benchmark::State& state) {
    Attach();
    CUpdaterDlg dialog;
    for (auto _ : state) {
        workingConfig.motionSync ^= 1;
        dialog.UpdateApplyButton();
    }
}
BENCHMARK(BM_UpdateApplyButton);

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before a widget is built, so it precedes the runs.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
