// One instance per user session: an exclusive flock on a file in
// $XDG_RUNTIME_DIR. The kernel drops the lock when the process dies.
#pragma once

#include <string>

class SingleInstanceLock {
public:
    enum class State {
        Acquired,      // we are the only instance
        HeldElsewhere, // another instance runs in this session
        Unguarded,     // no runtime directory or no lock file: run without the guard
    };

    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock called `name`. The file is created with mode 0600 and
    // never opened through a symbolic link.
    State Acquire(const std::string& name);
    void Release();

private:
    int fd_ = -1;
};
