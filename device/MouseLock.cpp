#include "device/MouseLock.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SingleInstance.h"

std::string devicePath;

namespace {

std::mutex holdMutex;  // guards holdCount and holdFd
int holdCount = 0;     // nested holds of this process
int holdFd = -1;       // the locked file while holdCount > 0

// The file whose lock stands for the mouse at `path`: the node itself when it
// is a character device, else a file in the runtime directory. -1 when none.
int OpenLockFile(const std::string& path) {
    const int node = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (node >= 0) {
        struct stat st {};
        if (::fstat(node, &st) == 0 && S_ISCHR(st.st_mode)) return node;
        ::close(node);
    }
    const std::string dir = SingleInstanceLock::RuntimeDirectory();
    if (dir.empty()) return -1;
    std::string name = "brevin-mouse";
    for (char ch : path) name += (ch == '/' ? '-' : ch);
    return ::open((dir + "/" + name + ".lock").c_str(),
                  O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace

MouseLockGuard::MouseLockGuard() {
    const std::lock_guard lock(holdMutex);
    if (holdCount++ > 0 || devicePath.empty()) return;
    holdFd = OpenLockFile(devicePath);
    if (holdFd < 0) return;
    // Blocks while another program's transaction runs: each is bounded by the
    // mouse's own pauses and retries.
    while (::flock(holdFd, LOCK_EX) != 0 && errno == EINTR) {}
}

MouseLockGuard::~MouseLockGuard() {
    const std::lock_guard lock(holdMutex);
    if (--holdCount > 0 || holdFd < 0) return;
    ::flock(holdFd, LOCK_UN);
    ::close(holdFd);
    holdFd = -1;
}

bool MouseLockHeldElsewhere(const std::string& path) {
    const int fd = OpenLockFile(path);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // drops the lock if it was taken
    return held;
}
