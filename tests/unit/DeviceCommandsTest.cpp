/*
 * Runs the device commands against a scripted virtual mouse and checks the result codes, the
 * reports sent and read, the pauses, and what the records and the mouse hold afterwards. A test
 * fills in a Scenario, connects it, calls a command and then looks at the call log and the virtual
 * clock, so pauses compare as exact milliseconds. The log, the clock and the configuration records
 * are shared state, which is why loops over cases call ResetTestWorld before each Connect. The
 * last test adds a real second thread to check that the device lock keeps a request and its reply
 * together.
 */
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#include "DeviceFixture.h"
#include "ProcessCounts.h"
#include "device/DeviceCommands.h"
#include "platform/Pause.h"

namespace {

using sim::Fault;
using sim::Op;

class DeviceCommandsTest : public DeviceFixture {};

// Values run from 0xC0 to 0xF1 and repeat every 50 bytes. None is zero, so a byte that was dropped
// or never copied stands out.
ConfigBlock NoisyBlock() {
    ConfigBlock block{};
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(0xC0 + i % 50);
    return block;
}

TEST_F(DeviceCommandsTest, ReadFirmwareVersion) {
    sim::Scenario s;
    s.firmwareVersion = 0x0205;
    Connect(s);
    FirmwareVersionReply reply;
    EXPECT_EQ(ReadFirmwareVersion(reply), kResultOk);
    EXPECT_EQ(FormatFirmwareVersion(reply.Version()), "V2.05");
    const auto sends = sim::CallsOf(Op::Send);
    ASSERT_EQ(sends.size(), 1u);
    // The request has a fixed length of 64 bytes: the report number, the command and 62 zeros.
    std::vector<std::uint8_t> request(64, 0);
    request[0] = 0xA1;
    request[1] = 0x02;
    EXPECT_EQ(sends[0].data, request);
    EXPECT_EQ(sim::VirtualClock::Pauses(), std::vector<unsigned>{50});
    // The reply is read after the pause.
    EXPECT_EQ(sim::CallsOf(Op::Get).at(0).timeMs, 50u);
}

// Work handed to the next pause runs inside it, once: after the request went
// out, before the reply is read, and the pause keeps its length.
TEST_F(DeviceCommandsTest, WorkForTheNextPauseRunsInsideItOnce) {
    Connect(sim::Scenario{});
    int runs = 0;
    std::size_t sendsSeen = 0, getsSeen = 0;
    RunDuringNextPause([&] {
        ++runs;
        // The log has to be sampled here, while the pause is running. By the time the checks below
        // run, both commands have sent and read.
        sendsSeen = sim::CallsOf(Op::Send).size();
        getsSeen = sim::CallsOf(Op::Get).size();
    });
    FirmwareVersionReply reply;
    EXPECT_EQ(ReadFirmwareVersion(reply), kResultOk);
    EXPECT_EQ(ReadFirmwareVersion(reply), kResultOk);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sendsSeen, 1u);
    EXPECT_EQ(getsSeen, 0u);
    EXPECT_EQ(sim::VirtualClock::Pauses(), (std::vector<unsigned>{50, 50}));

    // Withdrawn work never runs.
    RunDuringNextPause([&] { ++runs; });
    // An empty function replaces the pending one. The pending lambda refers to a local of this
    // test, so it must not be left for a later pause.
    RunDuringNextPause({});
    EXPECT_EQ(ReadFirmwareVersion(reply), kResultOk);
    EXPECT_EQ(runs, 1);
}

TEST_F(DeviceCommandsTest, ReadFirmwareVersionFailures) {
    struct Case {
        const char* name;
        sim::Scenario scenario;
        std::uint8_t result;
        std::size_t gets;
    };
    sim::Scenario sendFails, busy, getFails;
    sendFails.sendFaults = {Fault::Errno(ENODEV)};
    busy.Busy(11);
    getFails.getFaults = {Fault::Errno(ENODEV)};
    // The read count shows how far each attempt got: none after a failed send, one when the read
    // itself fails with ENODEV, and 11 while the mouse stays busy, after which the command gives
    // up.
    const Case cases[] = {{"not sent", sendFails, kResultNotSent, 0},
                          {"busy forever", busy, kResultNoDoneReply, 11},
                          {"no reply", getFails, kResultNoDoneReply, 1}};
    for (const Case& c : cases) {
        ResetTestWorld();
        Connect(c.scenario);
        FirmwareVersionReply reply;
        // A marker value, so that a failing command that wrote into the caller's reply would be
        // noticed.
        reply.bytes.fill(0xEE);
        EXPECT_EQ(ReadFirmwareVersion(reply), c.result) << c.name;
        EXPECT_EQ(reply.bytes[1], 0xEE) << c.name;
        EXPECT_EQ(sim::CallsOf(Op::Get).size(), c.gets) << c.name;
        // The 50 ms pause is expected even in the case where the send failed.
        EXPECT_EQ(sim::VirtualClock::Pauses().at(0), 50u) << c.name;
    }
}

