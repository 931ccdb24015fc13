/*
 * Measures how many motion reports per second reach the computer and helps explain a shortfall
 * against the rate set. The thread of a RateReader feeds one time stamp per report into a
 * MotionCounter, which sorts the gaps between stamps into movement and rest; Summarize turns them
 * into rates, a plot and a verdict. Reader thread and callers share the counter and the gone flag
 * under one mutex. The link functions work apart from this, from USB speed and polling interval
 * alone.
 */
#include "device/RateCheck.h"

#include <signal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "device/DeviceLink.h"
#include "platform/Pause.h"

namespace {

constexpr std::int64_t kSecondNs = 1'000'000'000;
// A report seen within this time means the mouse moves now; longer, it rests.
constexpr std::int64_t kRestingNs = 250'000'000;
// The rate set counts as received from this share on: a second of movement
// holds one report fewer or more at its edges.
constexpr double kAsSetShare = 0.98;
// A lower rate this close to a standard one is that rate, delivered regularly.
constexpr double kStandardRateTolerance = 0.02;

std::string Format(const char* format, auto... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

}  // namespace

// Gives 0 for an unknown link, else the lower of the bus and polling limits: 480 Mbit/s with a
// 1000 µs interval gives min(8000, 1000) = 1000 Hz. An interval of 0 sets no limit.
unsigned LinkMaxRateHz(const UsbLink& link) {
    if (!link.known) return 0;
    const double mbps = std::strtod(link.speedMbps.c_str(), nullptr);
    // Interrupt transfers happen once per (micro)frame at most: 1 ms frames on
    // full speed, 125 µs microframes from high speed on; low speed gets 8 ms.
    unsigned bus = 8000;
    if (mbps < 2) bus = 125;
    else if (mbps < 100) bus = 1000;
    if (link.intervalUs == 0) return bus;
    return std::min(bus, 1'000'000u / link.intervalUs);
}

LinkAdvice AdviseLink(const UsbLink& link, unsigned rateSetHz) {
    if (!link.known) return LinkAdvice::Unknown;
    const unsigned max = LinkMaxRateHz(link);
    if (max >= rateSetHz) return LinkAdvice::Carries;
    // Asking again without the interval tells the causes apart. With 8000 Hz set and a 1000 µs
    // interval, 480 Mbit/s gives 8000, so LongInterval; 12 Mbit/s gives 1000, so SlowPort, which
    // wins when both limit.
    const UsbLink busOnly{true, link.speedMbps, 0};
    return LinkMaxRateHz(busOnly) < rateSetHz ? LinkAdvice::SlowPort : LinkAdvice::LongInterval;
}

std::string UsbSpeedName(const std::string& speedMbps) {
    const double mbps = std::strtod(speedMbps.c_str(), nullptr);
    if (mbps < 2) return "low speed";
    if (mbps < 100) return "full speed";
    if (mbps < 1000) return "high speed";
    return "SuperSpeed";
}

std::string LinkLineText(const UsbLink& link) {
    if (!link.known) return "not a USB link the system describes";
    std::string line = "USB " + UsbSpeedName(link.speedMbps) + " (" + link.speedMbps + " Mbit/s)";
    if (link.intervalUs != 0) line += Format(", polled every %u µs", link.intervalUs);
    return line + Format(": carries up to %u Hz", LinkMaxRateHz(link));
}

std::string LinkAdviceText(LinkAdvice advice, const UsbLink& link) {
    const unsigned max = LinkMaxRateHz(link);
    switch (advice) {
        case LinkAdvice::SlowPort:
            return Format("This USB port or hub carries at most %u Hz: plug the mouse into a "
                          "port on the computer itself.", max);
        case LinkAdvice::LongInterval:
            return Format("The computer polls the mouse only every %u µs, at most %u Hz: remove "
                          "usbhid.mousepoll from the kernel's command line.", link.intervalUs, max);
        case LinkAdvice::Unknown:
        case LinkAdvice::Carries: break;
    }
    return {};
}

// Each known code times its rate is 8000, so the code counts report periods of 125 µs. Other codes
// give 0, which JudgeRate answers with NoMotion.
unsigned RateOfCode(std::uint8_t code) {
    switch (code) {
        case 8: return 1000;
        case 4: return 2000;
        case 2: return 4000;
        case 1: return 8000;
        default: return 0;
    }
}

// Expects stamps in order of arrival. A gap up to kPauseNs counts as movement at once. A longer
// one is taken as rest unless the next kBacklogReports reports come in a rush, the sign of reports
// queued while the mouse kept moving. Without that correction the rush would count but not the
// time it covers, and the measured rate would come out too high.
void MotionCounter::Add(std::int64_t stampNs) {
    ++reports_;
    const auto moved = [this](std::int64_t interval) {
        ++movingIntervals_;
        movingNs_ += interval;
        intervalsUs_.push_back(double(interval) / 1000.0);
        if (intervalsUs_.size() > kIntervalsKept) intervalsUs_.pop_front();
    };
    bool longGap = false;
    if (!stamps_.empty()) {
        const std::int64_t interval = stampNs - stamps_.back().ns;
        longGap = interval > kPauseNs;
        if (!longGap) moved(interval);
        // Reports that drain a queue come back to back, far faster than any rate set.
        const std::int64_t fast =
            std::max<std::int64_t>(rateSetHz_ != 0 ? kSecondNs / rateSetHz_ / 2 : 0, 20'000);
        if (followersOfGap_ >= 0 && !longGap) {
            // One slow follower settles the gap as rest. Fast means under half the period of the
            // rate set, but never less than 20 µs: 500 µs at 1000 Hz, 62.5 µs at 8000 Hz.
            followersFast_ = followersFast_ && interval < fast;
            if (++followersOfGap_ == kBacklogReports) {
                // The current stamp is not stored yet, so the gap's end lies kBacklogReports from
                // the back and its start one before that. The trimming below keeps enough stamps
                // for both to be in reach.
                Stamp& gapEnd = stamps_[stamps_.size() - std::size_t(kBacklogReports)];
                if (followersFast_) {
                    gapEnd.longGapMoved = true;
                    const auto before = stamps_.end() - kBacklogReports - 1;
                    moved(gapEnd.ns - before->ns);
                }
                followersOfGap_ = -1;
            }
        }
    }
    if (longGap) {
        // Another long gap restarts the count, and an earlier gap still undecided stays rest.
        followersOfGap_ = 0;
        followersFast_ = true;
    }
    stamps_.push_back({stampNs});
    // Kept: those a backlog decision still looks back on.
    while (stamps_.size() > std::size_t(kBacklogReports) + 2 &&
           stamps_.front().ns < stampNs - kHistoryNs)
        stamps_.pop_front();
}

// The order of the tests matters: too little data, as set, near a lower standard rate, else lost.
// With 8000 Hz set, 7840 and up is AsSet, 3920 to 4080 is Capped at 4000, and 6000 is Lost at 25
// percent.
RateVerdict JudgeRate(unsigned rateSetHz, double movingHz, std::uint64_t movingIntervals,
                      unsigned* cappedAtHz, double* lostPercent) {
    *cappedAtHz = 0;
    *lostPercent = 0;
    if (rateSetHz == 0 || movingIntervals < MotionCounter::kReportsForVerdict)
        return RateVerdict::NoMotion;
    if (movingHz >= kAsSetShare * rateSetHz) return RateVerdict::AsSet;
    for (const unsigned standard : {4000u, 2000u, 1000u, 500u, 250u, 125u}) {
        if (standard >= rateSetHz) continue;
        if (std::abs(movingHz - standard) <= kStandardRateTolerance * standard) {
            *cappedAtHz = standard;
            return RateVerdict::Capped;
        }
    }
    *lostPercent = 100.0 * (1.0 - movingHz / rateSetHz);
    return RateVerdict::Lost;
}

MotionCounter::Summary MotionCounter::Summarize(std::int64_t nowNs) const {
    Summary s;
    s.rateSetHz = rateSetHz_;
    s.reports = reports_;
    s.movingNs = movingNs_;
    s.movingHz = movingNs_ > 0 ? double(movingIntervals_) * kSecondNs / double(movingNs_) : 0;
    s.movingNow = !stamps_.empty() && nowNs - stamps_.back().ns <= kRestingNs;
    // The last second of movement: intervals back from the latest report,
    // pauses left out.
    std::int64_t span = 0;
    std::uint64_t count = 0;
    for (std::size_t i = stamps_.size(); i > 1 && span < kSecondNs; --i) {
        const std::int64_t interval = stamps_[i - 1].ns - stamps_[i - 2].ns;
        // The flag sits on the stamp that ends a gap, so a gap that Add recognised as a backlog
        // counts here too.
        if (interval > kPauseNs && !stamps_[i - 1].longGapMoved) continue;
        span += interval;
        ++count;
    }
    s.lastSecondHz = span > 0 ? double(count) * kSecondNs / double(span) : 0;
    // The rate plot: reports per bin, the last bin ending now.
    constexpr std::size_t kBins = std::size_t(kHistoryNs / kBinNs);
    s.historyHz.assign(kBins, 0.0);
    for (const Stamp& t : stamps_) {
        // A stamp a little past a coarser `now` belongs to the last bin.
        const std::int64_t age = std::max<std::int64_t>(nowNs - t.ns, 0);
        // Old stamps can remain, since Add trims only when a report arrives and keeps a minimum
        // number. Without this check the bin index would wrap below zero.
        if (age >= kHistoryNs) continue;
        s.historyHz[kBins - 1 - std::size_t(age / kBinNs)] += double(kSecondNs) / kBinNs;
    }
    s.intervalsUs.assign(intervalsUs_.begin(), intervalsUs_.end());
    s.verdict = JudgeRate(rateSetHz_, s.movingHz, movingIntervals_, &s.cappedAtHz, &s.lostPercent);
    return s;
}

std::string RateVerdictText(const MotionCounter::Summary& s) {
    switch (s.verdict) {
        case RateVerdict::NoMotion: return "Move the mouse in circles.";
        case RateVerdict::AsSet: return "The computer receives the rate set.";
        case RateVerdict::Capped:
            return Format("Reports arrive at %u Hz, not at the %u Hz set.", s.cappedAtHz,
                          s.rateSetHz);
        case RateVerdict::Lost:
            return Format("%d %% of the reports are lost.", int(std::lround(s.lostPercent)));
    }
    return {};
}

// Takes the first matching collection without trying to open it; empty when there is none. The
// path is copied before the list is freed.
std::string FindMotionNode() {
    hid_device_info* list = hid_enumerate(kVendorId, kProductId);
    std::string path;
    for (hid_device_info* info = list; info != nullptr; info = info->next) {
        if (info->usage_page == kMotionUsagePage && info->usage == kMotionUsage) {
            path = info->path;
            break;
        }
    }
    hid_free_enumeration(list);
    return path;
}

std::int64_t RateClockNowNs() { return std::int64_t(ClockNowMs()) * 1'000'000; }

RateReader::~RateReader() { Stop(); }

// Stopping first ensures that no earlier reader adds to the counter after its reset, and the reset
// precedes the new thread so that its first reports are kept. When the node cannot be opened, the
// previous counts and gone flag stay as they were.
RateReader::Started RateReader::Start(const std::string& devnode, unsigned rateSetHz) {
    Stop();
    hid_device* device = hid_open_path(devnode.c_str());
    if (device == nullptr) return Started::NotOpened;
    {
        std::lock_guard lock(mutex_);
        counter_ = MotionCounter(rateSetHz);
        gone_ = false;
    }
    try {
        reader_ = std::jthread(&RateReader::Run, device, this);
    } catch (const std::system_error&) {
        hid_close(device);
        return Started::NoThread;
    }
    device_ = device;
    return Started::Yes;
}

// Needed even after the mouse is gone: the reader has then returned by itself, but it must still
// be joined and its handle closed. Calling it again does nothing.
void RateReader::Stop() {
    if (reader_.joinable()) {
        reader_.request_stop();
        reader_.join();
    }
    // Closed only now: no read on it can still be waiting.
    if (device_ != nullptr) hid_close(device_);
    device_ = nullptr;
}

bool RateReader::Gone() const {
    std::lock_guard lock(mutex_);
    return gone_;
}

std::uint64_t RateReader::Received() const {
    std::lock_guard lock(mutex_);
    return counter_.Reports();
}

MotionCounter::Summary RateReader::Summarize(std::int64_t nowNs) const {
    std::lock_guard lock(mutex_);
    return counter_.Summarize(nowNs);
}

void RateReader::Run(std::stop_token stop, hid_device* device, RateReader* self) {
    // hidapi's read also fails when a signal interrupts its poll; with every
    // signal blocked here a failed read means one thing: the mouse is gone.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    std::array<unsigned char, 64> report{};
    while (!stop.stop_requested()) {
        const int n = hid_read_timeout(device, report.data(), report.size(), kReadTimeoutMs);
        if (n == 0) continue;
        if (n < 0) {
            std::lock_guard lock(self->mutex_);
            self->gone_ = true;
            return;
        }
        // Taken before the lock, so that waiting for a caller inside Summarize does not come
        // between the read and its stamp.
        const std::int64_t stamp = ReadStampNs(device);
        std::lock_guard lock(self->mutex_);
        self->counter_.Add(stamp);
    }
}
