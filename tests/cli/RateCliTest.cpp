// brevinctl rate against the virtual mouse moving on the virtual clock: the
// shared table of rates and ways the reports travel, what it prints, and that
// it sends nothing that changes the mouse.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "RateCases.h"
#include "TestWorld.h"
#include "cli/Brevinctl.h"
#include "device/DeviceCommands.h"

namespace {

struct Result {
    int rc;
    std::string out;
    std::string err;
};

// Runs brevinctl inside the test process with an empty standard input, and hands back its exit
// code and both captured streams.
Result Ctl(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    brevinctl::Io io{in, out, err, false};
    const int rc = brevinctl::Run(args, io);
    // Several runs can share one test, so the device is let go after each and the next run has to
    // find the mouse for itself.
    ReleaseDevice();
    return {rc, out.str(), err.str()};
}

// The number after "key": in brevinctl's JSON; -1 when it is not there.
long Field(const std::string& json, const std::string& key) {
    std::smatch m;
    // Only a bare run of digits matches, so a quoted or negative value also gives -1, which fails
    // the comparisons below just as a missing key does.
    if (!std::regex_search(json, m, std::regex("\"" + key + "\": ([0-9]+)"))) return -1;
    return std::stol(m[1]);
}
std::string Word(const std::string& json, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + key + "\": \"([a-z-]+)\""))) return {};
    return m[1];
}

class RateCli : public ::testing::Test {
protected:
    void SetUp() override { ResetTestWorld(); }
};

TEST_F(RateCli, PrintsTheRateReceivedForEveryWayTheReportsTravel) {
    for (const rate_cases::Case& c : rate_cases::All()) {
        SCOPED_TRACE(rate_cases::Name(c));
        // SetUp runs once for the whole loop, so each case clears the world itself; otherwise the
        // mouse and the recorded calls of the case before would still count.
        ResetTestWorld();
        sim::VirtualMouse& mouse = sim::World::AddMouse(rate_cases::ScenarioOf(c));
        rate_cases::Player player(mouse, rate_cases::Script(c));
        bool taken = true;
        // The reports are played while brevinctl waits on the virtual clock. Step() stands left of
        // && so that it still runs after an earlier step has failed, and one failure keeps taken
        // false.
        sim::VirtualClock::SetOnPause([&](unsigned) { taken = player.Step() && taken; });
        const Result r = Ctl({"rate", "--seconds", "5", "--json"});
        // The hook refers to player and taken, which end with this pass of the loop, so it is
        // removed before an ASSERT can leave the test.
        sim::VirtualClock::SetOnPause({});
        ASSERT_TRUE(taken) << "the reader never took the reports";
        ASSERT_EQ(r.rc, brevinctl::kOk) << r.err;
        const double truth = rate_cases::TrueRateHz(c);
        // One percent either way: 1000 Hz may print as 990 to 1010. The report count below has no
        // such margin.
        EXPECT_NEAR(double(Field(r.out, "received-hz")), truth, truth / 100) << r.out;
        EXPECT_NEAR(double(Field(r.out, "average-hz")), truth, truth / 100) << r.out;
        EXPECT_EQ(Field(r.out, "rate-set-hz"), long(c.rateSetHz));
        EXPECT_EQ(Field(r.out, "reports"), long(mouse.MotionSent()));
        // Indexed by the value of VerdictOf, so the order here must follow that enum.
        static const char* verdicts[] = {"no-motion", "as-set", "capped", "lost"};
        EXPECT_EQ(Word(r.out, "verdict"), verdicts[int(rate_cases::VerdictOf(c))]);
        // The link is to blame only above what it carries: on Link1000 a set rate of 1000 still
        // gives "carries", 8000 gives "slow-port".
        EXPECT_EQ(Word(r.out, "advice"), c.travel == rate_cases::Travel::Link1000 && c.rateSetHz > 1000
                                             ? "slow-port" : "carries");
        // Nothing but the one read of the settings went to the mouse.
        for (const sim::CallRecord& s : sim::CallsOf(sim::Op::Send))
            EXPECT_EQ(s.data.size() > 1 ? s.data[1] : 0, kCmdReadConfig);
    }
}

TEST_F(RateCli, TextNamesTheLinkAndWhatToDo) {
    rate_cases::Case c{8000, rate_cases::Travel::Link1000};
    sim::VirtualMouse& mouse = sim::World::AddMouse(rate_cases::ScenarioOf(c));
    rate_cases::Player player(mouse, rate_cases::Script(c));
    sim::VirtualClock::SetOnPause([&](unsigned) { player.Step(); });
    const Result r = Ctl({"rate", "--seconds=3"});
    sim::VirtualClock::SetOnPause({});
    ASSERT_EQ(r.rc, brevinctl::kOk) << r.err;
    EXPECT_EQ(r.out,
              "Link:      USB full speed (12 Mbit/s), polled every 1000 µs: carries up to 1000 Hz\n"
              "           This USB port or hub carries at most 1000 Hz: plug the mouse into a "
              "port on the computer itself.\n"
              "Rate set:  8000 Hz\n"
              "Received:  1000 Hz over the last second of movement, 1000 Hz on average while "
              "moving\n"
              "Verdict:   Reports arrive at 1000 Hz, not at the 8000 Hz set.\n");
    EXPECT_EQ(r.err, "brevinctl: move the mouse in circles for 3 seconds\n");
}

TEST_F(RateCli, WithoutMotionOrWithoutTheMouseItFails) {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    Result r = Ctl({"rate", "--seconds", "2"});
    EXPECT_EQ(r.rc, brevinctl::kNoMotion);
    EXPECT_NE(r.err.find("move the mouse"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // Unplugged while it counts.
    mouse.StartMoving();
    // The 1000 ms count from here, since the clock need not stand at zero after the first run.
    const std::uint64_t start = ClockNowMs();
    sim::VirtualClock::SetOnPause([&](unsigned) {
        if (ClockNowMs() - start > 1000) mouse.Unplug();
        mouse.AdvanceMotion();
    });
    r = Ctl({"rate"});
    sim::VirtualClock::SetOnPause({});
    EXPECT_EQ(r.rc, brevinctl::kNoMouse);
    EXPECT_NE(r.err.find("unplugged"), std::string::npos) << r.err;
    // The mouse is already unplugged here, so kUsage instead of kNoMouse shows that bad arguments
    // are refused first.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"rate", "--seconds"}, {"rate", "--seconds", "0"}, {"rate", "--seconds=601"},
             {"rate", "--seconds", "x"}, {"rate", "extra"}}) {
        r = Ctl(args);
        EXPECT_EQ(r.rc, brevinctl::kUsage) << args.back();
    }
}

}  // namespace
