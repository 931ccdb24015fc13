// The main window against the virtual mouse, on the virtual clock.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <QTimer>
#include <csignal>
#include <QMenu>
#include <QMessageBox>
#include <QToolTip>
#include <QAccessible>
#include <clocale>
#include <cerrno>
#include <array>
#include <memory>

#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "config/MouseConfig.h"
#include "device/DeviceLink.h"
#include "device/WindowPresence.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "platform/SingleInstance.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualDeviceMonitor.h"
#include "sim/VirtualMouse.h"
#include "TestWorld.h"
#include "UnshownBytes.h"
#include "WindowFixture.h"
#include "WindowHelpers.h"
#include "Records.h"

using platform::Control;
using platform::FindControl;
namespace mw = res::main_window;

namespace {

ConfigBlock MouseBlock() {
    MouseConfig config{};
    SetDefaultConfig(config);
    config.pollingRate = 2;
    config.cpiStages[0].x = 1200;
    config.glassMode = 1;
    config.blockBytes15to34.fill(0x42);
    ConfigBlock block{};
    SerializeConfigBlock(config, block);
    return block;
}




}  // namespace

class MainWindowTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    QPushButton* Apply() { return Control<QPushButton>(dlg.get(), mw::kApplyButton); }
    QPushButton* FactoryReset() { return Control<QPushButton>(dlg.get(), mw::kFactoryResetButton); }
    QTabBar* Tabs() { return Control<QTabBar>(dlg.get(), mw::kTabControl); }
    QString FirmwareText() { return Control<QLabel>(dlg.get(), mw::kFirmwareVersionLabel)->text(); }
    QLabel* NoAccessReason() { return dlg->findChild<QLabel*>(QStringLiteral("noAccessReason")); }
    QWidget* GlassMode() { return FindControl(&dlg->AdvancedPage(), res::advanced::kGlassModeCheck); }

    // A sample of the device group across the window and all three pages.
    std::vector<QWidget*> GroupSample() {
        return {Tabs(), FactoryReset(),
                FindControl(&dlg->BasicPage(), res::basic::kLodCombo),
                FindControl(&dlg->BasicPage(), res::basic::kStageXEdit[3]),
                FindControl(&dlg->BasicPage(), res::basic::kStageYSlider[0]),
                FindControl(&dlg->AdvancedPage(), res::advanced::kMotionSyncCheck),
                FindControl(&dlg->AdvancedPage(), res::advanced::kRowEdit[4]),
                FindControl(&dlg->AdvancedPage(), res::advanced::kRightSpdtCombo),
                FindControl(&dlg->ButtonPage(), res::buttons::kLeftHandedCheck),
                FindControl(&dlg->ButtonPage(), res::buttons::kRowButton[5])};
    }
    // The page shows the rate too: APPLY stores what the page shows.
    void Edit(std::uint8_t pollingRate) {
        dlg->AdvancedPage().SelectPollingRate(pollingRate);
        workingConfig.pollingRate = pollingRate;
        dlg->UpdateApplyButton();
    }

