// brevinctl as the benchmark runs it: the program's own code against a fresh
// virtual mouse on the real clock.
#include <hidapi.h>
#include <iostream>

#include "cli/Brevinctl.h"
#include "device/DeviceLink.h"
#include "sim/VirtualMouse.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    sim::World::AddMouse();
    hid_init();
    brevinctl::Io io{std::cin, std::cout, std::cerr, false};
    const int code = brevinctl::Run(std::vector<std::string>(argv + 1, argv + argc), io);
    std::cout.flush();
    ReleaseDevice();
    return code;
}
