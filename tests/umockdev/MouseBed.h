// The mouse as the Linux kernel shows it, inside an umockdev test bed: the USB
// device and its interfaces, the HID devices with their uevent and binary
// report descriptor, and hidraw nodes whose ioctls and reads are answered by
// the same firmware model as the virtual hidapi (sim::VirtualMouse). The real
// hidapi-hidraw and libudev of the process under test see it as a mouse.
//
// The process must run under umockdev's preload (umockdev-wrapper), and the
// bed must exist before anything opens a udev monitor: the monitor binds to
// the bed that UMOCKDEV_DIR names when it is created.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sim/VirtualMouse.h"

namespace umockbed {

// How the vendor collections reach hidraw. A mouse whose two vendor
// collections sit on one USB interface has one node for both; one interface
// per collection gives one node each.
enum class Layout { NodePerCollection, SharedNode };

class MouseBed {
public:
    // An empty bed: no mouse attached yet. Sets UMOCKDEV_DIR for this process.
    MouseBed();
    ~MouseBed();
    MouseBed(const MouseBed&) = delete;
    MouseBed& operator=(const MouseBed&) = delete;

    // True when the process runs under umockdev's preload.
    static bool InMockEnvironment();

    // Adds the mouse (backed by `mouse`) to an unplugged bed with fresh kernel
    // names, as a replug does; umockdev sends an "add" uevent for each device.
    void Plug(sim::VirtualMouse& mouse, Layout layout);
    // Sends "remove" uevents, takes the devices away and hangs up the nodes:
    // open handles fail from now on.
    void Unplug();
    bool Plugged() const;

    // Adds a HID device of another vendor with one hidraw node, as another
    // USB device plugged in; umockdev sends its "add" uevent. Returns the
    // node's sysfs path.
    std::string AddForeignNode();
    // Sends a uevent with `action` ("change", "remove", ...) for the device
    // at `sysPath`, which stays in the bed.
    void SendUevent(const std::string& sysPath, const char* action);

    // Queues a notice (input report) on the notice collection's node.
    void SendNotice(std::uint8_t type, std::uint8_t value, std::uint8_t reportId = 6);

    // /dev paths of the hidraw nodes: configuration node first, then the
    // notice node (the same path in the shared layout), then the plain mouse.
    std::string ConfigNode() const;
    std::string NoticeNode() const;
    // Where the bed's /dev and /sys are, in the real file system: the file of
    // node N is RootDir() + N.
    std::string RootDir() const;
    // sysfs path of a hidraw device, as a uevent carries it.
    std::string HidrawSysPath(const std::string& node) const;

    // The ioctl requests the nodes received, in order (request numbers).
    std::vector<unsigned long> Requests() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace umockbed
