#include "device/InputListener.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include "device/DeviceLink.h"

namespace {

constexpr std::size_t kNoticeLength = 8;
// Byte 0 is the report ID (not examined), byte 1 the type, byte 2 the value.
constexpr int kNoticeBytesUsed = 3;

hid_device* OpenNoticeCollection() {
    hid_device_info* list = hid_enumerate(kVendorId, kProductId);
    hid_device* device = nullptr;
    for (hid_device_info* info = list; info != nullptr; info = info->next) {
        if (info->usage_page != kNoticeUsagePage || info->usage != kNoticeUsage) continue;
        device = hid_open_path(info->path);  // the first entry only, opened or not
        break;
    }
    hid_free_enumeration(list);
    return device;
}

}  // namespace

InputListener::~InputListener() { Stop(); }

int InputListener::Start(NoticeHandler handler) {
    Stop();
    hid_device* device = OpenNoticeCollection();
    if (device == nullptr) return kListenerNoDevice;
    try {
        reader_ = std::jthread(&InputListener::Run, device, std::move(handler));
    } catch (const std::system_error&) {
        hid_close(device);
        return kListenerNoThread;
    }
    device_ = device;
    return kListenerStarted;
}

void InputListener::Stop() {
    if (reader_.joinable()) {
        reader_.request_stop();
        reader_.join();
    }
    // Closed only now: no read on it can still be waiting.
    if (device_ != nullptr) hid_close(device_);
    device_ = nullptr;
}

void InputListener::Run(std::stop_token stop, hid_device* device, NoticeHandler handler) {
    // The pause between passes ends early on a stop, so that stopping never
    // waits out the pause. It is a real wait even under test: a virtual pause
    // returns at once and would turn the loop into a spin after an unplug.
    std::mutex pauseMutex;  // guards nothing; the condition variable needs one
    std::condition_variable_any stopped;
    while (!stop.stop_requested()) {
        std::uint8_t report[kNoticeLength] = {};
        const int n = hid_read_timeout(device, report, sizeof report, InputListener::kReadTimeoutMs);
        // A short read is ignored: bytes that were not received are never decoded.
        if (n >= kNoticeBytesUsed && (report[1] == kNoticePollingRate || report[1] == kNoticeUnused))
            handler(report[1], report[2]);
        std::unique_lock lock(pauseMutex);
        stopped.wait_for(lock, stop, std::chrono::milliseconds(InputListener::kPassPauseMs),
                         [] { return false; });
    }
}
