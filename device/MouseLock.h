// One writer per mouse across processes: the window and brevinctl hold an
// exclusive flock on the mouse's hidraw node through every transaction, so
// their requests and replies never interleave on the wire.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

// The node of the open configuration collection (set by FindDevice), whose
// lock the transactions take; empty without a handle.
extern std::string devicePath;

// Holds the lock of the mouse at devicePath while alive. Nested holds in one
// process share the outer one (brevinctl holds it from its read to its write;
// the window takes the outer hold with a bound before each of its
// transactions). Holds nothing without a device path. Where the node cannot
// be locked (no such file), a lock file named after the node in the user's
// runtime directory stands in.
class MouseLockGuard {
public:
    // Waits for another process to finish its transaction first, without bound.
    MouseLockGuard();
    // Waits at most `waitMs` on the Pause clock, trying every few milliseconds
    // (0: one try, no pause); Held() says whether the lock was taken.
    explicit MouseLockGuard(unsigned waitMs);
    ~MouseLockGuard();
    MouseLockGuard(const MouseLockGuard&) = delete;
    MouseLockGuard& operator=(const MouseLockGuard&) = delete;

    // True while this guard holds the lock, shares an outer hold, or needs
    // none (no device path, no lock file); false when the wait ran out.
    bool Held() const { return held_; }

private:
    bool held_ = false;
};

// True when another process holds the lock of the mouse at `path` now.
bool MouseLockHeldElsewhere(const std::string& path);

// A process holding the lock of a mouse: its id, as this process's namespace
// sees it, and its name from /proc/PID/comm (empty when not readable).
struct MouseLockHolder {
    pid_t pid = 0;
    std::string name;
};

// The process that holds the lock of the mouse at `path`, read from
// /proc/locks; nullopt when none does or the system does not tell.
std::optional<MouseLockHolder> FindMouseLockHolder(const std::string& path);

// "NAME (process PID)", or "process PID" without a name: the holder as
// messages show it. The name is the process's own choice: show it as plain text.
std::string DescribeMouseLockHolder(const MouseLockHolder& holder);