TEST_F(DeviceCommandsTest, ReadConfigDecodesIntoWorkingOnly) {
    sim::Scenario s;
    s.block = NoisyBlock();
    Connect(s);
    // The defaults differ from the noisy block, so a read that also updated the applied record
    // would be caught. Moving values there is left to CopyWorkingToApplied.
    SetDefaultConfig(appliedConfig);
    const MouseConfig appliedBefore = appliedConfig;
    EXPECT_EQ(ReadConfig(), kResultOk);
    EXPECT_EQ(rawConfigBlock, s.block);
    MouseConfig expected{};
    ParseConfigBlock(s.block, expected);
    EXPECT_EQ(workingConfig, expected);
    EXPECT_EQ(appliedConfig, appliedBefore);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x12});
    EXPECT_EQ(sim::VirtualClock::Pauses(), std::vector<unsigned>{80});
    const auto gets = sim::CallsOf(Op::Get);
    ASSERT_EQ(gets.size(), 1u);
    // The read asks for the whole 1041-byte report, and its first byte selects report 0xA0, not
    // the 0xA1 on which the request went out.
    EXPECT_EQ(gets[0].data.size(), 1041u);
    EXPECT_EQ(gets[0].data[0], 0xA0);
}

TEST_F(DeviceCommandsTest, ReadConfigAcceptsAnAllZeroBlock) {
    sim::Scenario s;
    s.block = {};
    Connect(s);
    // Starting from the defaults proves that the zeros were decoded. A command that took an empty
    // block for a failure would leave the defaults in place.
    SetDefaultConfig(workingConfig);
    EXPECT_EQ(ReadConfig(), kResultOk);
    EXPECT_EQ(workingConfig, MouseConfig{});
}

TEST_F(DeviceCommandsTest, ReadConfigFailuresLeaveTheRecordAlone) {
    sim::Scenario busy, notSent, truncated;
    busy.Busy(11);
    notSent.sendFaults = {Fault::Errno(EINVAL)};
    // A reply cut short every time: never decode bytes that did not arrive.
    truncated.getFaults.assign(7, Fault::Short(600));
    // All three cases return kResultNotSent, although the request did go out in two of them, so a
    // caller cannot learn from this result which step failed.
    for (const sim::Scenario& s : {busy, notSent, truncated}) {
        ResetTestWorld();
        sim::Scenario withBlock = s;
        withBlock.block = NoisyBlock();
        Connect(withBlock);
        SetDefaultConfig(workingConfig);
        const MouseConfig before = workingConfig;
        EXPECT_EQ(ReadConfig(), kResultNotSent);
        EXPECT_EQ(workingConfig, before);
        // The raw copy must stay zero as well. The noisy block has no zero byte, so even a partial
        // copy would show.
        EXPECT_EQ(rawConfigBlock, ConfigBlock{});
    }
}

TEST_F(DeviceCommandsTest, WriteConfigSendsOnlyCarriedBytes) {
    sim::Scenario s;
    s.block = NoisyBlock();
    sim::VirtualMouse& mouse = Connect(s);
    ParseConfigBlock(s.block, workingConfig);
    EXPECT_EQ(WriteConfig(300), kResultOk);

    const auto sends = sim::CallsOf(Op::Send);
    ASSERT_EQ(sends.size(), 1u);
    const std::vector<std::uint8_t>& report = sends[0].data;
    ASSERT_EQ(report.size(), 1041u);
    EXPECT_EQ(report[0], 0xA0);
    EXPECT_EQ(report[1], 0x11);
    // After the report number and the command come 14 zeros, then 1024 block bytes from index 16,
    // then one last zero at 1040. Block byte 111, which is 0xC0 + 11 = 0xCB, therefore travels at
    // index 127.
    for (std::size_t i = 2; i < 16; ++i) EXPECT_EQ(report[i], 0) << i;
    EXPECT_EQ(report[1040], 0);
    for (std::size_t i = 0; i < 1024; ++i) {
        const bool carried = i == 0 || (i >= 5 && i <= 111);
        EXPECT_EQ(report[16 + i], carried ? s.block[i] : 0) << "block byte " << i;
    }
    EXPECT_EQ(mouse.Block()[111], s.block[111]);
    // The mouse held 0xC0 here before. A write replaces the whole block, so positions that the
    // record does not carry become zero on the mouse.
    EXPECT_EQ(mouse.Block()[200], 0);
    // One status read of report 0xA1, after the caller's pause.
    const auto gets = sim::CallsOf(Op::Get);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].data.size(), 64u);
    EXPECT_EQ(gets[0].timeMs, 300u);
    EXPECT_EQ(sim::VirtualClock::Pauses(), std::vector<unsigned>{300});
}

