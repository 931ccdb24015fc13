// The virtual clock behind Pause() in tests: pauses return at once, advance
// the clock and are remembered in order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace sim::VirtualClock {

void Reset();                        // time 0, no pauses
std::vector<unsigned> Pauses();      // every Pause(ms) since Reset, in order
std::uint64_t Now();
// Runs `hook` after each pause (outside the clock's lock), e.g. to let a test
// act while a transaction is under way. Reset() removes it.
void SetOnPause(std::function<void(unsigned ms)> hook);

}  // namespace sim::VirtualClock