private slots:
    void init() {
        ResetTestWorld();
        mouse = nullptr;
    }
    void cleanup() {
        Close();
        QCOMPARE(mainDialog, nullptr);
    }

    void startWithTheMouse() {
        sim::Scenario s;
        s.firmwareVersion = 0x0205;
        s.block = MouseBlock();
        Start(true, s);
        QCOMPARE(mainDialog, dlg.get());
        QCOMPARE(dlg->windowTitle(),
                 QStringLiteral("Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool"));
        QCOMPARE(FirmwareText(), QStringLiteral("V2.05"));
        QVERIFY(!NoAccessReason()->isVisibleTo(dlg.get()));
        QCOMPARE(Control<QLabel>(dlg.get(), mw::kSoftwareVersionLabel)->text(), QStringLiteral("V1.11"));
        QCOMPARE(Tabs()->count(), 3);
        QCOMPARE(Tabs()->tabText(0), QStringLiteral("  Basic Settings  "));
        QCOMPARE(Tabs()->tabText(1), QStringLiteral("  Advanced Settings  "));
        QCOMPARE(Tabs()->tabText(2), QStringLiteral("  Button Mapping  "));
        for (QWidget* w : GroupSample()) QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        // Glass Mode is on in that block: the rate shows "1000Hz", disabled.
        QVERIFY(!FindControl(&dlg->AdvancedPage(), res::advanced::kPollingRateCombo)->isEnabled());
        QVERIFY(!Apply()->isEnabled());
        QVERIFY(workingConfig == Decoded(s.block));
        QVERIFY(appliedConfig == Decoded(s.block));
    }

    void startWithoutTheMouse() {
        Start(false);
        QCOMPARE(FirmwareText(), QString());
        QVERIFY(!NoAccessReason()->isVisibleTo(dlg.get()));
        QCOMPARE(dlg->toolTip(), QString());
        for (QWidget* w : GroupSample()) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(!Apply()->isEnabled());
        QVERIFY(GlassMode()->isEnabled());
        QVERIFY(workingConfig == Defaults());
        QVERIFY(appliedConfig == Defaults());
        QVERIFY(!dlg->BasicPage().isHidden());
        QVERIFY(dlg->AdvancedPage().isHidden());
        QVERIFY(dlg->ButtonPage().isHidden());
    }

    void versionFailsWhileConfigReads() {
        sim::Scenario s;
        s.block = MouseBlock();
        s.sendFaults = {sim::Fault::Errno(ENODEV)};  // the version request
        Start(true, s);
        QCOMPARE(FirmwareText(), QString());
        for (QWidget* w : GroupSample()) QVERIFY(!w->isEnabled());
        QVERIFY(workingConfig == Decoded(s.block));
        QVERIFY(appliedConfig == Decoded(s.block));
    }

    // On a desktop whose locale writes decimals with a comma (QApplication hands
    // the environment's locale to the C library) both versions keep their
    // point, and a screen reader reads each one with its caption.
    void versionsUnderACommaLocaleReachScreenReaders() {
        const QByteArray savedLocale = std::setlocale(LC_ALL, nullptr);
        QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr,
                 "the locale de_DE.UTF-8 is missing; scripts/install-deps.sh generates it");
        const auto restore = qScopeGuard([&] { std::setlocale(LC_ALL, savedLocale.constData()); });
        QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
        sim::Scenario s;
        s.firmwareVersion = 0x1203;
        Start(true, s);
        const struct {
            int id;
            QString caption, text;
        } versions[] = {{mw::kFirmwareVersionLabel, "Firmware Version :", "V12.03"},
                        {mw::kSoftwareVersionLabel, "Software Version :", "V1.11"}};
        for (const auto& v : versions) {
            auto* label = Control<QLabel>(dlg.get(), v.id);
            QCOMPARE(label->text(), v.text);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), v.text);
            const auto captions = iface->relations(QAccessible::Label);
            QCOMPARE(captions.size(), 1);
            QCOMPARE(captions[0].first->text(QAccessible::Name), v.caption);
        }
        // The combos of the pages, which read as their current text, reach
        // their captions the same way.
        using namespace res::advanced;
        for (int id : {kPollingRateCombo, kLeftSpdtCombo, kRightSpdtCombo}) {
            const auto captions = QAccessible::queryAccessibleInterface(
                FindControl(&dlg->AdvancedPage(), id))->relations(QAccessible::Label);
            QCOMPARE(captions.size(), 1);
            QCOMPARE(captions[0].first->text(QAccessible::Name),
                     id == kPollingRateCombo ? QString("Polling Rate") : QString("SPDT:"));
        }
    }

    // A mouse this user may not open (no udev rule): no message box, the window
    // looks as without a mouse, and its tool tip, over any control (disabled
    // ones included), names the node and tells how to install the rule. The
    // next discovery that opens the mouse takes the tip away.
    void accessDeniedShowsInTheToolTips() {
        sim::Scenario s;
        s.unopenable = {sim::Collection::StandardMouse, sim::Collection::Config,
                        sim::Collection::Notice};
        Start(true, s);
        QCOMPARE(FirmwareText(), QString());
        for (QWidget* w : GroupSample()) QVERIFY(!w->isEnabled());
        const QString tip = dlg->toolTip();
        QVERIFY2(tip.contains(QString::fromStdString(mouse->PathOf(sim::Collection::Config))),
                 qPrintable(tip));
        QVERIFY2(tip.contains(QLatin1String("70-brevin-mouse.rules")), qPrintable(tip));
        QVERIFY2(tip.contains(QLatin1String("plug it in again")), qPrintable(tip));
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<QMessageBox*>(w));
        // Said in the window too, where the firmware version would be.
        const QString node = QString::fromStdString(mouse->PathOf(sim::Collection::Config));
        QVERIFY(NoAccessReason()->isVisibleTo(dlg.get()));
        QVERIFY2(NoAccessReason()->text().contains(node), qPrintable(NoAccessReason()->text()));
        QVERIFY(NoAccessReason()->text().startsWith(QLatin1String("No access to the mouse")));

        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        for (QWidget* over : {static_cast<QWidget*>(FactoryReset()), FindControl(&dlg->BasicPage(),
                                                                  res::basic::kStageCountCombo)}) {
            const QPoint at = over->rect().center();
            QHelpEvent help(QEvent::ToolTip, at, over->mapToGlobal(at));
            QApplication::sendEvent(over, &help);
            QTRY_COMPARE(QToolTip::text(), tip);
            QToolTip::hideText();
        }

        // Without the rule's cause (another failure to open) there is no tip.
        mouse->Script([](sim::Scenario& m) { m.openError = EBUSY; });
        dlg->OnFactoryReset();
        QCOMPARE(dlg->toolTip(), QString());
        mouse->Script([](sim::Scenario& m) { m.openError = EACCES; });
        dlg->OnApply();
        QCOMPARE(dlg->toolTip(), tip);
        // Unplugged, the mouse is no longer there to be denied; plugged in
        // again, the arrival's discovery finds it denied again.
        mouse->Unplug();
        Deliver();
        QCOMPARE(dlg->toolTip(), QString());
        QVERIFY(!NoAccessReason()->isVisibleTo(dlg.get()));
        mouse->Plug();
        Deliver();
        QCOMPARE(dlg->toolTip(), tip);
        QVERIFY(NoAccessReason()->isVisible());
        // Access granted (the rule installed, the mouse plugged in again).
        mouse->Script([](sim::Scenario& m) { m.unopenable = {sim::Collection::StandardMouse}; });
        mouse->Unplug();
        Deliver();
        mouse->Plug();
        Deliver();
        QCOMPARE(dlg->toolTip(), QString());
        QVERIFY(!NoAccessReason()->isVisibleTo(dlg.get()));
        QCOMPARE(FirmwareText(), QStringLiteral("V1.11"));
        QVERIFY(FactoryReset()->isEnabled());
    }

    // The advice follows where the rule is: installed where udev reads it,
    // installed elsewhere, or not there at all. The window is given the
    // places, so each text is seen whatever this host has installed.
    void accessDeniedToolTipFollowsTheRulesPlace_data() {
        QTest::addColumn<QString>("ruleIn");  // "udev", "elsewhere" or "" (no file)
        QTest::addColumn<QString>("advice");  // %1: the rule's path
        QTest::newRow("where udev reads it")
            << "udev"
            << "The udev rule that grants access is installed\n(%1):\n"
               "unplug the mouse and plug it in again.";
        QTest::newRow("under another prefix")
            << "elsewhere"
            << "Install the udev rule that grants access, then unplug\n"
               "the mouse and plug it in again:\n"
               "    sudo cp %1 /etc/udev/rules.d/";
        QTest::newRow("missing")
            << ""
            << "Copy the udev rule 70-brevin-mouse.rules that comes with\n"
               "the tool into /etc/udev/rules.d/, then unplug the mouse\n"
               "and plug it in again.";
    }
    void accessDeniedToolTipFollowsTheRulesPlace() {
        QFETCH(QString, ruleIn);
        QFETCH(QString, advice);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString udevDir = root.path() + "/udev/rules.d/";
        const QString otherDir = root.path() + "/opt/lib/udev/rules.d/";
        QVERIFY(QDir().mkpath(udevDir) && QDir().mkpath(otherDir));
        const QString rule =
            (ruleIn == "udev" ? udevDir : otherDir) + QStringLiteral("70-brevin-mouse.rules");
        if (!ruleIn.isEmpty()) {
            QFile file(rule);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        sim::Scenario s;
        s.unopenable = {sim::Collection::StandardMouse, sim::Collection::Config,
                        sim::Collection::Notice};
        mouse = &sim::World::AddMouse(s);
        dlg = std::make_unique<CUpdaterDlg>(nullptr, AccessRule{rule, {udevDir}});
        const QString node = QString::fromStdString(mouse->PathOf(sim::Collection::Config));
        QCOMPARE(dlg->toolTip(),
                 "No access to the mouse.\nIt is plugged in, but this user may not open " + node +
                     ".\n\n" + advice.arg(rule) +
                     "\n\nThe rule grants access to the user logged in at this computer.");
    }

    void tabsSwitchPagesAndKeepTheirState() {
        Start(true);
        auto* snapping = Control<QCheckBox>(&dlg->BasicPage(), res::basic::kAngleSnappingCheck);
        snapping->setChecked(true);
        Tabs()->setCurrentIndex(1);
        QVERIFY(dlg->BasicPage().isHidden());
        QVERIFY(!dlg->AdvancedPage().isHidden());
        Tabs()->setCurrentIndex(2);
        QVERIFY(!dlg->ButtonPage().isHidden());
        QVERIFY(dlg->AdvancedPage().isHidden());
        Tabs()->setCurrentIndex(0);
        QVERIFY(!dlg->BasicPage().isHidden());
        QVERIFY(snapping->isChecked());
    }

    void changeAndChangeBack() {
        Start(true);
        Edit(4);
        QVERIFY(Apply()->isEnabled());
        Edit(appliedConfig.pollingRate);
        QVERIFY(!Apply()->isEnabled());
        // The 114-byte image counts, bytes no page shows included: byte 15 enables APPLY.
        workingConfig.blockBytes15to34[0] ^= 1;
        dlg->UpdateApplyButton();
        QVERIFY(Apply()->isEnabled());
    }

    // The bytes no page shows reach the mouse as it sent them, whatever the
    // pages' collect and APPLY do with the rest.
    void applyKeepsTheBytesNoPageShows() {
        sim::Scenario s;
        s.block = unshown::MouseBlock();
        Start(true, s);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        unshown::EditEachPage(*dlg);
        QVERIFY(Apply()->isEnabled());
        QTest::mouseClick(Apply(), Qt::LeftButton);
        QCOMPARE(WritesSent(), std::size_t{1});
        QVERIFY(!Apply()->isEnabled());
        const ConfigBlock stored = mouse->Block();
        QVERIFY2(unshown::EditsMissing(stored).isEmpty(),
                 qPrintable(unshown::EditsMissing(stored)));
        QVERIFY2(unshown::Mismatches(stored).isEmpty(), qPrintable(unshown::Mismatches(stored)));
    }

    // APPLY and Factory Reset, with the mouse there, busy, refusing or gone:
    // what reaches the mouse, the pauses, the records and APPLY afterwards.
    void applyAndFactoryResetOutcomes() {
        enum class Command { Apply, FactoryReset };
        struct Case {
            const char* name;
            Command command;
            std::vector<std::uint8_t> statuses;  // the mouse's replies, front first
            bool unplugged;                      // gone without a removal notice
            std::vector<int> sentCommands;       // byte 1 of each request
            std::vector<unsigned> pauses;
            bool applied;   // appliedConfig now holds what the command stored
            bool applyOn;   // APPLY enabled afterwards
        };
        const Case cases[] = {
            {"APPLY, done at once", Command::Apply, {}, false, {0x11}, {300}, true, false},
            {"APPLY, busy twice", Command::Apply, {3, 3, 1}, false, {0x11, 0x11, 0x11},
             {300, 350, 400}, true, false},
            {"APPLY, never confirmed", Command::Apply, {3, 4, 3}, false, {0x11, 0x11, 0x11},
             {300, 350, 400}, false, true},
            {"APPLY, mouse gone", Command::Apply, {}, true, {}, {}, false, true},
            {"Factory Reset", Command::FactoryReset, {}, false, {0x13}, {200}, true, false},
            {"Factory Reset, mouse gone", Command::FactoryReset, {}, true, {}, {}, false, true},
        };
        for (const Case& c : cases) {
            qInfo("%s", c.name);
            MouseConfig onTheMouse = Defaults();
            onTheMouse.pollingRate = 2;
            onTheMouse.blockBytes15to34.fill(0x42);
            WindowFixture::Start(BlockOf(onTheMouse));
            Edit(4);
            const MouseConfig working = workingConfig, applied = appliedConfig;
            mouse->Script([&c](sim::Scenario& m) {
                m.replyStatuses.assign(c.statuses.begin(), c.statuses.end());
            });
            if (c.unplugged) mouse->Unplug();
            QPushButton* button = c.command == Command::Apply ? Apply() : FactoryReset();
            QTest::mouseClick(button, Qt::LeftButton);
            std::vector<int> sent;
            for (const auto& call : sim::CallsOf(sim::Op::Send)) sent.push_back(call.data.at(1));
            QCOMPARE(sent, c.sentCommands);
            QCOMPARE(sim::VirtualClock::Pauses(), c.pauses);
            QCOMPARE(Apply()->isEnabled(), c.applyOn);
            QCOMPARE(deviceConnected, !c.unplugged);
            MouseConfig stored = working;  // what the command stores, if it gets through
            if (c.command == Command::FactoryReset) {
                stored = Defaults();
                stored.blockBytes15to34.fill(0x42);  // kept from the mouse
            }
            QVERIFY(appliedConfig == (c.applied ? stored : applied));
            QVERIFY(workingConfig == (c.applied ? stored : working));
            const ConfigBlock written =
                c.command == Command::Apply ? BlockOf(stored) : sim::Scenario::FactoryBlock();
            if (c.applied) QVERIFY(mouse->Block() == written);
            // The next edit compares with what the mouse really holds.
            workingConfig.motionSync = 1;
            dlg->UpdateApplyButton();
            QVERIFY(Apply()->isEnabled());
        }
    }

    void applyEnteredAgainWhileRunningIsIgnored() {
        Start(true);
        Edit(4);
        int reentries = 0;
        sim::VirtualClock::SetOnPause([&](unsigned) {
            if (reentries++ == 0) mainDialog->OnApply();
        });
        dlg->OnApply();
        QCOMPARE(sim::CallsOf(sim::Op::Enumerate).size(), std::size_t{1});
        QCOMPARE(WritesSent(), std::size_t{1});
        QVERIFY(!Apply()->isEnabled());
        // And the flag is cleared afterwards: a later APPLY runs.
        dlg->OnApply();
        QCOMPARE(WritesSent(), std::size_t{2});
    }

    void enterNeverClosesEscapeDoes() {
        Start(true);
        Edit(4);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        QWidget* pageControl = FindControl(&dlg->BasicPage(), res::basic::kAngleSnappingCheck);
        for (QWidget* target : {static_cast<QWidget*>(Apply()), static_cast<QWidget*>(Tabs()), pageControl}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
            QVERIFY(dlg->isVisible());
        }
        QCOMPARE(WritesSent(), std::size_t{0});  // Enter pressed no button
        // Escape on a page stays on the page; on the window it closes.
        QTest::keyClick(pageControl, Qt::Key_Escape);
        QVERIFY(dlg->isVisible());
        QTest::keyClick(Tabs(), Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

    // Enter, the keypad's Enter and Escape on a control of any page: the
    // window and the page stay open, no menu opens, nothing changes.
    void enterAndEscapeLeaveThePageOpen_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("id");
        using namespace res::basic;
        QTest::newRow("Basic: X2 edit") << 0 << kStageXEdit[1];
        QTest::newRow("Basic: Y1 slider") << 0 << kStageYSlider[0];
        QTest::newRow("Basic: stage count") << 0 << kStageCountCombo;
        QTest::newRow("Basic: LOD list") << 0 << kLodCombo;
        QTest::newRow("Basic: X/Y Settings") << 0 << kXySettingsCheck;
        QTest::newRow("Basic: Angle Snapping") << 0 << kAngleSnappingCheck;
        QTest::newRow("Advanced: Left filter edit") << 1 << res::advanced::kRowEdit[0];
        QTest::newRow("Advanced: Right SPDT") << 1 << res::advanced::kRightSpdtCombo;
        QTest::newRow("Advanced: Motion Sync") << 1 << res::advanced::kMotionSyncCheck;
        QTest::newRow("Buttons: Left-handed Mode") << 2 << res::buttons::kLeftHandedCheck;
        QTest::newRow("Buttons: first row") << 2 << res::buttons::kRowButton[0];
        QTest::newRow("Buttons: last row") << 2 << res::buttons::kRowButton[5];
    }
    void enterAndEscapeLeaveThePageOpen() {
        QFETCH(int, tab);
        QFETCH(int, id);
        WindowFixture::Start(BlockOf(Defaults()), true, true, tab);
        const std::array<QWidget*, 3> pages{&dlg->BasicPage(), &dlg->AdvancedPage(),
                                            &dlg->ButtonPage()};
        QWidget* w = FindControl(pages[std::size_t(tab)], id);
        w->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(w, key);
            QVERIFY(dlg->isVisible());
            QVERIFY(pages[std::size_t(tab)]->isVisible());
            QVERIFY(!dlg->ButtonPage().ActionMenu()->isVisible());
        }
        QVERIFY(workingConfig == Defaults());
        QVERIFY(appliedConfig == Defaults());
        QVERIFY(!Apply()->isEnabled());
        QCOMPARE(WritesSent(), std::size_t{0});
    }

    void tabKeyGoesFromTheTabBarIntoTheVisiblePage() {
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        struct Case {
            int tab;
            QWidget* first;  // first control of that page in Tab order
        };
        const Case cases[] = {
            {0, FindControl(&dlg->BasicPage(), res::basic::kStageCountCombo)},
            {1, FindControl(&dlg->AdvancedPage(), res::advanced::kMotionSyncCheck)},
            {2, FindControl(&dlg->ButtonPage(), res::buttons::kLeftHandedCheck)},
        };
        for (const Case& c : cases) {
            Tabs()->setCurrentIndex(c.tab);
            Tabs()->setFocus();
            QTest::keyClick(Tabs(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), c.first);
        }
    }

    // Tab walks the page in front control by control and then leaves it for
    // "APPLY", whichever page it is.
    void tabKeyGoesFromTheLastControlOfThePageToApply() {
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        Edit(4);  // a change, so that "APPLY" takes the focus
        QVERIFY(Apply()->isEnabled());
        const std::array<SettingsPage*, 3> pages{&dlg->BasicPage(), &dlg->AdvancedPage(),
                                                 &dlg->ButtonPage()};
        for (int tab = 0; tab < 3; ++tab) {
            Tabs()->setCurrentIndex(tab);
            Tabs()->setFocus();
            QWidget* page = pages[std::size_t(tab)];
            int stops = 0;
            do {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY(++stops < 100);
            } while (page->isAncestorOf(QApplication::focusWidget()));
            QVERIFY2(stops > 1, "Tab never entered the page");
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Apply()));
        }
    }

    // Ctrl+Tab / Ctrl+PgDn and Ctrl+Shift+Tab / Ctrl+PgUp step through the
    // pages round the ends, as a tab widget does, from wherever the focus is
    // in the window; a slider or list with the focus keeps its value. Without
    // a mouse the tab bar is disabled and the keys do nothing.
    void ctrlKeysSwitchPages() {
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        struct Case {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int step;
        };
        const Case cases[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1},
            {Qt::Key_PageDown, Qt::ControlModifier, 1},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},  // as X11 sends it
            {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
            {Qt::Key_PageUp, Qt::ControlModifier, -1},
        };
        auto* slider = Control<QSlider>(&dlg->BasicPage(), res::basic::kStageXSlider[0]);
        auto* rate = Control<QComboBox>(&dlg->AdvancedPage(), res::advanced::kPollingRateCombo);
        for (const Case& c : cases) {
            // Once from the tab bar, once from a control on the page in front.
            for (int from = 0; from < 2; ++from) {
                Tabs()->setCurrentIndex(0);
                QWidget* focus = from == 0 ? static_cast<QWidget*>(Tabs()) : slider;
                focus->setFocus();
                const int sliderBefore = slider->value();
                int expected = 0;
                for (int press = 0; press < 4; ++press) {
                    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
                    expected = (expected + c.step + 3) % 3;
                    QCOMPARE(Tabs()->currentIndex(), expected);
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Tabs()));
                    QVERIFY(!dlg->BasicPage().isVisible() == (expected != 0));
                }
                QCOMPARE(slider->value(), sliderBefore);
            }
        }
        Tabs()->setCurrentIndex(1);
        rate->setFocus();
        const int rateBefore = rate->currentIndex();
        QTest::keyClick(rate, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(Tabs()->currentIndex(), 2);
        QCOMPARE(rate->currentIndex(), rateBefore);
        QCOMPARE(WritesSent(), std::size_t{0});
        QVERIFY(!Apply()->isEnabled());  // nothing was edited on the way

        dlg->EnableDeviceControls(false);
        Tabs()->setCurrentIndex(0);
        QWidget* glass = GlassMode();
        Tabs()->setCurrentIndex(1);
        glass->setFocus();
        for (const Case& c : cases) {
            QTest::keyClick(glass, c.key, c.modifiers);
            QCOMPARE(Tabs()->currentIndex(), 1);
        }
    }

    // The window keeps the size of its template: it cannot be resized or
    // maximised, since its controls sit at fixed places.
    void windowHasAFixedSize() {
        Start(true);
        const QSize size = platform::DialogSizePixels(res::Template(mw::kTemplate));
        QCOMPARE(dlg->size(), size);
        QCOMPARE(dlg->minimumSize(), size);
        QCOMPARE(dlg->maximumSize(), size);
        QVERIFY(!(dlg->windowFlags() & Qt::WindowMaximizeButtonHint));
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        dlg->resize(size * 2);
        QCOMPARE(dlg->size(), size);
        dlg->showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(dlg->size(), size);
        QVERIFY(!(dlg->windowState() & Qt::WindowMaximized));
        QCOMPARE(dlg->windowHandle()->maximumSize(), size);
    }

    void noButtonIsAutoDefault() {
        Start(true);
        const auto buttons = dlg->findChildren<QPushButton*>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton* b : buttons) QVERIFY(!b->autoDefault() && !b->isDefault());
    }

    // Logout (SIGTERM), Ctrl+C in a terminal (SIGINT) or a hang-up close the
    // window as its close box would, and the run ends normally.
    void terminationRequestClosesTheWindow() {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", savedRuntime); });
        sim::World::AddMouse();
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            CUpdaterApp app;
            bool shown = false;
            QTimer::singleShot(0, [&] {
                shown = mainDialog != nullptr && mainDialog->isVisible();
                ::raise(sig);
            });
            QCOMPARE(app.Run(), 0);
            QVERIFY(shown);
            QCOMPARE(mainDialog, nullptr);
            // The lock is free again.
            SingleInstanceLock next;
            QCOMPARE(next.Acquire(CUpdaterApp::kInstanceLockName),
                     SingleInstanceLock::State::Acquired);
        }
    }

    // While the window has the mouse open, its mark is on the mouse's node,
    // for brevinctl run by anyone; when the run ends, the mark goes.
    void theRunningWindowMarksTheMousesNode() {
        QTemporaryDir runtime, nodes;
        QVERIFY(runtime.isValid() && nodes.isValid());
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", savedRuntime); });
        sim::Scenario s;
        s.nodeDirectory = nodes.path().toStdString();
        sim::VirtualMouse& ours = sim::World::AddMouse(s);
        const std::string node = ours.PathOf(sim::Collection::Config);
        QFile file(QString::fromStdString(node));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!WindowPresentOn(node));
        CUpdaterApp app;
        bool shown = false, marked = false;
        QTimer::singleShot(0, [&] {
            shown = mainDialog != nullptr && mainDialog->isVisible();
            marked = WindowPresentOn(node);
            if (mainDialog != nullptr) mainDialog->reject();
        });
        QCOMPARE(app.Run(), 0);
        QVERIFY(shown);
        QVERIFY2(marked, "the open window marks the node");
        QVERIFY2(!WindowPresentOn(node), "the mark goes with the window");
    }

    // A request made while the construction's "RegisterDeviceNotification
    // Failed!" box is open closes the box and ends the run; the window is
    // never shown.
    void terminationDuringTheConstructionsMessageBox() {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        sim::RefuseDeviceMonitors(true);
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
            sim::RefuseDeviceMonitors(false);
        });
        sim::World::AddMouse();
        CUpdaterApp app;
        bool boxSeen = false, boxStayed = false, windowShown = false;
        int ticksWithBox = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            // A lost request leaves the box, then the window, open: both are
            // closed here so that the test fails at once instead of hanging.
            if (mainDialog != nullptr && mainDialog->isVisible()) {
                windowShown = true;
                mainDialog->reject();
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            if (!boxSeen) {
                boxSeen = true;
                ::raise(SIGTERM);
            } else if (++ticksWithBox > 400) {
                boxStayed = true;
                box->accept();
            }
        });
        watch.start(5);
        QCOMPARE(app.Run(), 0);
        QVERIFY(boxSeen);
        QVERIFY(!boxStayed);
        QVERIFY(!windowShown);
        QCOMPARE(mainDialog, nullptr);
    }

};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
