// One instance per logon session: an exclusive flock on a file in the user's
// runtime directory. The kernel drops the lock when the process dies.
#pragma once

#include <string>

// The lock name of the configuration window; brevinctl looks for it.
inline constexpr const char* kToolInstanceName = "QLX Brevin 8k Configuration Tool";

class SingleInstanceLock {
public:
    enum class State {
        Acquired,      // we are the only instance
        HeldElsewhere, // another instance runs in this session
        Unguarded,     // no safe directory or no lock file: run without the guard
    };

    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock called `name` in this logon session: the file
    // "<name>.lock", or "<name>.<session>.lock" when $XDG_SESSION_ID names the
    // session, since one runtime directory serves all sessions of a user.
    // The directory is $XDG_RUNTIME_DIR, or else "runtime-<user>" in $TMPDIR
    // (or /tmp), made with mode 0700 when missing. Either is used only when it
    // is a real directory, owned by this user, with mode 0700; otherwise the
    // next one is tried. The file is created with mode 0600 and never opened
    // through a symbolic link.
    State Acquire(const std::string& name);
    void Release();

    // The directory Acquire would use now, or empty when none is safe.
    static std::string RuntimeDirectory();

private:
    int fd_ = -1;
};
