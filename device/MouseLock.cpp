#include "device/MouseLock.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/Pause.h"
#include "platform/SingleInstance.h"

std::string devicePath;

namespace {

std::mutex holdMutex;  // guards holdCount and holdFd
int holdCount = 0;     // nested holds of this process
int holdFd = -1;       // the locked file while holdCount > 0

constexpr unsigned kTryStepMs = 10;  // between two tries of a bounded wait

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

// One try under holdMutex: true when this process now holds the lock, shares
// its outer hold or needs none; false only while another process holds it.
// Other flock failures proceed unlocked, as the waiting hold does.
bool TryHold() {
    if (holdCount > 0 || devicePath.empty()) {
        ++holdCount;
        return true;
    }
    const int fd = OpenLockFile(devicePath);
    int rc = 0;
    if (fd >= 0)
        while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (rc != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return false;
    }
    holdFd = fd;
    ++holdCount;
    return true;
}

}  // namespace

MouseLockGuard::MouseLockGuard() {
    const std::lock_guard lock(holdMutex);
    held_ = true;
    if (holdCount++ > 0 || devicePath.empty()) return;
    holdFd = OpenLockFile(devicePath);
    if (holdFd < 0) return;
    // Blocks while another program's transaction runs: each is bounded by the
    // mouse's own pauses and retries.
    while (::flock(holdFd, LOCK_EX) != 0 && errno == EINTR) {}
}

MouseLockGuard::MouseLockGuard(unsigned waitMs) {
    // Tries without blocking, so that the caller's bound holds whatever the
    // other program does (it may be stopped inside its transaction). The
    // pauses run outside holdMutex: work during a pause may take a hold.
    for (unsigned waited = 0;; waited += kTryStepMs) {
        {
            const std::lock_guard lock(holdMutex);
            if (TryHold()) {
                held_ = true;
                return;
            }
        }
        if (waited >= waitMs) return;  // held_ stays false
        Pause(std::min(kTryStepMs, waitMs - waited));
    }
}

MouseLockGuard::~MouseLockGuard() {
    if (!held_) return;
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

std::optional<MouseLockHolder> FindMouseLockHolder(const std::string& path) {
    const int fd = OpenLockFile(path);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!known) return std::nullopt;
    // Each line: "ID: [-> ]FLOCK ADVISORY WRITE PID MAJ:MIN:INODE START END",
    // the device numbers in hexadecimal; "->" marks a process still waiting.
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream words(line);
        std::string id, kind, mode, access, where;
        long pid = 0;
        if (!(words >> id >> kind) || kind == "->") continue;
        if (kind != "FLOCK" || !(words >> mode >> access >> pid >> where) || pid <= 0) continue;
        unsigned maj = 0, min = 0;
        unsigned long inode = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%lu", &maj, &min, &inode) != 3) continue;
        if (maj != ::major(st.st_dev) || min != ::minor(st.st_dev) || inode != st.st_ino) continue;
        MouseLockHolder holder;
        holder.pid = static_cast<pid_t>(pid);
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::getline(comm, holder.name);
        return holder;
    }
    return std::nullopt;
}

std::string DescribeMouseLockHolder(const MouseLockHolder& holder) {
    const std::string process = "process " + std::to_string(holder.pid);
    return holder.name.empty() ? process : holder.name + " (" + process + ")";
}
