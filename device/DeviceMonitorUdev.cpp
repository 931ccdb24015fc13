// The device monitor of the tool: udev's events for hidraw nodes, read on the
// UI thread whenever the monitor's socket has one.
#include <libudev.h>

#include <QSocketNotifier>
#include <cstring>
#include <memory>
#include <vector>

#include "device/DeviceMonitor.h"

struct DeviceMonitor::Impl {
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    DeviceChangeHandler handler;

    ~Impl() {
        notifier.reset();
        if (monitor != nullptr) udev_monitor_unref(monitor);
        if (context != nullptr) udev_unref(context);
    }

    // Takes every event waiting on the socket, then hands them on: the handler
    // may pause for a while, and new events simply wait for the next round.
    void Receive() {
        struct Event {
            DeviceChange change;
            std::string path;
        };
        std::vector<Event> events;
        // The monitor's socket does not block: null means nothing more is waiting.
        while (udev_device* device = udev_monitor_receive_device(monitor)) {
            const char* action = udev_device_get_action(device);
            const char* path = udev_device_get_syspath(device);
            if (action != nullptr && path != nullptr) {
                if (std::strcmp(action, "add") == 0)
                    events.push_back({DeviceChange::Arrival, path});
                else if (std::strcmp(action, "remove") == 0)
                    events.push_back({DeviceChange::Removal, path});
            }
            udev_device_unref(device);
        }
        for (const Event& e : events) handler(e.change, e.path);
    }
};

DeviceMonitor::DeviceMonitor() = default;
DeviceMonitor::~DeviceMonitor() = default;

bool DeviceMonitor::Start(DeviceChangeHandler handler) {
    impl_.reset();
    auto impl = std::make_unique<Impl>();
    impl->handler = std::move(handler);
    impl->context = udev_new();
    if (impl->context == nullptr) return false;
    // Events from udev itself, after its rules ran: the node exists and its
    // permissions are set by the time the tool hears of it.
    impl->monitor = udev_monitor_new_from_netlink(impl->context, "udev");
    if (impl->monitor == nullptr) return false;
    if (udev_monitor_filter_add_match_subsystem_devtype(impl->monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(impl->monitor) < 0)
        return false;
    const int fd = udev_monitor_get_fd(impl->monitor);
    if (fd < 0) return false;
    impl->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    Impl* raw = impl.get();
    QObject::connect(impl->notifier.get(), &QSocketNotifier::activated, impl->notifier.get(),
                     [raw] { raw->Receive(); });
    impl_ = std::move(impl);
    return true;
}
