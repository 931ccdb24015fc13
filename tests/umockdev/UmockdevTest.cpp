// The production code on the real hidapi-hidraw and libudev, against the mouse
// emulated by umockdev (sysfs, hidraw nodes with their ioctls and reads,
// uevents), on the virtual clock. Runs under umockdev-wrapper.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/ioctl.h>
#include <linux/hidraw.h>
#include <libudev.h>
#include <memory>
#include <sstream>
#include <tuple>
#include <poll.h>
#include <cerrno>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/CUpdaterDlg.h"
#include "cli/Brevinctl.h"
#include "config/MouseConfig.h"
#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "device/RateCheck.h"
#include "ProcessCounts.h"
#include "pages/advanced/CSupportDlg.h"
#include "platform/DialogBuilder.h"
#include "platform/SingleInstance.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"
#include "TestWorld.h"
#include "umockdev/MouseBed.h"
#include "gui/UnshownBytes.h"
#include "gui/WindowHelpers.h"
#include "Records.h"

using platform::Control;
using umockbed::Layout;
using umockbed::MouseBed;
namespace mw = res::main_window;

Q_DECLARE_METATYPE(umockbed::Layout)

namespace {

ConfigBlock MouseBlock() {
    MouseConfig config{};
    SetDefaultConfig(config);
    config.pollingRate = 2;
    config.cpiStages[0].x = 1200;
    config.motionSync = 1;
    ConfigBlock block{};
    SerializeConfigBlock(config, block);
    return block;
}


struct Entry {
    unsigned usagePage, usage;
    std::string path;
    int interfaceNumber;
};


// A libudev monitor as the tool opens one: source "udev", hidraw only.
class UdevMonitor {
public:
    UdevMonitor() : udev_(udev_new()), monitor_(udev_monitor_new_from_netlink(udev_, "udev")) {
        udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr);
        udev_monitor_enable_receiving(monitor_);
    }
    ~UdevMonitor() {
        udev_monitor_unref(monitor_);
        udev_unref(udev_);
    }
    UdevMonitor(const UdevMonitor&) = delete;
    UdevMonitor& operator=(const UdevMonitor&) = delete;
    bool Valid() const { return monitor_ != nullptr; }

    // (action, syspath) of every event that arrives within `waitMs`.
    std::vector<std::pair<std::string, std::string>> Events(int waitMs) {
        std::vector<std::pair<std::string, std::string>> out;
        pollfd fd{udev_monitor_get_fd(monitor_), POLLIN, 0};
        while (poll(&fd, 1, waitMs) > 0) {
            udev_device* d = udev_monitor_receive_device(monitor_);
            if (d == nullptr) break;
            out.emplace_back(udev_device_get_action(d), udev_device_get_syspath(d));
            udev_device_unref(d);
            waitMs = 200;  // the rest of a burst follows at once
        }
        return out;
    }

private:
    udev* udev_;
    udev_monitor* monitor_;
};

