// The tool as the demo runs it (virtual mouse, real clock), probed for the
// benchmark driver. "startup": quit once the window has painted the mouse's
// configuration. "idle": then stay idle and report the process's CPU time.
#include <QApplication>
#include <QTimer>
#include <cstring>
#include <memory>

#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "bench/ShownProbe.h"
#include "platform/FontConfigWarmUp.h"
#include "sim/VirtualMouse.h"

namespace {

long long ProcessCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Lets the window settle, then measures `seconds` of idling.
void IdleThenQuit(int seconds) {
    QTimer::singleShot(1000, qApp, [seconds] {
        const long long cpu0 = ProcessCpuNs();
        const long long wall0 = bench::MonotonicNs();
        QTimer::singleShot(seconds * 1000, qApp, [cpu0, wall0] {
            std::printf("idle %lld %lld\n", ProcessCpuNs() - cpu0, bench::MonotonicNs() - wall0);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    bench::Mark("main");
    platform::StartFontConfigWarmUp();  // as the tool does
    const bool idle = argc > 1 && std::strcmp(argv[1], "idle") == 0;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
    QApplication application(argc, argv);
    bench::Mark("application");
    sim::World::AddMouse();
    CUpdaterApp app;
    std::unique_ptr<bench::ShownProbe> probe;
    const int result = app.Run([&] {
        bench::Mark("instance");
        probe = std::make_unique<bench::ShownProbe>(
            [] { return static_cast<QObject*>(mainDialog); },
            [idle, idleSeconds] {
                if (idle)
                    IdleThenQuit(idleSeconds);
                else
                    QCoreApplication::quit();
            });
    });
    // The virtual hidapi stamps its calls on the same monotonic clock, in ms.
    const auto calls = sim::World::Calls();
    if (!calls.empty())
        bench::Mark("enumerate", static_cast<long long>(calls.front().timeMs) * 1000000LL, false);
    return result;
}
