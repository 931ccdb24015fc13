#include "device/DeviceLink.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "device/MouseLock.h"
#include "device/WindowPresence.h"
#include "platform/Pause.h"

hid_device* deviceHandle = nullptr;
bool markWindowPresence = false;

namespace {
WindowPresence windowPresence;  // UI thread only: the mark while the window has the mouse open
}  // namespace

bool deviceConnected = false;
CMyCriticalSection deviceLock;
std::string accessDeniedPath;

namespace hid_io {

// A failed feature-report ioctl leaves the kernel's errno. These are the ones
// a retry can cure:
//   EPIPE      the device stalled the control transfer (not ready, busy)
//   ETIMEDOUT  the control transfer timed out
//   EPROTO     USB protocol error on the wire
//   EILSEQ     USB CRC mismatch
//   EIO        generic I/O failure of the transfer (a write fault)
//   EAGAIN, EINTR  the call was interrupted or would block
// Everything else, ENODEV (unplugged) and EINVAL (malformed report) above all,
// fails at once: a retry would give the same answer.
bool IsTransientErrno(int error) {
    switch (error) {
        case EPIPE:
        case ETIMEDOUT:
        case EPROTO:
        case EILSEQ:
        case EIO:
        case EAGAIN:
        case EINTR:
            return true;
        default:
            return false;
    }
}

namespace {
Outcome FromResult(int result, std::size_t length) {
    if (result < 0) return IsTransientErrno(errno) ? Outcome::Transient : Outcome::Failed;
    if (static_cast<std::size_t>(result) < length) return Outcome::Transient;  // short
    return Outcome::Ok;
}
}  // namespace

Outcome Send(hid_device* dev, const std::uint8_t* data, std::size_t length) {
    errno = 0;
    return FromResult(hid_send_feature_report(dev, data, length), length);
}

Outcome Get(hid_device* dev, std::uint8_t* data, std::size_t length) {
    errno = 0;
    return FromResult(hid_get_feature_report(dev, data, length), length);
}

}  // namespace hid_io

using hid_io::Outcome;

namespace {
constexpr int kTransientRetries = 3;
constexpr unsigned kRetryPauseMs = 50;
constexpr unsigned kBusyPolls = 10;
constexpr unsigned kBusyPollStepMs = 100;
}  // namespace

void ReleaseDevice() {
    if (deviceHandle != nullptr) hid_close(deviceHandle);
    deviceHandle = nullptr;
    deviceConnected = false;
    devicePath.clear();
    windowPresence.Drop();
}

bool FindDevice(std::uint16_t productId) {
    ReleaseDevice();
    accessDeniedPath.clear();
    hid_device_info* list = hid_enumerate(kVendorId, productId);
    for (hid_device_info* info = list; info != nullptr; info = info->next) {
        deviceConnected = false;
        if (info->vendor_id != kVendorId || info->product_id != productId) continue;
        if (info->usage_page != kConfigUsagePage || info->usage != kConfigUsage) continue;
        // A collection that cannot be opened (held exclusively) is skipped.
        errno = 0;
        hid_device* dev = hid_open_path(info->path);
        if (dev == nullptr) {
            // hidapi leaves the errno of its open(2) of the hidraw node.
            const bool denied = errno == EACCES || errno == EPERM;
            if (denied && accessDeniedPath.empty()) accessDeniedPath = info->path;
            continue;
        }
        deviceHandle = dev;
        devicePath = info->path;
        deviceConnected = true;
        break;
    }
    hid_free_enumeration(list);
    if (deviceConnected) accessDeniedPath.clear();  // another match could be opened
    if (deviceConnected && markWindowPresence) windowPresence.Hold(devicePath);
    return deviceConnected;
}

bool SetFeatureReport(std::uint8_t* buffer, std::size_t length) {
    const std::vector<std::uint8_t> request(buffer, buffer + length);
    if (deviceHandle == nullptr) return false;
    const Outcome first = hid_io::Send(deviceHandle, buffer, length);
    if (first == Outcome::Ok) return true;
    if (first != Outcome::Transient) return false;
    for (int attempt = 0; attempt < kTransientRetries; ++attempt) {
        std::copy(request.begin(), request.end(), buffer);
        if (hid_io::Send(deviceHandle, buffer, length) == Outcome::Ok) return true;
        Pause(kRetryPauseMs);
    }
    return false;
}

namespace {

// Re-reads while the mouse answers busy. Returns true at the first done reply,
// otherwise whether the last of the polls read a whole report.
bool PollWhileBusy(std::uint8_t* buffer, std::size_t length,
                   const std::vector<std::uint8_t>& request) {
    bool lastRead = false;
    for (unsigned poll = 0; poll < kBusyPolls; ++poll) {
        std::copy(request.begin(), request.end(), buffer);
        lastRead = hid_io::Get(deviceHandle, buffer, length) == Outcome::Ok;
        if (lastRead && buffer[1] == kStatusDone) return true;
        if (lastRead && IsBusyStatus(buffer[1])) Pause(poll * kBusyPollStepMs);
    }
    return lastRead;
}

}  // namespace

bool GetFeatureReport(std::uint8_t* buffer, std::size_t length) {
    if (length < 2) return false;  // no room for a status byte
    const std::vector<std::uint8_t> request(buffer, buffer + length);
    if (deviceHandle == nullptr) return false;
    const Outcome first = hid_io::Get(deviceHandle, buffer, length);
    if (first == Outcome::Ok)
        return IsBusyStatus(buffer[1]) ? PollWhileBusy(buffer, length, request) : true;
    if (first != Outcome::Transient) return false;
    // Each attempt reads twice and keeps the second; the status is not examined.
    for (int attempt = 0; attempt < kTransientRetries; ++attempt) {
        hid_io::Get(deviceHandle, buffer, length);
        if (hid_io::Get(deviceHandle, buffer, length) == Outcome::Ok) return true;
        Pause(kRetryPauseMs);
    }
    return false;
}
