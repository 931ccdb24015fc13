/*
 * Replaces real waiting with a counter: a pause first runs the work queued for it, then records
 * its length and adds it to the time under one mutex, and last calls the hook.
 */
#include "sim/VirtualClock.h"

#include <mutex>

#include "platform/Pause.h"

namespace {
std::mutex clockMutex;  // guards now and pauses
std::uint64_t now = 0;
std::vector<unsigned> pauses;
std::function<void(unsigned)> onPause;
}  // namespace

void Pause(unsigned ms) {
    if (const std::function<void()> work = TakeWorkForPause()) work();
    // The hook is copied under the lock and called after it, so it may read the clock, pause again
    // or replace itself without deadlock.
    std::function<void(unsigned)> hook;
    {
        std::lock_guard lock(clockMutex);
        pauses.push_back(ms);
        now += ms;
        hook = onPause;
    }
    if (hook) hook(ms);
}

std::uint64_t ClockNowMs() {
    std::lock_guard lock(clockMutex);
    return now;
}

namespace sim::VirtualClock {

void Reset() {
    RunDuringNextPause({});  // this thread's; nothing left over from a test before
    std::lock_guard lock(clockMutex);
    now = 0;
    pauses.clear();
    onPause = nullptr;
}

void SetOnPause(std::function<void(unsigned)> hook) {
    std::lock_guard lock(clockMutex);
    onPause = std::move(hook);
}

std::vector<unsigned> Pauses() {
    std::lock_guard lock(clockMutex);
    return pauses;
}

std::uint64_t Now() { return ClockNowMs(); }

}  // namespace sim::VirtualClock
