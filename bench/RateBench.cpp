// The rate check's reader at 8000 reports a second: its CPU time per second
// against an idle window (bench_tool idle, spawned), and how exactly it
// counts, on an idle and on a loaded machine. The reader is the tool's own
// (RateReader, MotionCounter, the real clock's stamps); hidapi is a shim over
// a packet socket that reads as hidapi-hidraw does (poll, then one report per
// read), fed by a thread that sends a report every 125 µs on an absolute timer.
// Usage: rate_bench [--seconds N] [--idle-window PATH-TO-bench_tool]
#include <hidapi.h>

#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "device/RateCheck.h"

extern char** environ;

namespace {

int readEnd = -1;  // the reader's side of the socket pair, set before the reader opens

long long Ns(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

struct Sent {
    std::vector<long long> stamps;  // when each report went out, monotonic ns
    long long cpuNs = 0;            // the sender thread's own CPU time
};

// Sends `seconds` of reports at `hz` on an absolute timer.
Sent SendReports(int fd, unsigned hz, unsigned seconds) {
    Sent sent;
    sent.stamps.reserve(std::size_t(hz) * seconds);
    const long long period = 1'000'000'000LL / hz;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    const unsigned char report[3] = {0, 3, 0};
    for (std::uint64_t k = 0; k < std::uint64_t(hz) * seconds; ++k) {
        next.tv_nsec += period;
        if (next.tv_nsec >= 1'000'000'000) {
            next.tv_nsec -= 1'000'000'000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        if (send(fd, report, sizeof report, 0) == sizeof report)
            sent.stamps.push_back(Ns(CLOCK_MONOTONIC));
    }
    sent.cpuNs = Ns(CLOCK_THREAD_CPUTIME_ID);
    return sent;
}

struct Result {
    double readerCpuPerSecondMs = 0;
    double lastSecondHz = 0, trueLastSecondHz = 0;
    double movingHz = 0, trueHz = 0;
    std::uint64_t received = 0, sent = 0;
};

Result Measure(unsigned seconds, bool loaded) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) std::exit(1);
    // Room for a second of reports, as a reader that falls behind would need.
    const int room = 1 << 20;
    setsockopt(pair[0], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    setsockopt(pair[1], SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    readEnd = pair[1];
    std::atomic<bool> loading{loaded};
    std::vector<std::thread> load;
    // Two busy threads per core: every core runs something else too.
    for (unsigned i = 0; loaded && i < 2 * std::thread::hardware_concurrency(); ++i)
        load.emplace_back([&loading] {
            volatile unsigned long spin = 0;
            while (loading.load(std::memory_order_relaxed)) spin = spin + 1;
        });
    RateReader reader;
    if (reader.Start("bench", 8000) != RateReader::Started::Yes) std::exit(1);
    const long long cpu0 = Ns(CLOCK_PROCESS_CPUTIME_ID);
    const long long wall0 = Ns(CLOCK_MONOTONIC);
    Sent sent;
    std::thread sender([&] { sent = SendReports(pair[0], 8000, seconds); });
    sender.join();
    // The reader takes what is still queued, then stops.
    for (int i = 0; i < 200 && reader.Received() < sent.stamps.size(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const long long cpu1 = Ns(CLOCK_PROCESS_CPUTIME_ID);
    const long long wall1 = Ns(CLOCK_MONOTONIC);
    const MotionCounter::Summary s = reader.Summarize(RateClockNowNs());
    reader.Stop();
    loading = false;
    for (std::thread& t : load) t.join();
    close(pair[0]);
    close(pair[1]);

    Result r;
    if (!loaded)  // the process is the sender and the reader; the main thread waits
        r.readerCpuPerSecondMs =
            double(cpu1 - cpu0 - sent.cpuNs) / 1e6 / (double(wall1 - wall0) / 1e9);
    r.received = s.reports;
    r.sent = sent.stamps.size();
    r.lastSecondHz = s.lastSecondHz;
    r.movingHz = s.movingHz;
    const long long last = sent.stamps.back();
    std::size_t inLast = 0;
    for (long long t : sent.stamps) inLast += t > last - 1'000'000'000LL;
    r.trueLastSecondHz = double(inLast);
    r.trueHz = double(sent.stamps.size() - 1) * 1e9 / double(last - sent.stamps.front());
    return r;
}

// bench_tool idle: the window's CPU per second while it idles, in ms.
double IdleWindowMsPerSecond(const std::string& tool, unsigned seconds) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string secondsText = std::to_string(seconds);
    char* argv[] = {const_cast<char*>(tool.c_str()), const_cast<char*>("idle"),
                    const_cast<char*>(secondsText.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(out[0]);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const std::size_t at = text.find("idle ");
    if (at == std::string::npos) return -1;
    long long cpu = 0, wall = 0;
    if (std::sscanf(text.c_str() + at, "idle %lld %lld", &cpu, &wall) != 2 || wall <= 0) return -1;
    return double(cpu) / 1e6 / (double(wall) / 1e9);
}

double ErrorPercent(double measured, double truth) { return 100.0 * std::abs(measured - truth) / truth; }

}  // namespace

// hidapi, as far as the reader uses it, over the socket pair.
struct hid_device_ {
    int fd;
};
extern "C" {
hid_device* HID_API_CALL hid_open_path(const char*) { return new hid_device_{readEnd}; }
void HID_API_CALL hid_close(hid_device* dev) { delete dev; }
int HID_API_CALL hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int ms) {
    pollfd fd{dev->fd, POLLIN, 0};
    const int ready = poll(&fd, 1, ms);
    if (ready == 0) return 0;
    if (ready < 0 || (fd.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return -1;
    const ssize_t n = read(dev->fd, data, length);
    return n < 0 ? -1 : int(n);
}
hid_device_info* HID_API_CALL hid_enumerate(unsigned short, unsigned short) { return nullptr; }
void HID_API_CALL hid_free_enumeration(hid_device_info*) {}
}

int main(int argc, char** argv) {
    unsigned seconds = 5;
    std::string tool;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = unsigned(std::max(2, std::atoi(argv[i + 1])));
        if (std::strcmp(argv[i], "--idle-window") == 0) tool = argv[i + 1];
    }
    const Result idle = Measure(seconds, false);
    const Result loaded = Measure(seconds, true);
    const double window = tool.empty() ? -1 : IdleWindowMsPerSecond(tool, seconds);
    std::printf("| figure | measured | reference |\n| --- | ---: | ---: |\n");
    std::printf("| reader's CPU per second at 8000 reports/s | %.2f ms (%.2f %%) | idle window %.2f ms |\n",
                idle.readerCpuPerSecondMs, idle.readerCpuPerSecondMs / 10, window);
    for (const auto& [name, r] : {std::pair{"idle", idle}, std::pair{"loaded", loaded}}) {
        std::printf("| rate over the last second, machine %s | %.1f Hz | sent %.1f Hz (error %.3f %%) |\n",
                    name, r.lastSecondHz, r.trueLastSecondHz, ErrorPercent(r.lastSecondHz, r.trueLastSecondHz));
        std::printf("| rate while moving, machine %s | %.1f Hz | sent %.1f Hz (error %.3f %%) |\n", name,
                    r.movingHz, r.trueHz, ErrorPercent(r.movingHz, r.trueHz));
        std::printf("| reports received, machine %s | %llu | sent %llu |\n", name,
                    (unsigned long long)r.received, (unsigned long long)r.sent);
    }
    return 0;
}
