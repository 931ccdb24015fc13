// Arrival and removal of HID devices, delivered to the main window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

enum class DeviceChange { Arrival, Removal };

// Receives one event with the device path text: the sysfs path of a hidraw node.
using DeviceChangeHandler = std::function<void(DeviceChange change, const std::string& path)>;

// True when `path` names a device of the mouse: one of its components is the
// kernel's HID device name BBBB:VVVV:PPPP.NNNN carrying the mouse's vendor and
// product IDs together. IDs found elsewhere in the path (another product's
// sequence number) do not count.
bool IsMouseDevicePath(std::string_view path);

// Watches the system's hidraw nodes come and go. Production reads a udev
// monitor; tests and the demo link one driven by the virtual mouse's plug and
// unplug. Events reach the handler from the event loop of the thread that
// started the monitor, never from inside Start and never after destruction.
class DeviceMonitor {
public:
    DeviceMonitor();
    ~DeviceMonitor();
    DeviceMonitor(const DeviceMonitor&) = delete;
    DeviceMonitor& operator=(const DeviceMonitor&) = delete;

    // Starts delivering to `handler` (a second start replaces the first).
    // Returns false, delivering nothing, when the system monitor cannot be set up.
    bool Start(DeviceChangeHandler handler);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Subscribes `handler` to arrival and removal of HID devices through `monitor`.
// Returns false when the subscription could not be made.
inline bool RegisterDeviceNotifications(DeviceMonitor& monitor, DeviceChangeHandler handler) {
    return monitor.Start(std::move(handler));
}
