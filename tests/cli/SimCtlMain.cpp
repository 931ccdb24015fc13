// brevinctl against one virtual mouse that several processes share, for the
// tests of the lock across processes. The mouse's block lives in a file in
// $BREVIN_SIM_DIR: each transaction's first request loads it, and the status
// reply of a write or reset stores what the mouse then holds. Each request
// and reply is appended to the log there as "pid send|get command", one line
// per write(2).
//
// With BREVIN_SIM_HOLD_FDS="READY GO" (two inherited descriptors), the
// process stops inside its first transaction, right after its first request
// reached the mouse: it writes a byte to READY and waits for one on GO. A
// test thereby knows, by an event, that this process holds the mouse.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <hidapi.h>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "cli/Brevinctl.h"
#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "sim/VirtualMouse.h"

namespace {

std::string dir;

void Log(const sim::CallRecord& r) {
    const std::string line = std::to_string(::getpid()) + (r.op == sim::Op::Send ? " send " : " get ") +
                             std::to_string(r.data.size() > 1 ? r.data[1] : 0) + "\n";
    const int fd = ::open((dir + "/log").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t n = ::write(fd, line.data(), line.size());
    ::close(fd);
}

void LoadBlock(sim::VirtualMouse& mouse) {
    std::ifstream file(dir + "/block", std::ios::binary);
    ConfigBlock block{};
    if (file.read(reinterpret_cast<char*>(block.data()), block.size())) mouse.SetBlock(block);
}

void StoreBlock(const sim::VirtualMouse& mouse) {
    const ConfigBlock block = mouse.Block();
    const std::string temporary = dir + "/block." + std::to_string(::getpid());
    std::ofstream(temporary, std::ios::binary)
        .write(reinterpret_cast<const char*>(block.data()), block.size());
    std::rename(temporary.c_str(), (dir + "/block").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const char* shared = std::getenv("BREVIN_SIM_DIR");
    if (shared == nullptr) return 64;
    dir = shared;
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    LoadBlock(mouse);
    int ready = -1, go = -1;
    if (const char* hold = std::getenv("BREVIN_SIM_HOLD_FDS"))
        if (std::sscanf(hold, "%d %d", &ready, &go) != 2) return 64;
    int lastCommand = 0;
    sim::World::SetCallHook([&](const sim::CallRecord& r) {
        if (r.op != sim::Op::Send && r.op != sim::Op::Get) return;
        Log(r);
        if (r.data.size() < 2) return;
        if (r.op == sim::Op::Get) {
            // The status reply decides what a write or reset left on the mouse.
            if (r.data[0] == 0xA1 && (lastCommand == kCmdWriteConfig || lastCommand == kCmdFactoryReset))
                StoreBlock(mouse);
            return;
        }
        lastCommand = r.data[1];
        if (r.data[1] == kCmdReadConfig) LoadBlock(mouse);
        if (ready >= 0) {
            char byte = 1;
            [[maybe_unused]] const ssize_t sent = ::write(ready, &byte, 1);
            [[maybe_unused]] const ssize_t got = ::read(go, &byte, 1);
            ::close(ready);
            ::close(go);
            ready = go = -1;
        }
    });
    hid_init();
    brevinctl::Io io{std::cin, std::cout, std::cerr, false};
    const int code = brevinctl::Run(std::vector<std::string>(argv + 1, argv + argc), io);
    ReleaseDevice();
    return code;
}
