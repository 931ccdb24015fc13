// Threads and file descriptors of this process, counted from /proc.
#pragma once

#include <dirent.h>

#include <cstddef>

namespace test {

inline std::size_t CountEntries(const char* dir) {
    std::size_t n = 0;
    if (DIR* d = opendir(dir)) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}

inline std::size_t ThreadCount() { return CountEntries("/proc/self/task"); }
// Counts the descriptor of the directory being read as well; compare counts only.
inline std::size_t FdCount() { return CountEntries("/proc/self/fd"); }

}  // namespace test
