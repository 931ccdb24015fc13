#include "sim/VirtualDeviceMonitor.h"

#include <QObject>
#include <atomic>

#include "device/DeviceMonitor.h"
#include "sim/VirtualMouse.h"

namespace {
std::atomic<bool> refused{false};  // set by tests, read by every Start
}  // namespace

namespace sim {
void RefuseDeviceMonitors(bool refuse) { refused = refuse; }
}  // namespace sim

struct DeviceMonitor::Impl {
    // Lives on the thread that started the monitor; events are queued calls to
    // it, so they arrive from that thread's event loop, and deleting it drops
    // the ones not yet delivered.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();
    int observerId = 0;

    ~Impl() {
        // No observer call is under way once this returns, so none can post
        // to the context after it is gone.
        if (observerId != 0) sim::World::RemoveNodeObserver(observerId);
    }
};

DeviceMonitor::DeviceMonitor() = default;
DeviceMonitor::~DeviceMonitor() = default;

bool DeviceMonitor::Start(DeviceChangeHandler handler) {
    impl_.reset();
    if (refused) return false;
    auto impl = std::make_unique<Impl>();
    QObject* context = impl->context.get();
    impl->observerId = sim::World::AddNodeObserver(
        [context, handler = std::move(handler)](bool added, const std::string& path) {
            const DeviceChange change = added ? DeviceChange::Arrival : DeviceChange::Removal;
            QMetaObject::invokeMethod(
                context, [handler, change, path] { handler(change, path); }, Qt::QueuedConnection);
        });
    impl_ = std::move(impl);
    return true;
}
