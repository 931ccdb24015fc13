// How long the UI thread does not answer, case by case, against the pauses the
// mouse itself needs: the tool on the virtual mouse, its monitor and the real
// clock. A thread of its own posts a ping to the UI thread, waits for the
// answer and posts the next one a millisecond later, as a desktop's "is it
// alive?" check would; the longest wait of a case is its freeze, to about a
// millisecond (a freeze that starts between two pings is seen from the next).
//
// freeze_bench [--runs N]: start-up in N processes of its own (this program
// with --startup), then APPLY, Factory Reset and both arrivals N times each in
// one window. Prints the median and the worst freeze of each case.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "bench/ShownProbe.h"
#include "device/DeviceLink.h"
#include "pages/advanced/CSupportDlg.h"
#include "platform/DialogBuilder.h"
#include "platform/FontConfigWarmUp.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualMouse.h"

extern char** environ;

namespace {

using bench::MonotonicNs;

constexpr long long kMs = 1000000;
// An answer slower than this counts as the window not answering.
constexpr long long kSlowAnswerNs = 20 * kMs;
// A case ends once the window has answered promptly for this long.
constexpr long long kQuietNs = 700 * kMs;

// Pings the UI thread from a thread of its own and keeps every round trip.
class Pinger {
public:
    explicit Pinger(QObject* receiver)
        : receiver_(receiver), thread_([this](std::stop_token stop) { Loop(stop); }) {}
    ~Pinger() {
        thread_.request_stop();
        answered_.notify_all();
    }

    // The longest round trip that overlaps [from, to], counting a ping still
    // unanswered up to now.
    long long Longest(long long from, long long to) {
        std::lock_guard lock(mutex_);
        long long longest = 0;
        for (const Ping& p : pings_) {
            const long long answered = p.answered < 0 ? MonotonicNs() : p.answered;
            if (answered < from || p.sent > to) continue;
            longest = std::max(longest, answered - p.sent);
        }
        return longest;
    }

    // True when the last slow answer ended `quietNs` ago and nothing is waiting
    // longer than a slow answer.
    bool QuietFor(long long quietNs) {
        std::lock_guard lock(mutex_);
        const long long now = MonotonicNs();
        if (!pings_.empty() && pings_.back().answered < 0 &&
            now - pings_.back().sent > kSlowAnswerNs)
            return false;
        return now - lastSlowAnswer_ >= quietNs;
    }

private:
    struct Ping {
        long long sent;
        long long answered;  // -1 while outstanding
    };

    void Loop(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::size_t index = 0;
            {
                std::lock_guard lock(mutex_);
                index = pings_.size();
                pings_.push_back({MonotonicNs(), -1});
            }
            QMetaObject::invokeMethod(
                receiver_, [this, index] { Answer(index); }, Qt::QueuedConnection);
            std::unique_lock lock(mutex_);
            answered_.wait(lock,
                           [&] { return stop.stop_requested() || pings_[index].answered >= 0; });
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Answer(std::size_t index) {
        {
            std::lock_guard lock(mutex_);
            Ping& p = pings_[index];
            p.answered = MonotonicNs();
            if (p.answered - p.sent > kSlowAnswerNs) lastSlowAnswer_ = p.answered;
        }
        answered_.notify_all();
    }

    QObject* receiver_;
    std::mutex mutex_;  // guards pings_ and lastSlowAnswer_
    std::condition_variable answered_;
    std::vector<Ping> pings_;
    long long lastSlowAnswer_ = 0;
    std::jthread thread_;  // last: it uses the members above
};

// Runs `then` on the UI thread once the window has answered promptly for
// kQuietNs, and at least `minNs` after `since`.
void WhenQuiet(Pinger& pinger, long long since, long long minNs, std::function<void()> then) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&pinger, since, minNs, then, timer] {
        if (MonotonicNs() - since < minNs || !pinger.QuietFor(kQuietNs)) return;
        timer->stop();
        timer->deleteLater();
        then();
    });
    timer->start();
}

struct Case {
    const char* name;
    double pausesMs;         // what the mouse itself needs
    const char* pauses;      // of what
    std::vector<double> freezesMs;
};

