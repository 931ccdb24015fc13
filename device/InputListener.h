// The listener for the mouse's notices: short input reports on its second
// vendor collection, read on a thread of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <thread>

#include <hidapi.h>

// The collection that carries notices.
inline constexpr unsigned short kNoticeUsagePage = 0xFF02;
inline constexpr unsigned short kNoticeUsage = 1;

// Notice types handed on: the polling-rate code, and one the tool does not use.
inline constexpr std::uint8_t kNoticePollingRate = 6;
inline constexpr std::uint8_t kNoticeUnused = 180;

// Results of InputListener::Start.
inline constexpr int kListenerStarted = 5;
inline constexpr int kListenerNoDevice = 255;
inline constexpr int kListenerNoThread = 20;

// Called on the listener thread with a notice's type and value. It must only
// hand the notice on and return: it must never wait for the UI thread, which
// may be waiting for the listener to stop.
using NoticeHandler = std::function<void(std::uint8_t type, std::uint8_t value)>;

// One listener owns one handle and one thread. Start and Stop are for the UI
// thread only (hidapi opens and closes there); the thread calls nothing but
// hid_read_timeout on the handle it was given.
class InputListener {
public:
    InputListener() = default;
    ~InputListener();  // stops and joins
    InputListener(const InputListener&) = delete;
    InputListener& operator=(const InputListener&) = delete;

    // Stops the running reader and closes its handle, then opens the first
    // notice collection of the mouse and starts a reader that passes notices
    // 6 and 180 to `handler`. Returns kListenerStarted; kListenerNoDevice when
    // the collection was not found or would not open (no thread runs);
    // kListenerNoThread when no thread could be made (the handle is closed).
    int Start(NoticeHandler handler);

    // Tells the reader to stop, waits for it (at most one read time-out), and
    // closes its handle. Does nothing when no reader runs.
    void Stop();

    // True while a reader thread runs.
    bool Running() const { return reader_.joinable(); }

    // Bounds each read, so that a stop is seen without a report arriving.
    static constexpr int kReadTimeoutMs = 100;
    // The rest after every pass of the loop.
    static constexpr unsigned kPassPauseMs = 80;

private:
    static void Run(std::stop_token stop, hid_device* device, NoticeHandler handler);

    hid_device* device_ = nullptr;  // the reader's handle; UI thread only, closed after the join
    std::jthread reader_;
};
