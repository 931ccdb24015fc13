// Bounds for the waits of the window and hot-plug tests that a fault in the
// code under test could make endless, a join of the listener above all: each
// fails naming the wait that never ended, instead of hanging the suite until
// CTest's time limit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

// While one lives, a watcher thread waits for it to go; if `seconds` pass
// first, the process ends as a failed test, naming `what`. For waits that
// cannot be given up from the inside (a join, a blocked call).
class Bound {
public:
    Bound(std::string what, int seconds) : what_(std::move(what)) {
        watcher_ = std::thread([this, seconds] {
            std::unique_lock lock(mutex_);
            if (cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return ended_; }))
                return;
            std::fprintf(stderr, "FAIL!  : %s never ended (bound %d s)\n", what_.c_str(), seconds);
            std::fflush(stderr);
            std::_Exit(1);
        });
    }
    ~Bound() {
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        cv_.notify_one();
        watcher_.join();
    }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

private:
    std::string what_;
    std::mutex mutex_;  // guards ended_
    std::condition_variable cv_;
    bool ended_ = false;
    std::thread watcher_;
};

// Runs `call`, bounded as a Bound is.
template <class Call>
void Within(const char* what, int seconds, Call&& call) {
    const Bound bound(what, seconds);
    std::forward<Call>(call)();
}

// Waits, without running the event loop, until `ready` holds or `seconds`
// pass; true when it held. For what the listener thread does by itself.
template <class Ready>
bool WaitFor(Ready&& ready, int seconds = 5) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
