// One writer per mouse across processes: the window and brevinctl hold an
// exclusive flock on the mouse's hidraw node through every transaction, so
// their requests and replies never interleave on the wire.
#pragma once

#include <string>

// The node of the open configuration collection (set by FindDevice), whose
// lock the transactions take; empty without a handle.
extern std::string devicePath;

// Holds the lock of the mouse at devicePath while alive, waiting for another
// process to finish its transaction first. Nested holds in one process share
// the outer one (brevinctl holds it from its read to its write). Holds
// nothing without a device path. Where the node cannot be locked (no such
// file), a lock file named after the node in the user's runtime directory
// stands in.
class MouseLockGuard {
public:
    MouseLockGuard();
    ~MouseLockGuard();
    MouseLockGuard(const MouseLockGuard&) = delete;
    MouseLockGuard& operator=(const MouseLockGuard&) = delete;
};

// True when another process holds the lock of the mouse at `path` now.
bool MouseLockHeldElsewhere(const std::string& path);
