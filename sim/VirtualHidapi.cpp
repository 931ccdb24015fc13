// hidapi's C API over the virtual mice of sim::World. Follows hidapi's
// conventions: report ID in byte 0, byte counts that include it, -1 with errno.
#include <hidapi.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "device/RateCheck.h"
#include "platform/Pause.h"
#include "sim/VirtualMouse.h"

using sim::CallRecord;
using sim::Collection;
using sim::Op;
using sim::VirtualMouse;
using sim::World;

struct hid_device_ {
    // Shared ownership keeps the mouse usable through this handle after World::Reset has dropped
    // it from its list.
    std::shared_ptr<VirtualMouse> mouse;
    // The mouse's plug count at open. A replug raises the mouse's own count, so sends, gets and
    // reads on this old handle fail even though the mouse is back.
    int generation = 0;
    std::string path;
    bool nonblocking = false;
    std::atomic<int> callsInside{0};  // hidapi 0.x is not thread-safe per handle
    bool motion = false;              // the standard mouse collection: motion reports
    std::int64_t lastStampNs = 0;     // when the last motion report read was sent
};

namespace {

// Fails the run when two threads are inside one handle at once.
class HandleEntry {
public:
    // fetch_add returns the count before this call, so anything but 0 means the handle is already
    // in use. Nesting on one thread trips it too: code that holds an entry must not call another
    // hid function that takes one on the same handle.
    explicit HandleEntry(hid_device* dev) : dev_(dev) {
        if (dev_->callsInside.fetch_add(1) != 0) {
            std::fprintf(stderr, "virtual hidapi: two threads called into %s at once\n",
                         dev_->path.c_str());
            std::abort();
        }
    }
    ~HandleEntry() { dev_->callsInside.fetch_sub(1); }
    HandleEntry(const HandleEntry&) = delete;
    HandleEntry& operator=(const HandleEntry&) = delete;

private:
    hid_device* dev_;
};

// A negative count, which a failed get or read passes as its result, leaves the record's data
// empty instead of copying.
void Record(Op op, const std::string& path, const unsigned char* data, int count, int result) {
    CallRecord r{ClockNowMs(), op, path, {}, result};
    if (data != nullptr && count > 0) r.data.assign(data, data + count);
    World::Record(std::move(r));
}

struct Usage {
    unsigned short page, usage;
    int interfaceNumber;
};

Usage UsageOf(Collection c) {
    switch (c) {
        case Collection::StandardMouse: return {0x0001, 0x0002, 0};
        case Collection::Config: return {0xFF01, 0x0002, 1};
        case Collection::Notice: return {0xFF02, 0x0001, 2};
        case Collection::VendorOther: return {0xFF01, 0x0001, 3};
    }
    return {0, 0, -1};
}

// Allocated with calloc because hid_free_enumeration releases it with free; the one zeroed
// character is the terminator.
wchar_t* EmptyWide() {
    auto* w = static_cast<wchar_t*>(std::calloc(1, sizeof(wchar_t)));
    return w;
}

}  // namespace

