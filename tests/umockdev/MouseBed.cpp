/*
 * Puts a simulated mouse behind umockdev's fake sysfs and device nodes, so that code using hidapi
 * finds and opens it as it would a kernel hidraw device. Plug describes the USB device tree to the
 * testbed, stores the resulting nodes in State and attaches one handler to them; OnIoctl and
 * OnRead then answer requests from the sim::VirtualMouse model and log feature and notice traffic
 * in sim::World. A handle is stamped with its node's plug generation when it connects, which lets
 * the model tell a handle from an earlier plug from a current one. Unplug announces the removal
 * first, then unplugs the model, hangs up the ptys and removes the devices. The handler callbacks
 * run on umockdev's thread, so what they share with the test's thread sits behind State's mutex.
 */
#include "umockdev/MouseBed.h"

#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <umockdev.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

#include "platform/Pause.h"

namespace umockbed {

namespace {

constexpr unsigned kVendor = BREVIN_VENDOR_ID;
constexpr unsigned kProduct = BREVIN_PRODUCT_ID;

using Bytes = std::vector<std::uint8_t>;

// Report descriptors, one top-level collection each. The configuration
// collection declares feature reports 0xA1 (63 data bytes) and 0xA0 (1040);
// the notice collection an input report 6 of 7 data bytes.
const Bytes kConfigCollection = {
    0x06, 0x01, 0xFF,  // Usage Page (0xFF01)
    0x09, 0x02,        // Usage (2)
    0xA1, 0x01,        // Collection (Application)
    0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,  // 0..255, 8 bits
    0x85, 0xA1, 0x09, 0x01, 0x95, 0x3F, 0xB1, 0x02,        // Report 0xA1, Feature x63
    0x85, 0xA0, 0x09, 0x01, 0x96, 0x10, 0x04, 0xB1, 0x02,  // Report 0xA0, Feature x1040
    0xC0};
const Bytes kNoticeCollection = {
    0x06, 0x02, 0xFF,  // Usage Page (0xFF02)
    0x09, 0x01,        // Usage (1)
    0xA1, 0x01,        // Collection (Application)
    0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,
    0x85, 0x06, 0x09, 0x01, 0x95, 0x07, 0x81, 0x02,  // Report 6, Input x7
    0xC0};
// The plain mouse interface the tool must pass over.
const Bytes kPointerCollection = {
    0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01, 0xA1, 0x00, 0x05, 0x09, 0x19, 0x01,
    0x29, 0x03, 0x15, 0x00, 0x25, 0x01, 0x95, 0x03, 0x75, 0x01, 0x81, 0x02, 0x95, 0x01,
    0x75, 0x05, 0x81, 0x03, 0x05, 0x01, 0x09, 0x30, 0x09, 0x31, 0x15, 0x81, 0x25, 0x7F,
    0x75, 0x08, 0x95, 0x02, 0x81, 0x06, 0xC0, 0xC0};

// Joins two descriptors into one for the shared layout, where a single node declares both
// collections; `a` comes first and neither argument is changed.
Bytes Concat(const Bytes& a, const Bytes& b) {
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Two uppercase digits a byte with no separator, the form the report_descriptor line of the device
// record takes: {0x06, 0xFF} gives "06FF". The buffer holds the two digits and the terminator.
std::string Hex(const Bytes& bytes) {
    std::string out;
    char digits[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        out += digits;
    }
    return out;
}

// The result must fit in 511 characters, since the buffer is fixed; this is why the device records
// are built from several pieces. Arguments go straight to snprintf, so strings are passed with
// c_str().
std::string Format(const char* format, auto... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

}  // namespace

// One hidraw node of the mouse.
struct Node {
    std::string devnode;      // /dev/hidrawN
    std::string sysPath;      // /sys/devices/.../hidraw/hidrawN
    Bytes descriptor;         // what HIDIOCGRDESC answers
    bool carriesConfig = false;   // feature reports reach the firmware here
    bool carriesNotices = false;  // input reports come from here
    int generation = 0;       // the mouse's generation while this node exists
};

// What the bed remembers between calls. The plug and name counters, the request log, the gone
// nodes and the held slave ends last for the bed's whole life; the current nodes, the doorbell and
// the drawn notices start afresh with a plug.
struct MouseBed::State {
    UMockdevTestbed* testbed = nullptr;
    UMockdevIoctlBase* handler = nullptr;

    mutable std::mutex mutex;  // guards everything below; the handler runs on umockdev's thread
    // Not owned. Unplug leaves it set, so that requests on handles still open reach the model with
    // their old generation; it is null only before the first plug.
    sim::VirtualMouse* mouse = nullptr;
    std::vector<Node> nodes;  // of the current plug; empty while unplugged
    std::vector<Node> gone;   // nodes of earlier plugs, answered as unplugged
    std::string usbSysPath;   // the USB device of the current plug
    int plugs = 0;            // kernel names never repeat within a bed
    int nextHidraw = 0;
    int nextHidSequence = 1;
    int noticeMaster = -1;           // pty master of the notice node
    bool doorbellRung = false;       // one byte waits in the notice node's pty
    std::deque<Bytes> noticesDrawn;  // notices taken from the mouse, not yet read
    std::vector<unsigned long> requests;
    // Slave ends of hung-up nodes, held so that the kernel does not hand their
    // pty numbers to the next plug (umockdev maps each pty number once).
    std::vector<int> hungUp;

    // The caller holds the mutex, and must keep it for as long as it uses the result: the pointer
    // goes into one of the vectors, which Plug and Unplug change. A null result means a node this
    // bed never plugged as the mouse, a foreign node included.
    const Node* FindLocked(const std::string& devnode) const {
        for (const Node& n : nodes)
            if (n.devnode == devnode) return &n;
        for (const Node& n : gone)
            if (n.devnode == devnode) return &n;
        return nullptr;
    }

    // Makes the notice node readable for hidapi's poll(); one byte at most.
    void RingLocked() {
        // A second byte would wake the reader once more for a report already taken, so the flag
        // holds it back. With no notice node there is nothing to ring, as after an unplug. The
        // flag is set only once the byte is written, so a failed write leaves the next call free
        // to try again.
        if (doorbellRung || noticeMaster < 0) return;
        const std::uint8_t byte = 0;
        if (write(noticeMaster, &byte, 1) == 1) doorbellRung = true;
    }
};

namespace {

// Reads the stamp that OnClientConnected left on this client. It belongs to the handle, not to the
// path, so it stays the same after the mouse has been unplugged and plugged in again.
int GenerationOf(UMockdevIoctlClient* client) {
    return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(client), "brevin-generation"));
}

// Stamps a newly opened handle with the generation its node has at that moment. A node that is not
// found gets -1, so it is not mistaken for a handle of some plug.
void OnClientConnected(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
    auto* state = static_cast<MouseBed::State*>(data);
    std::lock_guard lock(state->mutex);
    const Node* node = state->FindLocked(umockdev_ioctl_client_get_devnode(client));
    const int generation = node != nullptr ? node->generation : -1;
    g_object_set_data(G_OBJECT(client), "brevin-generation", GINT_TO_POINTER(generation));
}

// Adds one call to the log that sim::World keeps, with the clock's time at this moment. A count of
// zero or less leaves the data empty, so a failed call can pass its negative result as the count.
// The bytes are copied, and the caller's buffer need not outlive the call.
void Record(sim::Op op, const char* devnode, const std::uint8_t* data, int count, int result) {
    sim::CallRecord r{ClockNowMs(), op, devnode, {}, result};
    if (count > 0) r.data.assign(data, data + count);
    sim::World::Record(std::move(r));
}

// The kernel's hidraw ioctls that hidapi issues, answered from the firmware model.
gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
    auto* state = static_cast<MouseBed::State*>(data);
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    const char* devnode = umockdev_ioctl_client_get_devnode(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    const int generation = GenerationOf(client);

    // Copied out under the lock and used after it is released, so that the feature calls into the
    // model below run without the bed's mutex. For an unknown node the descriptor stays empty and
    // `config` false.
    Bytes descriptor;
    bool config = false;
    sim::VirtualMouse* mouse = nullptr;
    {
        std::lock_guard lock(state->mutex);
        // Logged before any check, so Requests() also shows the ioctls that are refused below.
        state->requests.push_back(request);
        if (const Node* node = state->FindLocked(devnode)) {
            descriptor = node->descriptor;
            config = node->carriesConfig;
        }
        mouse = state->mouse;
    }
    // Only hidraw's own ioctls carry the type 'H'. Others get ENOTTY, the usual answer of a device
    // that does not know a request. Each path through this function completes the client exactly
    // once before it returns TRUE.
    if (_IOC_TYPE(request) != 'H' || mouse == nullptr) {
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        return TRUE;
    }
    // The request number itself encodes the length of its argument. For a feature report that is
    // the whole report with its id: 1040 data bytes and the id byte make 1041.
    const std::size_t size = _IOC_SIZE(request);
    GError* error = nullptr;
    UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(arg, 0, size, &error);
    if (buffer == nullptr) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return TRUE;
    }
    long result = -1;
    int err = 0;
    // Switches on the command number alone, because the feature requests encode their length in
    // the full value: HIDIOCSFEATURE(64) and HIDIOCSFEATURE(1041) both land in the
    // HIDIOCSFEATURE(0) case.
    switch (_IOC_NR(request)) {
        case _IOC_NR(HIDIOCGRDESCSIZE): {
            // Always answered: hidapi 0.13.1 frees the handle twice when this fails.
            const int length = static_cast<int>(descriptor.size());
            std::memcpy(buffer->data, &length, sizeof length);
            result = 0;
            break;
        }
        case _IOC_NR(HIDIOCGRDESC): {
            auto* desc = reinterpret_cast<hidraw_report_descriptor*>(buffer->data);
            // The caller fills in `size` before the call. Asking for more than the node has would
            // read past the descriptor, so it is refused with EINVAL; asking for less copies only
            // the beginning.
            if (desc->size > HID_MAX_DESCRIPTOR_SIZE || desc->size > descriptor.size()) {
                err = EINVAL;
                break;
            }
            std::memcpy(desc->value, descriptor.data(), desc->size);
            result = 0;
            break;
        }
        case _IOC_NR(HIDIOCSFEATURE(0)):
            if (!config) {
                err = EPIPE;  // an interface without feature reports stalls them
                break;
            }
            // Cleared first, so that after a failure errno holds what the model set and nothing
            // left from earlier. It is saved before Record, which may change it.
            errno = 0;
            result = mouse->FeatureSend(generation, buffer->data, size);
            err = result < 0 ? errno : 0;
            Record(sim::Op::Send, devnode, buffer->data, static_cast<int>(size), int(result));
            break;
        case _IOC_NR(HIDIOCGFEATURE(0)):
            if (!config) {
                err = EPIPE;
                break;
            }
            errno = 0;
            // The stamp of the handle goes along, not the generation of the current plug. The
            // result is the number of bytes in the buffer, and only that many are logged.
            result = mouse->FeatureGet(generation, buffer->data, size);
            err = result < 0 ? errno : 0;
            Record(sim::Op::Get, devnode, buffer->data, int(result), int(result));
            break;
        default:
            err = EINVAL;
            break;
    }
    umockdev_ioctl_client_complete(client, result, result < 0 ? err : 0);
    return TRUE;
}

// One input report per read: reports written into the pty itself could run
// together in one read, so the pty only carries a doorbell byte that wakes
// hidapi's poll(), and the report comes from the firmware model.
gboolean OnRead(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data) {
    auto* state = static_cast<MouseBed::State*>(data);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    const char* devnode = umockdev_ioctl_client_get_devnode(client);
    const int generation = GenerationOf(client);
    std::lock_guard lock(state->mutex);
    const Node* node = state->FindLocked(devnode);
    if (node == nullptr || !node->carriesNotices) {
        umockdev_ioctl_client_complete(client, -1, EAGAIN);  // no input reports here
        return TRUE;
    }
    // The byte is taken before a report is chosen, and the flag falls with it; otherwise the
    // RingLocked call further down would do nothing. The byte lands in the client's buffer and is
    // overwritten by the report.
    if (state->doorbellRung) {
        // The real read on the pty consumes the doorbell byte.
        int clientErrno = 0;
        GError* error = nullptr;
        umockdev_ioctl_client_execute(client, &clientErrno, &error);
        g_clear_error(&error);
        state->doorbellRung = false;
    }
    sim::VirtualMouse* mouse = state->mouse;
    if (mouse == nullptr) {
        umockdev_ioctl_client_complete(client, -1, EIO);
        return TRUE;
    }
    std::uint8_t report[64];
    // Moves what the model has waiting into the bed's queue, until it returns 0. A negative result
    // ends this read with the model's errno, even when the queue holds reports drawn earlier.
    for (;;) {
        errno = 0;
        const int n = mouse->ReadNotice(generation, report, sizeof report, 0);
        if (n < 0) {
            const int err = errno;
            Record(sim::Op::Read, devnode, nullptr, 0, -1);
            umockdev_ioctl_client_complete(client, -1, err);
            return TRUE;
        }
        if (n == 0) break;
        state->noticesDrawn.emplace_back(report, report + n);
    }
    if (state->noticesDrawn.empty()) {
        umockdev_ioctl_client_complete(client, -1, EAGAIN);  // hidapi reads this as 0
        return TRUE;
    }
    Bytes next = std::move(state->noticesDrawn.front());
    state->noticesDrawn.pop_front();
    // A buffer shorter than the report gets its beginning, and the rest is dropped, not kept for
    // the next read. The log holds the bytes handed over.
    const std::size_t n = std::min<std::size_t>(next.size(), std::size_t(arg->data_len));
    std::memcpy(arg->data, next.data(), n);
    // One doorbell may stand for several notices. With two waiting, the first read takes the byte,
    // draws both, returns the first and rings again; poll() then wakes for the second, which
    // leaves the queue empty and the bell silent.
    if (!state->noticesDrawn.empty()) state->RingLocked();
    Record(sim::Op::Read, devnode, next.data(), int(n), int(n));
    umockdev_ioctl_client_complete(client, long(n), 0);
    return TRUE;
}

}  // namespace