// While one lives, the calling thread has no CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH
// or CAP_FOWNER in effect (capabilities(7)), so file modes bind it as they bind
// a user; they stay permitted and come back at its end.
class WithoutFileModeOverride {
public:
    WithoutFileModeOverride() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutFileModeOverride() {
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutFileModeOverride(const WithoutFileModeOverride&) = delete;
    WithoutFileModeOverride& operator=(const WithoutFileModeOverride&) = delete;
    bool Dropped() const { return dropped_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

std::vector<Entry> Enumerate() {
    std::vector<Entry> out;
    hid_device_info* list = hid_enumerate(kVendorId, kProductId);
    for (hid_device_info* i = list; i != nullptr; i = i->next)
        out.push_back({i->usage_page, i->usage, i->path, i->interface_number});
    hid_free_enumeration(list);
    return out;
}

}  // namespace

class UmockdevTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MouseBed> bed;
    sim::VirtualMouse* mouse = nullptr;

    void AddLayouts() {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("node per collection") << Layout::NodePerCollection;
        QTest::newRow("shared node") << Layout::SharedNode;
    }
    void Plug(Layout layout, sim::Scenario scenario = {}) {
        mouse = &sim::World::AddMouse(std::move(scenario));
        bed->Plug(*mouse, layout);
    }

private slots:
    void initTestCase() {
        QVERIFY2(MouseBed::InMockEnvironment(), "run this under umockdev-wrapper");
        QCOMPARE(hid_init(), 0);
    }
    void init() {
        ResetTestWorld();
        bed = std::make_unique<MouseBed>();
        mouse = nullptr;
    }
    void cleanup() {
        ReleaseDevice();
        bed.reset();
    }

    void enumerationShowsEachCollection_data() { AddLayouts(); }
    void enumerationShowsEachCollection() {
        QFETCH(Layout, layout);
        Plug(layout);
        const std::vector<Entry> seen = Enumerate();
        // hidapi 0.13 lists every collection of the plain mouse interface too
        // (application and physical): those come first, from interface 0.
        QCOMPARE(seen.size(), std::size_t{4});
        for (std::size_t i = 0; i < 2; ++i) {
            QCOMPARE(seen[i].usagePage, 0x0001u);
            QCOMPARE(seen[i].interfaceNumber, 0);
        }
        const Entry& config = seen[2];
        const Entry& notice = seen[3];
        QCOMPARE(config.usagePage, 0xFF01u);
        QCOMPARE(config.usage, 2u);
        QCOMPARE(config.path, bed->ConfigNode());
        QCOMPARE(config.interfaceNumber, 1);
        QCOMPARE(notice.usagePage, 0xFF02u);
        QCOMPARE(notice.usage, 1u);
        QCOMPARE(notice.path, bed->NoticeNode());
        // One node for both vendor collections: hidapi lists it twice, same path.
        QCOMPARE(config.path == notice.path, layout == Layout::SharedNode);
        QCOMPARE(notice.interfaceNumber, layout == Layout::SharedNode ? 1 : 2);
    }

    void discoveryFindsTheConfigurationCollection_data() { AddLayouts(); }
    void discoveryFindsTheConfigurationCollection() {
        QFETCH(Layout, layout);
        Plug(layout);
        QVERIFY(FindDevice(kProductId));
        QVERIFY(deviceConnected);
        // Opening asked the node for its descriptor size; nothing else yet.
        QCOMPARE(bed->Requests(), (std::vector<unsigned long>{HIDIOCGRDESCSIZE}));
        QVERIFY(!FindDevice(kProductId + 1));
        QVERIFY(!deviceConnected);
    }

    void versionAndConfigurationRead_data() { AddLayouts(); }
    void versionAndConfigurationRead() {
        QFETCH(Layout, layout);
        sim::Scenario s;
        s.firmwareVersion = 0x0205;
        s.block = MouseBlock();
        Plug(layout, s);
        QVERIFY(FindDevice(kProductId));
        FirmwareVersionReply reply;
        QCOMPARE(int(ReadFirmwareVersion(reply)), int(kResultOk));
        QCOMPARE(FormatFirmwareVersion(reply.Version()), std::string("V2.05"));
        QCOMPARE(int(ReadConfig()), int(kResultOk));
        QVERIFY(rawConfigBlock == s.block);
        QVERIFY(workingConfig == Decoded(s.block));
        // Every transfer went over the configuration node, whole.
        for (const sim::CallRecord& c : sim::World::Calls()) {
            QCOMPARE(c.path, bed->ConfigNode());
            QCOMPARE(c.result, int(c.data.size()));
        }
        QCOMPARE(sim::VirtualClock::Pauses(), (std::vector<unsigned>{50, 80}));
    }

    void noticesArriveOneReportPerRead_data() { AddLayouts(); }
    void noticesArriveOneReportPerRead() {
        QFETCH(Layout, layout);
        Plug(layout);
        hid_device* dev = hid_open_path(bed->NoticeNode().c_str());
        QVERIFY(dev != nullptr);
        unsigned char buffer[64] = {};
        QCOMPARE(hid_read_timeout(dev, buffer, sizeof buffer, 0), 0);  // nothing yet
        bed->SendNotice(6, 4);
        bed->SendNotice(6, 1, 9);
        // A buffer larger than a report still gets one report per read.
        QCOMPARE(hid_read_timeout(dev, buffer, sizeof buffer, 5000), 8);
        QCOMPARE((std::vector<int>{buffer[0], buffer[1], buffer[2]}), (std::vector<int>{6, 6, 4}));
        QCOMPARE(hid_read_timeout(dev, buffer, sizeof buffer, 5000), 8);
        QCOMPARE((std::vector<int>{buffer[0], buffer[1], buffer[2]}), (std::vector<int>{9, 6, 1}));
        QCOMPARE(hid_read_timeout(dev, buffer, sizeof buffer, 0), 0);
        // Unplugged: the read fails at once, as hidraw's hang-up makes it.
        bed->Unplug();
        QCOMPARE(hid_read_timeout(dev, buffer, sizeof buffer, 5000), -1);
        hid_close(dev);
    }

    void unplugFailsTheHeldHandleAndReplugIsFoundAgain_data() { AddLayouts(); }
    void unplugFailsTheHeldHandleAndReplugIsFoundAgain() {
        QFETCH(Layout, layout);
        Plug(layout);
        const std::string before = bed->ConfigNode();
        QVERIFY(FindDevice(kProductId));
        bed->Unplug();
        FirmwareVersionReply reply;
        // ENODEV is not transient: one send, no retry.
        QCOMPARE(int(ReadFirmwareVersion(reply)), int(kResultNotSent));
        const auto sends = sim::CallsOf(sim::Op::Send);
        QCOMPARE(sends.size(), std::size_t{1});
        QCOMPARE(sends[0].result, -1);
        QVERIFY(!FindDevice(kProductId));
        QVERIFY(Enumerate().empty());

        bed->Plug(*mouse, layout);
        QVERIFY(bed->ConfigNode() != before);  // the kernel names it anew
        QVERIFY(FindDevice(kProductId));
        QCOMPARE(int(ReadFirmwareVersion(reply)), int(kResultOk));
    }

    void ueventsReachALibudevMonitor_data() { AddLayouts(); }
    void ueventsReachALibudevMonitor() {
        QFETCH(Layout, layout);
        UdevMonitor monitor;
        QVERIFY(monitor.Valid());
        Plug(layout);
        const auto added = monitor.Events(5000);
        const std::size_t nodes = layout == Layout::SharedNode ? 2 : 3;
        QCOMPARE(added.size(), nodes);
        for (const auto& [action, path] : added) {
            QCOMPARE(action, std::string("add"));
            // The path names the mouse in upper-case hex, past its first character.
            QVERIFY2(path.find("3A1B") != std::string::npos && path.find("8C0D") != std::string::npos,
                     path.c_str());
        }
        QCOMPARE(added[1].second, bed->HidrawSysPath(bed->ConfigNode()));
        bed->Unplug();
        const auto removed = monitor.Events(5000);
        QCOMPARE(removed.size(), nodes);
        for (std::size_t i = 0; i < nodes; ++i) {
            QCOMPARE(removed[i].first, std::string("remove"));
            QCOMPARE(removed[i].second, added[i].second);
        }
    }

    // The kernel's errno must survive real hidapi's error bookkeeping for the
    // link to tell a stall worth retrying from a failure.
    void transientErrnoReachesTheLinkThroughHidapi() {
        sim::Scenario s;
        s.sendFaults = {sim::Fault::Errno(EPIPE)};
        s.getFaults = {sim::Fault::Errno(ETIMEDOUT)};
        Plug(Layout::NodePerCollection, s);
        QVERIFY(FindDevice(kProductId));
        FirmwareVersionReply reply;
        QCOMPARE(int(ReadFirmwareVersion(reply)), int(kResultOk));
        QCOMPARE(sim::CallsOf(sim::Op::Send).size(), std::size_t{2});
        QCOMPARE(sim::CallsOf(sim::Op::Get).size(), std::size_t{3});  // then a pair
        QCOMPARE(sim::VirtualClock::Pauses(), (std::vector<unsigned>{50}));
        QCOMPARE(reply.Version(), std::uint16_t{0x0111});
    }

    // A configuration node this user may not open (mode 000: no udev rule
    // gave it to the seat's user): the real hidapi's open fails, and the errno
    // it leaves is the one the virtual hidapi sets for a collection it cannot
    // open. Discovery reads the refusal from it and names the node.
    void aRefusedOpenLeavesTheErrnoTheVirtualHidapiSets() {
        Plug(Layout::NodePerCollection);
        const std::string file = bed->RootDir() + bed->ConfigNode();
        QCOMPARE(::chmod(file.c_str(), 0), 0);
        int left = 0;
        hid_device* dev = nullptr;
        bool found = true;
        {
            // As a desktop user opens it: without the privilege that passes
            // over file modes (this thread only; root keeps it elsewhere).
            const WithoutFileModeOverride user;
            QVERIFY2(user.Dropped(), "cannot drop CAP_DAC_OVERRIDE for this thread");
            errno = 0;
            dev = hid_open_path(bed->ConfigNode().c_str());
            left = errno;
            found = FindDevice(kProductId);
        }
        if (dev != nullptr) hid_close(dev);
        QVERIFY2(dev == nullptr, "the node of mode 000 opened");
        QCOMPARE(left, sim::Scenario{}.openError);
        QVERIFY(!found);
        QCOMPARE(accessDeniedPath, bed->ConfigNode());
    }

    void busyRepliesArePolledOverTheKernelInterface() {
        Plug(Layout::NodePerCollection, sim::Scenario{}.Busy(2));
        QVERIFY(FindDevice(kProductId));
        FirmwareVersionReply reply;
        QCOMPARE(int(ReadFirmwareVersion(reply)), int(kResultOk));
        QCOMPARE(sim::CallsOf(sim::Op::Get).size(), std::size_t{3});
        QCOMPARE(sim::VirtualClock::Pauses(), (std::vector<unsigned>{50, 0}));
    }

    // The main window, linked with the real hidapi.
    void windowStartsWithTheMouseAndApplyWritesTheBlock_data() { AddLayouts(); }
    void windowStartsWithTheMouseAndApplyWritesTheBlock() {
        QFETCH(Layout, layout);
        sim::Scenario s;
        s.firmwareVersion = 0x0205;
        s.block = MouseBlock();
        Plug(layout, s);
        CUpdaterDlg dlg;
        QCOMPARE(Control<QLabel>(&dlg, mw::kFirmwareVersionLabel)->text(), QStringLiteral("V2.05"));
        QVERIFY(Control<QTabBar>(&dlg, mw::kTabControl)->isEnabled());
        QVERIFY(workingConfig == Decoded(s.block));
        QVERIFY(appliedConfig == Decoded(s.block));
        auto* apply = Control<QPushButton>(&dlg, mw::kApplyButton);
        QVERIFY(!apply->isEnabled());

        // An edit (one no page stores back before APPLY), then APPLY.
        workingConfig.buttons[6].actionCode = 0x2C;
        dlg.UpdateApplyButton();
        QVERIFY(apply->isEnabled());
        sim::World::ClearCalls();
        sim::VirtualClock::Reset();
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(!apply->isEnabled());
        QCOMPARE(WritesSent(), std::size_t{1});
        QCOMPARE(sim::VirtualClock::Pauses(), (std::vector<unsigned>{300}));
        QCOMPARE(Decoded(mouse->Block()).buttons[6].actionCode, std::uint8_t{0x2C});
        ConfigBlock expected{};
        SerializeConfigBlock(workingConfig, expected);
        QVERIFY(mouse->Block() == expected);
        QVERIFY(appliedConfig == workingConfig);
        for (const sim::CallRecord& c : sim::World::Calls())
            if (c.op == sim::Op::Send || c.op == sim::Op::Get) QCOMPARE(c.path, bed->ConfigNode());
    }

    // The bytes no page shows come back from the emulated mouse's stored
    // block as the mouse held them, after an edit on each page and APPLY.
    void applyKeepsTheBytesNoPageShows() {
        sim::Scenario s;
        s.block = unshown::MouseBlock();
        Plug(Layout::NodePerCollection, s);
        CUpdaterDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        unshown::EditEachPage(dlg);
        auto* apply = Control<QPushButton>(&dlg, mw::kApplyButton);
        QVERIFY(apply->isEnabled());
        sim::World::ClearCalls();
        QTest::mouseClick(apply, Qt::LeftButton);
        QCOMPARE(WritesSent(), std::size_t{1});
        QVERIFY(!apply->isEnabled());
        const ConfigBlock stored = mouse->Block();
        QVERIFY2(unshown::EditsMissing(stored).isEmpty(), qPrintable(unshown::EditsMissing(stored)));
        QVERIFY2(unshown::Mismatches(stored).isEmpty(), qPrintable(unshown::Mismatches(stored)));
    }

    // A notice on the notice collection, read by the tool's listener through
    // hidapi, reaches the polling-rate combo and both records.
    void noticeReachesThePollingRateCombo_data() { AddLayouts(); }
    void noticeReachesThePollingRateCombo() {
        QFETCH(Layout, layout);
        sim::Scenario s;
        s.block = MouseBlock();  // 4000 Hz
        Plug(layout, s);
        CUpdaterDlg dlg;
        auto* rate = Control<QComboBox>(&dlg.AdvancedPage(), res::advanced::kPollingRateCombo);
        auto* apply = Control<QPushButton>(&dlg, mw::kApplyButton);
        QVERIFY(!apply->isEnabled());
        bed->SendNotice(6, 4);
        QTRY_COMPARE(workingConfig.pollingRate, std::uint8_t{4});
        QCOMPARE(rate->currentText(), QStringLiteral("2000Hz"));
        QCOMPARE(appliedConfig.pollingRate, std::uint8_t{4});
        QVERIFY(!apply->isEnabled());
        // Notices back to back come one report per read; the unused type changes nothing.
        bed->SendNotice(180, 9);
        bed->SendNotice(6, 1);
        QTRY_COMPARE(workingConfig.pollingRate, std::uint8_t{1});
        QCOMPARE(rate->currentText(), QStringLiteral("8000Hz"));
        QCOMPARE(appliedConfig.pollingRate, std::uint8_t{1});
        std::vector<int> types;
        for (const sim::CallRecord& c : sim::CallsOf(sim::Op::Read)) {
            QCOMPARE(c.path, bed->NoticeNode());
            QCOMPARE(c.data.size(), std::size_t{8});
            types.push_back(c.data[1]);
        }
        QCOMPARE(types, (std::vector<int>{6, 180, 6}));
    }

    // Unplugging and plugging the mouse in the bed, with uevents: the tool's
    // udev monitor drives removal and arrival in the main window.
    void unplugAndReplugDriveRemovalAndArrival_data() { AddLayouts(); }
    void unplugAndReplugDriveRemovalAndArrival() {
        QFETCH(Layout, layout);
        sim::Scenario s;
        s.firmwareVersion = 0x0205;
        Plug(layout, s);
        CUpdaterDlg dlg;
        auto* label = Control<QLabel>(&dlg, mw::kFirmwareVersionLabel);
        auto* tabs = Control<QTabBar>(&dlg, mw::kTabControl);
        auto* rate = Control<QComboBox>(&dlg.AdvancedPage(), res::advanced::kPollingRateCombo);
        QCOMPARE(label->text(), QStringLiteral("V2.05"));

        bed->Unplug();
        QTRY_COMPARE(label->text(), QString());
        QVERIFY(!tabs->isEnabled());
        QVERIFY(!deviceConnected);

        // The mouse comes back with other firmware and another block.
        mouse->SetFirmwareVersion(0x0206);
        mouse->SetBlock(MouseBlock());
        sim::VirtualClock::Reset();
        bed->Plug(*mouse, layout);
        QTRY_COMPARE(label->text(), QStringLiteral("V2.06"));
        QVERIFY(tabs->isEnabled());
        QVERIFY(deviceConnected);
        QVERIFY(workingConfig == Decoded(MouseBlock()));
        // One arrival ran, for the first of the mouse's nodes; the others found it connected.
        QCOMPARE(sim::VirtualClock::Pauses(),
                 (std::vector<unsigned>{900, 50, 100, 50, 100, 50, 100, 50, 100, 50, 100, 80}));
        // And the listener reads the new node.
        bed->SendNotice(6, 4);
        QTRY_COMPARE(workingConfig.pollingRate, std::uint8_t{4});
        QCOMPARE(rate->currentText(), QStringLiteral("2000Hz"));
    }

    // Another vendor's hidraw node coming and going, and "change" events of
    // the mouse's own nodes and of that node, through the real udev monitor:
    // the window acts on none of them. The test's own monitor tells when
    // udev has sent them; the window's socket holds them by then.
    void foreignNodeAndChangeEventsAreIgnored() {
        UdevMonitor seen;
        QVERIFY(seen.Valid());
        sim::Scenario s;
        s.firmwareVersion = 0x0205;
        Plug(Layout::NodePerCollection, s);
        CUpdaterDlg dlg;
        auto* label = Control<QLabel>(&dlg, mw::kFirmwareVersionLabel);
        auto* tabs = Control<QTabBar>(&dlg, mw::kTabControl);
        QCOMPARE(label->text(), QStringLiteral("V2.05"));
        QCOMPARE(seen.Events(5000).size(), std::size_t{3});  // the mouse's own adds
        const auto handOn = [&](std::size_t events) {
            QCOMPARE(seen.Events(5000).size(), events);
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        };
        sim::World::ClearCalls();
        sim::VirtualClock::Reset();

        const std::string foreign = bed->AddForeignNode();
        bed->SendUevent(foreign, "change");
        bed->SendUevent(bed->HidrawSysPath(bed->ConfigNode()), "change");
        bed->SendUevent(bed->HidrawSysPath(bed->NoticeNode()), "change");
        bed->SendUevent(foreign, "remove");
        handOn(5);
        QCOMPARE(label->text(), QStringLiteral("V2.05"));
        QVERIFY(tabs->isEnabled());
        QVERIFY(deviceConnected);
        QVERIFY(sim::VirtualClock::Pauses().empty());
        QVERIFY(sim::CallsOf(sim::Op::Enumerate).empty());

        // Without the mouse, another device's arrival finds nothing to do:
        // no settling pause, no discovery. The mouse's own arrival then runs once.
        bed->Unplug();
        QTRY_COMPARE(label->text(), QString());
        seen.Events(5000);
        const std::string another = bed->AddForeignNode();
        bed->SendUevent(another, "change");
        handOn(2);
        QVERIFY(sim::VirtualClock::Pauses().empty());
        QVERIFY(sim::CallsOf(sim::Op::Enumerate).empty());
        QVERIFY(!tabs->isEnabled());
        bed->Plug(*mouse, Layout::NodePerCollection);
        QTRY_COMPARE(label->text(), QStringLiteral("V2.05"));
        QCOMPARE(sim::VirtualClock::Pauses(),
                 (std::vector<unsigned>{900, 50, 100, 50, 100, 50, 100, 50, 100, 50, 100, 80}));
    }

    void arrivalOfAMouseAbsentAtStart() {
        CUpdaterDlg dlg;
        auto* label = Control<QLabel>(&dlg, mw::kFirmwareVersionLabel);
        QVERIFY(!deviceConnected);
        sim::Scenario s;
        s.firmwareVersion = 0x0111;
        Plug(Layout::NodePerCollection, s);
        QTRY_COMPARE(label->text(), QStringLiteral("V1.11"));
        QVERIFY(Control<QTabBar>(&dlg, mw::kTabControl)->isEnabled());
        QVERIFY(deviceConnected);
    }

    // brevinctl on the real hidapi: every command, its exit code and what
    // reached the mouse.
    void brevinctlEveryCommandOverHidraw_data() { AddLayouts(); }
    void brevinctlEveryCommandOverHidraw() {
        QFETCH(Layout, layout);
        const auto run = [](std::vector<std::string> args, const std::string& input = {}) {
            std::istringstream in(input);
            std::ostringstream out, err;
            brevinctl::Io io{in, out, err, false};
            const int rc = brevinctl::Run(args, io);
            ReleaseDevice();
            return std::make_tuple(rc, out.str(), err.str());
        };
        const auto writes = [] {
            std::size_t n = 0;
            for (const auto& c : sim::CallsOf(sim::Op::Send)) n += c.data.size() > 1 && c.data[1] == 0x11;
            return n;
        };
        auto [rc, out, err] = run({"info"});
        QCOMPARE(rc, int(brevinctl::kNoMouse));
        Plug(layout);
        std::tie(rc, out, err) = run({"info"});
        QCOMPARE(rc, 0);
        QVERIFY2(out.find("Firmware:  V1.11") != std::string::npos, out.c_str());
        std::tie(rc, out, err) = run({"get", "polling-rate"});
        QCOMPARE(rc, 0);
        QCOMPARE(out, std::string("8000\n"));
        std::tie(rc, out, err) = run({"set", "polling-rate=2000", "cpi.stage1.x=900"});
        QCOMPARE(rc, 0);
        QCOMPARE(writes(), std::size_t{1});
        QCOMPARE(Decoded(mouse->Block()).pollingRate, std::uint8_t{4});
        std::string exported;
        std::tie(rc, exported, err) = run({"export"});
        QCOMPARE(rc, 0);
        std::tie(rc, out, err) = run({"reset", "--yes"});
        QCOMPARE(rc, 0);
        QCOMPARE(Decoded(mouse->Block()).pollingRate, std::uint8_t{1});
        std::tie(rc, out, err) = run({"diff", "-"}, exported);
        QCOMPARE(rc, 0);
        QVERIFY2(out.find("polling-rate: 8000 -> 2000") != std::string::npos, out.c_str());
        std::tie(rc, out, err) = run({"import", "-"}, exported);
        QCOMPARE(rc, 0);
        QCOMPARE(Decoded(mouse->Block()).cpiStages[0].x, std::uint16_t{900});
        sim::World::ClearCalls();
        std::tie(rc, out, err) = run({"import", "-"}, "{}");
        QCOMPARE(rc, int(brevinctl::kBadInput));
        QCOMPARE(writes(), std::size_t{0});
        std::tie(rc, out, err) = run({"show", "--json"});
        QCOMPARE(rc, 0);
        QCOMPARE(out, exported);
        {
            // The window runs (in a runtime directory of the test's own).
            QTemporaryDir runtime;
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
            qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
            SingleInstanceLock window;
            QCOMPARE(window.Acquire(kToolInstanceName), SingleInstanceLock::State::Acquired);
            std::tie(rc, out, err) = run({"set", "polling-rate=1000"});
            QCOMPARE(rc, int(brevinctl::kWindowOpen));
            std::tie(rc, out, err) = run({"show"});
            QCOMPARE(rc, 0);
            window.Release();
            if (before.isNull()) qunsetenv("XDG_RUNTIME_DIR");
            else qputenv("XDG_RUNTIME_DIR", before);
            QCOMPARE(writes(), std::size_t{0});
        }
        // A mouse that stays busy.
        mouse->Script([](sim::Scenario& s) { s.Busy(1000); });
        std::tie(rc, out, err) = run({"set", "polling-rate=1000"});
        QCOMPARE(rc, int(brevinctl::kTransfer));
        QCOMPARE(writes(), std::size_t{0});
    }

    // The installed program itself, a child under the same preload: it opens
    // the emulated nodes, and this process's bed answers them.
    void brevinctlProgramOverHidraw() {
        const auto run = [](const QStringList& args, const QByteArray& input = {}) {
            QProcess p;
            p.start(QStringLiteral(BREVINCTL_PATH), args);
            p.write(input);
            p.closeWriteChannel();
            if (!p.waitForFinished(20000)) {
                // A child that hung is a failure: killed and waited for, it
                // reads as no exit code at all, never as a 0.
                p.kill();
                p.waitForFinished(5000);
                return std::make_tuple(-1, QString::fromUtf8(p.readAllStandardOutput()),
                                       QStringLiteral("did not finish within 20 s: ") +
                                           QString::fromUtf8(p.readAllStandardError()));
            }
            return std::make_tuple(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                                   QString::fromUtf8(p.readAllStandardOutput()),
                                   QString::fromUtf8(p.readAllStandardError()));
        };
        const auto writes = [] {
            std::size_t n = 0;
            for (const auto& c : sim::CallsOf(sim::Op::Send)) n += c.data.size() > 1 && c.data[1] == 0x11;
            return n;
        };
        const auto S = [](const char* text) { return QString::fromUtf8(text); };
        auto [rc, out, err] = run({S("info")});
        QCOMPARE(rc, int(brevinctl::kNoMouse));
        QVERIFY2(err.contains(S("no mouse found")), qPrintable(err));
        Plug(Layout::SharedNode);
        QTemporaryDir files;
        const QString saved = files.filePath(S("mouse.json"));
        struct Step {
            QStringList args;
            QByteArray input;
            int rc;
            const char* says;  // in the output, or in the errors for a failure
        };
        const Step steps[] = {
            {{S("info")}, {}, 0, "Firmware:  V1.11"},
            {{S("info"), S("--json")}, {}, 0, "\"firmware\": \"V1.11\""},
            {{S("show")}, {}, 0, "polling-rate               8000"},
            {{S("get"), S("cpi.stage2.x")}, {}, 0, "800"},
            {{S("set"), S("polling-rate=2000"), S("button.back=key:Ctrl+KeyZ")}, {}, 0, ""},
            {{S("get"), S("--json"), S("button.back")}, {}, 0, "\"key:Ctrl+KeyZ\""},
            {{S("export"), saved}, {}, 0, ""},
            {{S("reset")}, {}, int(brevinctl::kUsage), "give --yes"},
            {{S("reset"), S("--yes")}, {}, 0, ""},
            {{S("get"), S("polling-rate")}, {}, 0, "8000"},
            {{S("reset"), S("--dry-run"), S("--yes")}, {}, int(brevinctl::kUsage), "unknown option --dry-run"},
            {{S("help"), S("bogus")}, {}, int(brevinctl::kUsage), "no command bogus"},
            {{S("diff"), saved}, {}, 0, "polling-rate: 8000 -> 2000"},
            {{S("set"), S("--dry-run"), S("glass-mode=on")}, {}, 0, "glass-mode: off -> on"},
            {{S("import"), saved}, {}, 0, ""},
            {{S("show"), S("--json")}, {}, 0, "\"polling-rate\": 2000"},
            {{S("import"), S("-")}, "{\"format\": 1}", int(brevinctl::kBadInput), "not a settings file"},
            {{S("set"), S("polling-rate=3000")}, {}, int(brevinctl::kBadInput), "allowed: 1000, 2000"},
            {{S("frobnicate")}, {}, int(brevinctl::kUsage), "unknown command"},
        };
        std::size_t expectedWrites = 0;
        for (const Step& step : steps) {
            std::tie(rc, out, err) = run(step.args, step.input);
            const QString what = step.args.join(QLatin1Char(' '));
            QVERIFY2(rc == step.rc, qPrintable(what + S(": ") + QString::number(rc) + S(" ") + err));
            QVERIFY2((step.rc == 0 ? out : err).contains(S(step.says)), qPrintable(what + S(": ") + out + err));
            if (step.args.front() == S("set") && step.rc == 0 && !step.args.contains(S("--dry-run")))
                ++expectedWrites;
            if (step.args.front() == S("import") && step.rc == 0) ++expectedWrites;
            QCOMPARE(writes(), expectedWrites);
        }
        QCOMPARE(Decoded(mouse->Block()).pollingRate, std::uint8_t{4});
        {
            // The window runs (in a runtime directory of the test's own).
            QTemporaryDir runtime;
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
            qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
            SingleInstanceLock window;
            QCOMPARE(window.Acquire(kToolInstanceName), SingleInstanceLock::State::Acquired);
            std::tie(rc, out, err) = run({S("set"), S("polling-rate=1000")});
            QCOMPARE(rc, int(brevinctl::kWindowOpen));
            std::tie(rc, out, err) = run({S("get"), S("polling-rate")});
            QCOMPARE(rc, 0);
            window.Release();
            if (before.isNull()) qunsetenv("XDG_RUNTIME_DIR");
            else qputenv("XDG_RUNTIME_DIR", before);
        }
        {
            // The window, as it marks the emulated hidraw node while it has the
            // mouse open; the child runs in another runtime folder and session,
            // as under sudo or from a timer.
            const bool before = markWindowPresence;
            markWindowPresence = true;
            QVERIFY(FindDevice(kProductId));
            markWindowPresence = before;
            QTemporaryDir runtime;
            QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
            qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
            qputenv("XDG_SESSION_ID", "c42");
            std::tie(rc, out, err) = run({S("set"), S("polling-rate=1000")});
            QVERIFY2(rc == int(brevinctl::kWindowOpen), qPrintable(QString::number(rc) + err));
            std::tie(rc, out, err) = run({S("info")});
            QVERIFY2(out.contains(S("Window:    open")), qPrintable(out + err));
            ReleaseDevice();  // the window closes: its mark goes
            std::tie(rc, out, err) = run({S("info")});
            QVERIFY2(out.contains(S("Window:    not running")), qPrintable(out + err));
            qunsetenv("XDG_SESSION_ID");
            if (runtimeBefore.isNull()) qunsetenv("XDG_RUNTIME_DIR");
            else qputenv("XDG_RUNTIME_DIR", runtimeBefore);
            QCOMPARE(writes(), expectedWrites);
        }
        // Busy replies, on every poll.
        mouse->Script([](sim::Scenario& s) { s.Busy(1000); });
        std::tie(rc, out, err) = run({S("get"), S("polling-rate")});
        QCOMPARE(rc, int(brevinctl::kTransfer));
        QCOMPARE(writes(), expectedWrites);
    }

    void windowStartsWithoutTheMouse() {
        CUpdaterDlg dlg;
        QCOMPARE(Control<QLabel>(&dlg, mw::kFirmwareVersionLabel)->text(), QString());
        QVERIFY(!Control<QTabBar>(&dlg, mw::kTabControl)->isEnabled());
        QVERIFY(!deviceConnected);
    }
    // The link as sysfs describes it, read through the real libudev from the
    // node of the standard mouse collection that the real hidapi lists.
    void rateCheckReadsTheLink_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<unsigned>("intervalUs");
        QTest::addColumn<unsigned>("maxHz");
        QTest::addColumn<int>("advice");
        QTest::newRow("high speed, 125 us") << "480" << 125u << 8000u << int(LinkAdvice::Carries);
        QTest::newRow("full speed") << "12" << 1000u << 1000u << int(LinkAdvice::SlowPort);
    }
    void rateCheckReadsTheLink() {
        QFETCH(QString, speed);
        QFETCH(unsigned, intervalUs);
        QFETCH(unsigned, maxHz);
        QFETCH(int, advice);
        sim::Scenario s;
        s.linkSpeedMbps = speed.toStdString();
        s.linkIntervalUs = intervalUs;
        Plug(Layout::NodePerCollection, s);
        const std::string node = FindMotionNode();
        QVERIFY(!node.empty());
        QVERIFY(node != bed->ConfigNode() && node != bed->NoticeNode());
        const UsbLink link = ReadUsbLink(node);
        QVERIFY(link.known);
        QCOMPARE(QString::fromStdString(link.speedMbps), speed);
        QCOMPARE(link.intervalUs, intervalUs);  // the plain mouse's endpoint, not a vendor one
        QCOMPARE(LinkMaxRateHz(link), maxHz);
        QCOMPARE(int(AdviseLink(link, 8000)), advice);
        // A node that is not there has no link.
        QVERIFY(!ReadUsbLink("/dev/hidraw99").known);
    }

    // On the real hidapi, an unplug ends the reader's read: it stops by itself.
    void rateCheckStopsOnRemoval() {
        Plug(Layout::NodePerCollection);
        const std::size_t threads = test::UnnamedThreadCount();
        RateReader reader;
        QCOMPARE(int(reader.Start(FindMotionNode(), 8000)), int(RateReader::Started::Yes));
        QCOMPARE(test::UnnamedThreadCount(), threads + 1);
        bed->Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(reader.Gone(), 20000);
        reader.Stop();
        QCOMPARE(test::UnnamedThreadCount(), threads);
    }

};

QTEST_MAIN(UmockdevTest)
#include "UmockdevTest.moc"
