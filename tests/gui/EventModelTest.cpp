// The window acts only on what the user does: focus that code takes away,
// device events inside menus and dialogs, keys after APPLY, accessibility
// actions on disabled controls. The real main window against the virtual mouse.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "MenuKeys.h"
#include "Records.h"
#include "TestWorld.h"
#include "WhenOpen.h"
#include "app/CUpdaterDlg.h"
#include "config/MouseConfig.h"
#include "pages/advanced/AdvancedRules.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CFixedCPI.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/ButtonModel.h"
#include "pages/buttons/CKeyboard.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"

using platform::Control;
using platform::FindControl;
namespace mw = res::main_window;
namespace adv = res::advanced;
namespace basic = res::basic;
namespace rb = res::buttons;

namespace {

void Deliver() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
}

QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

void AccessibleToggle(QWidget* w) {
    Accessible(w)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// The screen reader's Press: the button is clicked a moment later, with no
// focus moved.
void AccessiblePress(QAbstractButton* button) {
    Accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!button->isDown());
}

void Wheel(QWidget* w, int steps) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

MouseConfig Mouse(bool leftHanded) {
    MouseConfig c = Defaults();
    c.cpiStageCount = 4;
    for (std::size_t i = 0; i < c.buttons.size(); ++i)
        c.buttons[i].multiclickFilter = static_cast<std::uint8_t>(3 + i);
    if (leftHanded) std::swap(c.buttons[0], c.buttons[1]);
    return c;
}

}  // namespace

class EventModelTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CUpdaterDlg> dlg;
    sim::VirtualMouse* mouse = nullptr;

    void Start(const MouseConfig& stored) {
        sim::Scenario s;
        s.block = BlockOf(stored);
        mouse = &sim::World::AddMouse(std::move(s));
        dlg = std::make_unique<CUpdaterDlg>();
        dlg->move(0, 0);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        sim::World::ClearCalls();
        sim::VirtualClock::Reset();
    }
    void ShowTab(int index) { Control<QTabBar>(dlg.get(), mw::kTabControl)->setCurrentIndex(index); }
    QPushButton* Apply() { return Control<QPushButton>(dlg.get(), mw::kApplyButton); }
    QPushButton* FactoryReset() { return Control<QPushButton>(dlg.get(), mw::kFactoryResetButton); }
    QLineEdit* FilterEdit(std::size_t row) {
        return Control<QLineEdit>(&dlg->AdvancedPage(), adv::kRowEdit[row]);
    }
    QLineEdit* XEdit(std::size_t stage) {
        return Control<QLineEdit>(&dlg->BasicPage(), basic::kStageXEdit[stage]);
    }
    QPushButton* Row(int id) { return Control<QPushButton>(&dlg->ButtonPage(), id); }
    bool GroupEnabled() { return FindControl(&dlg->BasicPage(), basic::kLodCombo)->isEnabled(); }
    void TypeInto(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    void Replug(const MouseConfig& stored) {
        mouse->Unplug();
        Deliver();
        mouse->SetBlock(BlockOf(stored));
        mouse->Plug();
        Deliver();
    }
    // Where a key the user presses now goes.
    QWidget* KeyTarget() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : dlg.get();
    }

