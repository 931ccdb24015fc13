#include "device/WindowPresence.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The node at `path`, open for reading: a character device, or the regular
// file that stands for a virtual mouse's node. -1 otherwise.
int OpenNode(const std::string& path) {
    if (path.empty()) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (S_ISCHR(st.st_mode) || S_ISREG(st.st_mode))) return fd;
    ::close(fd);
    return -1;
}

struct flock WholeFile(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;  // l_start 0, l_len 0: the whole file
    return range;
}

}  // namespace

WindowPresence::~WindowPresence() { Drop(); }

bool WindowPresence::Hold(const std::string& path) {
    Drop();
    const int fd = OpenNode(path);
    if (fd < 0) return false;
    // Shared: two windows (two sessions) may both be open; neither blocks.
    struct flock range = WholeFile(F_RDLCK);
    int rc;
    while ((rc = ::fcntl(fd, F_OFD_SETLK, &range)) != 0 && errno == EINTR) {}
    if (rc != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void WindowPresence::Drop() {
    if (fd_ < 0) return;
    ::close(fd_);  // the lock goes with its open file description
    fd_ = -1;
}

bool WindowPresentOn(const std::string& path) {
    const int fd = OpenNode(path);
    if (fd < 0) return false;
    // Asks whether an exclusive lock could be taken; takes nothing.
    struct flock range = WholeFile(F_WRLCK);
    const bool present = ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
    ::close(fd);
    return present;
}
