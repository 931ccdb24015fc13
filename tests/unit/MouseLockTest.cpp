// The mouse's lock against a second process: a bounded wait that ends on the
// virtual clock, and the holder told by its process id and name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

    // Starts a process named `name` that takes the mouse's lock and keeps it
    // until Release(); returns once it holds the lock.
    void HoldInChild(const char* name) {
        const std::string file = dir_ / "brevin-mouse-dev-hidraw-test-mouse.lock";
        int ready[2], done[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(done), 0);
        child_ = ::fork();
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(done[1]);
            ::prctl(PR_SET_NAME, name);
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0600);
            const char ok = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? '1' : '0';
            (void)!::write(ready[1], &ok, 1);
            char end = 0;
            (void)!::read(done[0], &end, 1);  // until the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(done[0]);
        done_ = done[1];
        char ok = 0;
        ASSERT_EQ(::read(ready[0], &ok, 1), 1) << "the holding process never reported";
        ::close(ready[0]);
        ASSERT_EQ(ok, '1') << "the holding process could not take the lock";
    }
    void Release() {
        if (child_ <= 0) return;
        ::close(done_);
        ::waitpid(child_, nullptr, 0);
        child_ = 0;
    }

    fs::path dir_;
    std::string savedXdg_;
    pid_t child_ = 0;
    int done_ = -1;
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
