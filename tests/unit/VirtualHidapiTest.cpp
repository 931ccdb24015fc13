/*
 * Checks the simulated HID mouse behind the hidapi calls: enumeration, return values and errno,
 * notices, and the rule against overlapping use by threads. Tests add a mouse to the simulated
 * world, open one of its collections by path, and drive it through hidapi while the mouse object
 * unplugs, replugs or sends notices. Misuse by threads is expected to end the process, so the two
 * helper functions that provoke it run only inside death tests.
 */
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "DeviceFixture.h"

namespace {

using sim::Collection;

class VirtualHidapiTest : public DeviceFixture {};

TEST_F(VirtualHidapiTest, SharedVendorNodeListsOnePathForBothCollections) {
    sim::Scenario s;
    s.sharedVendorPath = true;
    sim::World::AddMouse(s);
    hid_device_info* list = hid_enumerate(kVendorId, kProductId);
    std::vector<std::pair<unsigned, std::string>> seen;
    // The path is copied into a string here because freeing the list also frees the text that
    // i->path points to.
    for (hid_device_info* i = list; i != nullptr; i = i->next) seen.emplace_back(i->usage_page, i->path);
    hid_free_enumeration(list);
    // Fatal on mismatch, since the checks below index all three entries.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].first, 0xFF01u);
    EXPECT_EQ(seen[2].first, 0xFF02u);
    EXPECT_EQ(seen[1].second, seen[2].second);
    EXPECT_NE(seen[0].second, seen[1].second);
}

TEST_F(VirtualHidapiTest, FollowsHidapiReturnConventions) {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    hid_device* dev = hid_open_path(mouse.PathOf(Collection::Config).c_str());
    ASSERT_NE(dev, nullptr);
    unsigned char request[64] = {0xA1, 0x02};
    EXPECT_EQ(hid_send_feature_report(dev, request, sizeof request), 64);
    unsigned char reply[64] = {0xA1};
    EXPECT_EQ(hid_get_feature_report(dev, reply, sizeof reply), 64);  // counts the ID byte
    EXPECT_EQ(reply[0], 0xA1);
    EXPECT_EQ(reply[17], 0x11);
    EXPECT_EQ(reply[18], 0x01);

    mouse.Unplug();
    // Cleared first, so that ENODEV can only come from the call that follows.
    errno = 0;
    EXPECT_EQ(hid_get_feature_report(dev, reply, sizeof reply), -1);
    EXPECT_EQ(errno, ENODEV);
    mouse.Plug();  // a handle from before the unplug stays dead
    EXPECT_EQ(hid_send_feature_report(dev, request, sizeof request), -1);
    hid_close(dev);
    mouse.Script([](sim::Scenario& m) { m.unopenable = {Collection::StandardMouse}; });
    errno = 0;
    EXPECT_EQ(hid_open_path(mouse.PathOf(Collection::StandardMouse).c_str()), nullptr);
    EXPECT_EQ(errno, EACCES);
}

TEST_F(VirtualHidapiTest, NoticesArriveOnTheNoticeCollection) {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    hid_device* dev = hid_open_path(mouse.PathOf(Collection::Notice).c_str());
    ASSERT_NE(dev, nullptr);
    unsigned char buf[8] = {};
    // A timeout of 0 polls: with nothing queued the read returns 0, not an error.
    EXPECT_EQ(hid_read_timeout(dev, buf, sizeof buf, 0), 0);
    mouse.SendNotice(6, 4);
    // A timeout of -1 waits without limit, so the notice has to be sent before this call on the
    // same thread.
    EXPECT_EQ(hid_read_timeout(dev, buf, sizeof buf, -1), 8);
    EXPECT_EQ(buf[1], 6);
    EXPECT_EQ(buf[2], 4);
    mouse.Unplug();
    EXPECT_EQ(hid_read_timeout(dev, buf, sizeof buf, -1), -1);
    hid_close(dev);
}

// A reader blocked in one handle while this thread sends on the same handle.
void RaceOnOneHandle() {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    hid_device* dev = hid_open_path(mouse.PathOf(Collection::Config).c_str());
    std::thread reader([dev] {
        unsigned char buf[8];
        // The 5000 ms limit lets the join below return even if the send does not abort the
        // process.
        hid_read_timeout(dev, buf, sizeof buf, 5000);
    });
    // Once the reader is inside its read (bounded: then the run fails
    // without the abort the death test waits for, naming the wait).
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (mouse.ReadersInside() == 0) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            std::fprintf(stderr, "the reader never entered its read (bound 20 s)\n");
            // Exit status 0 makes EXPECT_DEATH fail, as it needs a nonzero one. Returning instead
            // would destroy a joinable thread, and the resulting std::terminate would be a death
            // of the wrong kind.
            std::_Exit(0);
        }
        std::this_thread::yield();
    }
    unsigned char report[64] = {0xA1, 0x02};
    hid_send_feature_report(dev, report, sizeof report);
    reader.join();
}

