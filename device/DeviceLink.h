// Discovery of the mouse's configuration collection and the feature-report
// transport, with the retry and busy-polling rules the mouse needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include <hidapi.h>

// The mouse's USB identity (build constants).
inline constexpr std::uint16_t kVendorId = BREVIN_VENDOR_ID;
inline constexpr std::uint16_t kProductId = BREVIN_PRODUCT_ID;

// The collection that carries configuration traffic.
inline constexpr unsigned short kConfigUsagePage = 0xFF01;
inline constexpr unsigned short kConfigUsage = 2;

// Status byte (byte 1) of a reply.
inline constexpr std::uint8_t kStatusDone = 1;
inline constexpr bool IsBusyStatus(std::uint8_t s) { return s == 3 || s == 4; }

// Serialises whole device transactions. Held only through CCriticalSectionAutoLock.
class CMyCriticalSection {
public:
    CMyCriticalSection() = default;
    virtual ~CMyCriticalSection() = default;
    CMyCriticalSection(const CMyCriticalSection&) = delete;
    CMyCriticalSection& operator=(const CMyCriticalSection&) = delete;

private:
    friend class CCriticalSectionAutoLock;
    std::mutex mutex_;  // guards the mouse's request/reply sequence
};

class CCriticalSectionAutoLock {
public:
    explicit CCriticalSectionAutoLock(CMyCriticalSection& section) : lock_(section.mutex_) {}
    virtual ~CCriticalSectionAutoLock() = default;
    CCriticalSectionAutoLock(const CCriticalSectionAutoLock&) = delete;
    CCriticalSectionAutoLock& operator=(const CCriticalSectionAutoLock&) = delete;

private:
    std::lock_guard<std::mutex> lock_;
};

// Process-wide link state; UI thread only, except deviceLock.
extern hid_device* deviceHandle;   // open configuration collection, or null
extern bool deviceConnected;       // last discovery found the mouse, no removal since
extern CMyCriticalSection deviceLock;
// The node of the configuration collection that the last discovery found but
// was not allowed to open (no udev rule grants this user access); empty when
// the mouse was opened, was absent, or failed to open for another reason.
extern std::string accessDeniedPath;

// Set by the window before its first discovery: while it has the mouse open,
// it marks the mouse's node for every other process (WindowPresence).
extern bool markWindowPresence;

// Releases the held handle (if any) and clears deviceConnected.
void ReleaseDevice();

// Releases the held handle and opens the first collection of the mouse with
// `productId` whose usage page and usage are those of the configuration
// collection. Returns true and sets deviceHandle and deviceConnected when found.
// Sets accessDeniedPath when the collection was there but permission was denied.
bool FindDevice(std::uint16_t productId);

// Sends the whole feature report in `buffer` (byte 0 = report ID, `length`
// including it). Transient failures are retried 3 times, 50 ms apart.
// Returns true when the report was sent. Fails at once without a handle.
bool SetFeatureReport(std::uint8_t* buffer, std::size_t length);

// Fetches the feature report whose ID is in buffer[0] (`length` including it),
// polling up to 10 times while the status (byte 1) says busy and retrying
// transient failures. Returns true when a whole report was read, whatever its
// status. Fails at once without a handle.
bool GetFeatureReport(std::uint8_t* buffer, std::size_t length);

namespace hid_io {

enum class Outcome { Ok, Transient, Failed };

// The one choke point for raw feature-report I/O: one hidapi call, its errno
// mapped onto Ok / Transient / Failed. A read that delivers fewer than `length`
// bytes counts as a transient failure; its bytes are never to be decoded.
Outcome Send(hid_device* dev, const std::uint8_t* data, std::size_t length);
Outcome Get(hid_device* dev, std::uint8_t* data, std::size_t length);

// True for the errno values that the link retries.
bool IsTransientErrno(int error);

}  // namespace hid_io
