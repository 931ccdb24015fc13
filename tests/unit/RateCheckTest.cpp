// The rate check against the virtual mouse: its motion reports carry virtual
// times, so every figure is exact whatever the machine's load. The reader's
// thread really runs; the tests wait for what they expect with a bound.
#include <cmath>

#include "DeviceFixture.h"
#include "ProcessCounts.h"
#include "RateCases.h"
#include "device/RateCheck.h"

namespace {

using rate_cases::Case;

class RateCheckTest : public DeviceFixture {};

TEST_F(RateCheckTest, FigureAndVerdictFitHowTheReportsTravel) {
    for (const Case& c : rate_cases::All()) {
        SCOPED_TRACE(rate_cases::Name(c));
        ResetTestWorld();
        sim::VirtualMouse& mouse = sim::World::AddMouse(rate_cases::ScenarioOf(c));
        RateReader reader;
        ASSERT_EQ(reader.Start(FindMotionNode(), c.rateSetHz), RateReader::Started::Yes);
        rate_cases::Player player(mouse, rate_cases::Script(c));
        ASSERT_TRUE(player.PlayAll()) << "the reader never took the reports";
        reader.Stop();
        const MotionCounter::Summary s = reader.Summarize(RateClockNowNs());
        const double truth = rate_cases::TrueRateHz(c);
        EXPECT_EQ(s.reports, mouse.MotionSent());
        EXPECT_NEAR(s.lastSecondHz, truth, truth / 100);
        EXPECT_NEAR(s.movingHz, truth, truth / 100);  // pauses are no loss
        EXPECT_EQ(s.verdict, rate_cases::VerdictOf(c)) << RateVerdictText(s);
        if (s.verdict == RateVerdict::Capped) {
            EXPECT_EQ(s.cappedAtHz, 1000u);
        }
        if (s.verdict == RateVerdict::Lost) {
            EXPECT_NEAR(s.lostPercent, 10.0, 1.0);
        }
        // The plot's last second is the mouse moving at the true rate.
        double lastSecond = 0;
        for (std::size_t i = s.historyHz.size() - 10; i < s.historyHz.size(); ++i)
            lastSecond += s.historyHz[i] / 10;
        EXPECT_NEAR(lastSecond, truth, truth / 100);
    }
}

// Stamps taken as reads return: a reader that falls 40 ms behind reads the
// queued reports back to back. That gap was movement, not a pause; a pause
// is a gap after which reports come at the rate again.
TEST_F(RateCheckTest, AReaderThatFellBehindIsNoPauseARestIs) {
    for (const bool stall : {true, false}) {
        SCOPED_TRACE(stall ? "stall" : "rest");
        MotionCounter counter(8000);
        std::int64_t t = 0;
        const auto steady = [&](int n) {
            for (int i = 0; i < n; ++i) counter.Add(t += 125'000);
        };
        steady(8000);
        if (stall) {
            t += 40'000'000 - 320 * 2'000;  // 320 reports waited; read 2 us apart
            for (int i = 0; i < 320; ++i) counter.Add(t += 2'000);
        } else {
            t += 40'000'000;  // the hand rests
        }
        steady(8000);
        const MotionCounter::Summary s = counter.Summarize(t);
        EXPECT_NEAR(s.movingHz, 8000, 80);
        EXPECT_NEAR(s.lastSecondHz, 8000, 80);
        EXPECT_EQ(s.verdict, RateVerdict::AsSet);
    }
}

TEST_F(RateCheckTest, TooFewReportsGiveNoVerdict) {
    MotionCounter counter(8000);
    for (int i = 0; i < 200; ++i) counter.Add(i * 125'000);  // 25 ms of movement
    EXPECT_EQ(counter.Summarize(1'000'000'000).verdict, RateVerdict::NoMotion);
    EXPECT_FALSE(counter.Summarize(1'000'000'000).movingNow);
    EXPECT_TRUE(counter.Summarize(25'000'000).movingNow);
}

TEST_F(RateCheckTest, TheLinkSaysWhatItCarriesAndWhatToDo) {
    struct Row {
        UsbLink link;
        unsigned rateSet;
        unsigned maxHz;
        LinkAdvice advice;
    } rows[] = {
        {{true, "480", 125}, 8000, 8000, LinkAdvice::Carries},
        {{true, "5000", 125}, 8000, 8000, LinkAdvice::Carries},
        {{true, "12", 1000}, 8000, 1000, LinkAdvice::SlowPort},
        {{true, "12", 1000}, 1000, 1000, LinkAdvice::Carries},
        {{true, "480", 1000}, 2000, 1000, LinkAdvice::LongInterval},
        {{true, "480", 250}, 4000, 4000, LinkAdvice::Carries},
        {{true, "1.5", 8000}, 1000, 125, LinkAdvice::SlowPort},
        {{true, "480", 0}, 8000, 8000, LinkAdvice::Carries},  // interval unreadable: the bus
        {{false, "", 0}, 8000, 0, LinkAdvice::Unknown},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.link.speedMbps + " Mbit/s, " + std::to_string(r.link.intervalUs) + " us");
        EXPECT_EQ(LinkMaxRateHz(r.link), r.maxHz);
        EXPECT_EQ(AdviseLink(r.link, r.rateSet), r.advice);
    }
    EXPECT_EQ(LinkAdviceText(LinkAdvice::SlowPort, {true, "12", 1000}),
              "This USB port or hub carries at most 1000 Hz: plug the mouse into a port on the "
              "computer itself.");
    EXPECT_EQ(LinkLineText({true, "480", 125}),
              "USB high speed (480 Mbit/s), polled every 125 µs: carries up to 8000 Hz");
}

TEST_F(RateCheckTest, TheMotionNodeIsTheStandardMouseCollectionsOwn) {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    EXPECT_EQ(FindMotionNode(), mouse.PathOf(sim::Collection::StandardMouse));
    EXPECT_NE(FindMotionNode(), mouse.PathOf(sim::Collection::Notice));
    sim::Scenario noPointer;
    noPointer.order = {sim::Collection::Config, sim::Collection::Notice};
    ResetTestWorld();
    sim::World::AddMouse(noPointer);
    EXPECT_EQ(FindMotionNode(), "");
    EXPECT_EQ(ReadUsbLink("/dev/hidraw0").known, false);
}

TEST_F(RateCheckTest, RemovalAndStopEndTheReaderAndLeaveNoThread) {
    const std::size_t threads = test::UnnamedThreadCount();
    for (const bool unplug : {true, false}) {
        SCOPED_TRACE(unplug ? "removal" : "stop");
        ResetTestWorld();
        sim::VirtualMouse& mouse = sim::World::AddMouse();
        RateReader reader;
        ASSERT_EQ(reader.Start(FindMotionNode(), 8000), RateReader::Started::Yes);
        EXPECT_EQ(test::UnnamedThreadCount(), threads + 1);
        mouse.StartMoving();
        Pause(300);
        mouse.AdvanceMotion();
        ASSERT_TRUE(mouse.WaitMotionTaken(20'000));
        if (unplug) {
            mouse.Unplug();
            // The reader sees the removal by itself: its read fails and it ends.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!reader.Gone() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(reader.Gone()) << "the reader never saw the removal";
        }
        reader.Stop();
        EXPECT_FALSE(reader.Running());
        EXPECT_EQ(test::UnnamedThreadCount(), threads);
        EXPECT_EQ(reader.Gone(), unplug);
        EXPECT_EQ(reader.Received(), 2400u);  // what came before stays counted
    }
}

}  // namespace