// A second thread's request, and its reply read, while this thread's request
// awaits its reply; each through a handle of its own.
void OverlapWhileAwaitingReply(bool readInstead) {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    hid_device* mine = hid_open_path(mouse.PathOf(Collection::Config).c_str());
    hid_device* theirs = hid_open_path(mouse.PathOf(Collection::Config).c_str());
    unsigned char request[64] = {0xA1, 0x02};
    hid_send_feature_report(mine, request, sizeof request);
    // Started only after the first send has returned, so no two calls coincide: what overlaps is
    // the transaction, still waiting for its reply. That makes the outcome independent of timing.
    std::thread other([&] {
        unsigned char buffer[64] = {0xA1, 0x02};
        if (readInstead)
            hid_get_feature_report(theirs, buffer, sizeof buffer);
        else
            hid_send_feature_report(theirs, buffer, sizeof buffer);
    });
    other.join();
}

// One thread's whole transactions, then another's: no overlap, the run goes on.
TEST_F(VirtualHidapiTest, TransactionsOneAfterAnotherAcrossThreads) {
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    hid_device* dev = hid_open_path(mouse.PathOf(Collection::Config).c_str());
    const auto transaction = [dev] {
        unsigned char buffer[64] = {0xA1, 0x02};
        EXPECT_EQ(hid_send_feature_report(dev, buffer, sizeof buffer), 64);
        EXPECT_EQ(hid_get_feature_report(dev, buffer, sizeof buffer), 64);
        // The byte went out as 2, so reading 1 shows that the reply overwrote the request.
        EXPECT_EQ(buffer[1], 1);
    };
    transaction();
    // Joining at once keeps the transactions apart; sharing the handle between threads is fine as
    // long as they take turns.
    std::thread(transaction).join();
    transaction();
    // A request of one thread left without its reply by an unplug binds nobody.
    unsigned char buffer[64] = {0xA1, 0x02};
    hid_send_feature_report(dev, buffer, sizeof buffer);
    mouse.Unplug();
    mouse.Plug();
    // Replugging does not revive the old handle, so a new one is opened.
    hid_close(dev);
    dev = hid_open_path(mouse.PathOf(Collection::Config).c_str());
    // A new thread sends first here, which would end the run if the abandoned request still
    // counted as pending.
    std::thread([dev] {
        unsigned char b[64] = {0xA1, 0x02};
        EXPECT_EQ(hid_send_feature_report(dev, b, sizeof b), 64);
        EXPECT_EQ(hid_get_feature_report(dev, b, sizeof b), 64);
    }).join();
    hid_close(dev);
}

using VirtualHidapiDeathTest = VirtualHidapiTest;

TEST_F(VirtualHidapiDeathTest, OverlappingTransactionsFailTheRun) {
    // The threadsafe style re-executes the test binary for the child instead of only forking,
    // which suits statements that start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(OverlapWhileAwaitingReply(false), "a request while another thread's request");
    EXPECT_DEATH(OverlapWhileAwaitingReply(true), "a reply read while another thread's request");
}

TEST_F(VirtualHidapiDeathTest, TwoThreadsInOneHandleFailTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(RaceOnOneHandle(), "two threads called into");
}

}  // namespace
