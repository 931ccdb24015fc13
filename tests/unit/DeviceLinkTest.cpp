/*
 * Checks how the device layer finds the mouse and exchanges feature reports with it, against a
 * simulated mouse and a virtual clock. A typical test scripts a scenario, runs FindDevice,
 * SetFeatureReport or GetFeatureReport, then compares the logged calls and pauses with exact
 * expectations, so one extra open, retry or sleep fails it. A search leaves its outcome in
 * deviceHandle, deviceConnected and accessDeniedPath. These, the call log and the clock outlive a
 * single case, so the loops call ResetTestWorld before setting up each one.
 */
#include <cerrno>

#include "DeviceFixture.h"
#include "device/DeviceCommands.h"

namespace {

using sim::Collection;
using sim::Fault;
using sim::Op;

class DeviceLinkTest : public DeviceFixture {};

// Paths come in the order the opens were logged, so back() is the most recent open.
std::vector<std::string> OpenedPaths() {
    std::vector<std::string> out;
    for (const auto& c : sim::CallsOf(Op::Open)) out.push_back(c.path);
    return out;
}

TEST_F(DeviceLinkTest, DiscoveryTakesOnlyTheConfigurationCollection) {
    struct Case {
        const char* name;
        std::vector<Collection> order;
        // When set, the configuration and notice collections sit behind one node, so the path
        // alone cannot tell them apart.
        bool shared;
    };
    const Case cases[] = {
        {"config last", {Collection::StandardMouse, Collection::Notice, Collection::Config}, false},
        {"config first", {Collection::Config, Collection::Notice, Collection::StandardMouse}, false},
        {"shared vendor node", {Collection::Notice, Collection::Config, Collection::StandardMouse}, true},
        // Same usage page, other usage: only the usage tells them apart.
        {"other usage first", {Collection::VendorOther, Collection::Config, Collection::Notice}, false},
        {"other usage, shared node", {Collection::VendorOther, Collection::Notice, Collection::Config}, true},
    };
    for (const Case& c : cases) {
        ResetTestWorld();
        sim::Scenario s;
        s.order = c.order;
        s.sharedVendorPath = c.shared;
        sim::VirtualMouse& mouse = sim::World::AddMouse(s);
        EXPECT_TRUE(FindDevice(kProductId)) << c.name;
        EXPECT_TRUE(deviceConnected) << c.name;
        // A one-element list also fails a search that opens a wrong collection first and then
        // moves on to the right one.
        EXPECT_EQ(OpenedPaths(), std::vector<std::string>{mouse.PathOf(Collection::Config)}) << c.name;
    }
}

TEST_F(DeviceLinkTest, FirstMatchWinsAndUnopenableCollectionsAreSkipped) {
    sim::World::AddMouse();
    sim::VirtualMouse& second = sim::World::AddMouse();
    ASSERT_TRUE(FindDevice(kProductId));
    // The second mouse could be opened too; a single entry shows that the search ended at the
    // first.
    EXPECT_EQ(OpenedPaths(), std::vector<std::string>{sim::World::Mice()[0]->PathOf(Collection::Config)});

    ResetTestWorld();
    sim::Scenario locked;
    // Only the configuration collection is refused, so the search has to go on to the next mouse
    // instead of settling for another collection of this one.
    locked.unopenable = {Collection::Config};
    sim::World::AddMouse(locked);
    sim::VirtualMouse& open = sim::World::AddMouse();
    ASSERT_TRUE(FindDevice(kProductId));
    // Comparing only the last open keeps this independent of whether the refused attempt is
    // logged.
    EXPECT_EQ(OpenedPaths().back(), open.PathOf(Collection::Config));
    (void)second;
}

// A mouse whose node this user may not open (no udev rule yet) is reported
// with its node, so that the window can say how to fix it; other failures to
// open are not. Once access is granted, the next discovery clears the report.
TEST_F(DeviceLinkTest, PermissionDeniedIsReportedWithTheNode) {
    struct Case {
        const char* name;
        int error;
        bool denied;
    };
    const Case cases[] = {
        {"EACCES", EACCES, true}, {"EPERM", EPERM, true}, {"EBUSY", EBUSY, false},
        {"ENOENT", ENOENT, false}, {"ENODEV", ENODEV, false},
    };
    for (const Case& c : cases) {
        ResetTestWorld();
        sim::Scenario s;
        // All three collections refuse, yet only the configuration path may appear in
        // accessDeniedPath.
        s.unopenable = {Collection::StandardMouse, Collection::Config, Collection::Notice};
        s.openError = c.error;
        sim::VirtualMouse& mouse = sim::World::AddMouse(s);
        EXPECT_FALSE(FindDevice(kProductId)) << c.name;
        EXPECT_EQ(deviceHandle, nullptr) << c.name;
        EXPECT_EQ(accessDeniedPath, c.denied ? mouse.PathOf(Collection::Config) : "") << c.name;

        // Changes the attached mouse without a reset, so a path left by the denied search is still
        // there when the next one starts. The standard mouse collection stays locked, which must
        // not stop discovery.
        mouse.Script(
            [](sim::Scenario& granted) { granted.unopenable = {Collection::StandardMouse}; });
        EXPECT_TRUE(FindDevice(kProductId)) << c.name;
        EXPECT_EQ(accessDeniedPath, "") << c.name;
    }
    // A denied first mouse while a second one opens: nothing to report.
    ResetTestWorld();
    sim::Scenario locked;
    locked.unopenable = {Collection::Config};
    sim::World::AddMouse(locked);
    sim::World::AddMouse();
    EXPECT_TRUE(FindDevice(kProductId));
    EXPECT_EQ(accessDeniedPath, "");
}

TEST_F(DeviceLinkTest, NoMouseMeansNoHandleAndNoIo) {
    sim::Scenario noConfig;
    noConfig.order = {Collection::StandardMouse, Collection::Notice};
    // The second pass attaches a mouse without a configuration collection, which must look the
    // same to callers as no mouse at all.
    for (bool attached : {false, true}) {
        ResetTestWorld();
        if (attached) sim::World::AddMouse(noConfig);
        EXPECT_FALSE(FindDevice(kProductId));
        EXPECT_EQ(deviceHandle, nullptr);
        EXPECT_FALSE(deviceConnected);
        // Drops whatever the search logged, so the empty log expected below speaks only for the
        // reports and commands.
        sim::World::ClearCalls();

        std::uint8_t buffer[64] = {0xA1, 0x02};
        EXPECT_FALSE(SetFeatureReport(buffer, sizeof buffer));
        EXPECT_FALSE(GetFeatureReport(buffer, sizeof buffer));
        FirmwareVersionReply reply;
        EXPECT_EQ(ReadFirmwareVersion(reply), kResultNotSent);
        EXPECT_EQ(ReadConfig(), kResultNotSent);
        EXPECT_EQ(WriteConfig(300), kResultNotSent);
        ResetToFactoryDefaults();
        EXPECT_TRUE(sim::World::Calls().empty());
        // The commands still take their pauses; the reset only after a sent request.
        EXPECT_EQ(sim::VirtualClock::Pauses(), (std::vector<unsigned>{50, 80, 300}));
    }
}

// The search after the unplug finds nothing, but must still close the earlier handle and null
// deviceHandle, or later calls would use a handle to a mouse that is gone.
TEST_F(DeviceLinkTest, DiscoveryReleasesTheHandleItHeld) {
    sim::VirtualMouse& mouse = Connect();
    mouse.Unplug();
    EXPECT_FALSE(FindDevice(kProductId));
    EXPECT_EQ(sim::CallsOf(Op::Close).size(), 1u);
    EXPECT_EQ(deviceHandle, nullptr);
}

// --- sending ----------------------------------------------------------------

struct RetryCase {
    std::vector<int> errors;  // errno of each send, 0 = success
    bool sent;
    std::size_t sends;
    // A pause follows each failed retry, not the first failure: EPIPE, EPIPE, success sleeps once,
    // while four failures sleep three times, the last after the final retry.
    std::vector<unsigned> pauses;
};

TEST_F(DeviceLinkTest, SendRetriesTransientFailuresOnly) {
    std::vector<RetryCase> cases;
    // Five errors are queued but four sends expected, so it is the retry limit that ends the loop,
    // not an exhausted queue.
    for (int e : {EPIPE, ETIMEDOUT, EPROTO, EILSEQ, EIO, EAGAIN, EINTR})
        cases.push_back({{e, e, e, e, e}, false, 4, {50, 50, 50}});
    // With a single error queued, a wrongly retried send would succeed and show up in both the
    // result and the count.
    for (int e : {ENODEV, EINVAL, EACCES, ENOENT}) cases.push_back({{e}, false, 1, {}});
    cases.push_back({{EPIPE, 0}, true, 2, {}});
    cases.push_back({{EPIPE, EPIPE, 0}, true, 3, {50}});
    cases.push_back({{EPIPE, ENODEV, ENODEV, 0}, true, 4, {50, 50}});  // retries ignore their own codes
    for (const RetryCase& c : cases) {
        ResetTestWorld();
        Connect();
        sim::World::Mice()[0]->Script([&](sim::Scenario& s) {
            for (int e : c.errors) s.sendFaults.push_back(Fault::Errno(e));
        });
        std::uint8_t buffer[64] = {0xA1, 0x02};
        EXPECT_EQ(SetFeatureReport(buffer, sizeof buffer), c.sent) << c.errors[0];
        const auto sends = sim::CallsOf(Op::Send);
        EXPECT_EQ(sends.size(), c.sends) << c.errors[0];
        for (const auto& s : sends) EXPECT_EQ(s.data[1], 0x02);  // the request each time
        EXPECT_EQ(sim::VirtualClock::Pauses(), c.pauses) << c.errors[0];
    }
}

// --- fetching ---------------------------------------------------------------

struct GetCase {
    const char* name;
    // One entry is used up per read, polls included; reads past the end of the list succeed.
    std::vector<Fault> faults;
    // Only successful reads use up a status. In "failing poll" the reads give 3, an error, 3 and 1
    // from the statuses {3, 3, 1}. With none left, the reply reports 1.
    std::vector<std::uint8_t> statuses;
    bool read;
    std::uint8_t status;  // byte 1 afterwards, when read
    std::size_t gets;
    // Two kinds of pause share this list: 50 after a failed retry attempt, and 100 times the
    // poll's index, counted from 0, after a poll that is still busy (3 or 4).
    std::vector<unsigned> pauses;
};

// A transient first failure leads to at most three attempts of two reads each, and the second read
// decides: 1 + 3 * 2 = 7 reads when all fail. A busy first read leads to at most ten polls, which
// only status 1 ends early. Running out of polls still counts as read, with the busy status left
// in the buffer.
TEST_F(DeviceLinkTest, GetPollsWhileBusyAndRetriesTransientFailures) {
    const std::vector<unsigned> allPolls{0, 100, 200, 300, 400, 500, 600, 700, 800, 900};
    const std::vector<std::uint8_t> busyForever(11, 3);
    const GetCase cases[] = {
        {"done at once", {}, {1}, true, 1, 1, {}},
        {"neither done nor busy", {}, {2}, true, 2, 1, {}},
        {"busy then done", {}, {3, 1}, true, 1, 2, {}},
        {"busy 4 twice then done", {}, {4, 4, 4, 1}, true, 1, 4, {0, 100}},
        {"busy through all polls", {}, busyForever, true, 3, 11, allPolls},
        {"other status while polling: no sleep", {}, {3, 2, 3, 1}, true, 1, 4, {100}},
        {"failing poll: no sleep",
         {Fault::Ok(), Fault::Errno(EPIPE), Fault::Ok()}, {3, 3, 1}, true, 1, 4, {100}},
        {"transient, then two reads", {Fault::Errno(EPIPE)}, {}, true, 1, 3, {}},
        {"transient all the way",
         std::vector<Fault>(7, Fault::Errno(ETIMEDOUT)), {}, false, 0, 7, {50, 50, 50}},
        {"second read of an attempt counts",
         {Fault::Errno(EIO), Fault::Ok(), Fault::Errno(EIO), Fault::Errno(EIO), Fault::Ok()},
         {1, 1}, true, 1, 5, {50}},
        {"hard failure", {Fault::Errno(ENODEV)}, {}, false, 0, 1, {}},
        {"short read is a failed, retried read", {Fault::Short(10)}, {}, true, 1, 3, {}},
    };
    for (const GetCase& c : cases) {
        ResetTestWorld();
        sim::Scenario s;
        s.getFaults.assign(c.faults.begin(), c.faults.end());
        s.replyStatuses.assign(c.statuses.begin(), c.statuses.end());
        Connect(s);
        std::uint8_t cmd[64] = {0xA1, 0x02};
        // This send succeeds at once and without a pause, so the pauses compared below belong to
        // the fetch alone.
        ASSERT_TRUE(SetFeatureReport(cmd, sizeof cmd));
        std::uint8_t buffer[64] = {0xA1};
        EXPECT_EQ(GetFeatureReport(buffer, sizeof buffer), c.read) << c.name;
        if (c.read) {
            EXPECT_EQ(buffer[1], c.status) << c.name;
        }
        EXPECT_EQ(sim::CallsOf(Op::Get).size(), c.gets) << c.name;
        EXPECT_EQ(sim::VirtualClock::Pauses(), c.pauses) << c.name;
    }
}

TEST_F(DeviceLinkTest, LastPollFailingMeansNotRead) {
    sim::Scenario s;
    s.Busy(10);
    // The ten good reads are the first read and nine polls, which puts the fault on read 11, the
    // tenth and last poll. Unlike a last poll that is merely busy, it makes the whole fetch fail.
    s.getFaults.assign(10, Fault::Ok());
    s.getFaults.push_back(Fault::Short(2));  // the tenth poll comes back truncated
    Connect(s);
    std::uint8_t cmd[64] = {0xA1, 0x02};
    SetFeatureReport(cmd, sizeof cmd);
    std::uint8_t buffer[64] = {0xA1};
    EXPECT_FALSE(GetFeatureReport(buffer, sizeof buffer));
    EXPECT_EQ(sim::CallsOf(Op::Get).size(), 11u);
}

}  // namespace
