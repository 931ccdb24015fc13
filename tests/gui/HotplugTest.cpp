// Arrival, removal and notices in the main window, against the virtual mouse,
// its monitor and the virtual clock.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <thread>

#include "Bounded.h"
#include "ProcessCounts.h"
#include "TestWorld.h"
#include "WindowFixture.h"
#include "WindowHelpers.h"
#include "MessageBoxes.h"
#include "app/CUpdaterDlg.h"
#include "config/MouseConfig.h"
#include "device/DeviceLink.h"
#include "device/InputListener.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualDeviceMonitor.h"
#include "sim/VirtualMouse.h"
#include "sim/demo/DemoControl.h"
#include "Records.h"

using platform::Control;
using platform::FindControl;
using sim::Collection;
using sim::Op;
namespace mw = res::main_window;

namespace {

ConfigBlock BlockWith(std::uint8_t pollingRate, std::uint16_t cpi1x) {
    MouseConfig config{};
    SetDefaultConfig(config);
    config.pollingRate = pollingRate;
    config.cpiStages[0].x = cpi1x;
    config.blockBytes15to34.fill(0x42);
    ConfigBlock block{};
    SerializeConfigBlock(config, block);
    return block;
}


// The sysfs path of a hidraw node under the HID device bus:vendor:product.sequence.
std::string ForeignPath(unsigned vendor, unsigned product, unsigned sequence) {
    char name[40];
    std::snprintf(name, sizeof name, "0003:%04X:%04X.%04X", vendor, product, sequence);
    return std::string("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.0/") + name +
           "/hidraw/hidraw9";
}

// The pauses of one arrival: the settling pause, five version rounds (the
// command's own pause, then the round's), and the configuration reads.
std::vector<unsigned> ArrivalPauses(int failedConfigReads, bool configRead) {
    std::vector<unsigned> p{900};
    for (int i = 0; i < 5; ++i) p.insert(p.end(), {50, 100});
    for (int i = 0; i < failedConfigReads; ++i) p.insert(p.end(), {80, 100});
    if (configRead) p.push_back(80);
    return p;
}

std::size_t CallsOn(Op op, const std::string& path) {
    std::size_t n = 0;
    for (const auto& c : sim::CallsOf(op)) n += c.path == path && c.result >= 0;
    return n;
}

}  // namespace

class HotplugTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    // A mouse that is plugged in while the window runs.
    void PlugNew(sim::Scenario scenario = {}) {
        mouse = &sim::World::AddMouse(std::move(scenario));
        mouse->Unplug();  // AddMouse attaches without an event; unplug quietly first
        Deliver();
        sim::World::ClearCalls();
        sim::VirtualClock::Reset();
        mouse->Plug();
        Deliver();
    }
    void Replug() {
        mouse->Unplug();
        Deliver();
        mouse->Plug();
        Deliver();
    }
    QPushButton* Apply() { return Control<QPushButton>(dlg.get(), mw::kApplyButton); }
    QString FirmwareText() { return Control<QLabel>(dlg.get(), mw::kFirmwareVersionLabel)->text(); }
    QComboBox* PollingRate() {
        return Control<QComboBox>(&dlg->AdvancedPage(), res::advanced::kPollingRateCombo);
    }
    QWidget* GlassMode() { return FindControl(&dlg->AdvancedPage(), res::advanced::kGlassModeCheck); }
    std::vector<QWidget*> GroupSample() {
        return {Control<QTabBar>(dlg.get(), mw::kTabControl),
                FindControl(dlg.get(), mw::kFactoryResetButton),
                FindControl(&dlg->BasicPage(), res::basic::kLodCombo),
                FindControl(&dlg->BasicPage(), res::basic::kStageXEdit[0]),
                PollingRate(),
                FindControl(&dlg->AdvancedPage(), res::advanced::kRowSlider[2]),
                FindControl(&dlg->ButtonPage(), res::buttons::kRowButton[0])};
    }
    bool GroupEnabled(bool enabled) {
        for (QWidget* w : GroupSample())
            if (w->isEnabled() != enabled) return false;
        return true;
    }
    // The user's choice of a polling rate, as the page records it: the combo
    // shows it (APPLY collects from there) and workingConfig holds it.
    std::unique_ptr<Bound> testBound_;
    void Edit(std::uint8_t pollingRate) {
        dlg->AdvancedPage().SelectPollingRate(pollingRate);
        workingConfig.pollingRate = pollingRate;
        dlg->UpdateApplyButton();
    }