extern "C" {

int HID_API_EXPORT HID_API_CALL hid_init(void) { return 0; }
int HID_API_EXPORT HID_API_CALL hid_exit(void) { return 0; }

// Builds one entry per collection in the scenario's order, so with a shared vendor path two
// entries can carry the same path. An ID of 0 matches any mouse, and no match gives null. The
// caller releases the list with hid_free_enumeration.
struct hid_device_info HID_API_EXPORT* HID_API_CALL hid_enumerate(unsigned short vendor_id,
                                                                  unsigned short product_id) {
    Record(Op::Enumerate, {}, nullptr, 0, 0);
    hid_device_info* head = nullptr;
    // Points at the link to fill next, first head and then the last entry's next, which appends
    // without a special case for the empty list.
    hid_device_info** tail = &head;
    for (const auto& mouse : World::Mice()) {
        if (!mouse->Plugged()) continue;
        if (vendor_id != 0 && vendor_id != BREVIN_VENDOR_ID) continue;
        if (product_id != 0 && product_id != BREVIN_PRODUCT_ID) continue;
        for (Collection c : mouse->Setup().order) {
            auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
            const std::string path = mouse->PathOf(c);
            info->path = strdup(path.c_str());
            info->vendor_id = BREVIN_VENDOR_ID;
            info->product_id = BREVIN_PRODUCT_ID;
            info->serial_number = EmptyWide();
            info->manufacturer_string = EmptyWide();
            info->product_string = EmptyWide();
            info->release_number = 0x0100;
            const Usage u = UsageOf(c);
            info->usage_page = u.page;
            info->usage = u.usage;
            info->interface_number = u.interfaceNumber;
            info->bus_type = HID_API_BUS_USB;
            *tail = info;
            tail = &info->next;
        }
    }
    return head;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info* devs) {
    while (devs != nullptr) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

// Returns a handle that hid_close must delete. An unplugged mouse is passed over, so its path ends
// in ENOENT like an unknown one, while a refused node gives the scenario's openError.
HID_API_EXPORT hid_device* HID_API_CALL hid_open_path(const char* path) {
    for (const auto& mouse : World::Mice()) {
        if (!mouse->Plugged()) continue;
        const sim::Scenario setup = mouse->Setup();
        for (Collection c : setup.order) {
            if (mouse->PathOf(c) != path) continue;
            // A node shared by both vendor collections opens if either can.
            bool openable = true;
            for (Collection u : setup.unopenable) {
                if (mouse->PathOf(u) == path) openable = false;
            }
            if (setup.sharedVendorPath && c != Collection::StandardMouse) openable = true;
            if (!openable) {
                Record(Op::Open, path, nullptr, 0, -1);
                // Set after Record, whose hook or allocation could overwrite errno.
                errno = setup.openError;
                return nullptr;
            }
            auto* dev = new hid_device_;
            dev->mouse = mouse;
            dev->generation = mouse->Generation();
            dev->path = path;
            dev->motion = c == Collection::StandardMouse;
            // The mouse queues motion reports only while this count is not zero; hid_close takes
            // the one back.
            if (dev->motion) mouse->MotionReaderOpened(1);
            Record(Op::Open, path, nullptr, 0, 0);
            return dev;
        }
    }
    Record(Op::Open, path, nullptr, 0, -1);
    errno = ENOENT;
    return nullptr;
}

// Opens the first entry enumeration lists, whichever collection that is; the serial number plays
// no part.
HID_API_EXPORT hid_device* HID_API_CALL hid_open(unsigned short vendor_id, unsigned short product_id,
                                                 const wchar_t* /*serial_number*/) {
    hid_device_info* list = hid_enumerate(vendor_id, product_id);
    hid_device* dev = list != nullptr ? hid_open_path(list->path) : nullptr;
    hid_free_enumeration(list);
    return dev;
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device* dev) {
    if (dev == nullptr) return;
    {
        // The inner block ends the entry before the delete, because its destructor still writes to
        // dev->callsInside.
        HandleEntry entry(dev);
        Record(Op::Close, dev->path, nullptr, 0, 0);
        if (dev->motion) dev->mouse->MotionReaderOpened(-1);
    }
    delete dev;
}

int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device* dev, const unsigned char* data,
                                                        size_t length) {
    HandleEntry entry(dev);
    const int result = dev->mouse->FeatureSend(dev->generation, data, length);
    // Recording may change errno, and the caller reads it after a -1, so it is put back.
    const int saved = errno;
    // The length asked for is logged, not the result, so a refused request still shows its bytes.
    Record(Op::Send, dev->path, data, static_cast<int>(length), result);
    errno = saved;
    return result;
}

int HID_API_EXPORT HID_API_CALL hid_get_feature_report(hid_device* dev, unsigned char* data,
                                                       size_t length) {
    HandleEntry entry(dev);
    const int result = dev->mouse->FeatureGet(dev->generation, data, length);
    const int saved = errno;
    Record(Op::Get, dev->path, data, result, result);
    errno = saved;
    return result;
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device* dev, unsigned char* data,
                                                 size_t length, int milliseconds) {
    HandleEntry entry(dev);
    // Such a read leaves the send time in lastStampNs for ReadStampNs to return.
    if (dev->motion)  // thousands a second: not recorded
        return dev->mouse->ReadMotion(dev->generation, data, length, milliseconds,
                                      &dev->lastStampNs);
    const int result = dev->mouse->ReadNotice(dev->generation, data, length, milliseconds);
    const int saved = errno;
    // A timeout returns 0 and is left out, so a polling reader does not fill the log; failures are
    // kept.
    if (result != 0) Record(Op::Read, dev->path, data, result, result);
    errno = saved;
    return result;
}

int HID_API_EXPORT HID_API_CALL hid_read(hid_device* dev, unsigned char* data, size_t length) {
    // Takes no HandleEntry here: hid_read_timeout takes it, and a second one would abort. 0 polls
    // and -1 waits without a limit.
    return hid_read_timeout(dev, data, length, dev->nonblocking ? 0 : -1);
}

int HID_API_EXPORT HID_API_CALL hid_set_nonblocking(hid_device* dev, int nonblock) {
    HandleEntry entry(dev);
    dev->nonblocking = nonblock != 0;
    return 0;
}

HID_API_EXPORT const wchar_t* HID_API_CALL hid_error(hid_device* /*dev*/) {
    return L"virtual hidapi error";
}

}  // extern "C"

// The rate check's view of the virtual mice: the link their scenario names,
// and the virtual time each motion report was sent.
UsbLink ReadUsbLink(const std::string& devnode) {
    for (const auto& mouse : World::Mice()) {
        if (!mouse->Plugged() || mouse->PathOf(Collection::StandardMouse) != devnode) continue;
        const sim::Scenario setup = mouse->Setup();
        // PathOf names a node even for a collection the scenario leaves out, so a matching path
        // alone does not prove the mouse has one.
        if (std::find(setup.order.begin(), setup.order.end(), Collection::StandardMouse) ==
            setup.order.end())
            continue;
        return UsbLink{true, setup.linkSpeedMbps, setup.linkIntervalUs};
    }
    return {};
}

// Stays 0 until a motion report has been read, and a read that times out or fails keeps the
// previous stamp.
std::int64_t ReadStampNs(hid_device* device) { return device->lastStampNs; }
