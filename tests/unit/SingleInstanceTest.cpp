#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "platform/SingleInstance.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("brevin-lock-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        if (old != nullptr) saved_ = old;
        ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (saved_.empty()) ::unsetenv("XDG_RUNTIME_DIR");
        else ::setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::string saved_;
};

TEST_F(SingleInstanceTest, SecondHolderIsRefusedUntilTheFirstReleases) {
    using State = SingleInstanceLock::State;
    SingleInstanceLock first, second;
    EXPECT_EQ(first.Acquire("Tool Lock"), State::Acquired);
    EXPECT_EQ(second.Acquire("Tool Lock"), State::HeldElsewhere);
    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "Tool Lock.lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    first.Release();
    EXPECT_EQ(second.Acquire("Tool Lock"), State::Acquired);
}

TEST_F(SingleInstanceTest, LinksAndMissingDirectoryLeaveTheToolUnguarded) {
    using State = SingleInstanceLock::State;
    std::filesystem::create_symlink("/tmp/elsewhere", dir_ / "Linked.lock");
    SingleInstanceLock lock;
    EXPECT_EQ(lock.Acquire("Linked"), State::Unguarded);
    EXPECT_FALSE(std::filesystem::exists("/tmp/elsewhere"));
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(lock.Acquire("Tool Lock"), State::Unguarded);
}

}  // namespace
