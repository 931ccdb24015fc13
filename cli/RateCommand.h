// brevinctl rate: the USB link, the rate set and the rates received while the
// user moves the mouse. Reads a copy of the motion reports; writes nothing.
#pragma once

#include "cli/Brevinctl.h"
#include "cli/Command.h"

namespace brevinctl {

struct RateOptions {
    unsigned seconds = 5;  // how long to count, 1 to 600
    bool json = false;
    MouseWait wait;        // for the mouse's lock, held for the one read of the rate set
};

// Opens the mouse, reads the rate set (holding the mouse's lock for that read
// only) and counts the motion reports for `seconds`. Returns kOk with the
// figures printed; kNoMotion when too few reports came to judge; kNoMouse or
// kNoAccess when the mouse or its motion collection is missing or would not
// open, or the mouse was unplugged meanwhile; kTransfer when the settings
// could not be read.
int Rate(const RateOptions& options, Io& io);

}  // namespace brevinctl
