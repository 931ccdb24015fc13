// Threads and file descriptors of this process, counted from /proc.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <ctime>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace test {

inline std::size_t CountEntries(const char* dir) {
    std::size_t n = 0;
    if (DIR* d = opendir(dir)) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}

inline std::size_t ThreadCount() { return CountEntries("/proc/self/task"); }
// Counts the descriptor of the directory being read as well; compare counts only.
inline std::size_t FdCount() { return CountEntries("/proc/self/fd"); }

// Threads that carry the process's own name: the main thread and those
// started with std::thread. Qt names every thread it starts, and may start
// one lazily at any time; counted this way, those never disturb a count.
inline std::size_t UnnamedThreadCount() {
    const auto nameOf = [](const std::string& statusDir) {
        std::ifstream in(statusDir + "/comm");
        std::string name;
        std::getline(in, name);
        return name;
    };
    const std::string own = nameOf("/proc/self");
    std::size_t n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.' &&
                nameOf(std::string("/proc/self/task/") + e->d_name) == own)
                ++n;
        closedir(d);
    }
    return n;
}

// The thread IDs of this process.
inline std::vector<long> ThreadIds() {
    std::vector<long> ids;
    if (DIR* d = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') ids.push_back(std::strtol(e->d_name, nullptr, 10));
        closedir(d);
    }
    return ids;
}

// The system call thread `tid` of this process waits in: its number and its
// first arguments; number -1 while it runs in user space or is unreadable.
struct Syscall {
    long number = -1;
    std::vector<std::uintptr_t> args;
};
inline Syscall SyscallOf(long tid) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
    Syscall call;
    std::string word;
    if (!(in >> word) || word == "running") return call;
    call.number = std::strtol(word.c_str(), nullptr, 10);
    for (int i = 0; i < 6 && in >> word; ++i)
        call.args.push_back(static_cast<std::uintptr_t>(std::strtoull(word.c_str(), nullptr, 16)));
    return call;
}

// True while thread `tid` waits on a futex inside `object`: blocked on a
// mutex that `object` holds.
inline bool WaitsOnFutexIn(long tid, const void* object, std::size_t size) {
    const Syscall call = SyscallOf(tid);
    if (call.number != SYS_futex || call.args.empty()) return false;
    const auto begin = reinterpret_cast<std::uintptr_t>(object);
    return call.args[0] >= begin && call.args[0] < begin + size;
}

// While thread `tid` waits on a futex with a time-out (a timed wait on a
// condition, a pause; a mutex waits without one): the milliseconds left of
// the wait it asked for. Otherwise -1. Reads the deadline from the waiting
// thread's own stack, which stays put while it waits.
inline long TimedWaitLeftMs(long tid) {
    const Syscall call = SyscallOf(tid);
    if (call.number != SYS_futex || call.args.size() < 4 || call.args[3] == 0) return -1;
    // Read through the kernel, not through a pointer into the other thread's
    // stack: the waiting thread does not touch it while it waits, and a race
    // checker sees no shared access.
    timespec stored{};
    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (mem < 0) return -1;
    const ssize_t got = ::pread(mem, &stored, sizeof stored, static_cast<off_t>(call.args[3]));
    ::close(mem);
    if (got != static_cast<ssize_t>(sizeof stored)) return -1;
    const timespec* deadline = &stored;
    const long op = static_cast<long>(call.args[1]) & FUTEX_CMD_MASK;
    const auto ms = [](const timespec& t) { return t.tv_sec * 1000L + t.tv_nsec / 1'000'000L; };
    if (op == FUTEX_WAIT) return ms(*deadline);  // relative
    if (op != FUTEX_WAIT_BITSET) return -1;
    timespec now{};
    const bool realtime = (call.args[1] & FUTEX_CLOCK_REALTIME) != 0;
    clock_gettime(realtime ? CLOCK_REALTIME : CLOCK_MONOTONIC, &now);
    return ms(*deadline) - ms(now);
}

}  // namespace test
