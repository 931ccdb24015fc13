#include "platform/SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A directory that only this user can reach: a real directory (no link),
// owned by the effective user, mode 0700. Returns an open descriptor of it, so
// that what was checked is what the lock file is made in, or -1.
int OpenPrivateDirectory(const std::string& path) {
    if (path.empty() || path[0] != '/') return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 0777) != 0700) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string UserName() {
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_name != nullptr && found->pw_name[0] != '\0')
        return found->pw_name;
    return std::to_string(::geteuid());
}

// Where the user's runtime files go when the session names no runtime
// directory (su, some remote sessions, no login manager): the same place a Qt
// program picks, so the tools of one user meet there.
std::string FallbackDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp != nullptr && tmp[0] == '/') ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/runtime-" + UserName();
}

// The first safe directory: $XDG_RUNTIME_DIR, else the fallback, made private
// when it does not exist yet. -1 when neither is safe.
int OpenRuntimeDirectory(std::string* chosen) {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr) {
        const int fd = OpenPrivateDirectory(xdg);
        if (fd >= 0) {
            if (chosen != nullptr) *chosen = xdg;
            return fd;
        }
    }
    const std::string fallback = FallbackDirectory();
    // An existing entry (made by anyone) is only accepted after the check below.
    if (::mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    const int fd = OpenPrivateDirectory(fallback);
    if (fd >= 0 && chosen != nullptr) *chosen = fallback;
    return fd;
}

// The session's identity when $XDG_SESSION_ID gives a plain one, else empty
// (the lock then covers all of the user's sessions).
std::string SessionId() {
    const char* id = std::getenv("XDG_SESSION_ID");
    if (id == nullptr) return {};
    const std::string text = id;
    if (text.empty() || text.size() > 64) return {};
    for (char ch : text) {
        const bool plain = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') ||
                           (ch >= 'A' && ch <= 'Z') || ch == '_' || ch == '-';
        if (!plain) return {};
    }
    return text;
}

}  // namespace

SingleInstanceLock::~SingleInstanceLock() { Release(); }

std::string SingleInstanceLock::RuntimeDirectory() {
    std::string chosen;
    const int fd = OpenRuntimeDirectory(&chosen);
    if (fd < 0) return {};
    ::close(fd);
    return chosen;
}

SingleInstanceLock::State SingleInstanceLock::Acquire(const std::string& name) {
    Release();
    if (name.empty() || name.find('/') != std::string::npos) return State::Unguarded;
    const int dir = OpenRuntimeDirectory(nullptr);
    if (dir < 0) return State::Unguarded;
    const std::string session = SessionId();
    const std::string file = name + (session.empty() ? "" : "." + session) + ".lock";
    const int fd = ::openat(dir, file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    ::close(dir);
    if (fd < 0) return State::Unguarded;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? State::HeldElsewhere : State::Unguarded;
    }
    fd_ = fd;
    return State::Acquired;
}

void SingleInstanceLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}
