#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SingleInstance.h"

namespace {

namespace fs = std::filesystem;
using State = SingleInstanceLock::State;

unsigned Mode(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

std::string UserName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr ? entry->pw_name : std::to_string(::geteuid());
}

// A private runtime directory and a temporary directory of our own; the
// environment variables the lock reads are saved and restored.
class SingleInstanceTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_SESSION_ID"}) {
            const char* value = std::getenv(name);
            saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
        MakeDirectories();
    }
    // Fresh directories and environment: a private runtime directory and a
    // shared temporary one, no session identity.
    void MakeDirectories() {
        root_ = fs::temp_directory_path() / ("brevin-lock-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        runtime_ = root_ / "run";
        tmp_ = root_ / "tmp";
        fs::create_directories(runtime_);
        fs::create_directories(tmp_);
        ::chmod(runtime_.c_str(), 0700);
        ::chmod(tmp_.c_str(), 01777);
        fallback_ = tmp_ / ("runtime-" + UserName());
        ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        ::setenv("TMPDIR", tmp_.c_str(), 1);
        ::unsetenv("XDG_SESSION_ID");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
        fs::remove_all(root_);
    }
    fs::path root_, runtime_, tmp_, fallback_;
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(SingleInstanceTest, SecondHolderIsRefusedUntilTheFirstReleases) {
    SingleInstanceLock first, second;
    EXPECT_EQ(first.Acquire("Tool Lock"), State::Acquired);
    EXPECT_EQ(second.Acquire("Tool Lock"), State::HeldElsewhere);
    EXPECT_EQ(Mode(runtime_ / "Tool Lock.lock"), 0600u);
    first.Release();
    EXPECT_EQ(second.Acquire("Tool Lock"), State::Acquired);
}

TEST_F(SingleInstanceTest, LinkedLockFileIsNeverFollowed) {
    const fs::path target = root_ / "elsewhere";
    fs::create_symlink(target, runtime_ / "Linked.lock");
    SingleInstanceLock lock;
    EXPECT_EQ(lock.Acquire("Linked"), State::Unguarded);
    EXPECT_FALSE(fs::exists(target));
}

// Without $XDG_RUNTIME_DIR (su, remote sessions, no login manager) the lock
// still guards, from a private directory the tool makes itself.
TEST_F(SingleInstanceTest, WithoutXdgRuntimeDirAPrivateFallbackGuards) {
    ::unsetenv("XDG_RUNTIME_DIR");
    const mode_t oldMask = ::umask(0);  // a careless umask must not open it up
    SingleInstanceLock first, second;
    const State got = first.Acquire("Tool Lock");
    ::umask(oldMask);
    EXPECT_EQ(got, State::Acquired);
    EXPECT_EQ(SingleInstanceLock::RuntimeDirectory(), fallback_.string());
    EXPECT_EQ(Mode(fallback_), 0700u);
    EXPECT_EQ(Mode(fallback_ / "Tool Lock.lock"), 0600u);
    EXPECT_EQ(second.Acquire("Tool Lock"), State::HeldElsewhere);
    // An existing private directory is used as it is.
    first.Release();
    second.Release();
    SingleInstanceLock third;
    EXPECT_EQ(third.Acquire("Tool Lock"), State::Acquired);
}

struct UnsafeCase {
    const char* what;
    std::function<void(const fs::path& dir)> spoil;  // applied to an existing 0700 directory
};

const UnsafeCase kUnsafe[] = {
    {"open to the group", [](const fs::path& d) { ::chmod(d.c_str(), 0750); }},
    {"open to everyone", [](const fs::path& d) { ::chmod(d.c_str(), 0777); }},
    {"sticky and open", [](const fs::path& d) { ::chmod(d.c_str(), 01777); }},
    {"not ours to write", [](const fs::path& d) { ::chmod(d.c_str(), 0500); }},
    {"a link to a private directory",
     [](const fs::path& d) {
         const fs::path real = d.string() + "-real";
         fs::rename(d, real);
         fs::create_directory_symlink(real, d);
     },
    },
    {"a file",
     [](const fs::path& d) {
         fs::remove(d);
         ::close(::creat(d.c_str(), 0600));
     }},
};

const UnsafeCase kOtherOwner = {
    "owned by another user",
    [](const fs::path& d) { ASSERT_EQ(::chown(d.c_str(), 65534, 65534), 0); }};

// A runtime directory that others can reach, or that is not ours, is refused.
// A refused $XDG_RUNTIME_DIR gives way to the fallback; a refused fallback
// leaves the tool unguarded, and the directory is left as it was.
void ExpectRefused(SingleInstanceTest& t, const UnsafeCase& c) {
    SCOPED_TRACE(c.what);
    // As $XDG_RUNTIME_DIR: the private fallback takes over.
    c.spoil(t.runtime_);
    {
        SingleInstanceLock lock;
        EXPECT_EQ(lock.Acquire("Tool Lock"), State::Acquired);
        EXPECT_EQ(SingleInstanceLock::RuntimeDirectory(), t.fallback_.string());
        EXPECT_TRUE(fs::exists(t.fallback_ / "Tool Lock.lock"));
    }
    EXPECT_FALSE(fs::exists(t.runtime_ / "Tool Lock.lock"));
    // As the fallback: nothing is safe, so no lock file is made.
    ::unsetenv("XDG_RUNTIME_DIR");
    fs::remove_all(t.fallback_);
    fs::create_directory(t.fallback_);
    ::chmod(t.fallback_.c_str(), 0700);
    c.spoil(t.fallback_);
    const unsigned before = Mode(t.fallback_);
    {
        SingleInstanceLock lock;
        EXPECT_EQ(lock.Acquire("Tool Lock"), State::Unguarded);
        EXPECT_EQ(SingleInstanceLock::RuntimeDirectory(), "");
    }
    EXPECT_EQ(Mode(t.fallback_), before);
    EXPECT_FALSE(fs::exists(t.fallback_ / "Tool Lock.lock"));
    t.MakeDirectories();  // fresh ones for the next case
}

TEST_F(SingleInstanceTest, DirectoriesOpenToOthersAreRefused) {
    for (const UnsafeCase& c : kUnsafe) ExpectRefused(*this, c);
}

TEST_F(SingleInstanceTest, DirectoryOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a directory to another user";
    ExpectRefused(*this, kOtherOwner);
}

// One runtime directory serves every session of a user; each session holds
// its own lock.
TEST_F(SingleInstanceTest, EachSessionOfTheUserHasItsOwnLock) {
    SingleInstanceLock first, otherSession, sameSession;
    ::setenv("XDG_SESSION_ID", "3", 1);
    EXPECT_EQ(first.Acquire("Tool Lock"), State::Acquired);
    EXPECT_TRUE(fs::exists(runtime_ / "Tool Lock.3.lock"));
    ::setenv("XDG_SESSION_ID", "c12", 1);
    EXPECT_EQ(otherSession.Acquire("Tool Lock"), State::Acquired);
    ::setenv("XDG_SESSION_ID", "3", 1);
    EXPECT_EQ(sameSession.Acquire("Tool Lock"), State::HeldElsewhere);
    // An identity that is no plain word never reaches the file name.
    ::setenv("XDG_SESSION_ID", "../../x", 1);
    SingleInstanceLock odd;
    EXPECT_EQ(odd.Acquire("Tool Lock"), State::Acquired);
    EXPECT_TRUE(fs::exists(runtime_ / "Tool Lock.lock"));
}

}  // namespace