// One handler object serves all the nodes plugged later; its callbacks tell them apart by device
// path. They get the bare State pointer, so the connections must be cut before State is destroyed.
MouseBed::MouseBed() : state_(std::make_unique<State>()) {
    state_->testbed = umockdev_testbed_new();
    state_->handler = umockdev_ioctl_base_new();
    g_signal_connect(state_->handler, "client-connected", G_CALLBACK(OnClientConnected),
                     state_.get());
    g_signal_connect(state_->handler, "handle-ioctl", G_CALLBACK(OnIoctl), state_.get());
    g_signal_connect(state_->handler, "handle-read", G_CALLBACK(OnRead), state_.get());
}

// Tells whether the process runs with umockdev's preload library, as under umockdev-wrapper.
// Without it, file access goes to the real /sys and /dev, not to the testbed.
bool MouseBed::InMockEnvironment() {
    const char* preload = std::getenv("LD_PRELOAD");
    return preload != nullptr && std::strstr(preload, "libumockdev-preload") != nullptr;
}

MouseBed::~MouseBed() {
    // No handler call may reach the state once it is gone.
    g_signal_handlers_disconnect_by_data(state_->handler, state_.get());
    // An entry is -1 where the slave end could not be opened.
    for (int fd : state_->hungUp)
        if (fd >= 0) close(fd);
    g_object_unref(state_->testbed);
    g_object_unref(state_->handler);
}

