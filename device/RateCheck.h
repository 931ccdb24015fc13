// The rate check: is the polling rate that is set what the computer receives?
// It reads the USB link (speed, the input endpoint's interval) and counts the
// motion reports of the mouse's standard mouse collection while the user moves
// the mouse. It is no device transaction: it takes neither deviceLock nor the
// mouse's lock, changes nothing, and its thread runs only while a check runs.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <hidapi.h>

// The collection whose input reports are the mouse's motion.
inline constexpr unsigned short kMotionUsagePage = 0x0001;  // generic desktop
inline constexpr unsigned short kMotionUsage = 0x0002;      // mouse

// The USB link of the mouse's motion collection, as sysfs tells it.
struct UsbLink {
    bool known = false;       // false: no USB device above the node (not USB, or no sysfs)
    std::string speedMbps;    // the kernel's text: "1.5", "12", "480", "5000", ...
    unsigned intervalUs = 0;  // the input endpoint's polling interval; 0 when unknown
};

// Reads the link of the hidraw node `devnode` (/dev/hidrawN). Returns a link
// with known == false when the node has no USB device above it. The tool reads
// sysfs through libudev; the virtual mouse answers from its scenario.
UsbLink ReadUsbLink(const std::string& devnode);

// When the last report read on `device` arrived, in nanoseconds on the clock
// of ClockNowMs (times a million). hidraw stamps no report, so the tool takes
// the monotonic clock as the read returns; the virtual mouse gives each motion
// report its virtual time. Call on the thread that read, right after the read.
std::int64_t ReadStampNs(hid_device* device);

// The most reports a second the link carries: the bus's frames (low speed
// 125, full speed 1000, high speed and faster 8000) and the endpoint's
// interval, whichever is less. 0 when the link is not known.
unsigned LinkMaxRateHz(const UsbLink& link);

// What a user does about the link, for a rate set.
enum class LinkAdvice {
    Unknown,       // no USB link found: nothing to say
    Carries,       // the link carries the rate set
    SlowPort,      // the port, hub or cable is slower than high speed
    LongInterval,  // high speed, but the endpoint is polled less often than the rate needs
};
// Returns the advice for `link` at `rateSetHz`.
LinkAdvice AdviseLink(const UsbLink& link, unsigned rateSetHz);

// The link in one line of English, for the command line: "USB high speed
// (480 Mbit/s), polled every 125 µs: carries up to 8000 Hz". The window
// composes its own, translated, from the same numbers.
std::string LinkLineText(const UsbLink& link);
// The advice in one line of English that a user acts on; empty for Unknown and Carries.
std::string LinkAdviceText(LinkAdvice advice, const UsbLink& link);
// The bus's speed in words: "low speed", "full speed", "high speed", "SuperSpeed".
std::string UsbSpeedName(const std::string& speedMbps);

// The polling-rate code of the mouse (8000 / Hz) in Hz; 0 for a code not in use.
unsigned RateOfCode(std::uint8_t pollingRateCode);

// What the reports received say, in one line.
enum class RateVerdict {
    NoMotion,  // too few reports to say anything: the mouse has not moved
    AsSet,     // the computer receives the rate set
    Capped,    // reports arrive regularly at a lower standard rate: link or host caps them
    Lost,      // reports go missing
};

// Counts motion reports by their time stamps. Pure: time is given, never read.
// Gaps longer than kPauseNs are the user resting the mouse, not lost reports:
// they count neither as moving time nor against the rate. A gap after which
// reports come faster than the rate set allows is the reader falling behind
// (the reports waited in the kernel's queue): that gap was movement.
class MotionCounter {
public:
    static constexpr std::int64_t kPauseNs = 20'000'000;    // 20 ms: 20 reports at 1000 Hz
    static constexpr std::int64_t kHistoryNs = 10'000'000'000;  // what the plot shows
    static constexpr std::int64_t kBinNs = 100'000'000;         // one point of the rate plot
    static constexpr std::size_t kIntervalsKept = 4000;         // the interval plot's points
    // Reports in moving time before a verdict: a quarter second at 1000 Hz.
    static constexpr std::uint64_t kReportsForVerdict = 250;
    // Reports after a long gap that tell a queue drained from a user's pause.
    static constexpr int kBacklogReports = 3;