// The cases in one window, each `runs` times, driven from the UI thread's
// timers so that the window's own event loop runs between and around them.
class Sequence {
public:
    Sequence(Pinger& pinger, sim::VirtualMouse& mouse, int runs, std::vector<Case>& cases)
        : pinger_(pinger), mouse_(mouse), runs_(runs), cases_(cases) {}

    void Start() {
        WhenQuiet(pinger_, MonotonicNs(), 0, [this] { Next(); });
    }

private:
    enum Step { kApply, kReset, kArrival, kArrivalNoAccess, kSteps };

    void Next() {
        if (run_ == runs_) {
            QCoreApplication::quit();
            return;
        }
        const Step step = Step(step_);
        step_ = (step_ + 1) % kSteps;
        if (step_ == 0) ++run_;
        switch (step) {
            case kApply: Apply(); break;
            case kReset: Click(res::main_window::kFactoryResetButton, 1); break;
            case kArrival: Arrival(false, 2); break;
            case kArrivalNoAccess: Arrival(true, 3); break;
            case kSteps: break;
        }
    }

    // An edit as a user makes one, so that APPLY has something to write.
    void Apply() {
        auto* motionSync = platform::Control<QCheckBox>(&mainDialog->AdvancedPage(),
                                                        res::advanced::kMotionSyncCheck);
        motionSync->toggle();
        WhenQuiet(pinger_, MonotonicNs(), 0, [this] { Click(res::main_window::kApplyButton, 0); });
    }

    void Click(int id, std::size_t caseIndex) {
        auto* button = platform::Control<QPushButton>(mainDialog, id);
        if (!button->isEnabled())
            std::fprintf(stderr, "%s: the button is disabled\n", cases_[caseIndex].name);
        const long long start = MonotonicNs();
        button->click();
        Measure(caseIndex, start, 0, [this] { Next(); });
    }

    // Unplug, wait, plug: the monitor tells the window of each hidraw node.
    void Arrival(bool denied, std::size_t caseIndex) {
        mouse_.Unplug();
        mouse_.Script([denied](sim::Scenario& s) {
            s.unopenable = {sim::Collection::StandardMouse};
            if (denied) s.unopenable = {sim::Collection::StandardMouse, sim::Collection::Config,
                                        sim::Collection::Notice};
        });
        WhenQuiet(pinger_, MonotonicNs(), 300 * kMs, [this, denied, caseIndex] {
            const long long start = MonotonicNs();
            mouse_.Plug();
            // The plug freezes the window only once its notice is delivered.
            Measure(caseIndex, start, 200 * kMs, [this, denied] {
                if (!denied) {
                    if (!deviceConnected) std::fprintf(stderr, "the arrival found no mouse\n");
                    Next();
                    return;
                }
                // Back to a mouse the tool may open, as the other cases expect.
                mouse_.Unplug();
                mouse_.Script(
                    [](sim::Scenario& s) { s.unopenable = {sim::Collection::StandardMouse}; });
                WhenQuiet(pinger_, MonotonicNs(), 300 * kMs, [this] {
                    mouse_.Plug();
                    WhenQuiet(pinger_, MonotonicNs(), 200 * kMs, [this] { Next(); });
                });
            });
        });
    }

    void Measure(std::size_t caseIndex, long long start, long long minNs,
                 std::function<void()> then) {
        WhenQuiet(pinger_, start, minNs, [this, caseIndex, start, then] {
            const long long longest = pinger_.Longest(start, MonotonicNs());
            cases_[caseIndex].freezesMs.push_back(double(longest) / double(kMs));
            std::fprintf(stderr, "%s: %.1f ms\n", cases_[caseIndex].name,
                         double(longest) / double(kMs));
            then();
        });
    }

    Pinger& pinger_;
    sim::VirtualMouse& mouse_;
    int runs_;
    std::vector<Case>& cases_;
    int run_ = 0;
    int step_ = 0;
};

