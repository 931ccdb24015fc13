/*
 * Replaces a file by building its successor in the same folder and renaming that over the target,
 * so a reader sees the old content or the new. Links are resolved first, then the target's kind
 * and mode are looked up, and the temporary file gets its mode and bytes before it takes the name.
 * A failure up to the rename removes the temporary file and comes back as text built from errno.
 */
#include "cli/FileWrite.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevinctl {
namespace {

std::string Reason(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

std::string DirectoryOf(const std::string& path) {
    // "dir/a" gives "dir", "/a" gives "/" and a bare "a" gives ".".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// `path` with its symbolic links followed to the file they name (which need
// not exist yet). Empty, with `error` set, on a loop or a failed lstat.
std::string FollowLinks(std::string path, int& error) {
    // The limit ends a loop of links, such as a to b to a, which is then reported as ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return path;  // a new file
            error = errno;
            return {};
        }
        if (!S_ISLNK(st.st_mode)) return path;
        char target[PATH_MAX];
        // readlink adds no terminating zero, so its count sets the length of the string.
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) {
            error = errno;
            return {};
        }
        std::string next(target, std::size_t(n));
        // A relative target counts from the link's own folder: /x/a pointing to b/c becomes
        // /x/b/c.
        path = next.starts_with('/') ? next : DirectoryOf(path) + "/" + next;
    }
    error = ELOOP;
    return {};
}

mode_t NewFileMode() {
    // The mask can be read only by setting it, so it is put back at once; 022 gives 0666 & ~022 =
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
    int error = 0;
    const std::string target = FollowLinks(path, error);
    if (target.empty()) return Reason("cannot follow the path", error);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return "is a directory: not written";
    if (exists && !S_ISREG(st.st_mode))
        return "not a regular file (a device, a pipe or a socket): not written";
    const mode_t mode = exists ? (st.st_mode & 07777) : NewFileMode();

    const std::string dir = DirectoryOf(target);
    std::string name = target.substr(target.rfind('/') + 1);
    std::string temporary = dir + "/." + name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // O_EXCL, a fresh name
    if (fd < 0) return Reason("cannot create a file beside it", errno);
    const auto fail = [&](const char* what) {
        // close and unlink may overwrite errno, so the cause is saved first.
        const int e = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return Reason(what, e);
    };
    // mkostemp creates the file with mode 0600, so the wanted bits are set here.
    if (::fchmod(fd, mode) != 0) return fail("cannot set its mode");
    // root writing a user's file leaves it the user's.
    if (exists && ::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0)
        return fail("cannot keep its owner");
    if (!WriteAll(fd, bytes)) return fail("cannot write");
    // The data must be on disk before the rename, or a crash could leave the name on an incomplete
    // file.
    if (::fsync(fd) != 0) return fail("cannot write");
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temporary.c_str());
        return Reason("cannot write", e);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int e = errno;
        ::unlink(temporary.c_str());
        return Reason("cannot replace it", e);
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

}  // namespace brevinctl
