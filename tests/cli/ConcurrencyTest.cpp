// Two processes on one mouse: brevinctl built on a virtual mouse whose block
// and log the processes share (SimCtlMain.cpp), started as programs.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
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

    // Starts brevinctl-sim with `args`; its standard error goes to `errFd`
    // when given, and `environment` entries come first.
    pid_t Start(std::vector<std::string> args, int errFd = -1,
                const std::vector<std::string>& environment = {}) {
        args.insert(args.begin(), BREVINCTL_SIM_PATH);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envCopy = environment;
        std::vector<char*> envp;
        for (std::string& e : envCopy) envp.push_back(e.data());
        for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
        pid_t pid = 0;
        EXPECT_EQ(::posix_spawn(&pid, BREVINCTL_SIM_PATH, &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    // Its exit status; a child that has not ended within the bound (waiting
    // on a lock without end, say) is killed and fails the test, named.
    static int Wait(pid_t pid, const char* what = "brevinctl", int seconds = 60) {
        std::mutex m;
        std::condition_variable cv;
        bool ended = false, killed = false;
        std::thread bound([&] {
            std::unique_lock lock(m);
            if (cv.wait_for(lock, std::chrono::seconds(seconds), [&] { return ended; })) return;
            killed = true;
            ::kill(pid, SIGKILL);
        });
        int status = 0;
        ::waitpid(pid, &status, 0);
        {
            const std::lock_guard lock(m);
            ended = true;
        }
        cv.notify_one();
        bound.join();
        if (killed) ADD_FAILURE() << what << " never ended (bound " << seconds << " s): killed";
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Reads from `fd` until `text` has come, the writer has closed it, or
    // `seconds` have passed; returns what came.
    static std::string ReadUntil(int fd, const std::string& text, int seconds = 60) {
        std::string got;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (got.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            pollfd p{fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) break;
            char buffer[256];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            got.append(buffer, std::size_t(n));
        }
        return got;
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

// A set that starts while another process is inside its transaction waits
// for it: the overlap is made certain, not left to the scheduler. The first
// stops right after its first request reached the mouse (holding the
// mouse's lock) until the second has said that it waits; then it goes on.
TEST_F(Concurrency, ASetStartedWhileAnotherIsInsideWaitsForIt) {
    for (int round = 0; round < 2; ++round) {
        fs::remove(dir_ / "log");
        fs::remove(dir_ / "block");
        const std::string x = std::to_string(1000 + 50 * round);
        int ready[2], go[2], secondErr[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe2(secondErr, O_CLOEXEC), 0);
        const pid_t a = Start({"set", "cpi.stage1.x=" + x}, -1,
                              {"BREVIN_SIM_HOLD_FDS=" + std::to_string(ready[1]) + " " +
                               std::to_string(go[0])});
        ::close(ready[1]);
        ::close(go[0]);
        ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        ::fcntl(go[1], F_SETFD, FD_CLOEXEC);
        const std::string inside = ReadUntil(ready[0], std::string(1, '\1'));
        ::close(ready[0]);
        ASSERT_FALSE(inside.empty()) << "the first set never reached the mouse (bound 60 s)";

        const pid_t b = Start({"set", "polling-rate=1000"}, secondErr[1]);
        ::close(secondErr[1]);
        // Until the second says it waits, or ends: ending first means it ran
        // its whole transaction while the first held the mouse.
        const std::string said = ReadUntil(secondErr[0], "brevinctl: waiting for ");
        const bool waited = said.find("brevinctl: waiting for ") != std::string::npos;
        char byte = 1;
        ASSERT_EQ(::write(go[1], &byte, 1), 1);
        ::close(go[1]);
        EXPECT_TRUE(waited) << "the second set did not wait for the first (it said: " << said << ")";
        EXPECT_EQ(Wait(a, "the first set"), 0);
        EXPECT_EQ(Wait(b, "the second set"), 0);
        ::close(secondErr[0]);
        // Neither write lost the other's change: the second read came after the first write.
        const MouseConfig held = Held();
        EXPECT_EQ(held.cpiStages[0].x, 1000 + 50 * round);
        EXPECT_EQ(held.pollingRate, 8);
        // Each process's requests and replies form one run in the mouse's log,
        // the first's first.
        const std::vector<std::string> pids = LogPids();
        ASSERT_FALSE(pids.empty());
        EXPECT_EQ(pids.front(), std::to_string(a));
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
