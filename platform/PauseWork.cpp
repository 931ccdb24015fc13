/*
 * Keeps one pending function per thread; taking it empties the slot.
 */
#include "platform/Pause.h"

#include <utility>

namespace {
thread_local std::function<void()> pending;
}  // namespace

void RunDuringNextPause(std::function<void()> work) { pending = std::move(work); }

std::function<void()> TakeWorkForPause() { return std::exchange(pending, {}); }