// Throws std::logic_error when the mouse is plugged in, and std::runtime_error when umockdev
// refuses the devices or the handler. The mouse is not owned, and must live as long as handles or
// calls on the bed can reach it.
void MouseBed::Plug(sim::VirtualMouse& mouse, Layout layout) {
    State& s = *state_;
    if (Plugged()) throw std::logic_error("the mouse is plugged in already");
    const int plug = ++s.plugs;
    mouse.Plug();
    // Read after mouse.Plug(), so that the nodes carry the generation of this plug.
    const int generation = mouse.Generation();

    // The plug count is also the port: the third plug is 1-3, with device number 4.
    const std::string usb = Format("/devices/pci0000:00/0000:00:14.0/usb1/1-%d", plug);
    // The text is umockdev's device format: P starts a device with its sysfs path, N names its
    // /dev node, E is a uevent property, A an attribute, H an attribute given in hex, L a link. An
    // empty line ends a device, so the double newlines matter.
    std::string record = Format(
        "P: %s\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: PRODUCT=%x/%x/111\n"
        "A: idVendor=%04x\nA: idProduct=%04x\nA: bcdDevice=0111\nA: manufacturer=Quillex\n"
        "A: product=Brevin 8K\nA: busnum=1\nA: devnum=%d\nA: speed=%s\n\n",
        usb.c_str(), kVendor, kProduct, kVendor, kProduct, plug + 1,
        mouse.Setup().linkSpeedMbps.c_str());
    // The plain mouse's interrupt IN endpoint is polled at the scenario's
    // interval; the vendor interfaces' at 1 ms, so that a read of the wrong
    // interface shows.
    const auto endpoint = [](std::size_t interface, unsigned intervalUs) {
        // Bit 0x80 marks an IN endpoint, and the number follows the interface: interface 0 gets
        // ep_81, interface 2 gets ep_83. Whole milliseconds are written as such: 1000 gives "1ms",
        // 125 gives "125us".
        const unsigned address = 0x81 + unsigned(interface);
        const std::string interval =
            intervalUs % 1000 == 0 ? Format("%ums", intervalUs / 1000) : Format("%uus", intervalUs);
        return Format("A: ep_%02x/bEndpointAddress=%02x\nA: ep_%02x/type=Interrupt\n"
                      "A: ep_%02x/direction=in\nA: ep_%02x/interval=%s\n",
                      address, address, address, address, address, interval.c_str());
    };
    const unsigned motionIntervalUs = mouse.Setup().linkIntervalUs;

    struct Interface {
        Bytes descriptor;
        bool config, notices;
    };
    // The order sets the interface numbers. The configuration interface must stay second in both
    // layouts, because ConfigNode() returns the node at index 1.
    std::vector<Interface> interfaces{{kPointerCollection, false, false}};
    if (layout == Layout::SharedNode) {
        interfaces.push_back({Concat(kConfigCollection, kNoticeCollection), true, true});
    } else {
        interfaces.push_back({kConfigCollection, true, false});
        interfaces.push_back({kNoticeCollection, false, true});
    }

    std::vector<Node> nodes;
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        const std::string intf = Format("%s/1-%d:1.%zu", usb.c_str(), plug, i);
        // Bus 0003 is USB. The last part is a sequence number that goes on counting over plugs, as
        // hidraw numbers do: with the shared layout a first plug makes hidraw0 and hidraw1, the
        // next hidraw2 and hidraw3.
        const std::string hidName =
            Format("0003:%04X:%04X.%04X", kVendor, kProduct, s.nextHidSequence++);
        const std::string hid = intf + "/" + hidName;
        const int minor = s.nextHidraw++;
        const std::string raw = Format("%s/hidraw/hidraw%d", hid.c_str(), minor);
        record += Format(
            "P: %s\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=%02zx\n"
            "A: bInterfaceClass=03\n%s\n",
            intf.c_str(), i, endpoint(i, i == 0 ? motionIntervalUs : 1000).c_str());
        record += Format(
            "P: %s\nE: SUBSYSTEM=hid\nE: HID_ID=0003:%08X:%08X\nE: HID_NAME=Quillex Brevin 8K\n"
            "E: HID_PHYS=usb-0000:00:14.0-%d/input%zu\nE: HID_UNIQ=\nE: MODALIAS=hid:b0003g0001v%08Xp%08X\n"
            "H: report_descriptor=%s\n\n",
            hid.c_str(), kVendor, kProduct, plug, i, kVendor, kProduct,
            Hex(interfaces[i].descriptor).c_str());
        // The link climbs from hidrawN over the hidraw directory and the HID device to the
        // interface, then goes down into the HID device by name. From there a reader finds the HID
        // properties and, through the parents, the USB device.
        record += Format(
            "P: %s\nN: hidraw%d\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/hidraw%d\nE: MAJOR=241\n"
            "E: MINOR=%d\nA: dev=241:%d\nL: device=../../../%s\n\n",
            raw.c_str(), minor, minor, minor, minor, hidName.c_str());
        Node node;
        node.devnode = Format("/dev/hidraw%d", minor);
        node.sysPath = "/sys" + raw;
        // The same bytes as in the sysfs attribute above, so that a descriptor read through the
        // ioctl agrees with the one read from the file.
        node.descriptor = interfaces[i].descriptor;
        node.carriesConfig = interfaces[i].config;
        node.carriesNotices = interfaces[i].notices;
        node.generation = generation;
        nodes.push_back(node);
    }

    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(s.testbed, record.c_str(), &error)) {
        const std::string message = error != nullptr ? error->message : "unknown";
        g_clear_error(&error);
        throw std::runtime_error("umockdev rejected the mouse: " + message);
    }
    {
        // Filled in after the testbed knows the devices, because the pty master can be asked for
        // only then, and before the handler is attached, so that OnClientConnected finds the node
        // and its generation.
        std::lock_guard lock(s.mutex);
        s.mouse = &mouse;
        s.usbSysPath = "/sys" + usb;
        s.nodes = nodes;
        s.noticesDrawn.clear();
        s.doorbellRung = false;
        s.noticeMaster = -1;
        for (const Node& n : s.nodes)
            if (n.carriesNotices) s.noticeMaster = umockdev_testbed_get_dev_fd(s.testbed, n.devnode.c_str());
    }
    for (const Node& n : nodes) {
        if (!umockdev_testbed_attach_ioctl(s.testbed, n.devnode.c_str(), s.handler, &error)) {
            const std::string message = error != nullptr ? error->message : "unknown";
            g_clear_error(&error);
            throw std::runtime_error("cannot attach the ioctl handler: " + message);
        }
    }
    // umockdev sent the "add" uevents itself when it added the devices.
}

