/*
 * Runs the command line between hid_init and hid_exit, flushing the output and releasing the
 * device before the HID library is shut down.
 */
#include <hidapi.h>
#include <iostream>
#include <unistd.h>

#include "cli/Brevinctl.h"
#include "device/DeviceLink.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    hid_init();
    brevinctl::Io io{std::cin, std::cout, std::cerr, ::isatty(STDIN_FILENO) == 1};
    const int code = brevinctl::Run(std::vector<std::string>(argv + 1, argv + argc), io);
    std::cout.flush();
    ReleaseDevice();
    hid_exit();
    return code;
}