// The write's result, and what the mouse holds afterwards, for both kinds of
// mouse: one that keeps a change only when it answers done, and one that
// keeps it as it arrives and may then report failure.
TEST_F(DeviceCommandsTest, WriteConfigResults) {
    using Storing = sim::Scenario::Storing;
    struct Case {
        const char* name;
        Storing storing;
        std::vector<Fault> sendFaults, getFaults;
        std::vector<std::uint8_t> statuses;
        std::uint8_t result;
        std::size_t gets;
        bool kept;  // the mouse holds the written block afterwards
    };
    // The status byte is returned as it came, and a failed or short status read gives 0. A result
    // of 2 has two sources here: a status of 2, with one read, or a request that was not sent,
    // with none.
    const Case cases[] = {
        {"done", Storing::OnDone, {}, {}, {1}, 1, 1, true},
        {"busy is passed on, never polled; nothing kept", Storing::OnDone, {}, {}, {3}, 3, 1, false},
        {"other status passed on; nothing kept", Storing::OnDone, {}, {}, {7}, 7, 1, false},
        {"busy, kept all the same", Storing::AtRequest, {}, {}, {3}, 3, 1, true},
        {"refused, kept all the same", Storing::AtRequest, {}, {}, {2}, 2, 1, true},
        {"status read fails, no retry", Storing::OnDone, {}, {Fault::Errno(EPIPE)}, {}, 0, 1, false},
        // The mouse answered done; only the host's read fell short.
        {"short status read", Storing::OnDone, {}, {Fault::Short(1)}, {}, 0, 1, true},
        {"not sent", Storing::AtRequest, {Fault::Errno(ENODEV)}, {}, {}, 2, 0, false},
    };
    for (const Case& c : cases) {
        ResetTestWorld();
        sim::Scenario s;
        s.block = NoisyBlock();
        s.storing = c.storing;
        s.sendFaults.assign(c.sendFaults.begin(), c.sendFaults.end());
        s.getFaults.assign(c.getFaults.begin(), c.getFaults.end());
        s.replyStatuses.assign(c.statuses.begin(), c.statuses.end());
        sim::VirtualMouse& mouse = Connect(s);
        // The defaults differ from the noisy block, for instance in pollingRate with 1 against
        // 0xC5, so the last check can tell the old block from the written one.
        SetDefaultConfig(workingConfig);
        // It has to start zeroed: SerializeConfigBlock leaves the uncarried bytes alone, and the
        // mouse receives zeros there.
        ConfigBlock written{};
        SerializeConfigBlock(workingConfig, written);
        EXPECT_EQ(WriteConfig(350), c.result) << c.name;
        EXPECT_EQ(sim::CallsOf(Op::Get).size(), c.gets) << c.name;
        // The caller's pause is taken once in every case, including the one whose send failed.
        EXPECT_EQ(sim::VirtualClock::Pauses(), std::vector<unsigned>{350}) << c.name;
        EXPECT_EQ(mouse.Block(), c.kept ? written : s.block) << c.name;
    }
}

// The reset's result and what the mouse holds afterwards, for both kinds.
TEST_F(DeviceCommandsTest, FactoryReset) {
    using Storing = sim::Scenario::Storing;
    // No real call count can reach this value, so it can mark a case whose count is not compared.
    constexpr std::size_t kUnchecked = SIZE_MAX;
    struct Case {
        const char* name;
        Storing storing;
        std::vector<Fault> sendFaults;
        std::vector<std::uint8_t> statuses;
        std::uint8_t result;
        std::size_t gets;  // kUnchecked: the transport's busy polling decides
        std::vector<unsigned> pauses;
        bool reset;  // the mouse holds the factory block afterwards
    };
    // Unlike WriteConfig, the reset polls: the statuses 3, 3, 1 take three reads and end in 1.
    // When done is never reached the result is 255 instead of the mouse's own status. A request
    // that was not sent gives 2.
    const Case cases[] = {
        {"done after polling while busy", Storing::OnDone, {}, {3, 3, 1}, 1, 3, {200, 0}, true},
        {"refused: nothing kept", Storing::OnDone, {}, {2}, 255, 1, {200}, false},
        {"busy throughout: nothing kept", Storing::OnDone, {}, std::vector<std::uint8_t>(400, 4),
         255, kUnchecked, {}, false},
        {"refused, reset all the same", Storing::AtRequest, {}, {2}, 255, 1, {200}, true},
        // Not sent: no reply is read.
        {"not sent", Storing::AtRequest, {Fault::Errno(ENODEV)}, {}, 2, 0, {}, false},
    };
    for (const Case& c : cases) {
        ResetTestWorld();
        sim::Scenario s;
        s.block = NoisyBlock();
        s.storing = c.storing;
        s.sendFaults.assign(c.sendFaults.begin(), c.sendFaults.end());
        s.replyStatuses.assign(c.statuses.begin(), c.statuses.end());
        sim::VirtualMouse& mouse = Connect(s);
        EXPECT_EQ(ResetToFactoryDefaults(), c.result) << c.name;
        // Exactly one request is logged per case, so polling reads the status again but does not
        // repeat the reset. A send that failed is logged too.
        EXPECT_EQ(SentCommands(), std::vector<int>{0x13}) << c.name;
        // For the busy case the empty pause list is only a filler and is skipped here. For the
        // unsent case it is a real expectation: the reset does not pause after a failed send,
        // whereas WriteConfig does.
        if (c.gets != kUnchecked) {
            EXPECT_EQ(sim::CallsOf(Op::Get).size(), c.gets) << c.name;
            EXPECT_EQ(sim::VirtualClock::Pauses(), c.pauses) << c.name;
        }
        EXPECT_EQ(mouse.Block(), c.reset ? sim::Scenario::FactoryBlock() : s.block) << c.name;
    }
}

