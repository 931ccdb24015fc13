// The production code on the real hidapi-hidraw and libudev, against the mouse
// emulated by umockdev (sysfs, hidraw nodes with their ioctls and reads,
// uevents), on the virtual clock. Runs under umockdev-wrapper.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <sys/ioctl.h>
#include <linux/hidraw.h>
#include <memory>

#include "app/CUpdaterDlg.h"
#include "config/MouseConfig.h"
#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "pages/advanced/CSupportDlg.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"
#include "TestWorld.h"
#include "umockdev/MouseBed.h"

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

MouseConfig Decoded(const ConfigBlock& block) {
    MouseConfig config{};
    ParseConfigBlock(block, config);
    return config;
}

struct Entry {
    unsigned usagePage, usage;
    std::string path;
    int interfaceNumber;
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

    void busyRepliesArePolledOverTheKernelInterface() {
        Plug(Layout::NodePerCollection, sim::Scenario{}.Busy(2));
        QVERIFY(FindDevice(kProductId));
        FirmwareVersionReply reply;
        QCOMPARE(int(ReadFirmwareVersion(reply)), int(kResultOk));
        QCOMPARE(sim::CallsOf(sim::Op::Get).size(), std::size_t{3});
        QCOMPARE(sim::VirtualClock::Pauses(), (std::vector<unsigned>{50, 0}));
    }
};

QTEST_MAIN(UmockdevTest)
#include "UmockdevTest.moc"
