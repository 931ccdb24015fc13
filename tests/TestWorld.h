// Every test starts from the same world: no mice, no calls, the clock at 0,
// no handle held, all three records zeroed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/MouseConfig.h"
#include "device/DeviceLink.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"

// A runtime directory of this test process's own: the virtual mice's nodes
// are no devices, so their locks are files in it, and test processes that run
// side by side must not wait on each other's mice. Removed at exit.
inline void UseOwnRuntimeDirectory() {
    struct Own {
        std::string dir;
        Own() {
            std::string name =
                (std::filesystem::temp_directory_path() / "brevin-test-XXXXXX").string();
            if (::mkdtemp(name.data()) == nullptr) return;
            dir = name;
            ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        }
        ~Own() {
            std::error_code ignored;
            if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
        }
    };
    static const Own own;
}

inline void ResetTestWorld() {
    UseOwnRuntimeDirectory();
    ReleaseDevice();
    sim::World::Reset();
    sim::VirtualClock::Reset();
    workingConfig = {};
    appliedConfig = {};
    rawConfigBlock = {};
}
