// brevinctl rate: the USB link, the rate set and the rates received while the
// user moves the mouse. Reads a copy of the motion reports; writes nothing.
#pragma once

#include "cli/Brevinctl.h"

namespace brevinctl {

struct RateOptions {
    unsigned seconds = 5;  // how long to count, 1 to 600
    bool json = false;
};

// Runs the check on the mouse that discovery found (FindDevice succeeded).
// Returns kOk with the figures printed; kNoMotion when too few reports came
// to judge; kTransfer when the settings could not be read; kNoMouse when the
// motion collection is missing or the mouse was unplugged meanwhile;
// kNoAccess when its node would not open.
int Rate(const RateOptions& options, Io& io);

}  // namespace brevinctl
