// The benchmark table: each figure of the tool against a reference measured in
// the same run, against the virtual mouse on the real clock. Start-up, memory
// and idle CPU are measured from outside, on separate processes; APPLY and the
// hidapi call counts in this process.
#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/CUpdaterDlg.h"
#include "bench/ShownProbe.h"
#include "config/MouseConfig.h"
#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "pages/advanced/CSupportDlg.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualMouse.h"

extern char** environ;

namespace {

// The device's own pauses at start-up: the version read (50 ms) and the
// configuration read (80 ms).
constexpr double kStartupPausesMs = 130;
// APPLY's first write attempt pauses this long before it reads the status.
constexpr double kApplyPauseMs = 300;
// brevinctl show reads the configuration (80 ms); set reads it and writes
// once (80 + 300 ms).
constexpr double kShowPausesMs = 80;
constexpr double kSetPausesMs = 380;

struct Run {
    std::map<std::string, double> marksMs;  // since the spawn
    std::map<std::string, double> cpuMs;    // the process's CPU time at each mark
    long maxRssKb = 0;
    double idleCpuMs = -1, idleWallMs = -1;
    double wallMs = 0;  // from the spawn to the end
    bool ok = false;
};

// Starts `program` with `args`, collects its marks and its peak resident memory.
Run Spawn(const std::string& program, const std::vector<std::string>& args) {
    Run run;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const long long start = bench::MonotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(out[0]);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = double(bench::MonotonicNs() - start) / 1e6;
    run.maxRssKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream lines(text);
    for (std::string word; lines >> word;) {
        if (word == "mark") {
            std::string name;
            long long ns = 0, cpu = 0;
            lines >> name >> ns >> cpu;
            run.marksMs[name] = double(ns - start) / 1e6;
            if (cpu >= 0) run.cpuMs[name] = double(cpu) / 1e6;
        } else if (word == "idle") {
            long long cpu = 0, wall = 0;
            lines >> cpu >> wall;
            run.idleCpuMs = double(cpu) / 1e6;
            run.idleWallMs = double(wall) / 1e6;
        }
    }
    return run;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Median over the runs of one mark, or of the span between two: wall-clock
// time, or with `cpu` the process's CPU time.
double MedianOf(const std::vector<Run>& runs, const std::string& to, const std::string& from = {},
                bool cpu = false) {
    std::vector<double> v;
    for (const Run& r : runs) {
        const auto& m = cpu ? r.cpuMs : r.marksMs;
        if (!m.count(to) || (!from.empty() && !m.count(from))) continue;
        v.push_back(m.at(to) - (from.empty() ? 0 : m.at(from)));
    }
    return Median(v);
}

std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

struct Row {
    std::string figure, measured, reference, ratio, goal;
    bool met;
};

void PrintTable(const std::vector<Row>& rows) {
    std::printf("| figure | measured | reference | ratio | goal | met |\n");
    std::printf("| --- | ---: | ---: | ---: | --- | --- |\n");
    for (const Row& r : rows)
        std::printf("| %s | %s | %s | %s | %s | %s |\n", r.figure.c_str(), r.measured.c_str(),
                    r.reference.c_str(), r.ratio.c_str(), r.goal.c_str(), r.met ? "yes" : "no");
}

// hidapi calls the virtual hidapi recorded while `transaction` ran.
std::size_t CallsOf(const std::function<void()>& transaction) {
    sim::World::ClearCalls();
    transaction();
    return sim::World::Calls().size();
}

Row CallRow(const std::string& name, std::size_t calls, std::size_t minimum) {
    return {"hidapi calls: " + name, std::to_string(calls), std::to_string(minimum),
            Format("%.2f", double(calls) / double(minimum)), "the minimum", calls == minimum};
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 31;
    int idleSeconds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--idle-seconds") == 0) idleSeconds = std::max(1, std::atoi(argv[i + 1]));
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A private runtime directory, so that the single-instance lock of a tool
    // already running never turns a probe away.
    char runtimeDir[] = "/tmp/brevin-bench-XXXXXX";
    if (mkdtemp(runtimeDir) == nullptr) return 1;
    setenv("XDG_RUNTIME_DIR", runtimeDir, 1);

    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string floorProgram = (here / "bench_floor").string();
    const std::string toolProgram = (here / "bench_tool").string();

    // Start-up and memory: floor and tool in turn, after one unmeasured run of
    // each to warm the file cache.
    Spawn(floorProgram, {});
    Spawn(toolProgram, {});
    std::vector<Run> floors, tools;
    for (int i = 0; i < runs; ++i) {
        floors.push_back(Spawn(floorProgram, {}));
        tools.push_back(Spawn(toolProgram, {}));
        if (!floors.back().ok || !tools.back().ok) {
            std::fprintf(stderr, "a start-up probe failed\n");
            return 1;
        }
    }
    std::fprintf(stderr, "start-up: %d runs each\n", runs);
    // brevinctl: show and set against the QtCore floor, in turn.
    const std::string coreFloorProgram = (here / "bench_core_floor").string();
    const std::string ctlProgram = (here / "bench_ctl").string();
    Spawn(coreFloorProgram, {});
    Spawn(ctlProgram, {"show"});
    std::vector<double> coreFloors, shows, sets;
    for (int i = 0; i < runs; ++i) {
        const Run floorRun = Spawn(coreFloorProgram, {});
        const Run show = Spawn(ctlProgram, {"show"});
        const Run set = Spawn(ctlProgram, {"set", "polling-rate=1000"});
        if (!floorRun.ok || !show.ok || !set.ok) {
            std::fprintf(stderr, "a brevinctl probe failed\n");
            return 1;
        }
        coreFloors.push_back(floorRun.wallMs);
        shows.push_back(show.wallMs);
        sets.push_back(set.wallMs);
    }
    std::fprintf(stderr, "brevinctl: %d runs each\n", runs);
    const Run idle = Spawn(toolProgram, {"idle", std::to_string(idleSeconds)});
    std::fprintf(stderr, "idle: %d s\n", idleSeconds);
    rmdir(runtimeDir);

    // APPLY and call counts, in this process.
    QApplication application(argc, argv);
    sim::World::AddMouse();
    std::vector<double> applies;
    bool firstTry = true;
    std::size_t startupCalls = 0, applyCalls = 0;
    {
        sim::World::ClearCalls();
        CUpdaterDlg dialog;
        startupCalls = sim::World::Calls().size();
        auto* motionSync = platform::Control<QCheckBox>(&dialog.AdvancedPage(),
                                                        res::advanced::kMotionSyncCheck);
        for (int i = 0; i < 7; ++i) {
            if (motionSync != nullptr) motionSync->toggle();  // an edit, as a user makes one
            workingConfig.motionSync ^= 1;  // and in the record, whatever the page does with it
            sim::World::ClearCalls();
            const long long t0 = bench::MonotonicNs();
            dialog.OnApply();
            const long long t1 = bench::MonotonicNs();
            std::size_t writes = 0;
            for (const sim::CallRecord& c : sim::World::Calls())
                if (c.op == sim::Op::Send && c.data.size() > 1 && c.data[1] == kCmdWriteConfig) ++writes;
            firstTry = firstTry && writes == 1;
            applyCalls = sim::World::Calls().size();
            if (i > 0) applies.push_back(double(t1 - t0) / 1e6);  // the first warms up
        }
    }

    // The protocol's minimum per transaction: one enumeration and one open to
    // find the configuration collection; one request and one reply per command.
    ReleaseDevice();
    const std::size_t discovery = CallsOf([] { FindDevice(kProductId); });
    FirmwareVersionReply reply;
    const std::size_t version = CallsOf([&] { ReadFirmwareVersion(reply); });
    const std::size_t read = CallsOf([] { ReadConfig(); });
    const std::size_t write = CallsOf([] { WriteConfig(300); });
    const std::size_t reset = CallsOf([] { ResetToFactoryDefaults(); });
    ReleaseDevice();

    std::vector<Row> rows;
    const double floorShown = MedianOf(floors, "shown");
    const double toolShown = MedianOf(tools, "shown");
    const double startupReference = floorShown + kStartupPausesMs;
    rows.push_back({"start-up to the window showing the configuration",
                    Format("%.1f ms", toolShown),
                    Format("floor %.1f ms + 130 ms", floorShown),
                    Format("%.3f (%+.1f ms)", toolShown / startupReference, toolShown - startupReference),
                    "at most 15 ms over", toolShown - startupReference <= 15});
    const double apply = Median(applies);
    rows.push_back({std::string("APPLY, done on the first try") + (firstTry ? "" : " (retried!)"),
                    Format("%.1f ms", apply), "its 300 ms pause",
                    Format("%.3f (%+.1f ms)", apply / kApplyPauseMs, apply - kApplyPauseMs),
                    "at most 10 ms over", firstTry && apply - kApplyPauseMs <= 10});
    const double coreFloor = Median(coreFloors);
    for (const auto& [figure, times, pauses, what] :
         {std::make_tuple("brevinctl show", &shows, kShowPausesMs, "80 ms (read)"),
          std::make_tuple("brevinctl set, one read and one write", &sets, kSetPausesMs,
                          "380 ms (read, write)")}) {
        const double measured = Median(*times);
        const double reference = coreFloor + pauses;
        rows.push_back({figure, Format("%.1f ms", measured),
                        "QtCore floor " + Format("%.1f ms", coreFloor) + " + " + what,
                        Format("%.3f (%+.1f ms)", measured / reference, measured - reference),
                        "at most 10 ms over", measured - reference <= 10});
    }
    const double idlePercent = idle.idleWallMs > 0 ? 100 * idle.idleCpuMs / idle.idleWallMs : -1;
    rows.push_back({Format("CPU over %.0f s idle, listener running", idleSeconds),
                    Format("%.3f %% (%.1f ms)", idlePercent, idle.idleCpuMs), "-", "-",
                    "under 0.2 %", idlePercent >= 0 && idlePercent < 0.2});
    std::vector<double> floorRss, toolRss;
    for (const Run& r : floors) floorRss.push_back(double(r.maxRssKb));
    for (const Run& r : tools) toolRss.push_back(double(r.maxRssKb));
    const double rssRatio = Median(toolRss) / Median(floorRss);
    rows.push_back({"peak resident memory", Format("%.1f MiB", Median(toolRss) / 1024),
                    Format("floor %.1f MiB", Median(floorRss) / 1024), Format("%.2f", rssRatio),
                    "at most 1.3 times", rssRatio <= 1.3});
    rows.push_back(CallRow("discovery", discovery, 2));
    rows.push_back(CallRow("firmware version read", version, 2));
    rows.push_back(CallRow("configuration read", read, 2));
    rows.push_back(CallRow("configuration write", write, 2));
    rows.push_back(CallRow("factory reset", reset, 2));
    // APPLY releases the handle and finds the mouse again before it writes.
    rows.push_back(CallRow("whole APPLY (release, discovery, write)", applyCalls, 5));
    // Start-up: discovery, the two reads, and the listener's own enumeration
    // and open of the notice collection.
    rows.push_back(CallRow("whole start-up (discovery, two reads, listener)", startupCalls, 8));
    PrintTable(rows);

    // Where the start-up time goes, phase by phase, against the floor. CPU time
    // is the process's own work (all threads); wall time adds the pauses and
    // whatever else the machine was doing.
    std::printf("\n| start-up phase (median ms) | tool wall | tool CPU | floor wall | floor CPU |\n");
    std::printf("| --- | ---: | ---: | ---: | ---: |\n");
    // The first enumeration is stamped by the virtual hidapi, without CPU time.
    const auto phase = [&](const char* name, const char* to, const char* from, bool floorToo) {
        const bool cpuKnown = std::string(to) != "enumerate" && std::string(from) != "enumerate";
        std::printf("| %s | %.1f | %s |", name, MedianOf(tools, to, from),
                    cpuKnown ? Format("%.1f", MedianOf(tools, to, from, true)).c_str() : "-");
        if (floorToo)
            std::printf(" %.1f | %.1f |\n", MedianOf(floors, to, from), MedianOf(floors, to, from, true));
        else
            std::printf(" | |\n");
    };
    phase("process start to main()", "main", "", true);
    phase("main() to QApplication ready", "application", "main", true);
    phase("QApplication to instance check done", "instance", "application", false);
    phase("instance check to first enumeration (wall in 1 ms steps)", "enumerate", "instance", false);
    phase("first enumeration to shown (130 ms of pauses)", "shown", "enumerate", false);
    phase("QApplication to shown", "shown", "application", true);
    phase("process start to shown", "shown", "", true);
    return 0;
}