private slots:
    void init() {
        // A catch-all for the waits no single bound covers.
        testBound_ = std::make_unique<Bound>(
            std::string("the test function ") + QTest::currentTestFunction(), 60);
        ResetTestWorld();
        sim::RefuseDeviceMonitors(false);
        mouse = nullptr;
    }
    void cleanup() {
        Close();
        QCOMPARE(mainDialog, nullptr);
        testBound_.reset();
    }

    void unplugEmptiesTheLabelAndDisablesTheGroup() {
        sim::Scenario s;
        s.block = BlockWith(2, 1200);
        Start(true, s);
        QVERIFY(!FirmwareText().isEmpty());
        const MouseConfig working = workingConfig, applied = appliedConfig;
        PollingRate()->setCurrentIndex(2);
        mouse->Unplug();
        Deliver();
        QCOMPARE(FirmwareText(), QString());
        QVERIFY(GroupEnabled(false));
        QVERIFY(!Apply()->isEnabled());
        QVERIFY(GlassMode()->isEnabled());
        QVERIFY(!deviceConnected);
        // Pages and records keep what they had; nothing was read or paused.
        QCOMPARE(PollingRate()->currentIndex(), 2);
        QVERIFY(workingConfig == working);
        QVERIFY(appliedConfig == applied);
        QVERIFY(sim::VirtualClock::Pauses().empty());
        QCOMPARE(sim::CallsOf(Op::Send).size(), std::size_t{0});
    }

    void otherDevicesAreIgnored() {
        Start(true);
        const QString version = FirmwareText();
        const unsigned v = kVendorId, p = kProductId;
        const std::string paths[] = {
            ForeignPath(0x046D, 0xC077, 1),  // another vendor's mouse
            ForeignPath(v, 0x1234, p),       // same vendor; the product digits are its sequence
            ForeignPath(v, 0x1234, 1),       // same vendor, another product
            "/sys/devices/virtual/misc/uhid/hidraw/hidraw7",
        };
        for (const std::string& path : paths) {
            sim::World::AnnounceNode(false, path);
            Deliver();
            QVERIFY2(deviceConnected, path.c_str());
            QCOMPARE(FirmwareText(), version);
            QVERIFY(GroupEnabled(true));
        }
        mouse->Unplug();
        Deliver();
        sim::World::ClearCalls();
        for (const std::string& path : paths) {
            sim::World::AnnounceNode(true, path);
            Deliver();
        }
        // No discovery, no request (the old listener's failing reads go on meanwhile).
        QVERIFY(sim::VirtualClock::Pauses().empty());
        QVERIFY(sim::CallsOf(Op::Enumerate).empty());
        QVERIFY(sim::CallsOf(Op::Send).empty());
        QVERIFY(GroupEnabled(false));
    }

    void replugReadsTheMouseAgain() {
        sim::Scenario s;
        s.block = BlockWith(2, 1200);
        Start(true, s);
        Edit(4);  // an edit not applied: the refresh replaces it
        mouse->Unplug();
        Deliver();
        // The mouse comes back with other firmware and another configuration.
        mouse->SetFirmwareVersion(0x0207);
        const ConfigBlock changed = BlockWith(8, 3200);
        mouse->SetBlock(changed);
        sim::VirtualClock::Reset();
        mouse->Plug();
        Deliver();
        QCOMPARE(sim::VirtualClock::Pauses(), ArrivalPauses(0, true));
        QCOMPARE(FirmwareText(), QStringLiteral("V2.07"));
        QVERIFY(GroupEnabled(true));
        QVERIFY(workingConfig == Decoded(changed));
        QVERIFY(appliedConfig == Decoded(changed));
        // Enabled by the version reads, whatever the records say.
        QVERIFY(Apply()->isEnabled());
        QVERIFY(deviceConnected);
    }

    // The arrival reads the configuration up to five times, 100 ms apart. Each
    // failed read here is the mouse refusing the reply (a stall no retry cures).
    void arrivalRetriesTheConfigurationRead_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("fails once") << 1 << true;
        QTest::newRow("fails four times") << 4 << true;
        QTest::newRow("fails five times") << 5 << false;
    }
    void arrivalRetriesTheConfigurationRead() {
        QFETCH(int, failures);
        QFETCH(bool, refreshed);
        sim::Scenario s;
        s.block = BlockWith(2, 1200);
        Start(true, s);
        Edit(4);  // an edit not applied
        const MouseConfig working = workingConfig, applied = appliedConfig;
        mouse->Unplug();
        Deliver();
        const ConfigBlock changed = BlockWith(8, 3200);
        mouse->SetBlock(changed);
        mouse->Script([failures](sim::Scenario& sc) {
            sc.getFaults.assign(5, sim::Fault::Ok());  // the five version rounds
            sc.getFaults.insert(sc.getFaults.end(), std::size_t(failures),
                                sim::Fault::Errno(EINVAL));
        });
        sim::World::ClearCalls();
        sim::VirtualClock::Reset();
        mouse->Plug();
        Deliver();
        QCOMPARE(sim::VirtualClock::Pauses(), ArrivalPauses(failures, refreshed));
        std::size_t configReads = 0;
        for (const auto& c : sim::CallsOf(Op::Send)) configReads += c.data.at(1) == 0x12;
        QCOMPARE(configReads, std::size_t(refreshed ? failures + 1 : 5));
        QCOMPARE(FirmwareText(), QStringLiteral("V1.11"));
        QVERIFY(GroupEnabled(true));
        // Enabled by the version reads, whatever the records say.
        QVERIFY(Apply()->isEnabled());
        if (refreshed) {
            QVERIFY(workingConfig == Decoded(changed));
            QVERIFY(appliedConfig == Decoded(changed));
            QCOMPARE(PollingRate()->currentText(), QStringLiteral("1000Hz"));
        } else {
            // The pages and records are left as they were.
            QVERIFY(workingConfig == working);
            QVERIFY(appliedConfig == applied);
            QCOMPARE(PollingRate()->currentText(), QStringLiteral("2000Hz"));
        }
        // The listener runs either way.
        QCOMPARE(CallsOn(Op::Open, mouse->PathOf(Collection::Notice)), std::size_t{1});
    }

    void repeatedNoticesOfOnePlugAreActedOnOnce() {
        Start(true);
        QVERIFY(mouse->NodePaths().size() > 1);
        mouse->Unplug();
        Deliver();
        sim::World::ClearCalls();
        mouse->Plug();
        Deliver();
        const auto pauses = sim::VirtualClock::Pauses();
        QCOMPARE(std::count(pauses.begin(), pauses.end(), 900u), 1L);
        // One discovery, one listener start.
        QCOMPARE(sim::CallsOf(Op::Enumerate).size(), std::size_t{2});
        // A second series of removals acts once too, and only while connected.
        mouse->Unplug();
        Deliver();
        QVERIFY(!deviceConnected);
        sim::World::AnnounceNode(false, mouse->NodePaths()[0]);
        Deliver();
        QVERIFY(GroupEnabled(false));
    }

    // The mouse was absent at start, so appliedConfig held the defaults. After
    // the plug it holds what the mouse holds: setting a value back to the
    // default is a change the mouse must be sent.
    void plugWhenNeverFoundComparesWithTheMouse() {
        Start(false);
        const ConfigBlock block = BlockWith(2, 1200);
        sim::Scenario s;
        s.block = block;
        PlugNew(s);
        QVERIFY(GroupEnabled(true));
        QVERIFY(appliedConfig == Decoded(block));
        MouseConfig defaults{};
        SetDefaultConfig(defaults);
        Edit(defaults.pollingRate);
        QVERIFY(Apply()->isEnabled());
        Edit(2);  // back to what the mouse holds
        QVERIFY(!Apply()->isEnabled());
        Edit(defaults.pollingRate);
        QTest::mouseClick(Apply(), Qt::LeftButton);
        QCOMPARE(Decoded(mouse->Block()).pollingRate, defaults.pollingRate);
        QVERIFY(!Apply()->isEnabled());
    }

    // A plug whose discovery finds no mouse it can open (its configuration
    // collection missing, or this user denied it): the settling pause once,
    // for all the nodes of the plug, then nothing sent, nothing enabled, no
    // listener. The next plug is an arrival of its own.
    void plugWithoutAMouseToOpenStopsAfterTheSettlingPause_data() {
        QTest::addColumn<bool>("denied");
        QTest::newRow("configuration collection missing") << false;
        QTest::newRow("no access") << true;
    }
    void plugWithoutAMouseToOpenStopsAfterTheSettlingPause() {
        QFETCH(bool, denied);
        Start(false);
        sim::Scenario s;
        if (denied)
            s.unopenable = {Collection::StandardMouse, Collection::Config, Collection::Notice};
        else
            s.order = {Collection::StandardMouse, Collection::Notice};
        for (int plug = 0; plug < 2; ++plug) {
            if (plug == 0) {
                PlugNew(s);
            } else {
                mouse->Unplug();
                Deliver();
                sim::World::ClearCalls();
                sim::VirtualClock::Reset();
                mouse->Plug();
                Deliver();
            }
            QVERIFY(mouse->NodePaths().size() > 1);  // a notice from each
            QCOMPARE(sim::VirtualClock::Pauses(), std::vector<unsigned>{900});
            QCOMPARE(sim::CallsOf(Op::Enumerate).size(), std::size_t{1});
            QVERIFY(sim::CallsOf(Op::Send).empty());
            QVERIFY(sim::CallsOf(Op::Get).empty());
            QCOMPARE(CallsOn(Op::Open, mouse->PathOf(Collection::Notice)), std::size_t{0});
            QVERIFY(GroupEnabled(false));
            QVERIFY(!Apply()->isEnabled());
            QCOMPARE(FirmwareText(), QString());
            QVERIFY(!deviceConnected);
            QCOMPARE(dlg->toolTip().isEmpty(), !denied);
            // The reason shows in the window itself, without hovering.
            auto* reason = dlg->findChild<QLabel*>(QStringLiteral("noAccessReason"));
            QVERIFY(reason != nullptr);
            QCOMPARE(reason->isVisibleTo(dlg.get()), denied);
        }
    }

    // The nodes of one plug make one arrival, and a plug after an unplug is
    // a new one.
    void eachPlugMakesOneArrival() {
        Start(true);
        for (int plug = 0; plug < 2; ++plug) {
            mouse->Unplug();
            Deliver();
            QVERIFY(GroupEnabled(false));
            sim::World::ClearCalls();
            sim::VirtualClock::Reset();
            mouse->Plug();
            Deliver();
            QCOMPARE(sim::VirtualClock::Pauses(), ArrivalPauses(0, true));
            QCOMPARE(sim::CallsOf(Op::Enumerate).size(), std::size_t{2});  // discovery, listener
            QVERIFY(GroupEnabled(true));
        }
    }

    // The wait cursor shows during every wait on the mouse, and is gone
    // afterwards on every path: found or not, written or not.
    void waitCursorDuringEveryWaitOnTheMouse() {
        std::vector<unsigned> pausesWithout;
        const auto check = [&](const char* path) {
            QVERIFY2(pausesWithout.empty(), path);
            QVERIFY2(QApplication::overrideCursor() == nullptr, path);
        };
        Start(true);  // resets the clock and its hook
        sim::VirtualClock::SetOnPause([&](unsigned ms) {
            const QCursor* cursor = QApplication::overrideCursor();
            if (cursor == nullptr || cursor->shape() != Qt::WaitCursor) pausesWithout.push_back(ms);
        });
        Replug();
        check("arrival");
        Edit(4);
        dlg->OnApply();
        check("APPLY");
        Edit(2);
        mouse->Script([](sim::Scenario& sc) { sc.replyStatuses = {3, 4, 3}; });
        dlg->OnApply();
        check("APPLY whose writes fail");
        dlg->OnFactoryReset();
        check("Factory Reset");
        mouse->Unplug();
        Edit(4);
        dlg->OnApply();
        check("APPLY without the mouse");
        dlg->OnFactoryReset();
        check("Factory Reset without the mouse");
        Deliver();
        mouse->Script([](sim::Scenario& sc) {
            sc.unopenable = {Collection::StandardMouse, Collection::Config, Collection::Notice};
        });
        mouse->Plug();
        Deliver();
        check("arrival without access");
        QVERIFY(!sim::VirtualClock::Pauses().empty());
    }

    void refusedMonitorShowsItsMessageOnceAndGoesOn() {
        sim::RefuseDeviceMonitors(true);
        {
            MessageBoxes boxes;
            Start(true);
            QCOMPARE(boxes.texts, QStringList{QStringLiteral("RegisterDeviceNotification Failed!")});
            // Titled with the window's own name.
            QCOMPARE(boxes.titles, QStringList{dlg->windowTitle()});
            QCOMPARE(boxes.buttonCounts, QList<int>{1});
        }
        QVERIFY(GroupEnabled(true));
        mouse->Unplug();  // unheard
        Deliver();
        QVERIFY(GroupEnabled(true));
    }

    void pollingRateNoticeSelectsTheComboAndBothRecords() {
        for (bool applyEnabled : {false, true}) {
            init();
            Start(true);
            if (applyEnabled) Edit(2);
            const std::uint8_t before = workingConfig.pollingRate;
            const int shownBefore = PollingRate()->currentIndex();
            mouse->SendNotice(6, 4, 0x42);  // any report ID
            // Read on the listener thread, and handed over once the listener
            // waits in its next read; but nothing changes until the UI thread
            // runs the queued call: the records are the UI thread's.
            const auto handedOver = [&] {
                return !sim::CallsOf(Op::Read).empty() && mouse->ReadersInside() == 1;
            };
            QVERIFY2(WaitFor(handedOver),
                     "the listener's hand-over of the notice, then its next read, never came");
            QCOMPARE(workingConfig.pollingRate, before);
            QCOMPARE(PollingRate()->currentIndex(), shownBefore);
            QTRY_VERIFY2(PollingRate()->currentText() == QStringLiteral("2000Hz"),
                     "the notice's delivery to the UI thread, showing 2000Hz");
            QCOMPARE(workingConfig.pollingRate, std::uint8_t{4});
            QCOMPARE(appliedConfig.pollingRate, std::uint8_t{4});
            QCOMPARE(Apply()->isEnabled(), applyEnabled);
            cleanup();
        }
    }

    void noticeValuesAndTypes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");  // empty: nothing changes
        QTest::newRow("8000Hz") << 6 << 1 << "8000Hz";
        QTest::newRow("4000Hz") << 6 << 2 << "4000Hz";
        QTest::newRow("2000Hz") << 6 << 4 << "2000Hz";
        QTest::newRow("1000Hz") << 6 << 8 << "1000Hz";
        QTest::newRow("value 3") << 6 << 3 << "";
        QTest::newRow("value 0") << 6 << 0 << "";
        QTest::newRow("type 180") << 180 << 4 << "";
        QTest::newRow("type 7") << 7 << 4 << "";
    }
    void noticeValuesAndTypes() {
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(QString, shown);
        Start(true);
        PollingRate()->setCurrentIndex(2);
        const MouseConfig working = workingConfig, applied = appliedConfig;
        const bool applyEnabled = Apply()->isEnabled();
        dlg->OnDeviceNotice(std::uint8_t(type), std::uint8_t(value));
        if (shown.isEmpty()) {
            QCOMPARE(PollingRate()->currentIndex(), 2);
            QVERIFY(workingConfig == working);
            QVERIFY(appliedConfig == applied);
        } else {
            QCOMPARE(PollingRate()->currentText(), shown);
            QCOMPARE(workingConfig.pollingRate, std::uint8_t(value));
            QCOMPARE(appliedConfig.pollingRate, std::uint8_t(value));
        }
        QCOMPARE(Apply()->isEnabled(), applyEnabled);
    }

    void noMouseAtStartThenTheFirstArrivalStartsTheListener() {
        const std::size_t threads = test::UnnamedThreadCount();
        Start(false);
        QCOMPARE(test::UnnamedThreadCount(), threads);  // no listener thread
        QCOMPARE(dlg->StartInputListener(), kListenerNoDevice);
        PlugNew();
        QCOMPARE(CallsOn(Op::Open, mouse->PathOf(Collection::Notice)), std::size_t{1});
        mouse->SendNotice(6, 2);
        QTRY_VERIFY2(PollingRate()->currentText() == QStringLiteral("4000Hz"),
                 "the notice's delivery to the UI thread, showing 4000Hz");
        QCOMPARE(appliedConfig.pollingRate, std::uint8_t{2});
    }

    void replugThreeTimesThenOneNotice() {
        Start(true);
        for (int i = 0; i < 3; ++i) Replug();
        const std::string notice = mouse->PathOf(Collection::Notice);
        QCOMPARE(CallsOn(Op::Open, notice), std::size_t{3});
        QCOMPARE(CallsOn(Op::Close, notice), std::size_t{3});  // the start-up handle too
        mouse->SendNotice(6, 8);
        QTRY_VERIFY2(PollingRate()->currentText() == QStringLiteral("1000Hz"),
                 "the notice's delivery to the UI thread, showing 1000Hz");
        // A second reader, if there were one, would stop the run (the virtual
        // mouse allows one reader of the notice collection at a time).
        std::size_t delivered = 0;
        for (const auto& c : sim::CallsOf(Op::Read)) delivered += c.result > 0;
        QCOMPARE(delivered, std::size_t{1});
    }

    void demoButtonsActOnTheWindow() {
        Start(true);
        DemoControl control(*mouse);
        auto button = [&](const char* text) {
            for (QPushButton* b : control.findChildren<QPushButton*>())
                if (b->text() == QLatin1String(text)) return b;
            return static_cast<QPushButton*>(nullptr);
        };
        QVERIFY(!button("Plug")->isEnabled());
        QTest::mouseClick(button("Unplug"), Qt::LeftButton);
        Deliver();
        QVERIFY(GroupEnabled(false));
        QCOMPARE(FirmwareText(), QString());
        QVERIFY(!button("Unplug")->isEnabled());
        QTest::mouseClick(button("Plug"), Qt::LeftButton);
        Deliver();
        QVERIFY(GroupEnabled(true));
        QCOMPARE(FirmwareText(), QStringLiteral("V1.11"));
        QComboBox* rate = nullptr;
        for (QComboBox* c : control.findChildren<QComboBox*>())
            if (c->accessibleName() == QLatin1String("Polling rate notice")) rate = c;
        QVERIFY(rate != nullptr);
        rate->setCurrentIndex(rate->findText(QStringLiteral("4000Hz")));
        QTest::mouseClick(button("Send notice"), Qt::LeftButton);
        QTRY_VERIFY2(PollingRate()->currentText() == QStringLiteral("4000Hz"),
                 "the notice's delivery to the UI thread, showing 4000Hz");
        QCOMPARE(appliedConfig.pollingRate, std::uint8_t{2});
    }

    void closingTheWindowJoinsTheListenerAndDropsItsNotice() {
        const std::size_t threads = test::UnnamedThreadCount();
        Start(true);
        QCOMPARE(test::UnnamedThreadCount(), threads + 1);
        // Without running the event loop, as when the user closes the window
        // right then: the listener reads a notice, hands it over and reads the
        // next. A hand-over that waited for the UI thread would never read the
        // second, and closing would then wait for it forever; the bounded spin
        // makes that a failure here, at once.
        const auto readsOfNotices = [] {
            std::size_t n = 0;
            for (const auto& c : sim::CallsOf(Op::Read)) n += c.result > 0;
            return n;
        };
        for (std::uint8_t value : {std::uint8_t{4}, std::uint8_t{2}}) {
            const std::size_t before = readsOfNotices();
            mouse->SendNotice(6, value);
            const bool readOn = WaitFor([&] { return readsOfNotices() > before; });
            if (!readOn) QCoreApplication::processEvents();  // frees it, so cleanup can close
            QVERIFY2(readOn, "the listener's hand-over waits for the UI thread");
        }
        const std::uint8_t before = workingConfig.pollingRate;
        Close();
        QCOMPARE(test::UnnamedThreadCount(), threads);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(workingConfig.pollingRate, before);
        QCOMPARE(CallsOn(Op::Close, mouse->PathOf(Collection::Notice)), std::size_t{1});
    }

    // Under Glass Mode the combo is disabled; a notice still shows the rate
    // the mouse reports, and the next APPLY stores it.
    void glassModeComboShowsTheReportedRate() {
        Start(true);
        auto* glass = Control<QCheckBox>(&dlg->AdvancedPage(), res::advanced::kGlassModeCheck);
        glass->click();  // the user ticks it
        QVERIFY(glass->isChecked());
        QVERIFY(!PollingRate()->isEnabled());
        mouse->SendNotice(6, 2);
        QTRY_VERIFY2(PollingRate()->currentText() == QStringLiteral("4000Hz"),
                 "the notice's delivery to the UI thread, showing 4000Hz");
        QVERIFY(glass->isChecked());
        QVERIFY(!PollingRate()->isEnabled());
        QCOMPARE(workingConfig.pollingRate, std::uint8_t{2});
        QCOMPARE(appliedConfig.pollingRate, std::uint8_t{2});
        dlg->OnApply();
        QCOMPARE(Decoded(mouse->Block()).pollingRate, std::uint8_t{2});
        QCOMPARE(Decoded(mouse->Block()).glassMode, std::uint8_t{1});
    }
};

QTEST_MAIN(HotplugTest)
#include "HotplugTest.moc"