// --startup: the freeze from QApplication ready until the window has shown the
// mouse's configuration and answers again; prints "startup <ms>".
int StartUp(int argc, char** argv) {
    platform::StartFontConfigWarmUp();  // as the tool does
    QApplication application(argc, argv);
    sim::World::AddMouse();
    CUpdaterApp app;
    QObject receiver;
    std::unique_ptr<Pinger> pinger;
    std::unique_ptr<bench::ShownProbe> probe;
    long long start = 0;
    double freezeMs = -1;
    const int result = app.Run([&] {
        start = MonotonicNs();
        pinger = std::make_unique<Pinger>(&receiver);
        probe = std::make_unique<bench::ShownProbe>(
            [] { return static_cast<QObject*>(mainDialog); },
            [&] {
                WhenQuiet(*pinger, start, 0, [&] {
                    freezeMs = double(pinger->Longest(start, MonotonicNs())) / double(kMs);
                    QCoreApplication::quit();
                });
            });
    });
    pinger.reset();
    std::printf("startup %.3f\n", freezeMs);
    return freezeMs < 0 ? 1 : result;
}

// Runs this program with --startup and returns its figure, or -1.
double SpawnStartUp(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char flag[] = "--startup";
    char* argv[] = {const_cast<char*>(program.c_str()), flag, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(out[0]);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // The start-up probe writes marks of its own before the figure.
    const std::size_t at = text.find("startup ");
    double ms = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
        std::sscanf(text.c_str() + at, "startup %lf", &ms) != 1)
        return -1;
    return ms;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 1 && std::strcmp(argv[1], "--startup") == 0) return StartUp(argc, argv);
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    // A private runtime directory, so that the single-instance lock of a tool
    // already running never turns a run away.
    char runtimeDir[] = "/tmp/brevin-freeze-XXXXXX";
    if (mkdtemp(runtimeDir) == nullptr) return 1;
    setenv("XDG_RUNTIME_DIR", runtimeDir, 1);

    std::vector<Case> cases = {
        {"APPLY", 300, "its first write's 300 ms", {}},
        {"Factory Reset", 200, "its 200 ms", {}},
        {"arrival with access", 1730,
         "settling 900 + 5 version rounds of 50 + 100 + read 80 ms", {}},
        {"arrival without access, three nodes", 900, "settling 900 ms", {}},
    };
    Case startUp{"start-up (QApplication ready to answering)", 130,
                 "version 50 + read 80 ms", {}};
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    SpawnStartUp(self);  // warms the file cache, not counted
    for (int i = 0; i < runs; ++i) {
        const double ms = SpawnStartUp(self);
        if (ms < 0) {
            std::fprintf(stderr, "a start-up run failed\n");
            return 1;
        }
        std::fprintf(stderr, "start-up: %.1f ms\n", ms);
        startUp.freezesMs.push_back(ms);
    }

    int result = 0;
    {
        platform::StartFontConfigWarmUp();
        QApplication application(argc, argv);
        sim::VirtualMouse& mouse = sim::World::AddMouse();
        CUpdaterApp app;
        QObject receiver;
        std::unique_ptr<Pinger> pinger;
        std::unique_ptr<Sequence> sequence;
        result = app.Run([&] {
            pinger = std::make_unique<Pinger>(&receiver);
            sequence = std::make_unique<Sequence>(*pinger, mouse, runs, cases);
            QTimer::singleShot(0, [&] { sequence->Start(); });
        });
        pinger.reset();
    }
    rmdir(runtimeDir);
    cases.insert(cases.begin(), startUp);

    std::printf("| case (%d runs) | longest freeze, median | worst | the mouse's pauses | "
                "ratio | over the pauses |\n",
                runs);
    std::printf("| --- | ---: | ---: | --- | ---: | ---: |\n");
    for (const Case& c : cases) {
        const double median = Median(c.freezesMs);
        const double worst = c.freezesMs.empty()
                                 ? 0
                                 : *std::max_element(c.freezesMs.begin(), c.freezesMs.end());
        std::printf("| %s | %.1f ms | %.1f ms | %.0f ms (%s) | %.2f | %+.1f ms |\n", c.name, median,
                    worst, c.pausesMs, c.pauses, median / c.pausesMs, median - c.pausesMs);
    }
    return result;
}
