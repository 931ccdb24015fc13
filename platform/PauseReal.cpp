/*
 * Waits on the steady clock, so changes to the system time don't matter.
 */
#include "platform/Pause.h"

#include <chrono>
#include <thread>

void Pause(unsigned ms) {
    // Taken before the work runs, so its time counts towards `ms`.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (const std::function<void()> work = TakeWorkForPause()) work();
    std::this_thread::sleep_until(until);
}

std::uint64_t ClockNowMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
