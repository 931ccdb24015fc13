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
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "LockHolder.h"
#include "MenuKeys.h"
#include "Records.h"
#include "TestWorld.h"
#include "WhenOpen.h"
#include "WindowFixture.h"
#include "WindowHelpers.h"
#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "app/Translations.h"
#include "config/MouseConfig.h"
#include "device/MouseLock.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CFixedCPI.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CKeyboard.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "platform/UserActions.h"
#include "res/DialogTemplates.h"
#include "rules/AdvancedRules.h"
#include "rules/ButtonModel.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"

using platform::Control;
using platform::FindControl;
namespace mw = res::main_window;
namespace adv = res::advanced;
namespace basic = res::basic;
namespace rb = res::buttons;

namespace {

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

MouseConfig Mouse(bool leftHanded) {
    MouseConfig c = Defaults();
    c.cpiStageCount = 4;
    for (std::size_t i = 0; i < c.buttons.size(); ++i)
        c.buttons[i].multiclickFilter = static_cast<std::uint8_t>(3 + i);
    if (leftHanded) std::swap(c.buttons[0], c.buttons[1]);
    return c;
}

}  // namespace

class EventModelTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    // Shown and active, on the first page.
    void Start(const MouseConfig& stored) { WindowFixture::Start(BlockOf(stored), true, true, 0); }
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
    // Another window takes the activation, as a switch to another program does.
    void Deactivate() {
        other_ = std::make_unique<QWidget>();
        other_->setGeometry(400, 400, 100, 100);
        other_->show();
        other_->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(other_.get()), "the other window never became active");
        QVERIFY(!dlg->isActiveWindow());
    }
    void Reactivate() {
        other_.reset();
        dlg->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(dlg.get()), "the window never became active again");
    }
    // Space and Enter, then: nothing went to the mouse, and the focus is on
    // neither button that acts on it.
    void KeysSendNothing(const char* where) {
        sim::World::ClearCalls();
        QWidget* const target = KeyTarget();
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(target, key);
        QString sent;
        for (const sim::CallRecord& call : sim::CallsOf(sim::Op::Send))
            if (call.data.size() > 1) sent += QStringLiteral(" 0x%1").arg(call.data[1], 2, 16, QChar('0'));
        const auto* button = qobject_cast<QAbstractButton*>(target);
        const QString on = button != nullptr ? button->text() : target->metaObject()->className();
        QVERIFY2(sent.isEmpty(), qPrintable(QStringLiteral("%1: Space and Enter on %2 sent commands%3")
                                                 .arg(QLatin1String(where), on, sent)));
        QVERIFY2(QApplication::focusWidget() != Apply(), where);
        QVERIFY2(QApplication::focusWidget() != FactoryReset(), where);
    }
    std::unique_ptr<QWidget> other_;  // the window that is active instead
    QTemporaryDir dir_;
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
        other_.reset();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        Close();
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
        QTest::newRow("unplug, 2000 typed in X3") << 9;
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
            // APPLY collected the page: the tick, and the filter above the
            // range as its slider holds it.
            expected.motionSync = 1;
            expected.buttons[1].multiclickFilter = 8;
            QVERIFY(Decoded(mouse->Block()) == expected);
            break;
        case 7:
            ShowTab(0);
            TypeInto(XEdit(2), QStringLiteral("2000"));
            AccessiblePress(FactoryReset());
            expected = Defaults();
            break;
        case 9:
            // Typing stores X3 as it goes; linking Y3 to it is the commit's.
            ShowTab(0);
            TypeInto(XEdit(2), QStringLiteral("2000"));
            expected.cpiStages[2] = {1, 2000, stored.cpiStages[2].y};
            mouse->Unplug();
            Deliver();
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
        // The active window keeps a focus, on something that can take it: the
        // window itself where none of its controls can.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr, "nothing has the focus");
        QCOMPARE(focus->window(), static_cast<QWidget*>(dlg.get()));
        QVERIFY2(focus->isEnabled() && focus->isVisible(), qPrintable(focus->objectName()));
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

    // A click on another page's tab, with the focus in a control of the page
    // it hides: the focus never lands on "APPLY" or "Factory Reset", and the
    // keys that would press them send nothing.
    void tabClicksLeaveNoKeyActingOnTheMouse_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("applyOn");
        for (int from = 0; from < 3; ++from)
            for (int to = 0; to < 3; ++to)
                for (bool applyOn : {false, true}) {
                    if (from == to) continue;
                    QTest::addRow("%d to %d, APPLY %s", from, to, applyOn ? "on" : "off")
                        << from << to << applyOn;
                }
    }
    void tabClicksLeaveNoKeyActingOnTheMouse() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, applyOn);
        Start(Mouse(false));
        ShowTab(from);
        // A check box of the old page, clicked once (APPLY on) or twice (off).
        QCheckBox* box = from == 0   ? Control<QCheckBox>(&dlg->BasicPage(), basic::kRippleControlCheck)
                         : from == 1 ? Control<QCheckBox>(&dlg->AdvancedPage(), adv::kMotionSyncCheck)
                                     : Control<QCheckBox>(&dlg->ButtonPage(), rb::kLeftHandedCheck);
        for (int clicks = applyOn ? 1 : 2; clicks > 0; --clicks)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(box->hasFocus());
        QCOMPARE(Apply()->isEnabled(), applyOn);
        const ConfigBlock before = mouse->Block();
        auto* tabs = Control<QTabBar>(dlg.get(), mw::kTabControl);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(to).center());
        QCOMPARE(tabs->currentIndex(), to);
        QVERIFY(QApplication::focusWidget() != Apply());
        QVERIFY(QApplication::focusWidget() != FactoryReset());
        sim::World::ClearCalls();
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(KeyTarget(), key);
        QVERIFY(sim::CallsOf(sim::Op::Send).empty());
        QVERIFY(mouse->Block() == before);
        QCOMPARE(Apply()->isEnabled(), applyOn);
    }

    // A code path that hides or disables the focused control and forgets its
    // CodeChange scope still hands the focus to nothing that acts on the
    // mouse: the last control of each page, before "APPLY" in the Tab chain.
    void aForgottenScopeStillParksTheFocus_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("hide");  // else disable
        for (int page = 0; page < 3; ++page)
            for (bool hide : {false, true})
                QTest::addRow("page %d, %s", page, hide ? "hidden" : "disabled") << page << hide;
    }
    void aForgottenScopeStillParksTheFocus() {
        QFETCH(int, page);
        QFETCH(bool, hide);
        Start(Mouse(false));
        ShowTab(page);
        // APPLY on, so that it is the next control that could take the focus.
        AccessibleToggle(Control<QCheckBox>(&dlg->AdvancedPage(), adv::kMotionSyncCheck));
        QVERIFY(Apply()->isEnabled());
        QWidget* pages[] = {&dlg->BasicPage(), &dlg->AdvancedPage(), &dlg->ButtonPage()};
        QWidget* last = nullptr;
        for (QWidget* w = pages[page]->nextInFocusChain(); w != pages[page]; w = w->nextInFocusChain())
            if (pages[page]->isAncestorOf(w) && w->isEnabled() && w->isVisible() &&
                (w->focusPolicy() & Qt::TabFocus))
                last = w;
        QVERIFY(last != nullptr);
        last->setFocus(Qt::TabFocusReason);
        QTest::keyClick(last, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Apply()));  // the chain, by Tab
        last->setFocus(Qt::TabFocusReason);
        if (hide) last->hide(); else last->setEnabled(false);  // no scope held
        QVERIFY(QApplication::focusWidget() != Apply());
        QVERIFY(QApplication::focusWidget() != FactoryReset());
        sim::World::ClearCalls();
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
            QTest::keyClick(KeyTarget(), key);
        QVERIFY(sim::CallsOf(sim::Op::Send).empty());
        // Tab from where the focus was parked goes on through the window.
        QTest::keyClick(KeyTarget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != nullptr && QApplication::focusWidget() != dlg.get());
    }

    // Left-handed mode toggled (by a click that reaches the box, or by a
    // screen reader) while a row's menu or dialog is open is refused, and the
    // choice lands on the entry of the row the menu was opened for.
    void aChoiceGoesToTheRowItWasOpenedFor_data() {
        QTest::addColumn<int>("loop");
        QTest::addColumn<bool>("byAccessibility");
        QTest::addColumn<bool>("leftHanded");
        const char* const loops[] = {"action menu on Back", "key capture", "Fixed CPI"};
        for (int loop = 0; loop < 3; ++loop)
            for (bool access : {false, true})
                for (bool left : {false, true})
                    QTest::addRow("%s, %s, %s", loops[loop], access ? "accessibility" : "click",
                                  left ? "left-handed" : "right-handed")
                        << loop << access << left;
    }
    void aChoiceGoesToTheRowItWasOpenedFor() {
        QFETCH(int, loop);
        QFETCH(bool, byAccessibility);
        QFETCH(bool, leftHanded);
        const MouseConfig stored = Mouse(leftHanded);
        Start(stored);
        ShowTab(2);
        auto* handed = Control<QCheckBox>(&dlg->ButtonPage(), rb::kLeftHandedCheck);
        QCOMPARE(handed->isChecked(), leftHanded);
        const auto toggle = [&] {
            if (byAccessibility) AccessibleToggle(handed); else handed->click();
            QCOMPARE(handed->isChecked(), leftHanded);
        };
        std::size_t entry = 0;
        ButtonEntry chosen{};
        switch (loop) {
        case 0:
            QTest::mouseClick(Row(rb::kRowButton[3]), Qt::LeftButton);
            QTRY_VERIFY(dlg->ButtonPage().ActionMenu()->isVisible());
            toggle();
            ChooseByKeys(dlg->ButtonPage().ActionMenu(), command::kDisable);
            entry = 4;
            chosen = {255, 0, 0, 0, stored.buttons[4].multiclickFilter};
            break;
        case 1:
            WhenOpen<CKeyboard>([&](CKeyboard* capture) {
                toggle();
                QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, 45, 0x6b, 0, "k");
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier, 45, 0x6b, 0, "k");
                QApplication::sendEvent(capture->windowHandle(), &press);
                QApplication::sendEvent(capture->windowHandle(), &release);
                Control<QPushButton>(capture, res::keyboard::kOkButton)->click();
            });
            // Chosen in the menu as the user does: the dialog opens once the
            // menu has closed, while the choice is still pending.
            dlg->ButtonPage().ShowActionMenu(rb::kRowButton[0]);
            QTRY_VERIFY(dlg->ButtonPage().ActionMenu()->isVisible());
            ChooseByKeys(dlg->ButtonPage().ActionMenu(), command::kKeyboardKey);
            entry = leftHanded ? 0 : 1;
            chosen = {2, 0, 0x0E, 0, stored.buttons[entry].multiclickFilter};  // K, no modifier
            break;
        case 2:
            WhenOpen<CFixedCPI>([&](CFixedCPI* fixed) {
                toggle();
                Control<QPushButton>(fixed, res::fixed_cpi::kOkButton)->click();
            });
            dlg->ButtonPage().ShowActionMenu(rb::kRowButton[0]);
            QTRY_VERIFY(dlg->ButtonPage().ActionMenu()->isVisible());
            ChooseByKeys(dlg->ButtonPage().ActionMenu(), command::kFixedCpi);
            entry = leftHanded ? 0 : 1;
            chosen = workingConfig.buttons[entry];  // the pair is the dialog's
            QVERIFY(!(chosen == stored.buttons[entry]));
            break;
        }
        Deliver();
        QCOMPARE(handed->isChecked(), leftHanded);
        MouseConfig expected = stored;
        expected.buttons[entry] = chosen;
        QVERIFY2(workingConfig == expected, "the choice went to another entry");
        // The box works again once the choice is stored.
        handed->click();
        QCOMPARE(handed->isChecked(), !leftHanded);
    }

    // A polling-rate notice during APPLY (delivered in its collect box) or
    // during Factory Reset (queued while it writes) is taken when the
    // transaction ends: the mouse's block, both records and the combo agree,
    // and APPLY wrote the rate the user picked. Stale: the notice came before
    // the mouse took the write; taken: the mouse changed its rate after.
    void noticesDuringTheToolsOwnTransactions_data() {
        QTest::addColumn<bool>("apply");  // else Factory Reset
        QTest::addColumn<bool>("mouseTookTheRate");
        for (bool apply : {true, false})
            for (bool took : {false, true})
                QTest::addRow("%s, %s", apply ? "APPLY" : "Factory Reset",
                              took ? "rate taken after" : "stale notice")
                    << apply << took;
    }
    void noticesDuringTheToolsOwnTransactions() {
        QFETCH(bool, apply);
        QFETCH(bool, mouseTookTheRate);
        MouseConfig stored = Mouse(false);
        stored.pollingRate = 2;
        Start(stored);
        ShowTab(1);
        auto* combo = Control<QComboBox>(&dlg->AdvancedPage(), adv::kPollingRateCombo);
        constexpr std::uint8_t kNoticeRate = 4;
        constexpr std::uint8_t kPicked = 8;
        const auto noticeRead = [] {
            for (const sim::CallRecord& r : sim::CallsOf(sim::Op::Read))
                if (r.data.size() > 2 && r.data[1] == 6 && r.data[2] == kNoticeRate) return true;
            return false;
        };
        const auto notify = [&] {
            if (mouseTookTheRate) {
                MouseConfig now = Decoded(mouse->Block());
                now.pollingRate = kNoticeRate;
                mouse->SetBlock(BlockOf(now));
            }
            mouse->SendNotice(6, kNoticeRate);
        };
        // The listener read the notice, queued it for the window and reads again.
        const auto handOver = [&] { return noticeRead() && mouse->ReadersInside() == 1; };
        bool handedOver = false;
        std::uint8_t mouseHolds = 0;
        if (apply) {
            // The user picks 1000 Hz; an emptied CPI edit opens the collect box.
            combo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(combo, Qt::Key_Home);
            QCOMPARE(workingConfig.pollingRate, kPicked);
            {
                const QSignalBlocker quiet(XEdit(1));
                XEdit(1)->clear();
            }
            WhenOpen<QMessageBox>([&](QMessageBox* box) {
                notify();
                handedOver = WaitFor(handOver);
                QCoreApplication::sendPostedEvents();  // the hand-over is delivered in the box
                box->accept();
            });
            AccessiblePress(Apply());
            mouseHolds = kPicked;  // the write came after the notice
        } else {
            // The mouse took the reset as it came; its rate changed after.
            mouse->Script([](sim::Scenario& m) { m.storing = sim::Scenario::Storing::AtRequest; });
            bool sent = false;
            sim::VirtualClock::SetOnPause([&](unsigned) {
                if (std::exchange(sent, true)) return;
                notify();
                handedOver = WaitFor(handOver);
            });
            AccessiblePress(FactoryReset());
            sim::VirtualClock::SetOnPause({});
            QVERIFY(sent);
            mouseHolds = mouseTookTheRate ? kNoticeRate : Defaults().pollingRate;
        }
        QVERIFY2(handedOver, "the listener never handed the notice over (bound 5 s)");
        Deliver();
        QCOMPARE(Decoded(mouse->Block()).pollingRate, mouseHolds);
        QCOMPARE(workingConfig.pollingRate, mouseHolds);
        QCOMPARE(appliedConfig.pollingRate, mouseHolds);
        QCOMPARE(combo->currentIndex(), *advanced_rules::PollingIndexOfCode(mouseHolds));
        QVERIFY(!Apply()->isEnabled());
    }

    // A termination request (SIGTERM at logout) inside APPLY's collect box or
    // inside the Fixed CPI dialog's bad-number box closes them as cancelled:
    // nothing is written to the mouse and no choice is stored.
    void terminationInNestedUiWritesAndStoresNothing_data() {
        QTest::addColumn<bool>("apply");  // else the Fixed CPI dialog
        QTest::newRow("APPLY's collect box") << true;
        QTest::newRow("Fixed CPI's number box") << false;
    }
    void terminationInNestedUiWritesAndStoresNothing() {
        QFETCH(bool, apply);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", savedRuntime); });
        const MouseConfig stored = Mouse(false);
        sim::Scenario s;
        s.block = BlockOf(stored);
        mouse = &sim::World::AddMouse(std::move(s));
        bool boxSeen = false;
        const auto terminateInTheBox = [&] {
            WhenOpen<QMessageBox>([&](QMessageBox* box) {
                boxSeen = true;
                ::raise(SIGTERM);
                QTRY_VERIFY(!box->isVisible());
            });
        };
        CUpdaterApp app;
        QTimer::singleShot(0, [&] {
            CUpdaterDlg* w = mainDialog;
            QVERIFY(w != nullptr);
            sim::World::ClearCalls();
            auto* tabs = Control<QTabBar>(w, mw::kTabControl);
            if (apply) {
                tabs->setCurrentIndex(0);
                AccessibleToggle(Control<QCheckBox>(&w->BasicPage(), basic::kAngleSnappingCheck));
                auto* edit = Control<QLineEdit>(&w->BasicPage(), basic::kStageXEdit[1]);
                {
                    const QSignalBlocker quiet(edit);
                    edit->clear();
                }
                terminateInTheBox();
                AccessiblePress(Control<QPushButton>(w, mw::kApplyButton));
            } else {
                tabs->setCurrentIndex(2);
                WhenOpen<CFixedCPI>([&](CFixedCPI* fixed) {
                    auto* edit = Control<QLineEdit>(fixed, res::fixed_cpi::kXEdit);
                    {
                        const QSignalBlocker quiet(edit);
                        edit->clear();
                    }
                    terminateInTheBox();
                    Control<QPushButton>(fixed, res::fixed_cpi::kOkButton)->click();
                });
                w->ButtonPage().ShowActionMenu(rb::kRowButton[0]);
                w->ButtonPage().ActionMenu()->hide();
                w->ButtonPage().ApplyMenuChoice(command::kFixedCpi);
            }
        });
        int rc = -1;
        Within("the session's end after SIGTERM in the box", 30, [&] { rc = app.Run(); });
        QCOMPARE(rc, 0);
        QVERIFY(boxSeen);
        QCOMPARE(mainDialog, nullptr);
        QVERIFY(sim::CallsOf(sim::Op::Send).empty());
        QVERIFY(mouse->Block() == BlockOf(stored));
        if (!apply) QVERIFY(workingConfig.buttons[1] == stored.buttons[1]);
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

    // The window's first focus acts on nothing: Space and Enter after the
    // start send nothing; nor after an arrival while the window was inactive.
    void theFirstFocusActsOnNothing() {
        Start(Mouse(false));
        KeysSendNothing("at the start");
        Deactivate();
        Replug(Mouse(false));
        Reactivate();
        KeysSendNothing("after an arrival while inactive");
    }

    // The window inactive while code hides the focused control or its page,
    // then active again: Qt's restored focus lands on nothing that acts on the
    // mouse, also with "APPLY" enabled by a dropped file.
    void anInactiveWindowGetsNoFocusThatActs_data() {
        QTest::addColumn<int>("event");  // 0 a dropped file, 1 a notice, 2 an arrival
        QTest::addColumn<bool>("pageHidden");  // else the focused control
        const char* const events[] = {"dropped file with two stages", "notice",
                                      "arrival with two stages"};
        for (int event = 0; event < 3; ++event)
            for (bool page : {false, true})
                QTest::addRow("%s, %s hidden", events[event], page ? "page" : "control")
                    << event << page;
    }
    void anInactiveWindowGetsNoFocusThatActs() {
        QFETCH(int, event);
        QFETCH(bool, pageHidden);
        Start(Mouse(false));  // four stages
        // APPLY on, so that it is a control Qt could hand the focus to.
        AccessibleToggle(Control<QCheckBox>(&dlg->AdvancedPage(), adv::kMotionSyncCheck));
        QVERIFY(Apply()->isEnabled());
        QLineEdit* y3 = Control<QLineEdit>(&dlg->BasicPage(), basic::kStageYEdit[2]);
        y3->setFocus(Qt::TabFocusReason);
        QVERIFY(y3->hasFocus());
        Deactivate();
        if (pageHidden) {
            const platform::CodeChange byCode;
            dlg->BasicPage().hide();  // as a code path that switches pages would
        }
        MouseConfig two = Mouse(false);
        two.cpiStageCount = 2;
        if (event == 0) {
            QVERIFY(dir_.isValid());
            QFile file(dir_.filePath(QStringLiteral("two-stages.json")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\n  \"format\": \"brevin-mouse-settings\",\n  \"version\": 1,\n"
                       "  \"mouse\": \"3a1b:8c0d\",\n  \"settings\": {\n"
                       "    \"cpi.stage-count\": 2\n  }\n}\n");
            file.close();
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(file.fileName())});
            const QPoint at = dlg->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(dlg.get(), &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(dlg.get(), &drop);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(workingConfig.cpiStageCount, std::uint8_t{2});
        } else if (event == 1) {
            if (!pageHidden) {
                const platform::CodeChange byCode;
                y3->hide();  // as a refresh with fewer stages does
            }
            mouse->SendNotice(6, 4);
            QTRY_COMPARE_WITH_TIMEOUT(workingConfig.pollingRate, std::uint8_t{4}, 5000);
        } else {
            Replug(two);
            QCOMPARE(workingConfig.cpiStageCount, std::uint8_t{2});
        }
        QVERIFY(!y3->isVisibleTo(dlg.get()));
        const ConfigBlock before = mouse->Block();
        Reactivate();
        KeysSendNothing("after the window became active again");
        QVERIFY(mouse->Block() == before);
    }

    // Another process holds the mouse's lock: APPLY says who, the window
    // repaints meanwhile, and Cancel gives APPLY up with nothing written, also
    // once the other process has finished. Left alone, APPLY goes on when the
    // mouse is free.
    void applyWhileAnotherProgramHoldsTheMouse() {
        for (bool giveUp : {true, false}) {
            init();
            Start(Mouse(false));
            AccessibleToggle(Control<QCheckBox>(&dlg->AdvancedPage(), adv::kMotionSyncCheck));
            QVERIFY(Apply()->isEnabled());
            const std::string path = devicePath;
            QVERIFY(!path.empty());
            LockHolder other;
            // Held at most 10 s: an APPLY that waits for it without a bound fails below.
            QVERIFY2(other.Start(path, "otherprog", 10), "the second process took no lock");
            const MouseConfig applied = appliedConfig;
            int paints = 0;
            QString shown;
            bool boxOpen = false;
            WhenOpen<QMessageBox>([&](QMessageBox* box) {
                boxOpen = true;
                shown = box->text();
                // The window behind the box still paints.
                struct PaintCount : QObject {
                    int* n;
                    explicit PaintCount(int* count) : n(count) {}
                    bool eventFilter(QObject*, QEvent* e) override {
                        *n += e->type() == QEvent::Paint;
                        return false;
                    }
                } counter(&paints);
                dlg->installEventFilter(&counter);
                dlg->update();
                QTRY_VERIFY2_WITH_TIMEOUT(paints > 0, "the window did not repaint behind the box",
                                          5000);
                dlg->removeEventFilter(&counter);
                if (giveUp) {
                    QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
                } else {
                    other.Release();
                    QTRY_VERIFY2_WITH_TIMEOUT(!box->isVisible(),
                                              "the box stayed open after the mouse was free", 5000);
                }
            });
            QTest::mouseClick(Apply(), Qt::LeftButton);
            QVERIFY2(boxOpen, "APPLY waited for the mouse without a box");
            QVERIFY2(shown.contains(QStringLiteral("otherprog (process %1)").arg(other.Pid())) ||
                         !giveUp,
                     qPrintable(shown));
            if (giveUp) {
                other.Release();
                QCoreApplication::processEvents();
                QCOMPARE(WritesSent(), std::size_t{0});
                QVERIFY(Apply()->isEnabled());
                QCOMPARE(BlockOf(appliedConfig), BlockOf(applied));
            } else {
                QCOMPARE(WritesSent(), std::size_t{1});
                QVERIFY(!Apply()->isEnabled());
            }
            cleanup();
        }
    }

    // Another process holds the mouse's lock as the window starts: a box names
    // it, and Cancel starts the window as without a mouse, nothing sent. The
    // box speaks the window's language, the holder's process included.
    void startWhileAnotherProgramHoldsTheMouse_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");  // %1: the holder's process number
        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringLiteral("The mouse is in use by otherprog (process %1).\n"
                                                   "Reading the mouse goes on once it has "
                                                   "finished; Cancel gives it up.");
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringLiteral("Die Maus wird von otherprog (Prozess %1) "
                                                  "verwendet.\nSobald es fertig ist, geht es "
                                                  "weiter mit: Lesen der Maus. Abbrechen gibt es "
                                                  "auf.");
    }
    void startWhileAnotherProgramHoldsTheMouse() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        InstallTranslations({language});
        const auto english = qScopeGuard([] { InstallTranslations({QStringLiteral("en")}); });
        mouse = &sim::World::AddMouse(sim::Scenario{});
        LockHolder other;
        QVERIFY2(other.Start(mouse->PathOf(sim::Collection::Config), "otherprog", 10),
                 "the second process took no lock");
        QString shown;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        });
        dlg = std::make_unique<CUpdaterDlg>();
        QCOMPARE(shown, text.arg(other.Pid()));
        QVERIFY(!GroupEnabled());
        QVERIFY(sim::CallsOf(sim::Op::Send).empty());
    }
};

QTEST_MAIN(EventModelTest)
#include "EventModelTest.moc"