    explicit MotionCounter(unsigned rateSetHz = 0) : rateSetHz_(rateSetHz) {}

    // Adds one report that arrived at `stampNs`; stamps never go back.
    void Add(std::int64_t stampNs);

    std::uint64_t Reports() const { return reports_; }

    struct Summary {
        unsigned rateSetHz = 0;
        std::uint64_t reports = 0;        // all reports received
        double lastSecondHz = 0;          // over the last second of movement
        double movingHz = 0;              // over all moving time of the check
        std::int64_t movingNs = 0;        // time spent moving, pauses left out
        bool movingNow = false;           // a report came within kPauseNs of `now`
        std::vector<double> historyHz;    // per kBinNs, oldest first, the last ends at `now`
        std::vector<double> intervalsUs;  // the latest report intervals, oldest first
        RateVerdict verdict = RateVerdict::NoMotion;
        unsigned cappedAtHz = 0;          // the standard rate received, for Capped
        double lostPercent = 0;           // share of the rate set not received, for Lost
    };
    // Returns what was received up to `nowNs`.
    Summary Summarize(std::int64_t nowNs) const;

private:
    struct Stamp {
        std::int64_t ns;
        bool longGapMoved = false;  // the long gap before it was a backlog, not a pause
    };
    unsigned rateSetHz_;
    std::deque<Stamp> stamps_;         // the last kHistoryNs of them
    int followersOfGap_ = -1;          // reports since an undecided long gap; -1: none
    bool followersFast_ = false;       // each of them came faster than the rate set allows
    std::deque<double> intervalsUs_;   // the last kIntervalsKept moving intervals
    std::uint64_t reports_ = 0;
    std::uint64_t movingIntervals_ = 0;
    std::int64_t movingNs_ = 0;
};

// Returns the verdict and its figures for a rate received while moving.
RateVerdict JudgeRate(unsigned rateSetHz, double movingHz, std::uint64_t movingIntervals,
                      unsigned* cappedAtHz, double* lostPercent);

// The verdict in one line of English, for the command line.
std::string RateVerdictText(const MotionCounter::Summary& summary);

// The hidraw node of the mouse's standard mouse collection (generic desktop,
// mouse), or empty when none is listed. UI thread only (hidapi enumerates there).
std::string FindMotionNode();

// Reads motion reports on a thread of its own that lives from Start to Stop.
// Start and Stop are for one thread only (hidapi opens and closes there); the
// reader calls nothing but hid_read_timeout on its own handle, and takes no
// lock of the device code.
class RateReader {
public:
    RateReader() = default;
    ~RateReader();  // stops and joins
    RateReader(const RateReader&) = delete;
    RateReader& operator=(const RateReader&) = delete;

    enum class Started { Yes, NotOpened, NoThread };
    // Opens `devnode` and starts counting against `rateSetHz`. Returns
    // NotOpened when it would not open and NoThread when no thread could be made
    // (nothing runs then).
    Started Start(const std::string& devnode, unsigned rateSetHz);
    // Tells the reader to stop, waits for it (at most one read time-out), and
    // closes the handle. Does nothing when no reader runs.
    void Stop();

    bool Running() const { return reader_.joinable(); }
    // True once a read failed: the mouse was unplugged. The reader has ended then.
    bool Gone() const;
    std::uint64_t Received() const;
    // Returns what was received up to `nowNs`.
    MotionCounter::Summary Summarize(std::int64_t nowNs) const;

    // Bounds each read, so that a stop is seen without a report arriving.
    static constexpr int kReadTimeoutMs = 50;

private:
    static void Run(std::stop_token stop, hid_device* device, RateReader* self);

    mutable std::mutex mutex_;  // guards counter_ and gone_, shared with the reader thread
    MotionCounter counter_;
    bool gone_ = false;
    hid_device* device_ = nullptr;  // the reader's handle; closed after the join
    std::jthread reader_;
};

// Now, on the clock of ReadStampNs.
std::int64_t RateClockNowNs();
