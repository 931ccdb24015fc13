// The one way device code waits. Programs link the real clock (pause_real);
// tests link the virtual clock (pause_virtual), which only counts.
#pragma once

#include <cstdint>
#include <functional>

// Blocks the calling thread for `ms` milliseconds (virtually, under test).
void Pause(unsigned ms);

// Milliseconds on the same clock that Pause advances; only differences mean anything.
std::uint64_t ClockNowMs();

// Work for the next Pause on this thread, which runs it and then waits out
// what is left of its time; an empty function withdraws it. The UI thread's
// waits for the device are idle: the window uses the first one at start-up
// to prepare its first paint.
void RunDuringNextPause(std::function<void()> work);

// For the Pause implementations: takes this thread's pending work, if any.
std::function<void()> TakeWorkForPause();
