// The one way device code waits. Programs link the real clock (pause_real);
// tests link the virtual clock (pause_virtual), which only counts.
#pragma once

#include <cstdint>

// Blocks the calling thread for `ms` milliseconds (virtually, under test).
void Pause(unsigned ms);

// Milliseconds on the same clock that Pause advances; only differences mean anything.
std::uint64_t ClockNowMs();
