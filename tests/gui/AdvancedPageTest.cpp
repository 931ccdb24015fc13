// The Advanced Settings page inside the main window, against the virtual mouse:
// every user path reaches the record, no fill done by code does.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/CUpdaterDlg.h"
#include "config/MouseConfig.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualClock.h"
#include "sim/VirtualMouse.h"
#include "sim/demo/DemoControl.h"
#include "TestWorld.h"
#include "WindowFixture.h"
#include "WindowHelpers.h"
#include "MessageBoxes.h"
#include "Records.h"

using platform::Control;
using platform::FindControl;
namespace adv = res::advanced;

namespace {

// One index picks a row's slider in adv::kRowSlider, its edit in adv::kRowEdit and its entry in
// workingConfig.buttons, so these numbers must keep matching the order of all three.
constexpr std::size_t kLeft = 0, kRight = 1, kMiddle = 2, kForward = 3, kBack = 4;




// Qt owns the interface it returns and keeps it in a cache, so callers use it on the spot and
// never delete it. Acting through it sends neither mouse nor key events to the widget.
QAccessibleInterface* Accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

}  // namespace

// Each slot opens a main window on a virtual mouse, acts on the controls as a user would and then
// compares up to three places: what the page shows, what workingConfig holds, and what the mouse's
// block decodes to after "APPLY". Start must come first, since dlg and the controls are reached
// through it, and Show must follow wherever focus matters. Several tests write workingConfig
// directly and call RefreshFromConfig, which separates a fill by code from a change by the user.
class AdvancedPageTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    // Encodes the given settings into the block the mouse starts with, so a test states its start
    // in fields, not bytes. With attached false the window opens without a mouse. It hides the
    // fixture's own Start, hence the qualified call.
    void Start(const MouseConfig& stored = Defaults(), bool attached = true) {
        WindowFixture::Start(BlockOf(stored), attached);
    }
    // Shown and active, on the Advanced Settings tab: focus needs an active window.
    void Show() {
        dlg->show();
        // A failing check leaves only this helper: the tab is then not switched, and the calling
        // test runs on with the failure recorded.
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        Control<QTabBar>(dlg.get(), res::main_window::kTabControl)->setCurrentIndex(1);
    }
    CSupportDlg& Page() { return dlg->AdvancedPage(); }
    // Looked up anew at each call, by control ID, so no test holds a pointer from an earlier
    // window.
    QSlider* Slider(std::size_t row) { return Control<QSlider>(&Page(), adv::kRowSlider[row]); }
    QLineEdit* Edit(std::size_t row) { return Control<QLineEdit>(&Page(), adv::kRowEdit[row]); }
    // Only the left and right rows have such a list. Any row other than kLeft yields the right
    // one, so a call with kMiddle would quietly test the wrong control.
    QComboBox* Spdt(std::size_t row) {
        return Control<QComboBox>(&Page(), row == kLeft ? adv::kLeftSpdtCombo : adv::kRightSpdtCombo);
    }
    QComboBox* PollingRate() { return Control<QComboBox>(&Page(), adv::kPollingRateCombo); }
    QCheckBox* Check(int id) { return Control<QCheckBox>(&Page(), id); }
    // This list is on the Basic Settings page, yet Glass Mode on the Advanced Settings page adds
    // and removes one of its entries.
    QComboBox* LodList() { return Control<QComboBox>(&dlg->BasicPage(), res::basic::kLodCombo); }
    QStringList LodItems() {
        QStringList items;
        for (int i = 0; i < LodList()->count(); ++i) items << LodList()->itemText(i);
        return items;
    }
    bool ApplyEnabled() {
        return Control<QPushButton>(dlg.get(), res::main_window::kApplyButton)->isEnabled();
    }
    // A click, as the user makes it: the window shows, the focus moves to "APPLY".
    void ClickApply() {
        // Several tests work on a window they never showed; it has to be visible and active before
        // the click, or the focus would not move.
        if (!dlg->isVisible()) Show();
        QTest::mouseClick(Control<QPushButton>(dlg.get(), res::main_window::kApplyButton),
                          Qt::LeftButton);
    }
    // One byte holds either a filter value from 0 to 25 or a mode code: 241 for the first mode of
    // the list, 240 for the second.
    std::uint8_t Stored(std::size_t row) { return workingConfig.buttons[row].multiclickFilter; }
    // Replaces the focused edit's text keystroke by keystroke.
    void TypeInto(std::size_t row, const QString& text) {
        Edit(row)->setFocus();
        // With everything selected, the first key replaces the old text and the later ones append.
        // The page therefore sees each prefix as a text of its own: "256" arrives as "2", "25" and
        // "256".
        QTest::keyClick(Edit(row), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit(row), text);
    }
    // The user picks an SPDT mode from the open list.
    void PickFromList(QComboBox* combo, int index) {
        // The arrow opens the list, also where the field is editable.
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 4, combo->height() / 2));
        // The open list is a popup with its own view, so the item is clicked there and not in the
        // combo.
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        // A list just opened ignores a release for a double-click's time.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // visualRect answers in viewport coordinates, which is why the click goes to viewport()
        // and not to the view itself.
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        // Waiting for the list to close lets the choice take effect before the caller compares
        // anything.
        QTRY_VERIFY(!view->isVisible());
    }

