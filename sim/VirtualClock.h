// The virtual clock behind Pause() in tests: pauses return at once, advance
// the clock and are remembered in order.
#pragma once

#include <cstdint>
#include <vector>

namespace sim::VirtualClock {

void Reset();                        // time 0, no pauses
std::vector<unsigned> Pauses();      // every Pause(ms) since Reset, in order
std::uint64_t Now();

}  // namespace sim::VirtualClock
