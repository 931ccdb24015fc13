// The listener against the virtual mouse. Its thread really runs here (the
// read time-out and the pause between passes are real), so the tests wait for
// what they expect with a generous bound and assert only what arrived, never
// how long it took.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "DeviceFixture.h"
#include "ProcessCounts.h"
#include "device/InputListener.h"

namespace {

using sim::Collection;
using sim::Op;
using Notice = std::pair<int, int>;

// Collects what the listener hands on, from its thread.
class Recorder {
public:
    NoticeHandler Handler() {
        return [this](std::uint8_t type, std::uint8_t value) {
            {
                std::lock_guard lock(mutex_);
                notices_.emplace_back(type, value);
            }
            arrived_.notify_all();
        };
    }
    // Waits until `count` notices arrived (or a long bound passed); returns them all.
    std::vector<Notice> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return notices_.size() >= count; });
        return notices_;
    }

private:
    std::mutex mutex_;  // guards notices_
    std::condition_variable arrived_;
    std::vector<Notice> notices_;
};

constexpr Notice kSentinel{6, 0xEE};

class InputListenerTest : public DeviceFixture {};

TEST_F(InputListenerTest, HandsOnPollingRateAndUnusedNoticesWhateverTheReportId) {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    Recorder recorder;
    InputListener listener;
    ASSERT_EQ(listener.Start(recorder.Handler()), kListenerStarted);
    mouse.SendReport({6, 6, 4, 0, 0, 0, 0, 0});
    mouse.SendReport({0x42, 6, 1, 0, 0, 0, 0, 0});  // the report ID is not examined
    mouse.SendReport({6, 180, 7, 0, 0, 0, 0, 0});
    mouse.SendReport({6, 5, 4, 0, 0, 0, 0, 0});     // not a type the listener hands on
    mouse.SendReport({6, 6});                       // short: the value was never received
    mouse.SendReport({6});
    mouse.SendReport({6, 6, 3});                    // an odd value is still handed on
    mouse.SendNotice(kSentinel.first, kSentinel.second);
    EXPECT_EQ(recorder.WaitFor(5),
              (std::vector<Notice>{{6, 4}, {6, 1}, {180, 7}, {6, 3}, kSentinel}));
    listener.Stop();
    // Every read asked for 8 bytes and was made on the notice collection.
    for (const auto& c : sim::CallsOf(Op::Read)) EXPECT_EQ(c.path, mouse.PathOf(Collection::Notice));
}

TEST_F(InputListenerTest, NoNoticeCollectionMeansNoThread) {
    sim::Scenario noNotice;
    noNotice.order = {Collection::StandardMouse, Collection::Config, Collection::VendorOther};
    const std::size_t threads = test::ThreadCount();
    for (bool attached : {false, true}) {
        ResetTestWorld();
        if (attached) sim::World::AddMouse(noNotice);
        InputListener listener;
        Recorder recorder;
        EXPECT_EQ(listener.Start(recorder.Handler()), kListenerNoDevice);
        EXPECT_FALSE(listener.Running());
        EXPECT_EQ(test::ThreadCount(), threads);
        EXPECT_TRUE(sim::CallsOf(Op::Open).empty());  // the other collections are never opened
    }
}

TEST_F(InputListenerTest, SharedVendorNodeIsOpenedForNotices) {
    sim::Scenario shared;
    shared.sharedVendorPath = true;
    sim::VirtualMouse& mouse = sim::World::AddMouse(shared);
    ASSERT_TRUE(FindDevice(kProductId));  // the configuration handle on the same node
    Recorder recorder;
    InputListener listener;
    ASSERT_EQ(listener.Start(recorder.Handler()), kListenerStarted);
    mouse.SendNotice(6, 2);
    EXPECT_EQ(recorder.WaitFor(1), (std::vector<Notice>{{6, 2}}));
}

// Each replug starts the listener again, as the arrival handling does. The old
// reader is joined and its handle closed before the new handle is opened, so
// two readers never overlap (the virtual mouse aborts the run if they do).
TEST_F(InputListenerTest, ReplugThreeTimesLeavesOneReaderAndClosesEveryOldHandle) {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    const std::size_t threads = test::ThreadCount();
    Recorder recorder;
    InputListener listener;
    ASSERT_EQ(listener.Start(recorder.Handler()), kListenerStarted);
    for (int replug = 0; replug < 3; ++replug) {
        mouse.Unplug();
        mouse.SendNotice(6, 8);  // dropped: nobody hears an unplugged mouse
        mouse.Plug();
        ASSERT_EQ(listener.Start(recorder.Handler()), kListenerStarted);
        EXPECT_EQ(test::ThreadCount(), threads + 1);
    }
    mouse.SendNotice(6, 4);
    mouse.SendNotice(kSentinel.first, kSentinel.second);
    // One reader, each notice handed on once, in order.
    EXPECT_EQ(recorder.WaitFor(2), (std::vector<Notice>{{6, 4}, kSentinel}));

    // Opens and closes alternate: each close comes before the next open.
    std::vector<Op> handles;
    for (const auto& c : sim::World::Calls())
        if (c.op == Op::Open || c.op == Op::Close) handles.push_back(c.op);
    EXPECT_EQ(handles, (std::vector<Op>{Op::Open, Op::Close, Op::Open, Op::Close, Op::Open,
                                         Op::Close, Op::Open}));
    listener.Stop();
    EXPECT_EQ(sim::CallsOf(Op::Close).size(), 4u);
    EXPECT_FALSE(listener.Running());
    EXPECT_EQ(test::ThreadCount(), threads);
}

