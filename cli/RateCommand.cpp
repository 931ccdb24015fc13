/*
 * Measures how many motion reports per second arrive while the user moves the mouse and compares
 * that with the rate stored in it. The stored rate is read first under the mouse's lock, then the
 * USB link is judged against it, and a reader counts reports while this thread waits in short
 * steps. The reader is stopped before its summary is taken, and the figures go to the output as
 * JSON or text only when the mouse stayed connected and enough reports came.
 */
#include "cli/RateCommand.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "config/MouseConfig.h"
#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "device/RateCheck.h"
#include "platform/Pause.h"
#include "settings/Json.h"

namespace brevinctl {
namespace {

constexpr unsigned kStepMs = 100;  // how often the wait looks for an unplug

// Rounds to the nearest integer, so 999.6 prints as 1000 and no decimal point depends on the
// locale.
std::string Whole(double value) { return std::to_string(std::lround(value)); }

const char* AdviceName(LinkAdvice advice) {
    switch (advice) {
        case LinkAdvice::Unknown: return "unknown";
        case LinkAdvice::Carries: return "carries";
        case LinkAdvice::SlowPort: return "slow-port";
        case LinkAdvice::LongInterval: return "long-interval";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new one is not handled.
    return "unknown";
}

const char* VerdictName(RateVerdict verdict) {
    switch (verdict) {
        case RateVerdict::NoMotion: return "no-motion";
        case RateVerdict::AsSet: return "as-set";
        case RateVerdict::Capped: return "capped";
        case RateVerdict::Lost: return "lost";
    }
    return "no-motion";
}

void PrintJson(Io& io, const UsbLink& link, LinkAdvice advice, const MotionCounter::Summary& s) {
    char moving[32];
    // Integer arithmetic cuts to milliseconds: 2345678901 ns gives 2 and 2345 % 1000 = 345,
    // printed as 2.345. The zero padding keeps 2.005 from becoming 2.5.
    std::snprintf(moving, sizeof moving, "%lld.%03lld", (long long)(s.movingNs / 1'000'000'000),
                  (long long)(s.movingNs / 1'000'000 % 1000));
    io.out << "{\n  \"link\": {\"known\": " << (link.known ? "true" : "false")
           << ", \"speed-mbps\": " << json::Quote(link.speedMbps)
           << ", \"interval-us\": " << link.intervalUs << ", \"max-hz\": " << LinkMaxRateHz(link)
           << ", \"advice\": \"" << AdviceName(advice) << "\"},\n"
           << "  \"rate-set-hz\": " << s.rateSetHz << ",\n"
           << "  \"received-hz\": " << Whole(s.lastSecondHz) << ",\n"
           << "  \"average-hz\": " << Whole(s.movingHz) << ",\n"
           << "  \"reports\": " << s.reports << ",\n"
           << "  \"moving-seconds\": " << moving << ",\n"
           << "  \"verdict\": \"" << VerdictName(s.verdict) << "\"";
    // These two keys exist only with their own verdict, so a reader of the JSON must check the
    // verdict first.
    if (s.verdict == RateVerdict::Capped) io.out << ",\n  \"capped-at-hz\": " << s.cappedAtHz;
    if (s.verdict == RateVerdict::Lost) io.out << ",\n  \"lost-percent\": " << Whole(s.lostPercent);
    io.out << "\n}\n";
}

void PrintText(Io& io, const UsbLink& link, LinkAdvice advice, const MotionCounter::Summary& s) {
    io.out << "Link:      " << LinkLineText(link) << "\n";
    if (const std::string text = LinkAdviceText(advice, link); !text.empty())
        io.out << "           " << text << "\n";
    io.out << "Rate set:  " << s.rateSetHz << " Hz\n"
           << "Received:  " << Whole(s.lastSecondHz) << " Hz over the last second of movement, "
           << Whole(s.movingHz) << " Hz on average while moving\n"
           << "Verdict:   " << RateVerdictText(s) << "\n";
}

}  // namespace

int Rate(const RateOptions& options, Io& io) {
    MouseConfig config{};
    {
        // The rate set, as the mouse holds it; the lock is not held while counting.
        std::optional<MouseHold> hold;
        // A nonzero result is already the exit code. The hold lives in this block, so its end
        // releases the mouse before the long wait.
        if (const int rc = OpenAndHoldMouse(io, options.wait, hold)) return rc;
        if (ReadConfig() != kResultOk)
            return Fail(io, kTransfer, "reading the settings failed (the mouse did not answer "
                                       "or stayed busy)");
        // The result needs no check: the block has 1024 bytes and parsing needs 112. Decoding into
        // a local record keeps this function independent of workingConfig, which ReadConfig also
        // fills.
        ParseConfigBlock(rawConfigBlock, config);
    }
    const unsigned rateSet = RateOfCode(config.pollingRate);

    // The node is kept for the whole run, because it is compared with a fresh lookup after the
    // wait.
    const std::string node = FindMotionNode();
    if (node.empty()) return Fail(io, kNoMouse, "the mouse's motion collection was not found");
    const UsbLink link = ReadUsbLink(node);
    const LinkAdvice advice = AdviseLink(link, rateSet);
    RateReader reader;
    switch (reader.Start(node, rateSet)) {
        case RateReader::Started::Yes: break;
        case RateReader::Started::NotOpened:
            return Fail(io, kNoAccess, "cannot read the mouse's motion reports at " + node +
                                           " (does the udev rule grant this user access?)");
        case RateReader::Started::NoThread:
            return Fail(io, kTransfer, "cannot start reading the mouse's motion reports");
    }
    // The prompt goes to the error stream, so the output holds nothing but the figures and stays
    // parseable as JSON.
    io.err << "brevinctl: move the mouse in circles for " << options.seconds << " seconds\n";
    io.err.flush();
    // Five seconds make 5000 / 100 = 50 pauses, and an unplug ends the wait within about one step.
    // The steps are counted, not timed, so the wait can run slightly over.
    for (unsigned waited = 0; waited < options.seconds * 1000 && !reader.Gone(); waited += kStepMs)
        Pause(kStepMs);
    reader.Stop();
    // An unplug in the last moments may end the wait before the reader saw
    // it; the motion collection is then no longer listed.
    if (reader.Gone() || FindMotionNode() != node)
        return Fail(io, kNoMouse, "the mouse was unplugged during the check");
    const MotionCounter::Summary summary = reader.Summarize(RateClockNowNs());
    // Returning here means neither printer runs for this verdict; the caller gets kNoMotion and no
    // figures.
    if (summary.verdict == RateVerdict::NoMotion)
        return Fail(io, kNoMotion, "too few motion reports: move the mouse while the check runs");
    if (options.json)
        PrintJson(io, link, advice, summary);
    else
        PrintText(io, link, advice, summary);
    return kOk;
}

}  // namespace brevinctl
