// The mouse's lock against a second process: a bounded wait that ends on the
// virtual clock, and the holder told by its process id and name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "LockHolder.h"
#include "device/MouseLock.h"
#include "platform/SingleInstance.h"
#include "sim/VirtualClock.h"

namespace {

namespace fs = std::filesystem;

// A private runtime directory, where the lock of a mouse whose node is no
// character device lives, and a child process that can hold that lock.
class MouseLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* xdg = std::getenv("XDG_RUNTIME_DIR")) savedXdg_ = xdg;
        dir_ = fs::temp_directory_path() / ("brevin-mouselock-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
        devicePath = "/dev/hidraw-test-mouse";
        sim::VirtualClock::Reset();
    }
    void TearDown() override {
        Release();
        devicePath.clear();
        if (savedXdg_.empty()) ::unsetenv("XDG_RUNTIME_DIR");
        else ::setenv("XDG_RUNTIME_DIR", savedXdg_.c_str(), 1);
        fs::remove_all(dir_);
    }

    void HoldInChild(const char* name) {
        ASSERT_TRUE(holder_.Start(devicePath, name, 30))
            << "the holding process could not take the lock";
        child_ = holder_.Pid();
    }
    void Release() { holder_.Release(); }

    fs::path dir_;
    std::string savedXdg_;
    LockHolder holder_;
    pid_t child_ = 0;
};

TEST_F(MouseLockTest, FreeLockIsTakenAtOnceAndNestedHoldsShareIt) {
    {
        const MouseLockGuard outer(0);
        EXPECT_TRUE(outer.Held());
        const MouseLockGuard inner(0);
        EXPECT_TRUE(inner.Held());
        const MouseLockGuard waiting;  // shares the outer hold, never blocks
        EXPECT_TRUE(waiting.Held());
    }
    EXPECT_TRUE(sim::VirtualClock::Pauses().empty());
    EXPECT_FALSE(FindMouseLockHolder(devicePath).has_value());
}

TEST_F(MouseLockTest, BoundedWaitEndsOnTheClockAndNamesTheHolder) {
    HoldInChild("lockholder");
    {
        const MouseLockGuard guard(250);
        EXPECT_FALSE(guard.Held());
    }
    EXPECT_EQ(sim::VirtualClock::Now(), 250u);
    const std::optional<MouseLockHolder> holder = FindMouseLockHolder(devicePath);
    ASSERT_TRUE(holder.has_value()) << "no holder found in /proc/locks";
    EXPECT_EQ(holder->pid, child_);
    EXPECT_EQ(holder->name, "lockholder");
    EXPECT_EQ(DescribeMouseLockHolder(*holder),
              "lockholder (process " + std::to_string(child_) + ")");
    // A failed wait leaves nothing held: once the holder ends, the lock is free.
    Release();
    EXPECT_FALSE(MouseLockHeldElsewhere(devicePath));
    const MouseLockGuard after(0);
    EXPECT_TRUE(after.Held());
}

TEST_F(MouseLockTest, HolderWithoutANameIsToldByItsId) {
    EXPECT_EQ(DescribeMouseLockHolder({1234, ""}), "process 1234");
}

}  // namespace