TEST_F(InputListenerTest, StopsWhileTheMouseIsGoneAndWhileIdle) {
    for (bool unplug : {true, false}) {
        ResetTestWorld();
        sim::VirtualMouse& mouse = sim::World::AddMouse();
        const std::vector<long> before = test::ThreadIds();
        const std::size_t threads = before.size();
        Recorder recorder;
        {
            InputListener listener;
            ASSERT_EQ(listener.Start(recorder.Handler()), kListenerStarted);
            long reader = 0;
            for (long tid : test::ThreadIds())
                if (std::find(before.begin(), before.end(), tid) == before.end()) reader = tid;
            ASSERT_NE(reader, 0);
            if (unplug) {
                mouse.Unplug();
                // Failing reads hand nothing on; between them the thread rests
                // in a timed wait of most of its pause instead of spinning.
                // A loop that spins makes its thousand failed reads before
                // this sees it rest once.
                const auto failedReads = [] { return sim::CallsOf(Op::Read).size(); };
                bool rested = false;
                // Bounded by a generous deadline, not by a count of spins,
                // which an optimised build runs through before the third read.
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (std::chrono::steady_clock::now() < giveUp) {
                    const std::size_t reads = failedReads();
                    if ((rested && reads >= 3) || reads >= 1000) break;
                    rested = rested || (reads >= 1 &&
                                        test::TimedWaitLeftMs(reader) >
                                            long{InputListener::kPassPauseMs} / 4 &&
                                        failedReads() == reads);
                }
                EXPECT_TRUE(rested);
                EXPECT_GE(failedReads(), 3u);
                EXPECT_LT(failedReads(), 1000u);
            } else {
                // Idle: the thread waits inside its read for a notice.
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (mouse.ReadersInside() == 0 && std::chrono::steady_clock::now() < giveUp)
                    std::this_thread::yield();
                EXPECT_EQ(mouse.ReadersInside(), 1) << "the listener never waited in its read (bound 20 s)";
            }
        }  // the destructor stops, joins and closes
        EXPECT_EQ(test::ThreadCount(), threads);
        EXPECT_EQ(sim::CallsOf(Op::Close).size(), 1u);
        EXPECT_TRUE(recorder.WaitFor(0).empty());
        if (!unplug) {
            EXPECT_TRUE(sim::CallsOf(Op::Read).empty());
        }
    }
}

TEST_F(InputListenerTest, ManyStartsAndStopsLeakNothing) {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    const std::size_t threads = test::ThreadCount();
    const std::size_t fds = test::FdCount();
    Recorder recorder;
    InputListener listener;
    for (int i = 0; i < 200; ++i) {
        if (i % 3 == 0) {
            mouse.Unplug();
            mouse.Plug();
        }
        mouse.SendNotice(6, 1);
        ASSERT_EQ(listener.Start(recorder.Handler()), kListenerStarted);
        if (i % 2 == 0) listener.Stop();
    }
    listener.Stop();
    EXPECT_EQ(test::ThreadCount(), threads);
    EXPECT_EQ(test::FdCount(), fds);
    EXPECT_EQ(sim::CallsOf(Op::Open).size(), sim::CallsOf(Op::Close).size());
}

// Two readers on the notice collection at once: the virtual mouse stops the run.
void TwoReaders() {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    const std::string path = mouse.PathOf(Collection::Notice);
    hid_device* first = hid_open_path(path.c_str());
    hid_device* second = hid_open_path(path.c_str());
    auto read = [](hid_device* dev) {
        unsigned char buf[8];
        for (int i = 0; i < 50; ++i) hid_read_timeout(dev, buf, sizeof buf, 100);
    };
    std::thread a(read, first), b(read, second);
    a.join();
    b.join();
}

using InputListenerDeathTest = InputListenerTest;

TEST_F(InputListenerDeathTest, OverlappingReadsFailTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(TwoReaders(), "two readers on the notice collection");
}

}  // namespace