// Does nothing when the mouse is not plugged in. The values are copied first, so that the uevents
// and the model's own unplug run without the bed's mutex.
void MouseBed::Unplug() {
    State& s = *state_;
    std::vector<Node> nodes;
    std::string usb;
    sim::VirtualMouse* mouse = nullptr;
    {
        std::lock_guard lock(s.mutex);
        nodes = s.nodes;
        usb = s.usbSysPath;
        mouse = s.mouse;
    }
    if (nodes.empty()) return;
    // The uevent must go out while the device is still there, or none is sent.
    for (const Node& n : nodes) umockdev_testbed_uevent(s.testbed, n.sysPath.c_str(), "remove");
    // Before the hang-up below, so that a reader woken by POLLHUP meets a model that is already
    // unplugged.
    mouse->Unplug();
    {
        std::lock_guard lock(s.mutex);
        for (const Node& n : nodes) {
            // Hang up the node: poll() on an open handle reports POLLHUP as on
            // a real unplug. The fd number stays the test bed's to close.
            const int master = umockdev_testbed_get_dev_fd(s.testbed, n.devnode.c_str());
            if (master >= 0) {
                // The slave's name must be asked for now: after dup2 the number no longer refers
                // to a pty.
                if (const char* slave = ptsname(master))
                    s.hungUp.push_back(open(slave, O_RDWR | O_NOCTTY | O_CLOEXEC));
                const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
                // Replaces what the number refers to and keeps the number open. The pty master
                // behind it is closed by this, which is what hangs up the slave.
                dup2(null, master);
                close(null);
            }
        }
        // Handles that are still open ask about these nodes later, and still find their
        // descriptor. Emptying `nodes` is what makes Plugged() false and allows the next Plug.
        s.gone.insert(s.gone.end(), s.nodes.begin(), s.nodes.end());
        s.nodes.clear();
        // The number now refers to /dev/null, so a later ring must not write to it.
        s.noticeMaster = -1;
        s.doorbellRung = false;
        s.noticesDrawn.clear();
    }
    // Comes last, since the steps above still need the device nodes. Removing the USB device takes
    // its interfaces and hidraw nodes along.
    umockdev_testbed_remove_device(s.testbed, usb.c_str());
}

