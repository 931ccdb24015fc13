// Two processes on one mouse: brevinctl built on a virtual mouse whose block
// and log the processes share (SimCtlMain.cpp), started as programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Records.h"
#include "platform/SingleInstance.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

class Concurrency : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brevinctl-shared-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::replace);
        // The children find the window's lock and the mouse's lock here.
        ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
        ::setenv("BREVIN_SIM_DIR", dir_.c_str(), 1);
        ::unsetenv("XDG_SESSION_ID");
    }
    void TearDown() override { fs::remove_all(dir_); }

    pid_t Start(std::vector<std::string> args) {
        args.insert(args.begin(), BREVINCTL_SIM_PATH);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(::posix_spawn(&pid, BREVINCTL_SIM_PATH, nullptr, nullptr, argv.data(), environ), 0);
        return pid;
    }
    static int Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    MouseConfig Held() const {
        std::ifstream file(dir_ / "block", std::ios::binary);
        ConfigBlock block{};
        file.read(reinterpret_cast<char*>(block.data()), block.size());
        return Decoded(block);
    }
    // The process of each logged request and reply, in log order.
    std::vector<std::string> LogPids() const {
        std::ifstream file(dir_ / "log");
        std::vector<std::string> pids;
        std::string pid, op, command;
        while (file >> pid >> op >> command) pids.push_back(pid);
        return pids;
    }
    fs::path dir_;
};

TEST_F(Concurrency, TwoSetsStartedTogetherBothSucceedOneAfterTheOther) {
    for (int round = 0; round < 3; ++round) {
        fs::remove(dir_ / "log");
        fs::remove(dir_ / "block");
        const std::string x = std::to_string(1000 + 50 * round);
        const pid_t a = Start({"set", "cpi.stage1.x=" + x});
        const pid_t b = Start({"set", "polling-rate=1000"});
        EXPECT_EQ(Wait(a), 0);
        EXPECT_EQ(Wait(b), 0);
        // Neither write lost the other's change: the second read came after the first write.
        const MouseConfig held = Held();
        EXPECT_EQ(held.cpiStages[0].x, 1000 + 50 * round);
        EXPECT_EQ(held.pollingRate, 8);
        // Each process's requests and replies form one run in the mouse's log.
        const std::vector<std::string> pids = LogPids();
        ASSERT_FALSE(pids.empty());
        int runs = 1;
        for (std::size_t i = 1; i < pids.size(); ++i) runs += pids[i] != pids[i - 1];
        EXPECT_EQ(runs, 2) << "transactions interleaved";
    }
}

TEST_F(Concurrency, ASetWhileTheWindowRunsIsRefused) {
    SingleInstanceLock window;
    ASSERT_EQ(window.Acquire(kToolInstanceName), SingleInstanceLock::State::Acquired);
    EXPECT_EQ(Wait(Start({"set", "polling-rate=1000"})), 7);
    EXPECT_FALSE(fs::exists(dir_ / "block")) << "nothing written";
    EXPECT_EQ(Wait(Start({"show"})), 0);
    window.Release();
    EXPECT_EQ(Wait(Start({"set", "polling-rate=1000"})), 0);
}

}  // namespace