private slots:
    void init() {
        ResetTestWorld();
        mouse = nullptr;
        fixedCpiX = fixedCpiY = 0;
    }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        dlg.reset();
    }

    // Focused control x the code action that disables or hides it. No value
    // moves into the record, "APPLY" ends as the action leaves it, and the
    // focus is never handed to "Factory Reset".
    void focusTakenAwayByCode_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("unplug, Motion Sync clicked") << 0;
        QTest::newRow("unplug, Angle Snapping clicked") << 1;
        QTest::newRow("unplug, 12 typed in a filter edit") << 2;
        QTest::newRow("refresh with two stages, 2000 typed in X3") << 3;
        QTest::newRow("refresh into an SPDT mode, Left edit focused") << 4;
        QTest::newRow("wheel on the Left SPDT combo, Left edit focused") << 5;
        QTest::newRow("APPLY clicked") << 6;
        QTest::newRow("Factory Reset pressed, 2000 typed in X3") << 7;
        QTest::newRow("Glass Mode, polling rate focused") << 8;
    }
    void focusTakenAwayByCode() {
        QFETCH(int, which);
        MouseConfig stored = Mouse(false);
        stored.buttons[1].multiclickFilter = 200;  // above the range: kept until collected
        Start(stored);
        MouseConfig expected = stored;
        bool applyAfter = false;
        switch (which) {
        case 0:
        case 1: {
            ShowTab(which == 0 ? 1 : 0);
            auto* box = which == 0 ? Control<QCheckBox>(&dlg->AdvancedPage(), adv::kMotionSyncCheck)
                                   : Control<QCheckBox>(&dlg->BasicPage(), basic::kAngleSnappingCheck);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            QVERIFY(box->hasFocus());
            if (which == 0) expected.motionSync = 1; else expected.angleSnapping = 1;
            mouse->Unplug();
            Deliver();
            break;
        }
        case 2:
            ShowTab(1);
            TypeInto(FilterEdit(advanced_rules::kMiddleRow), QStringLiteral("12"));
            expected.buttons[2].multiclickFilter = 12;
            mouse->Unplug();
            Deliver();
            break;
        case 3: {
            ShowTab(0);
            TypeInto(XEdit(2), QStringLiteral("2000"));
            MouseConfig two = stored;
            two.cpiStageCount = 2;
            expected = two;
            applyAfter = true;  // enabled by the arrival's version reads
            Replug(two);
            QVERIFY(!XEdit(2)->isVisible());
            break;
        }
        case 4: {
            ShowTab(1);
            TypeInto(FilterEdit(advanced_rules::kLeftRow), QStringLiteral("9"));
            MouseConfig spdt = stored;
            spdt.buttons[0].multiclickFilter = advanced_rules::kSpdtSpeedCode;
            expected = spdt;
            applyAfter = true;
            Replug(spdt);
            QVERIFY(!FilterEdit(advanced_rules::kLeftRow)->isEnabled());
            break;
        }
        case 5: {
            ShowTab(1);
            FilterEdit(advanced_rules::kLeftRow)->setFocus();
            Wheel(Control<QComboBox>(&dlg->AdvancedPage(), adv::kLeftSpdtCombo), -1);
            QVERIFY(!FilterEdit(advanced_rules::kLeftRow)->isEnabled());
            expected.buttons[0].multiclickFilter = advanced_rules::kSpdtSpeedCode;
            applyAfter = true;
            break;
        }
        case 6:
            ShowTab(1);
            QTest::mouseClick(Control<QCheckBox>(&dlg->AdvancedPage(), adv::kMotionSyncCheck),
                              Qt::LeftButton, {}, QPoint(6, 6));
            QTest::mouseClick(Apply(), Qt::LeftButton);
            expected = workingConfig;  // what APPLY collected and wrote
            QVERIFY(Decoded(mouse->Block()) == expected);
            break;
        case 7:
            ShowTab(0);
            TypeInto(XEdit(2), QStringLiteral("2000"));
            AccessiblePress(FactoryReset());
            expected = Defaults();
            break;
        case 8: {
            ShowTab(1);
            auto* rate = Control<QComboBox>(&dlg->AdvancedPage(), adv::kPollingRateCombo);
            rate->setFocus();
            AccessibleToggle(Control<QCheckBox>(&dlg->AdvancedPage(), adv::kGlassModeCheck));
            QVERIFY(!rate->isEnabled());
            expected.glassMode = 1;
            applyAfter = true;
            break;
        }
        }
        Deliver();
        QVERIFY2(workingConfig == expected, "a value moved into the record on the code's behalf");
        QCOMPARE(Apply()->isEnabled(), applyAfter);
        QVERIFY(QApplication::focusWidget() != FactoryReset());
        // Wherever the focus is, it is on something that can take it.
        if (QWidget* focus = QApplication::focusWidget()) QVERIFY(focus->isEnabled() && focus->isVisible());
    }

    // Right after APPLY, another Space or Enter sends nothing to the mouse:
    // the focus is not handed to "Factory Reset".
    void keysRightAfterApplySendNothing() {
        for (bool byKey : {false, true}) {
            init();
            Start(Mouse(false));
            ShowTab(1);
            QTest::mouseClick(Control<QCheckBox>(&dlg->AdvancedPage(), adv::kMotionSyncCheck),
                              Qt::LeftButton, {}, QPoint(6, 6));
            QVERIFY(Apply()->isEnabled());
            if (byKey) {
                Apply()->setFocus(Qt::TabFocusReason);
                QTest::keyClick(Apply(), Qt::Key_Space);
            } else {
                QTest::mouseClick(Apply(), Qt::LeftButton);
            }
            QVERIFY(!Apply()->isEnabled());
            const ConfigBlock written = mouse->Block();
            QCOMPARE(Decoded(written).motionSync, std::uint8_t{1});
            sim::World::ClearCalls();
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter})
                QTest::keyClick(KeyTarget(), key);
            QVERIFY2(sim::CallsOf(sim::Op::Send).empty(), byKey ? "by Space" : "by click");
            QVERIFY(mouse->Block() == written);
            QVERIFY(dlg->isVisible());
            // A user who goes to "Factory Reset" on purpose still resets.
            FactoryReset()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(FactoryReset(), Qt::Key_Space);
            QVERIFY(!sim::CallsOf(sim::Op::Send).empty());
            cleanup();
        }
    }

    // An arrival or removal during a menu, dialog or box waits until it has
    // closed; the choice made there lands on the row it was opened for.
    void deviceEventsWaitForMenusAndDialogs_data() {
        QTest::addColumn<int>("loop");
        QTest::addColumn<bool>("replug");  // else an unplug
        QTest::addColumn<bool>("leftHanded");
        const char* const loops[] = {"action menu", "key capture", "Fixed CPI", "Basic box",
                                     "Advanced box", "APPLY's collect box"};
        for (int loop = 0; loop < 6; ++loop)
            for (bool replug : {false, true})
                for (bool left : {false, true}) {
                    if (loop >= 3 && left) continue;  // no row is chosen there
                    QTest::addRow("%s, %s, %s", loops[loop], replug ? "replug" : "unplug",
                                  left ? "left-handed" : "right-handed")
                        << loop << replug << left;
                }
    }
    void deviceEventsWaitForMenusAndDialogs() {
        QFETCH(int, loop);
        QFETCH(bool, replug);
        QFETCH(bool, leftHanded);
        const MouseConfig stored = Mouse(leftHanded);
        Start(stored);
        // The device event, from inside the loop: nothing may happen yet.
        bool insideChecked = false;
        const auto duringLoop = [&] {
            mouse->Unplug();
            if (replug) mouse->Plug();
            Deliver();
            QVERIFY(GroupEnabled());
            QVERIFY(sim::VirtualClock::Pauses().empty());
            insideChecked = true;
        };
        // The first row edits entry 0 in left-handed mode, else entry 1.
        const std::size_t firstRowEntry = leftHanded ? 0 : 1;
        std::size_t chosenEntry = 99;
        switch (loop) {
        case 0: {  // MOUSE > BACK on the Middle row
            ShowTab(2);
            QTest::mouseClick(Row(rb::kRowButton[1]), Qt::LeftButton);
            QTRY_VERIFY(dlg->ButtonPage().ActionMenu()->isVisible());
            duringLoop();
            ChooseByKeys(dlg->ButtonPage().ActionMenu(), command::kBack);
            chosenEntry = 2;
            break;
        }
        case 1:  // a key for the first row
            ShowTab(2);
            WhenOpen<CKeyboard>([&](CKeyboard* capture) {
                duringLoop();
                // The K key (evdev 37), as the platform sends it: to the window.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, 45, 0x6b, 0, "k");
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier, 45, 0x6b, 0, "k");
                QApplication::sendEvent(capture->windowHandle(), &press);
                QApplication::sendEvent(capture->windowHandle(), &release);
                Control<QPushButton>(capture, res::keyboard::kOkButton)->click();
            });
            dlg->ButtonPage().ShowActionMenu(rb::kRowButton[0]);
            dlg->ButtonPage().ActionMenu()->hide();
            dlg->ButtonPage().ApplyMenuChoice(command::kKeyboardKey);
            chosenEntry = firstRowEntry;
            break;
        case 2:  // FIXED CPI on the first row
            ShowTab(2);
            WhenOpen<CFixedCPI>([&](CFixedCPI* fixed) {
                duringLoop();
                Control<QPushButton>(fixed, res::fixed_cpi::kOkButton)->click();
            });
            dlg->ButtonPage().ShowActionMenu(rb::kRowButton[0]);
            dlg->ButtonPage().ActionMenu()->hide();
            dlg->ButtonPage().ApplyMenuChoice(command::kFixedCpi);
            chosenEntry = firstRowEntry;
            break;
        case 3:  // "Enter a positive integer." for an emptied CPI edit
            ShowTab(0);
            WhenOpen<QMessageBox>([&](QMessageBox* box) {
                duringLoop();
                box->accept();
            });
            XEdit(0)->setFocus();
            XEdit(0)->clear();
            break;
        case 4:  // "Enter an integer between 0 and 255."
            ShowTab(1);
            WhenOpen<QMessageBox>([&](QMessageBox* box) {
                duringLoop();
                box->accept();
            });
            FilterEdit(advanced_rules::kBackRow)->setFocus();
            FilterEdit(advanced_rules::kBackRow)->setText(QStringLiteral("300"));
            break;
        case 5: {  // APPLY finds a CPI edit emptied
            ShowTab(0);
            AccessibleToggle(Control<QCheckBox>(&dlg->BasicPage(), basic::kAngleSnappingCheck));
            {
                const QSignalBlocker quiet(XEdit(1));
                XEdit(1)->clear();
            }
            WhenOpen<QMessageBox>([&](QMessageBox* box) {
                duringLoop();
                box->accept();
            });
            AccessiblePress(Apply());
            break;
        }
        }
        QTRY_VERIFY(insideChecked);
        Deliver();
        if (replug) {
            // The arrival ran once, after the loop had closed and its choice was
            // stored: what the window holds is the mouse's block, whole.
            const auto pauses = sim::VirtualClock::Pauses();
            QCOMPARE(std::count(pauses.begin(), pauses.end(), 900u), 1L);
            QVERIFY(workingConfig == Decoded(mouse->Block()));
            QVERIFY(GroupEnabled());
            return;
        }
        QVERIFY(!GroupEnabled());
        if (chosenEntry != 99) {
            // Only the row's own entry took the choice; the other first-row
            // entry (the primary click in left-handed mode) is untouched.
            const std::size_t other = chosenEntry == 1 ? 0 : 1;
            QVERIFY(!(workingConfig.buttons[chosenEntry] == stored.buttons[chosenEntry]));
            QVERIFY(workingConfig.buttons[other] == stored.buttons[other]);
        }
    }

    // The Basic page's disabled controls, like the others, refuse the
    // accessibility actions that still reach them.
    void disabledControlsRefuseAccessibility() {
        Start(Mouse(false));
        mouse->Unplug();
        Deliver();
        QVERIFY(!GroupEnabled());
        const MouseConfig before = workingConfig;
        auto* basicPage = &dlg->BasicPage();
        auto* advancedPage = &dlg->AdvancedPage();
        auto* buttonPage = &dlg->ButtonPage();
        for (QSlider* slider : {Control<QSlider>(basicPage, basic::kStageXSlider[1]),
                                Control<QSlider>(basicPage, basic::kStageYSlider[0]),
                                Control<QSlider>(advancedPage, adv::kRowSlider[2])}) {
            const int shown = slider->value();
            Accessible(slider)->valueInterface()->setCurrentValue(shown > 3 ? 1 : 20);
            QCOMPARE(slider->value(), shown);
        }
        for (QLineEdit* edit : {Control<QLineEdit>(basicPage, basic::kStageXEdit[1]),
                                Control<QLineEdit>(advancedPage, adv::kRowEdit[3])}) {
            const QString shown = edit->text();
            Accessible(edit)->setText(QAccessible::Value, QStringLiteral("17"));
            QCOMPARE(edit->text(), shown);
        }
        for (QCheckBox* box : {Control<QCheckBox>(basicPage, basic::kAngleSnappingCheck),
                               Control<QCheckBox>(basicPage, basic::kRippleControlCheck),
                               Control<QCheckBox>(basicPage, basic::kXySettingsCheck),
                               Control<QCheckBox>(advancedPage, adv::kMotionSyncCheck),
                               Control<QCheckBox>(advancedPage, adv::kSlamclickFilterCheck),
                               Control<QCheckBox>(buttonPage, rb::kLeftHandedCheck)}) {
            const bool shown = box->isChecked();
            AccessibleToggle(box);
            QVERIFY2(box->isChecked() == shown, qPrintable(box->accessibleName()));
        }
        AccessiblePress(Row(rb::kRowButton[2]));
        Deliver();
        QVERIFY(!dlg->ButtonPage().ActionMenu()->isVisible());
        QVERIFY(workingConfig == before);
        QVERIFY(!Apply()->isEnabled());
    }

    // A number typed into a filter edit and not committed is what APPLY
    // stores, when "APPLY" is pressed without moving the focus.
    void applyStoresTheUncommittedFilterEdit() {
        Start(Mouse(false));
        ShowTab(1);
        QLineEdit* edit = FilterEdit(advanced_rules::kMiddleRow);
        TypeInto(edit, QStringLiteral("12"));
        auto* slider = Control<QSlider>(&dlg->AdvancedPage(), adv::kRowSlider[2]);
        QCOMPARE(slider->value(), int(Mouse(false).buttons[2].multiclickFilter));
        AccessiblePress(Apply());
        QCOMPARE(Decoded(mouse->Block()).buttons[2].multiclickFilter, std::uint8_t{12});
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QCOMPARE(slider->value(), 12);
        QVERIFY(!Apply()->isEnabled());
    }

    // Ticking and unticking Glass Mode with the mouse on 0.7 mm: the entry
    // comes back as the choice, and APPLY writes 0.7 mm.
    void glassModeClicksReselectTheShortestLiftOff() {
        MouseConfig stored = Mouse(false);
        stored.liftOffDistance = kLiftOff07mm;
        Start(stored);
        ShowTab(1);
        auto* glass = Control<QCheckBox>(&dlg->AdvancedPage(), adv::kGlassModeCheck);
        auto* lod = Control<QComboBox>(&dlg->BasicPage(), basic::kLodCombo);
        QCOMPARE(lod->currentText(), QStringLiteral("0.7mm"));
        QTest::mouseClick(glass, Qt::LeftButton, {}, QPoint(6, glass->height() / 2));
        QCOMPARE(lod->currentText(), QStringLiteral("1mm"));
        QCOMPARE(lod->findText(QStringLiteral("0.7mm")), -1);
        QTest::mouseClick(glass, Qt::LeftButton, {}, QPoint(6, glass->height() / 2));
        QCOMPARE(lod->currentText(), QStringLiteral("0.7mm"));
        QVERIFY(!Apply()->isEnabled());
        QTest::mouseClick(glass, Qt::LeftButton, {}, QPoint(6, glass->height() / 2));
        QTest::mouseClick(glass, Qt::LeftButton, {}, QPoint(6, glass->height() / 2));
        QTest::mouseClick(Control<QCheckBox>(&dlg->AdvancedPage(), adv::kMotionSyncCheck),
                          Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseClick(Apply(), Qt::LeftButton);
        QCOMPARE(Decoded(mouse->Block()).liftOffDistance, kLiftOff07mm);
    }

    // The mouse went without a notice and APPLY found nothing; the late
    // removal notice finds deviceConnected cleared and changes nothing.
    void lateRemovalAfterApplyFoundNothingChangesNothing() {
        Start(Mouse(false));
        ShowTab(1);
        QTest::mouseClick(Control<QCheckBox>(&dlg->AdvancedPage(), adv::kMotionSyncCheck),
                          Qt::LeftButton, {}, QPoint(6, 6));
        const QString version = Control<QLabel>(dlg.get(), mw::kFirmwareVersionLabel)->text();
        mouse->Unplug();  // the notices wait in the queue
        dlg->OnApply();
        QVERIFY(!deviceConnected);
        QVERIFY(Apply()->isEnabled());
        Deliver();
        QCOMPARE(Control<QLabel>(dlg.get(), mw::kFirmwareVersionLabel)->text(), version);
        QVERIFY(GroupEnabled());
        QVERIFY(Apply()->isEnabled());
    }
};

QTEST_MAIN(EventModelTest)
#include "EventModelTest.moc"