// Adds a hidraw device that is not the mouse and returns its sysfs path, ready for SendUevent().
// It gets no handler and no entry in `nodes`, so the lookups here do not find it, and Unplug
// leaves it in place.
std::string MouseBed::AddForeignNode() {
    State& s = *state_;
    int minor = 0, sequence = 0, port = 0;
    {
        std::lock_guard lock(s.mutex);
        minor = s.nextHidraw++;
        sequence = s.nextHidSequence++;
        // Draws on the plug counter too, so two foreign nodes never share a port: after one plug
        // the first gets port 52. The mouse's next plug then skips a number.
        port = 50 + ++s.plugs;  // a port of its own, never the mouse's
    }
    constexpr unsigned kOtherVendor = 0x046D, kOtherProduct = 0xC077;
    const std::string usb = Format("/devices/pci0000:00/0000:00:14.0/usb1/1-%d", port);
    const std::string intf = Format("%s/1-%d:1.0", usb.c_str(), port);
    const std::string hidName = Format("0003:%04X:%04X.%04X", kOtherVendor, kOtherProduct, sequence);
    const std::string raw = Format("%s/%s/hidraw/hidraw%d", intf.c_str(), hidName.c_str(), minor);
    std::string record = Format(
        "P: %s\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: PRODUCT=%x/%x/100\n"
        "A: idVendor=%04x\nA: idProduct=%04x\nA: busnum=1\nA: devnum=%d\n\n",
        usb.c_str(), kOtherVendor, kOtherProduct, kOtherVendor, kOtherProduct, port + 1);
    record += Format(
        "P: %s\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n"
        "A: bInterfaceClass=03\n\n",
        intf.c_str());
    record += Format(
        "P: %s/%s\nE: SUBSYSTEM=hid\nE: HID_ID=0003:%08X:%08X\nE: HID_NAME=Other Mouse\n"
        "E: HID_PHYS=usb-0000:00:14.0-%d/input0\nE: HID_UNIQ=\n"
        "E: MODALIAS=hid:b0003g0001v%08Xp%08X\nH: report_descriptor=%s\n\n",
        intf.c_str(), hidName.c_str(), kOtherVendor, kOtherProduct, port, kOtherVendor,
        kOtherProduct, Hex(kPointerCollection).c_str());
    record += Format(
        "P: %s\nN: hidraw%d\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/hidraw%d\nE: MAJOR=241\n"
        "E: MINOR=%d\nA: dev=241:%d\nL: device=../../../%s\n\n",
        raw.c_str(), minor, minor, minor, minor, hidName.c_str());
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(s.testbed, record.c_str(), &error)) {
        const std::string message = error != nullptr ? error->message : "unknown";
        g_clear_error(&error);
        throw std::runtime_error("umockdev rejected the other device: " + message);
    }
    return "/sys" + raw;
}

