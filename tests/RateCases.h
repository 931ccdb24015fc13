// The rate check's table: the rate set x how the reports travel, with the
// rate that truly arrives and the verdict that fits. Shared by the reader's,
// the command line's and the dialog's tests. Motion follows a script of
// moving and resting stretches on the virtual clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/MouseConfig.h"
#include "device/RateCheck.h"
#include "platform/Pause.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"

namespace rate_cases {

enum class Travel { AsSet, Link1000, Every10thLost, Pauses };

struct Case {
    unsigned rateSetHz;
    Travel travel;
};

inline std::vector<Case> All() {
    std::vector<Case> cases;
    for (unsigned rate : {1000u, 2000u, 4000u, 8000u})
        for (Travel t : {Travel::AsSet, Travel::Link1000, Travel::Every10thLost, Travel::Pauses})
            cases.push_back({rate, t});
    return cases;
}

inline std::string Name(const Case& c) {
    static const char* names[] = {"as set", "a 1000 Hz link", "every 10th lost", "pauses"};
    return std::to_string(c.rateSetHz) + " Hz, " + names[int(c.travel)];
}

inline sim::Scenario ScenarioOf(const Case& c) {
    sim::Scenario s;
    MouseConfig config{};
    ParseConfigBlock(s.block, config);
    config.pollingRate = std::uint8_t(8000 / c.rateSetHz);
    SerializeConfigBlock(config, s.block);
    if (c.travel == Travel::Link1000) {
        s.linkSpeedMbps = "12";
        s.linkIntervalUs = 1000;
    }
    if (c.travel == Travel::Every10thLost) s.loseEvery = 10;
    return s;
}

// The reports a second that truly arrive while the mouse moves.
inline double TrueRateHz(const Case& c) {
    switch (c.travel) {
        case Travel::Link1000: return std::min(c.rateSetHz, 1000u);
        case Travel::Every10thLost: return 0.9 * c.rateSetHz;
        default: return c.rateSetHz;
    }
}

inline RateVerdict VerdictOf(const Case& c) {
    if (c.travel == Travel::Every10thLost) return RateVerdict::Lost;
    if (c.travel == Travel::Link1000 && c.rateSetHz > 1000) return RateVerdict::Capped;
    return RateVerdict::AsSet;
}

// Stretches of {moving, milliseconds}, multiples of 100 ms; the last second moves.
inline std::vector<std::pair<bool, unsigned>> Script(const Case& c) {
    if (c.travel == Travel::Pauses) return {{true, 1500}, {false, 700}, {true, 400}, {false, 300},
                                            {true, 1200}};
    return {{true, 2000}};
}

// Plays a script on the virtual clock: call Step() after every pause of the
// clock (as the clock's pause hook, or after the test's own Pause). At each
// step the mouse starts or stops as the script says at that time, the reports
// due are sent, and the step returns only once a reader has taken them all.
class Player {
public:
    Player(sim::VirtualMouse& mouse, std::vector<std::pair<bool, unsigned>> script)
        : mouse_(mouse), script_(std::move(script)), startMs_(ClockNowMs()) {
        Step();
    }
    // Returns false when the reader did not take the reports within a long bound.
    bool Step() {
        const std::uint64_t at = ClockNowMs() - startMs_;
        std::uint64_t end = 0;
        bool moving = false;
        for (const auto& [move, ms] : script_) {
            if (at < end + ms) {
                moving = move;
                break;
            }
            end += ms;
        }
        if (moving && !mouse_.Moving()) mouse_.StartMoving();
        if (!moving && mouse_.Moving()) mouse_.StopMoving();
        mouse_.AdvanceMotion();
        return mouse_.WaitMotionTaken(20'000);
    }
    unsigned TotalMs() const {
        unsigned total = 0;
        for (const auto& s : script_) total += s.second;
        return total;
    }
    // Plays the whole script in steps of 100 ms; false as Step.
    bool PlayAll() {
        for (unsigned t = 0; t < TotalMs(); t += 100) {
            Pause(100);
            if (!Step()) return false;
        }
        return true;
    }

private:
    sim::VirtualMouse& mouse_;
    std::vector<std::pair<bool, unsigned>> script_;
    std::uint64_t startMs_;
};

}  // namespace rate_cases
