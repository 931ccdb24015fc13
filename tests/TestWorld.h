// Every test starts from the same world: no mice, no calls, the clock at 0,
// no handle held, all three records zeroed.
#pragma once

#include "config/MouseConfig.h"
#include "device/DeviceLink.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"

inline void ResetTestWorld() {
    ReleaseDevice();
    sim::World::Reset();
    sim::VirtualClock::Reset();
    workingConfig = {};
    appliedConfig = {};
    rawConfigBlock = {};
}