// Only the event is sent; the device tree stays as it is, so a "remove" sent here leaves the node
// in place.
void MouseBed::SendUevent(const std::string& sysPath, const char* action) {
    umockdev_testbed_uevent(state_->testbed, sysPath.c_str(), action);
}

bool MouseBed::Plugged() const {
    std::lock_guard lock(state_->mutex);
    return !state_->nodes.empty();
}

// Before the first plug there is no model to send to, and the call does nothing. After an unplug
// the model still gets the notice, but no doorbell rings.
void MouseBed::SendNotice(std::uint8_t type, std::uint8_t value, std::uint8_t reportId) {
    sim::VirtualMouse* mouse = nullptr;
    {
        std::lock_guard lock(state_->mutex);
        mouse = state_->mouse;
    }
    if (mouse == nullptr) return;
    // The notice must be in the model before the bell rings. A reader woken too early would
    // consume the byte, find nothing and answer EAGAIN, and no byte would be left to announce the
    // notice.
    mouse->SendNotice(type, value, reportId);
    std::lock_guard lock(state_->mutex);
    state_->RingLocked();
}

// Index 1 is the configuration interface in both layouts. The result is empty while the mouse is
// unplugged.
std::string MouseBed::ConfigNode() const {
    std::lock_guard lock(state_->mutex);
    return state_->nodes.size() > 1 ? state_->nodes[1].devnode : std::string();
}

std::string MouseBed::RootDir() const {
    return umockdev_testbed_get_root_dir(state_->testbed);
}

// With the shared layout this is the same node as ConfigNode(). The result is empty while the
// mouse is unplugged.
std::string MouseBed::NoticeNode() const {
    std::lock_guard lock(state_->mutex);
    for (const Node& n : state_->nodes)
        if (n.carriesNotices) return n.devnode;
    return {};
}

// Also answers for nodes of earlier plugs, whose sysfs path no longer exists. A node that is not
// the mouse's gives an empty string.
std::string MouseBed::HidrawSysPath(const std::string& node) const {
    std::lock_guard lock(state_->mutex);
    const Node* n = state_->FindLocked(node);
    return n != nullptr ? n->sysPath : std::string();
}

// A copy, in order of arrival, so the caller can go through it while the handler adds more.
std::vector<unsigned long> MouseBed::Requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace umockbed
