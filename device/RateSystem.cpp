// The rate check's view of the system: the USB link from sysfs through
// libudev, and the time a report arrived from the monotonic clock. Programs
// that read the real hidapi link this; the virtual hidapi has its own.
#include <libudev.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "device/RateCheck.h"

namespace {

// The kernel writes an endpoint's interval as "125us" or "1ms"; 0 when unreadable.
unsigned ParseIntervalUs(const char* text) {
    if (text == nullptr) return 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (end == text) return 0;
    if (std::strncmp(end, "us", 2) == 0) return unsigned(value);
    if (std::strncmp(end, "ms", 2) == 0) return unsigned(value * 1000);
    return 0;
}

bool Is(const char* value, const char* expected) {
    return value != nullptr && std::strcmp(value, expected) == 0;
}

}  // namespace

UsbLink ReadUsbLink(const std::string& devnode) {
    UsbLink link;
    const std::size_t slash = devnode.rfind('/');
    const std::string name = slash == std::string::npos ? devnode : devnode.substr(slash + 1);
    udev* context = udev_new();
    if (context == nullptr) return link;
    udev_device* node = udev_device_new_from_subsystem_sysname(context, "hidraw", name.c_str());
    if (node != nullptr) {
        // Parents belong to the node and go with it.
        udev_device* usb = udev_device_get_parent_with_subsystem_devtype(node, "usb", "usb_device");
        udev_device* interface =
            udev_device_get_parent_with_subsystem_devtype(node, "usb", "usb_interface");
        const char* speed = usb != nullptr ? udev_device_get_sysattr_value(usb, "speed") : nullptr;
        if (speed != nullptr) {
            link.known = true;
            link.speedMbps = speed;
        }
        // The interface's interrupt IN endpoint carries its input reports;
        // endpoint addresses with the IN bit run from 0x81 to 0x8F.
        for (unsigned address = 0x81; interface != nullptr && address <= 0x8F; ++address) {
            char attribute[32];
            const auto value = [&](const char* field) {
                std::snprintf(attribute, sizeof attribute, "ep_%02x/%s", address, field);
                return udev_device_get_sysattr_value(interface, attribute);
            };
            if (!Is(value("type"), "Interrupt") || !Is(value("direction"), "in")) continue;
            link.intervalUs = ParseIntervalUs(value("interval"));
            break;
        }
        udev_device_unref(node);
    }
    udev_unref(context);
    return link;
}

std::int64_t ReadStampNs(hid_device* /*device*/) {
    // hidraw keeps no time with a report: the moment the read returns is the
    // nearest the tool can get, on the clock behind ClockNowMs.
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}