private slots:
    // Runs before each test and each data row. Clearing the pointer keeps a test from reaching the
    // mouse of the one before.
    void init() {
        ResetTestWorld();
        mouse = nullptr;
    }
    // QtTest calls this after a failed test too, so a window never stays open into the next one.
    void cleanup() { Close(); }

    void startState() {
        Start(Defaults(), false);
        QCOMPARE(PollingRate()->currentText(), QStringLiteral("8000Hz"));
        for (std::size_t row : {kLeft, kRight}) QCOMPARE(Spdt(row)->currentText(), QStringLiteral("OFF"));
        // All five rows share one range and one starting value. Later tests build on this 8: the
        // drag starts at it, and choosing a mode puts a row back to it.
        for (std::size_t row = 0; row < 5; ++row) {
            QCOMPARE(Slider(row)->minimum(), 0);
            QCOMPARE(Slider(row)->maximum(), 25);
            QCOMPARE(Slider(row)->value(), 8);
            QCOMPARE(Edit(row)->text(), QStringLiteral("8"));
        }
        QVERIFY(Check(adv::kSlamclickFilterCheck)->isChecked());
        QVERIFY(!Check(adv::kMotionSyncCheck)->isChecked());
        QVERIFY(!Check(adv::kGlassModeCheck)->isChecked());
        // No mouse: the group is disabled, "Glass Mode" alone enabled.
        QVERIFY(Check(adv::kGlassModeCheck)->isEnabled());
        // The last row and the rate stand for the device controls, which wait for a mouse; Glass
        // Mode is the exception.
        QVERIFY(!Slider(kBack)->isEnabled());
        QVERIFY(!PollingRate()->isEnabled());
    }

    void everyControlKeepsItsAccessibleName() {
        Start();
        // A mode on the right row and Glass Mode both disable controls and change what is shown,
        // so the names are checked after the page has been altered, not just as built.
        workingConfig.buttons[kRight].multiclickFilter = 241;
        workingConfig.glassMode = 1;
        Page().RefreshFromConfig();
        for (const res::ControlTemplate& c : res::Template(adv::kTemplate).controls) {
            // A control without an ID cannot be looked up, and one with a text of its own is not
            // expected to carry a separate name.
            if (c.id == res::kNoId || !c.text.empty()) continue;
            // The template text is converted by its length, so nothing here depends on a
            // terminating null.
            QCOMPARE(FindControl(&Page(), c.id)->accessibleName(),
                     QString::fromUtf8(c.accessibleName.data(), qsizetype(c.accessibleName.size())));
        }
    }

    void noFillByCodeReachesAHandler() {
        Start();
        // A copy of what the record should hold is kept apart, so that any write by a handler
        // shows as a difference from it.
        MouseConfig shown = Defaults();
        shown.pollingRate = 4;
        shown.motionSync = 1;
        shown.slamclickFilter = 0;
        shown.buttons[kLeft].multiclickFilter = 241;
        shown.buttons[kRight].multiclickFilter = 12;
        shown.buttons[kBack].multiclickFilter = 240;
        workingConfig = shown;
        Page().RefreshFromConfig();
        // Selects another entry by code while the record holds 4; the record must not follow.
        Page().SelectPollingRate(2);
        dlg->EnableDeviceControls(false);
        dlg->EnableDeviceControls(true);
        // The second refresh ticks Glass Mode, which makes the list show "1000Hz" although the
        // record still holds rate 4.
        shown.glassMode = 1;
        workingConfig = shown;
        Page().RefreshFromConfig();
        // Comparing the whole record catches a stray handler in any field. The back row is the
        // sharpest case: 240 is beyond its slider's range, so a handler run by the fill would
        // replace it with a value from 0 to 25.
        QVERIFY(workingConfig == shown);
        QCOMPARE(PollingRate()->currentText(), QStringLiteral("1000Hz"));
        QCOMPARE(Edit(kRight)->text(), QStringLiteral("12"));
        QCOMPARE(Spdt(kLeft)->currentText(), QStringLiteral("Zelo Speed Mode"));
    }

    // Typing stores at once, capped; the text stays until it is normalised.
    void typingThenNormalising_data() {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("focus change") << "tab";
        QTest::newRow("background click") << "click";
    }
    // Runs once for each trigger. Up to the trigger the steps are the same; after it the edit, the
    // slider and the record must agree.
    void typingThenNormalising() {
        QFETCH(QString, trigger);
        Start();
        Show();
        TypeInto(kMiddle, QStringLiteral("3"));
        QCOMPARE(Stored(kMiddle), std::uint8_t{3});
        // Appending "0" makes 30, past the maximum of 25. The record takes 25 at once, but the
        // edit still reads "30" and the slider still stands at 8, for neither is touched while the
        // user types.
        QTest::keyClicks(Edit(kMiddle), QStringLiteral("0"));
        QCOMPARE(Stored(kMiddle), std::uint8_t{25});
        QCOMPARE(Edit(kMiddle)->text(), QStringLiteral("30"));
        QCOMPARE(Slider(kMiddle)->value(), 8);
        QVERIFY(ApplyEnabled());

        if (trigger == "enter") QTest::keyClick(Edit(kMiddle), Qt::Key_Return);
        // Tab moves the focus to another control, and the edit normalises as it loses it.
        if (trigger == "tab") QTest::keyClick(Edit(kMiddle), Qt::Key_Tab);
        // The click is sent to the page widget itself, near its corner, so no child control
        // receives it.
        if (trigger == "click") QTest::mouseClick(&Page(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Edit(kMiddle)->text(), QStringLiteral("25"));
        QCOMPARE(Slider(kMiddle)->value(), 25);
        QCOMPARE(Stored(kMiddle), std::uint8_t{25});
        QVERIFY(Page().isVisible());  // Enter never leaves the page
    }

    // Above 255 the read fails with the message; normalising takes the low byte.
    void numbersAboveAByte_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("256") << "256" << "0";
        QTest::newRow("300") << "300" << "25";
    }
    // Traces a number too large for a byte. "2" and "25" are read without complaint, and "256"
    // brings the message. 256 has the low byte 0, which is shown as 0; 300 has the low byte 44,
    // which the range then caps to 25.
    void numbersAboveAByte() {
        QFETCH(QString, typed);
        QFETCH(QString, normalised);
        Start();
        Show();
        // Has to exist before the typing, because the message box opens while the keys are still
        // being sent.
        MessageBoxes boxes;
        TypeInto(kForward, typed);
        QTest::keyClick(Edit(kForward), Qt::Key_Return);
        // Comparing the full list also proves that Enter brings no second message: the text was
        // normalised before it could be read again.
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Enter an integer between 0 and 255.")});
        QCOMPARE(Edit(kForward)->text(), normalised);
        QCOMPARE(Slider(kForward)->value(), normalised.toInt());
        // The byte is widened to int because QCOMPARE wants both sides to be of one type.
        QCOMPARE(int(Stored(kForward)), normalised.toInt());
    }

    void anEmptyEditAsksForANumberThenShowsZero() {
        Start();
        Show();
        TypeInto(kBack, QStringLiteral("12"));
        // Created only after "12" has been typed, so the list holds just what the two Backspaces
        // cause. The first leaves "1", a valid number; the second leaves nothing, and that brings
        // the one message.
        MessageBoxes boxes;
        QTest::keyClick(Edit(kBack), Qt::Key_Backspace);
        QTest::keyClick(Edit(kBack), Qt::Key_Backspace);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Enter an integer between 0 and 255.")});
        // The box took the focus; the edit normalised as it lost it, and has it back.
        QCOMPARE(Edit(kBack)->text(), QStringLiteral("0"));
        QCOMPARE(Slider(kBack)->value(), 0);
        QCOMPARE(Stored(kBack), std::uint8_t{0});
        // The window gets it back when it is active again (a desktop's window
        // manager does that; the offscreen platform does not).
        QCOMPARE(dlg->focusWidget(), Edit(kBack));
        // The zero is selected, so the next digit typed replaces it instead of following it.
        QCOMPARE(Edit(kBack)->selectedText(), QStringLiteral("0"));
    }

    // Sends one slider through drag, groove click, keys, wheel and accessibility, in that order.
    // Each part starts where the one before left the handle, so reordering them changes what the
    // later ones can prove.
    void slidersByEveryUserPath() {
        Start();
        Show();
        QSlider* slider = Slider(kForward);
        // Each step seen by the page's handler has reached the record by the time
        // anyone else hears of it.
        QList<int> steps, stored;
        connect(slider, &QSlider::valueChanged, this, [&](int v) {
            steps << v;
            stored << Stored(kForward);
        });
        // Called after each path. At least one step must have been seen, each must already have
        // been in the record when it was announced, and the edit must show the final value.
        // Clearing both lists keeps one path's steps from passing for the next one's.
        const auto check = [&](const char* path) {
            QVERIFY2(!steps.isEmpty(), path);
            QCOMPARE(stored, steps);
            QCOMPARE(Edit(kForward)->text(), QString::number(slider->value()));
            QCOMPARE(int(Stored(kForward)), slider->value());
            steps.clear();
            stored.clear();
        };

        // The handle's length comes from the style, because the coordinates below must fit
        // whichever style is running.
        const int len = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
        const auto xOf = [&](int v) {
            // The handle's left edge travels over the width less its own length, and half a length
            // more gives its centre. Value 0 lies at len / 2, and value 25 at width - len + len /
            // 2.
            return QStyle::sliderPositionFromValue(0, 25, v, slider->width() - len) + len / 2;
        };
        const int y = slider->height() / 2;
        // 8 is the current value, so the press lands on the handle and begins a drag; elsewhere it
        // would hit the groove.
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(xOf(8), y));
        for (int v = 9; v <= 20; ++v) QTest::mouseMove(slider, QPoint(xOf(v), y));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(xOf(20), y));
        // The bounds are loose because a pixel may round to a neighbouring value: what counts is
        // several steps on the way and a clear move to the right.
        QVERIFY(steps.size() > 3);
        QVERIFY(slider->value() > 15);
        check("drag");

        // After the drag the handle stands above 15, so the place of value 1 is free groove to its
        // left.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(xOf(1), y));
        check("groove click");
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_PageDown);
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(slider->value(), 25);
        check("keys");
        // End left the slider at 25, where a turn upwards could change nothing and check would
        // find no step. The wheel therefore turns down.
        Wheel(slider, -2);
        check("wheel");
        Accessible(slider)->valueInterface()->setCurrentValue(17);
        QCOMPARE(slider->value(), 17);
        check("accessibility set value");
        QVERIFY(ApplyEnabled());
    }

    void spdtModesByEveryUserPath() {
        Start();
        Show();
        QComboBox* combo = Spdt(kRight);
        // In a mode the record holds the code while the slider and the edit show 8 and are
        // disabled, so the numbers on the page are not what is stored.
        const auto inMode = [&](std::uint8_t code) {
            QCOMPARE(Stored(kRight), code);
            QCOMPARE(Slider(kRight)->value(), 8);
            QCOMPARE(Edit(kRight)->text(), QStringLiteral("8"));
            QVERIFY(!Slider(kRight)->isEnabled());
            QVERIFY(!Edit(kRight)->isEnabled());
        };
        // Back at "OFF" the row can be used again and the record takes the slider's value. That
        // value is 8 and not the 20 set below, because choosing the mode has already moved the
        // slider.
        const auto off = [&] {
            QCOMPARE(Stored(kRight), std::uint8_t{8});  // the slider's position
            QVERIFY(Slider(kRight)->isEnabled());
            QVERIFY(Edit(kRight)->isEnabled());
        };
        Slider(kRight)->setValue(20);  // as a user would; the mode puts it back to 8

        PickFromList(combo, 1);
        inMode(241);
        PickFromList(combo, 0);
        off();

        combo->setFocus();
        // Two steps down from "OFF" pass through 241 and end at 240, so this way covers both
        // codes.
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        inMode(240);
        QTest::keyClick(combo, Qt::Key_Up);
        QTest::keyClick(combo, Qt::Key_Up);
        off();

        Wheel(combo, -1);  // down the list
        inMode(241);
        Wheel(combo, 1);
        off();
        // Nothing done on the right row may leak into the left one.
        QCOMPARE(Stored(kLeft), std::uint8_t{8});
    }

    // The wheel picks a mode without taking the focus from the row's own edit;
    // disabling that edit must not store its value over the mode.
    void aModeChosenWhileTheRowsEditHasTheFocus() {
        Start();
        Show();
        TypeInto(kLeft, QStringLiteral("5"));
        QCOMPARE(Stored(kLeft), std::uint8_t{5});
        Wheel(Spdt(kLeft), -1);
        QCOMPARE(Spdt(kLeft)->currentIndex(), 1);
        QVERIFY(!Edit(kLeft)->hasFocus());
        // Three values compete for this byte: 5 as typed, 8 as now shown, and 241 as chosen. The
        // edit loses the focus when it is disabled, and normalising then must not store over the
        // mode.
        QCOMPARE(Stored(kLeft), std::uint8_t{241});
        QCOMPARE(Edit(kLeft)->text(), QStringLiteral("8"));
    }

    void theMend_groupEnablingKeepsRowsInAModeDisabled() {
        Start();
        Show();
        // Entry 2 is code 240, the value looked for in the record and on the mouse at the end.
        PickFromList(Spdt(kLeft), 2);
        QVERIFY(!Slider(kLeft)->isEnabled());
        Check(adv::kGlassModeCheck)->click();
        // Switching the device controls off and on must not simply enable everything. The row in a
        // mode and the rate held by Glass Mode keep their own reasons to stay disabled.
        dlg->EnableDeviceControls(false);
        QVERIFY(!Spdt(kLeft)->isEnabled());
        QVERIFY(!Slider(kRight)->isEnabled());
        dlg->EnableDeviceControls(true);
        QVERIFY(Spdt(kLeft)->isEnabled());
        QVERIFY(!Slider(kLeft)->isEnabled());
        QVERIFY(!Edit(kLeft)->isEnabled());
        QVERIFY(!PollingRate()->isEnabled());  // Glass Mode holds it at "1000Hz"
        for (std::size_t row : {kRight, kMiddle, kForward, kBack}) {
            QVERIFY(Slider(row)->isEnabled());
            QVERIFY(Edit(row)->isEnabled());
        }
        // Nothing reaches the record through the disabled row.
        Accessible(Slider(kLeft))->valueInterface()->setCurrentValue(3);
        Accessible(Edit(kLeft))->setText(QAccessible::Value, QStringLiteral("3"));
        QCOMPARE(Slider(kLeft)->value(), 8);
        QCOMPARE(Edit(kLeft)->text(), QStringLiteral("8"));
        QCOMPARE(Stored(kLeft), std::uint8_t{240});
        // After APPLY the mouse holds the mode.
        ClickApply();
        // Read back from the mouse's block, not from workingConfig, to prove that the mode was
        // written.
        QCOMPARE(Decoded(mouse->Block()).buttons[kLeft].multiclickFilter, std::uint8_t{240});
    }

    void loadingModesAndValuesAboveTheRange() {
        MouseConfig stored = Defaults();
        stored.buttons[kLeft].multiclickFilter = 12;
        Start(stored);
        QCOMPARE(Slider(kLeft)->value(), 12);
        // Loading a mode differs from choosing one: the refresh leaves the row at 12 where a
        // user's choice would put it back to 8.
        workingConfig.buttons[kLeft].multiclickFilter = 241;
        workingConfig.buttons[kBack].multiclickFilter = 240;
        Page().RefreshFromConfig();
        QCOMPARE(Spdt(kLeft)->currentText(), QStringLiteral("Zelo Speed Mode"));
        QCOMPARE(Slider(kLeft)->value(), 12);
        QCOMPARE(Edit(kLeft)->text(), QStringLiteral("12"));
        QVERIFY(!Slider(kLeft)->isEnabled());
        QVERIFY(!Edit(kLeft)->isEnabled());
        // The back row has no mode list, so 240 is merely a value above its range. The page shows
        // 8, while the record keeps 240 until "APPLY".
        QCOMPARE(Slider(kBack)->value(), 8);
        QCOMPARE(Edit(kBack)->text(), QStringLiteral("8"));
        QCOMPARE(Stored(kBack), std::uint8_t{240});
        dlg->UpdateApplyButton();  // the records differ: "APPLY" is there to click
        ClickApply();
        QVERIFY(!ApplyEnabled());
        const MouseConfig written = Decoded(mouse->Block());
        // "APPLY" writes what the page shows. The back row's 240 becomes the shown 8; the left
        // row's 241 survives because its list stands on that mode.
        QCOMPARE(written.buttons[kBack].multiclickFilter, std::uint8_t{8});
        QCOMPARE(written.buttons[kLeft].multiclickFilter, std::uint8_t{241});
    }

    void pollingRateByEveryUserPath() {
        Start();
        Show();
        QComboBox* combo = PollingRate();
        PickFromList(combo, 1);
        QCOMPARE(workingConfig.pollingRate, std::uint8_t{4});
        combo->setFocus();
        // From entry 1 up to entry 0, which is code 8: the codes fall as the list goes down.
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(workingConfig.pollingRate, std::uint8_t{8});
        Wheel(combo, -1);  // one entry down the list
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(workingConfig.pollingRate, std::uint8_t{4});
        QVERIFY(ApplyEnabled());
    }

    void aRateCodeOutsideTheTableKeepsTheSelection() {
        MouseConfig stored = Defaults();
        stored.pollingRate = 4;
        Start(stored);
        // No entry stands for 3, so the refresh finds nothing to select and "2000Hz", code 4,
        // stays shown.
        workingConfig.pollingRate = 3;
        Page().RefreshFromConfig();
        QCOMPARE(PollingRate()->currentText(), QStringLiteral("2000Hz"));
        // The record was changed without a handler, so the button has to be brought up to date by
        // hand; a disabled one would ignore the click.
        dlg->UpdateApplyButton();
        ClickApply();
        QVERIFY(!ApplyEnabled());
        QCOMPARE(workingConfig.pollingRate, std::uint8_t{4});
        QCOMPARE(Decoded(mouse->Block()).pollingRate, std::uint8_t{4});
    }

    // Click, Space and the accessibility Toggle each change only their own field;
    // back at the applied state "APPLY" goes off again.
    void checkBoxesByEveryUserPath_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("field");
        QTest::newRow("Motion Sync") << adv::kMotionSyncCheck << 0;
        QTest::newRow("Slamclick Filter") << adv::kSlamclickFilterCheck << 1;
    }
    // Runs each path twice, there and back. The first run may change only the box's own field, and
    // the second must restore the record and turn "APPLY" off.
    void checkBoxesByEveryUserPath() {
        QFETCH(int, id);
        QFETCH(int, field);
        Start();
        Show();
        QCheckBox* box = Check(id);
        const MouseConfig before = workingConfig;
        // Returns a reference so that one helper serves both for setting the expected field and
        // for reading it.
        const auto fieldOf = [field](MouseConfig& c) -> std::uint8_t& {
            return field == 0 ? c.motionSync : c.slamclickFilter;
        };
        const std::function<void()> paths[] = {
            [&] { QTest::mouseClick(box, Qt::LeftButton); },
            [&] {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
            },
            [&] { Accessible(box)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); },
        };
        for (const auto& path : paths) {
            path();
            MouseConfig expected = before;
            fieldOf(expected) = box->isChecked() ? 1 : 0;
            // Guards against a path that does nothing, since expected would then equal before. The
            // const_cast only lets fieldOf read the constant copy; nothing is written through it.
            QVERIFY(fieldOf(expected) != fieldOf(const_cast<MouseConfig&>(before)));
            QVERIFY(workingConfig == expected);
            QVERIFY(ApplyEnabled());
            path();
            QVERIFY(workingConfig == before);
            QVERIFY(!ApplyEnabled());
        }
    }

    void glassModeAfterChoosing8000HzAppliesTheAppliedRate() {
        MouseConfig stored = Defaults();
        stored.pollingRate = 4;
        Start(stored);
        Show();
        // Entry 3 is code 1, chosen but not applied; the mouse still holds 4.
        PickFromList(PollingRate(), 3);
        QCOMPARE(workingConfig.pollingRate, std::uint8_t{1});
        QTest::mouseClick(Check(adv::kGlassModeCheck), Qt::LeftButton);
        QCOMPARE(PollingRate()->currentText(), QStringLiteral("1000Hz"));
        QVERIFY(!PollingRate()->isEnabled());
        QCOMPARE(workingConfig.glassMode, std::uint8_t{1});
        ClickApply();
        const MouseConfig written = Decoded(mouse->Block());
        QCOMPARE(written.glassMode, std::uint8_t{1});
        // Three rates meet here: the list shows "1000Hz", the user had picked code 1, and the
        // mouse receives 4, the rate in force before.
        QCOMPARE(written.pollingRate, std::uint8_t{4});
        QVERIFY(!ApplyEnabled());
    }

    void untickingGlassModeShowsTheAppliedRate() {
        MouseConfig stored = Defaults();
        stored.pollingRate = 2;
        stored.glassMode = 1;
        Start(stored);
        QVERIFY(Check(adv::kGlassModeCheck)->isChecked());
        QCOMPARE(PollingRate()->currentText(), QStringLiteral("1000Hz"));
        QVERIFY(!PollingRate()->isEnabled());
        // Makes the working rate differ from the applied 2, so the text shown after unticking
        // tells which of the two was used.
        workingConfig.pollingRate = 1;  // another code in the working record
        Accessible(Check(adv::kGlassModeCheck))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(workingConfig.glassMode, std::uint8_t{0});
        // "4000Hz" is the applied code 2. Showing it does not store it: the working record keeps
        // its 1.
        QCOMPARE(PollingRate()->currentText(), QStringLiteral("4000Hz"));
        QVERIFY(PollingRate()->isEnabled());
        QCOMPARE(workingConfig.pollingRate, std::uint8_t{1});
    }

    void glassModeWithoutAMouse() {
        Start(Defaults(), false);
        QCheckBox* glass = Check(adv::kGlassModeCheck);
        QVERIFY(glass->isEnabled());
        glass->click();
        QCOMPARE(workingConfig.glassMode, std::uint8_t{1});
        QCOMPARE(PollingRate()->currentText(), QStringLiteral("1000Hz"));
        // Unticking normally frees the rate list; without a mouse it must not.
        glass->click();
        QCOMPARE(workingConfig.glassMode, std::uint8_t{0});
        // Without a mouse the rest of the group stays disabled, the rate included.
        QVERIFY(!PollingRate()->isEnabled());
        QVERIFY(!Slider(kLeft)->isEnabled());
        QVERIFY(!Check(adv::kMotionSyncCheck)->isEnabled());
        // The mouse comes: the group and the rate come with it.
        dlg->EnableDeviceControls(true);
        QVERIFY(PollingRate()->isEnabled());
    }

    // The lift-off list of the Basic Settings page.
    void glassModeTakesOutAndPutsBack07mm() {
        MouseConfig stored = Defaults();
        stored.liftOffDistance = 2;
        Start(stored);
        QCheckBox* glass = Check(adv::kGlassModeCheck);
        const QStringList all{"0.7mm", "1mm", "2mm"}, without{"1mm", "2mm"};
        QCOMPARE(LodItems(), all);
        // The three clicks tick, untick and tick again. "2mm" is the third entry of the full list
        // but the second of the short one, so keeping the choice means following the entry and not
        // its position.
        for (const QStringList& expected : {without, all, without}) {
            glass->click();
            QCOMPARE(LodItems(), expected);
            QCOMPARE(LodList()->currentText(), QStringLiteral("2mm"));
            QCOMPARE(workingConfig.liftOffDistance, std::uint8_t{2});
        }
        ClickApply();
        QCOMPARE(Decoded(mouse->Block()).liftOffDistance, std::uint8_t{2});
        QCOMPARE(Decoded(mouse->Block()).glassMode, std::uint8_t{1});
    }

    void glassModeWhile07mmIsChosen() {
        MouseConfig stored = Defaults();
        stored.liftOffDistance = kLiftOff07mm;
        Start(stored);
        QCheckBox* glass = Check(adv::kGlassModeCheck);
        glass->click();
        // The chosen entry disappears, so the list has to fall back to "1mm".
        QCOMPARE(LodItems(), (QStringList{"1mm", "2mm"}));
        QCOMPARE(LodList()->currentText(), QStringLiteral("1mm"));
        QCOMPARE(workingConfig.liftOffDistance, kLiftOff07mm);  // until APPLY
        glass->click();
        // Unticked and ticked once more, the 0.7 mm choice must still be in the record, which
        // shows that the fallback was never stored.
        glass->click();
        QCOMPARE(LodItems(), (QStringList{"1mm", "2mm"}));
        QCOMPARE(workingConfig.liftOffDistance, kLiftOff07mm);
        ClickApply();
        // "APPLY" collects the entry shown, "1mm", so this is where 0.7 mm is finally given up.
        QCOMPARE(Decoded(mouse->Block()).liftOffDistance, std::uint8_t{1});
    }

    void aRefreshWithGlassModeKeeps07mmInTheList() {
        MouseConfig stored = Defaults();
        stored.glassMode = 1;
        Start(stored);
        QVERIFY(Check(adv::kGlassModeCheck)->isChecked());
        QCOMPARE(PollingRate()->currentText(), QStringLiteral("1000Hz"));
        QVERIFY(!PollingRate()->isEnabled());
        // A stored Glass Mode sets the box and the rate but leaves the lift-off list whole; it is
        // the user's click that removes the entry.
        QCOMPARE(LodItems(), (QStringList{"0.7mm", "1mm", "2mm"}));
        // Also after Glass Mode took it out.
        Check(adv::kGlassModeCheck)->click();
        Check(adv::kGlassModeCheck)->click();
        dlg->BasicPage().RefreshFromConfig();
        QCOMPARE(LodItems(), (QStringList{"0.7mm", "1mm", "2mm"}));
    }

    // The demo's stored-block view shows the rate that APPLY wrote.
    void demoShowsTheAppliedRate() {
        MouseConfig stored = Defaults();
        stored.pollingRate = 4;
        Start(stored);
        // Built on the same mouse as the window, so what it shows can only have come through the
        // mouse's block.
        DemoControl control(*mouse);
        auto* view = control.findChild<QPlainTextEdit*>();
        QVERIFY(view != nullptr);
        // Row "  0:" of the view, then bytes 0, 1, ...: the rate is byte 5.
        const auto rateByte = [&view] {
            // Splitting the first row at spaces puts its label at item 0 and byte n at item n + 1.
            // value() yields an empty string if the row is too short, which fails the comparison
            // instead of crashing.
            return view->toPlainText().section(QLatin1Char('\n'), 0, 0).split(
                QLatin1Char(' '), Qt::SkipEmptyParts).value(1 + 5);
        };
        QCOMPARE(rateByte(), QStringLiteral("04"));
        Show();
        PickFromList(PollingRate(), 3);  // "8000Hz"
        ClickApply();
        QCOMPARE(int(mouse->Block()[5]), 0x01);
        // The view shows the stored block as it looks at it (a new view looks at once).
        DemoControl later(*mouse);
        // The lambda captured view by reference, so pointing it at the new control's text makes
        // rateByte read that one.
        view = later.findChild<QPlainTextEdit*>();
        QCOMPARE(rateByte(), QStringLiteral("01"));
    }
};

// Supplies main() and the application object. The class is declared in a .cpp file, so its moc
// output is included below.
QTEST_MAIN(AdvancedPageTest)
#include "AdvancedPageTest.moc"