TEST_F(DeviceCommandsTest, UnplugMidTransactionFailsCleanly) {
    sim::Scenario s;
    // Calls count from 0, so the request is call 0 and still goes out.
    s.unplugAtCall = 1;  // the reply read finds the mouse gone
    Connect(s);
    SetDefaultConfig(workingConfig);
    const MouseConfig before = workingConfig;
    EXPECT_EQ(ReadConfig(), kResultNotSent);
    EXPECT_EQ(workingConfig, before);
    FirmwareVersionReply reply;
    // The mouse stays gone, so this second command already fails at its send.
    EXPECT_EQ(ReadFirmwareVersion(reply), kResultNotSent);
}

TEST_F(DeviceCommandsTest, TransactionsHoldTheLockThroughTheirPause) {
    // The test needs the kernel to expose this file, which tells in which system call a thread is
    // blocked. Checking it first gives a clear message instead of a wait that runs out.
    ASSERT_TRUE(std::ifstream("/proc/self/syscall").good()) << "needs /proc/<pid>/syscall";
    Connect();
    // While the configuration read pauses for its reply, another thread asks
    // for the version. The pause lasts until that thread waits on the device
    // lock; without the lock its request reaches the mouse inside the pause,
    // and the virtual mouse stops the run.
    std::thread other;
    std::atomic<pid_t> otherTid{0};
    bool otherWaited = false;
    sim::VirtualClock::SetOnPause([&](unsigned ms) {
        // The hook also runs for the other thread's own 50 ms pause. Testing ms first makes that
        // thread return without touching the other variable, which the main thread may be joining.
        // The 80 picks out the pause of ReadConfig, and joinable() prevents a second start.
        if (ms != 80 || other.joinable()) return;
        other = std::thread([&] {
            // The kernel's thread id is needed to look the thread up under /proc. It is atomic
            // because the pausing thread polls it, and 0 means that the new thread has not got
            // this far.
            otherTid = static_cast<pid_t>(::syscall(SYS_gettid));
            FirmwareVersionReply reply;
            EXPECT_EQ(ReadFirmwareVersion(reply), kResultOk);
        });
        // Bounded: a thread that never waits on the lock fails the test below.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Having started is not enough: the loop ends once the thread is blocked on a futex inside
        // deviceLock. The limit uses the real clock because a real thread is being waited for.
        while (otherTid == 0 || !test::WaitsOnFutexIn(otherTid, &deviceLock, sizeof deviceLock)) {
            if (std::chrono::steady_clock::now() >= giveUp) return;
            std::this_thread::yield();
        }
        otherWaited = true;
    });
    EXPECT_EQ(ReadConfig(), kResultOk);
    // The join has to wait until ReadConfig has returned. Inside the hook it would hang, because
    // the lock that the other thread waits for is still held there.
    other.join();
    EXPECT_TRUE(otherWaited) << "the other thread never waited on the device lock (bound 20 s)";
    std::vector<std::pair<Op, int>> wire;
    // The first byte, the report number, is enough to tell the calls apart; a call with at most
    // one byte of data is entered as -1.
    for (const auto& c : sim::World::Calls()) wire.emplace_back(c.op, c.data.size() > 1 ? c.data[0] : -1);
    // ReadConfig asks on report 0xA1 and reads its reply on 0xA0, while the version command uses
    // 0xA1 for both. A version request slipping in before the first reply would put two sends in a
    // row.
    const std::vector<std::pair<Op, int>> expected{
        {Op::Send, 0xA1}, {Op::Get, 0xA0}, {Op::Send, 0xA1}, {Op::Get, 0xA1}};
    EXPECT_EQ(wire, expected);  // request and reply pairs never interleave
}

}  // namespace
