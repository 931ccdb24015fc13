// A second process that holds the lock of the mouse at a path, as another
// program inside its transaction does: it takes the lock, says so, and keeps
// it until released or until `seconds` have passed (so that a wait without a
// bound in the code under test ends, and its test fails instead of hanging).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/SingleInstance.h"

class LockHolder {
public:
    // The lock file that stands for the mouse at `path` when it is no device node.
    static std::string LockFileOf(const std::string& path) {
        std::string name = "brevin-mouse";
        for (char ch : path) name += (ch == '/' ? '-' : ch);
        return SingleInstanceLock::RuntimeDirectory() + "/" + name + ".lock";
    }

    // Starts the process named `name`; true once it holds the lock.
    bool Start(const std::string& path, const char* name, int seconds) {
        const std::string file = LockFileOf(path);
        int ready[2], done[2];
        if (::pipe(ready) != 0 || ::pipe(done) != 0) return false;
        pid_ = ::fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {  // only calls that are safe after fork
            ::close(ready[0]);
            ::close(done[1]);
            ::prctl(PR_SET_NAME, name);
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            const char ok = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? '1' : '0';
            (void)!::write(ready[1], &ok, 1);
            pollfd until{done[0], POLLIN, 0};
            ::poll(&until, 1, seconds * 1000);  // until the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(done[0]);
        done_ = done[1];
        char ok = 0;
        const bool held = ::read(ready[0], &ok, 1) == 1 && ok == '1';
        ::close(ready[0]);
        return held;
    }
    pid_t Pid() const { return pid_; }
    // Ends the process, which drops the lock.
    void Release() {
        if (pid_ <= 0) return;
        ::close(done_);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    ~LockHolder() { Release(); }

private:
    pid_t pid_ = 0;
    int done_ = -1;
};
