// The Basic Settings page inside the real main window, against the virtual
// mouse: every user path reaches workingConfig, no fill by code does, and the
// record always holds what the page shows.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/CUpdaterDlg.h"
#include "app/Translations.h"
#include "pages/advanced/CSupportDlg.h"
#include "rules/ButtonModel.h"
#include "pages/buttons/ShownNames.h"
#include "config/MouseConfig.h"
#include "pages/basic/CDhsStatic.h"
#include "pages/basic/CSensorDlg.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualMouse.h"
#include "sim/demo/DemoControl.h"
#include "TestWorld.h"
#include "WindowFixture.h"
#include "WindowHelpers.h"
#include "MessageBoxes.h"
#include "Records.h"

using platform::Control;
using platform::FindControl;
using namespace res::basic;

namespace {

// Presses, moves in two stages and releases. The start must lie on the handle, or the press would
// hit the groove. The end may lie past the slider's edge; the value then stops at its limit.
void Drag(QSlider* s, int fromX, int toX) {
    const int y = s->height() / 2;
    QTest::mousePress(s, Qt::LeftButton, {}, QPoint(fromX, y));
    QTest::mouseMove(s, QPoint((fromX + toX) / 2, y));
    QTest::mouseMove(s, QPoint(toX, y));
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(toX, y));
}

// The x coordinate of a slider's handle at its current value.
int HandleX(QSlider* s) {
    // Takes the handle as 16 pixels wide, its centre running from 8 to width - 8. At position 16
    // of 1 to 600 in a slider 216 wide that gives 8 + 15 / 599 * 200, about 13. It needs only to
    // be close enough to hit the handle.
    const double f = double(s->value() - s->minimum()) / (s->maximum() - s->minimum());
    return int(8 + f * (s->width() - 16));
}

// Finds the toggle through the accessibility interface, as a screen reader does, without a click
// and without moving the focus.
void AccessibleToggle(QWidget* w) {
    QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
}

// The value is a slider position, not a CPI figure: 20 means 1000.
void AccessibleSetValue(QSlider* s, int value) {
    QAccessible::queryAccessibleInterface(s)->valueInterface()->setCurrentValue(value);
}

}  // namespace

// Each slot starts a shown window on a virtual mouse, changes something on the page and checks the
// page against workingConfig; tests that apply also decode the mouse's block. Two helpers carry
// most of the checking: StageShows pins one stage's edits and sliders, and RecordFollowsPage
// compares all four stages of the record with the edits. A slider position is worth 50 CPI, so the
// same setting is a position in one call and a figure in another. Typing has two stages, storing
// at each key and committing later.
class BasicPageTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    CSensorDlg* Page() { return &dlg->BasicPage(); }
    // The index runs from 0 to 3, one below the stage number the user sees, and is not checked
    // here.
    QSlider* XSlider(int i) { return Control<QSlider>(Page(), kStageXSlider[std::size_t(i)]); }
    QSlider* YSlider(int i) { return Control<QSlider>(Page(), kStageYSlider[std::size_t(i)]); }
    QLineEdit* XEdit(int i) { return Control<QLineEdit>(Page(), kStageXEdit[std::size_t(i)]); }
    QLineEdit* YEdit(int i) { return Control<QLineEdit>(Page(), kStageYEdit[std::size_t(i)]); }
    QComboBox* StageCount() { return Control<QComboBox>(Page(), kStageCountCombo); }
    QComboBox* Lod() { return Control<QComboBox>(Page(), kLodCombo); }
    QCheckBox* XySettings() { return Control<QCheckBox>(Page(), kXySettingsCheck); }
    QCheckBox* AngleSnapping() { return Control<QCheckBox>(Page(), kAngleSnappingCheck); }
    QCheckBox* RippleControl() { return Control<QCheckBox>(Page(), kRippleControlCheck); }
    QPushButton* Apply() { return Control<QPushButton>(dlg.get(), res::main_window::kApplyButton); }

    // Shown and active, on this page: focus needs an active window.
    void Start(const MouseConfig& onTheMouse = Defaults()) {
        WindowFixture::Start(BlockOf(onTheMouse), true, true, 0);
    }
    void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        // The focus may arrive only with a later event, and a commit on leaving the edit needs the
        // edit to have had it.
        QTRY_VERIFY(edit->hasFocus());
        // Selecting everything makes the keys replace the old text. Nothing is committed here: the
        // caller adds Enter, Tab or a click. An empty text merely leaves the edit focused and
        // selected.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QStringList LodEntries() {
        QStringList entries;
        for (int i = 0; i < Lod()->count(); ++i) entries << Lod()->itemText(i);
        return entries;
    }
    // The page shows a stage as its edits' texts and its sliders' positions.
    void StageShows(int i, std::uint32_t x, std::uint32_t y) {
        QCOMPARE(XEdit(i)->text(), QString::number(x));
        QCOMPARE(YEdit(i)->text(), QString::number(y));
        // One position is 50 CPI and the last one is 600: 1000 stands at 20, and 30000 at 600.
        QCOMPARE(XSlider(i)->value(), int(std::min<std::uint32_t>(x / 50, 600)));
        QCOMPARE(YSlider(i)->value(), int(std::min<std::uint32_t>(y / 50, 600)));
    }
    // The record holds exactly what the page shows (the mend of the stage
    // editor), and APPLY is as the test expects.
    void RecordFollowsPage(bool applyEnabled) {
        // All four stages are compared, those in hidden rows included, as they remain part of the
        // record.
        for (std::size_t i = 0; i < 4; ++i) {
            const CpiStage& s = workingConfig.cpiStages[i];
            const int x = XEdit(int(i))->text().toInt(), y = YEdit(int(i))->text().toInt();
            QCOMPARE(int(s.x), x);
            QCOMPARE(int(s.y), y);
            // The flag has to follow from the numbers: 1 when X and Y differ, 0 when they are
            // equal.
            QCOMPARE(int(s.xySeparate), x != y ? 1 : 0);
        }
        QCOMPARE(Apply()->isEnabled(), applyEnabled);
    }

private slots:
    void init() {
        ResetTestWorld();
        mouse = nullptr;
    }
    void cleanup() { Close(); }

    void startUpState() {
        Start();
        StageShows(0, 400, 400);
        StageShows(3, 3200, 3200);
        QCOMPARE(StageCount()->currentText(), QStringLiteral("4"));
        QCOMPARE(Lod()->currentText(), QStringLiteral("1mm"));
        QCOMPARE(LodEntries(), (QStringList{"0.7mm", "1mm", "2mm"}));
        QVERIFY(!XySettings()->isChecked());
        QVERIFY(!Apply()->isEnabled());
        for (int i = 0; i < 4; ++i) {
            // The lowest position is 1, not 0, so a slider can never ask for less than 50 CPI; the
            // highest, 600, is 30000.
            QCOMPARE(XSlider(i)->minimum(), 1);
            QCOMPARE(YSlider(i)->maximum(), 600);
            QCOMPARE(XSlider(i)->tickPosition(), QSlider::NoTicks);
        }
        // The four swatches, in the stage colours, found by their control IDs.
        const QColor colours[] = {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 255, 0),
                                  QColor(255, 0, 0)};
        for (std::size_t i = 0; i < 4; ++i) {
            auto* swatch = dynamic_cast<CDhsStatic*>(FindControl(Page(), kStageSwatch[i]));
            QVERIFY(swatch != nullptr);
            QCOMPARE(swatch->BackgroundColour(), colours[i]);
            // isHidden() tells whether the control itself was hidden, so the check does not depend
            // on the windows around it.
            QVERIFY(!swatch->isHidden());
            // The swatch is rendered and its middle pixel read, which proves the colour is really
            // painted and not just held as a property.
            const QImage image = swatch->grab().toImage();
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), colours[i]);
        }
        QVERIFY(FindControl(Page(), kApplyCpiButton)->isHidden());
        QVERIFY(FindControl(Page(), kSurfaceCalibrationButton)->isHidden());
        // "CPI Levels：" draws its full-width colon: two dots right of the
        // Latin text, not a missing-glyph box (whose sides ink every row).
        QLabel* levels = nullptr;
        for (QLabel* label : Page()->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("CPI Levels\uFF1A")) levels = label;
        QVERIFY(levels != nullptr);
        const QImage shot = levels->grab().toImage();
        // The width of the text without its colon is where the colon begins, so the columns from
        // here on hold nothing else.
        const int from = levels->fontMetrics().horizontalAdvance(QStringLiteral("CPI Levels"));
        // The bottom right corner is taken as the background that ink is measured against.
        const QColor paper = shot.pixelColor(shot.width() - 1, shot.height() - 1);
        int bands = 0;
        bool inked = false;
        // Counts separate bands of inked rows. Two dots with a gap make 2, whereas a box, inked in
        // each row by its sides, makes 1. The margin of 60 grey levels ignores faint smoothing at
        // the edges.
        for (int y = 0; y < shot.height(); ++y) {
            bool rowInked = false;
            for (int x = from; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < qGray(paper.rgb()) - 60) rowInked = true;
            if (rowInked && !inked) ++bands;
            // Remembering the row above is what makes a band count once, at its first inked row.
            inked = rowInked;
        }
        QCOMPARE(bands, 2);
        // Slider and edit of each stage and axis are told apart by their names.
        QStringList names;
        for (int i = 0; i < 4; ++i)
            for (QWidget* w : {static_cast<QWidget*>(XSlider(i)), static_cast<QWidget*>(YSlider(i)),
                               static_cast<QWidget*>(XEdit(i)), static_cast<QWidget*>(YEdit(i))})
                names << w->accessibleName();
        names.removeDuplicates();
        // Four stages, two axes and two kinds of control make 16 names, and none may be lost as a
        // duplicate.
        QCOMPARE(names.size(), 16);
        QCOMPARE(XSlider(0)->accessibleName(), QStringLiteral("CPI 1 X slider"));
        QCOMPARE(YEdit(3)->accessibleName(), QStringLiteral("CPI 4 Y value"));
    }

    void linkedSlidersMoveTogether() {
        Start();
        // A copy of a stage that is not touched, to prove that moving stage 3 leaves its neighbour
        // alone.
        const CpiStage stage4 = workingConfig.cpiStages[3];
        // Keyboard: Home, then right to position 20.
        QTest::keyClick(YSlider(2), Qt::Key_Home);
        // Home lands on position 1, so 19 steps reach 20, which is 20 * 50 = 1000. The keys go to
        // Y alone, and X has to follow.
        for (int k = 1; k < 20; ++k) QTest::keyClick(YSlider(2), Qt::Key_Right);
        StageShows(2, 1000, 1000);
        QCOMPARE(workingConfig.cpiStages[2], (CpiStage{0, 1000, 1000}));
        QCOMPARE(workingConfig.cpiStages[3], stage4);
        QVERIFY(Apply()->isEnabled());
        // Drag to the end of the groove.
        Drag(XSlider(1), HandleX(XSlider(1)), XSlider(1)->width() + 30);
        // The drag ends 30 pixels past the slider's edge, so position 600 is reached whatever the
        // rounding of a pixel.
        StageShows(1, 30000, 30000);
        QCOMPARE(workingConfig.cpiStages[1], (CpiStage{0, 30000, 30000}));
        // The wheel, Page Up/Down and End, and a screen reader's "set value".
        Wheel(YSlider(0), 1);
        QVERIFY(XSlider(0)->value() != 8);
        // How far one notch moves is left open; the test asks only that the handle left 8 and that
        // both axes moved alike.
        QCOMPARE(XSlider(0)->value(), YSlider(0)->value());
        RecordFollowsPage(true);
        QTest::keyClick(XSlider(0), Qt::Key_End);
        StageShows(0, 30000, 30000);
        QTest::keyClick(XSlider(0), Qt::Key_PageDown);
        // The page step is left open in the same way: the two sliders must agree, whatever its
        // size.
        QCOMPARE(YSlider(0)->value(), XSlider(0)->value());
        RecordFollowsPage(true);
        AccessibleSetValue(XSlider(3), 1);
        StageShows(3, 50, 50);
        RecordFollowsPage(true);
    }

    void separateSlidersMoveOneAxis() {
        Start();
        // Ticking the box unlinks the axes before anything moves, so the same keys as in the
        // linked test now change Y only.
        QTest::mouseClick(XySettings(), Qt::LeftButton);
        QVERIFY(XySettings()->isChecked());
        QTest::keyClick(YSlider(2), Qt::Key_Home);
        for (int k = 1; k < 20; ++k) QTest::keyClick(YSlider(2), Qt::Key_Right);
        // X keeps its 1600, position 32, while Y goes to 1000.
        StageShows(2, 1600, 1000);
        QCOMPARE(workingConfig.cpiStages[2], (CpiStage{1, 1600, 1000}));
        Drag(XSlider(2), HandleX(XSlider(2)), XSlider(2)->width() + 30);
        StageShows(2, 30000, 1000);
        QCOMPARE(workingConfig.cpiStages[2], (CpiStage{1, 30000, 1000}));
        // Back to equal values: the flag drops with them.
        AccessibleSetValue(XSlider(2), 20);
        // X at position 20 is 1000 again, the same as Y, so the flag returns to 0 without a click
        // on the check box.
        QCOMPARE(workingConfig.cpiStages[2], (CpiStage{0, 1000, 1000}));
        RecordFollowsPage(true);
    }

    void typingStoresAtEachKeyAndEnterCommits() {
        Start();
        QLineEdit* x1 = XEdit(0);
        x1->setFocus();
        QTRY_VERIFY(x1->hasFocus());
        x1->selectAll();
        // What the record holds after each key, rounded to the nearest 50 and never below 50: "1"
        // and "12" give 50, "123" gives 100, and "1234" gives 1250, as 24.68 steps round to 25.
        const std::uint16_t stored[] = {50, 50, 100, 1250};
        const char* keys = "1234";
        for (int k = 0; k < 4; ++k) {
            QTest::keyClick(x1, keys[k]);
            QCOMPARE(workingConfig.cpiStages[0].x, stored[k]);
        }
        QCOMPARE(x1->text(), QStringLiteral("1234"));  // left as typed until committed
        // The handle stays at its old place during typing; only the commit moves it.
        QCOMPARE(XSlider(0)->value(), 8);
        QVERIFY(Apply()->isEnabled());
        QTest::keyClick(x1, Qt::Key_Return);
        // The commit rewrites the text as 1250 and, with the axes linked, carries it over to Y.
        StageShows(0, 1250, 1250);
        QCOMPARE(XSlider(0)->value(), 25);
        RecordFollowsPage(true);
        // Enter is often a dialog's default button, so the test makes sure that it closed neither
        // the window nor the page.
        QVERIFY(dlg->isVisible() && Page()->isVisible());
    }

    void commitTriggers_data() {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("stage");
        QTest::newRow("Enter, stage 2") << 0 << 1;
        QTest::newRow("Tab, stage 2") << 1 << 1;
        QTest::newRow("background click, stage 2") << 2 << 1;
        QTest::newRow("background click, stage 1") << 2 << 0;
    }
    // Trigger 0 is Enter, 1 is Tab and any other a click on the page's background, 5 pixels in
    // from the lower left corner. Each must commit the same way.
    void commitTriggers() {
        QFETCH(int, trigger);
        QFETCH(int, stage);
        Start();
        QLineEdit* edit = XEdit(stage);
        Type(edit, QStringLiteral("700"));
        switch (trigger) {
        case 0: QTest::keyClick(edit, Qt::Key_Return); break;
        case 1: QTest::keyClick(edit, Qt::Key_Tab); break;
        default: QTest::mouseClick(Page(), Qt::LeftButton, {}, QPoint(5, Page()->height() - 5)); break;
        }
        StageShows(stage, 700, 700);
        RecordFollowsPage(true);
        // Only Tab takes the focus elsewhere; after Enter or the background click the edit keeps
        // it.
        QCOMPARE(edit->hasFocus(), trigger != 1);
        QVERIFY(dlg->isVisible());
        // Committing the same value again changes nothing.
        const MouseConfig before = workingConfig;
        // A second commit of 700 must leave the record as it was, so clicking about on the
        // background costs the user nothing.
        QTest::mouseClick(Page(), Qt::LeftButton, {}, QPoint(5, Page()->height() - 5));
        QVERIFY(workingConfig == before);
    }

    void contextMenuOfAnEditIsNoCommit() {
        Start();
        Type(XEdit(0), QStringLiteral("12"));
        // The event carries the place both within the edit and on the screen, because the menu
        // opens by screen position.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    XEdit(0)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(XEdit(0), &menuEvent);
        QMenu* menu = nullptr;
        // The assignment is part of the condition: each retry fetches the popup anew, and menu is
        // set once there is one.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        QCOMPARE(XEdit(0)->text(), QStringLiteral("12"));
        menu->close();
        QTRY_VERIFY(XEdit(0)->hasFocus());
        // The menu takes the focus for a while, and a commit at that moment would have rounded
        // "12" up to "50" and changed Y as well.
        QCOMPARE(XEdit(0)->text(), QStringLiteral("12"));
        QCOMPARE(YEdit(0)->text(), QStringLiteral("400"));
        QCOMPARE(workingConfig.cpiStages[0].x, 50);  // stored as typed, normalised
    }

    void untickingLinksEveryStage() {
        MouseConfig m = Defaults();
        // The order is flag, X, Y. Stages 1 and 4 are loaded with separate axes and the two
        // between stay linked.
        m.cpiStages[0] = {1, 400, 800};
        m.cpiStages[3] = {1, 3200, 1600};
        Start(m);
        QVERIFY(XySettings()->isChecked());
        StageShows(0, 400, 800);
        // Loading separate axes is no change, so there is nothing to apply yet.
        QVERIFY(!Apply()->isEnabled());
        // Space unticks it, as a click would.
        XySettings()->setFocus();
        QTest::keyClick(XySettings(), Qt::Key_Space);
        QVERIFY(!XySettings()->isChecked());
        // Linking copies X over Y, never the other way: 400 and 800 become 400 and 400. Stage 4,
        // 3200 and 1600, becomes 3200 twice.
        StageShows(0, 400, 400);
        StageShows(3, 3200, 3200);
        QCOMPARE(workingConfig.cpiStages[0], (CpiStage{0, 400, 400}));
        RecordFollowsPage(true);
        QVERIFY(Apply()->isEnabled());
        // Ticking again changes no value; the accessibility Toggle unticks.
        AccessibleToggle(XySettings());
        QVERIFY(XySettings()->isChecked());
        RecordFollowsPage(true);
    }

    void stageCountHidesRowsAndCollectStoresThem() {
        Start();
        QTest::mouseClick(XySettings(), Qt::LeftButton);
        // Position 100 is 5000, which gives stage 4 a pair that is easy to recognise once its row
        // is hidden.
        AccessibleSetValue(YSlider(3), 100);  // stage 4 at 3200 / 5000
        // Keyboard on the closed combo: from "4" up twice to "2".
        StageCount()->setFocus();
        QTest::keyClick(StageCount(), Qt::Key_Up);
        QTest::keyClick(StageCount(), Qt::Key_Up);
        QCOMPARE(StageCount()->currentText(), QStringLiteral("2"));
        QCOMPARE(workingConfig.cpiStageCount, 2);
        // All eight controls of a row have to appear and disappear together; the message names the
        // ID that did not.
        for (std::size_t k = 0; k < 4; ++k) {
            const bool shown = k < 2;
            for (int id : {kStageLabel[k], kStageSwatch[k], kStageXLabel[k], kStageYLabel[k],
                           kStageXSlider[k], kStageYSlider[k], kStageXEdit[k], kStageYEdit[k]})
                QVERIFY2(FindControl(Page(), id)->isHidden() != shown, qPrintable(QString::number(id)));
        }
        QVERIFY(FindControl(Page(), kApplyCpiButton)->isHidden());
        QVERIFY(FindControl(Page(), kSurfaceCalibrationButton)->isHidden());
        QVERIFY(Apply()->isEnabled());
        // The hidden rows keep their values and APPLY stores them.
        workingConfig.cpiStages[3] = {0, 1, 2};
        // The record's stage 4 has just been overwritten with nonsense, so the right values can
        // come only from the controls, which "APPLY" collects.
        QTest::mouseClick(Apply(), Qt::LeftButton);
        const MouseConfig stored = Decoded(mouse->Block());
        QCOMPARE(stored.cpiStageCount, 2);
        // The flag 1 was worked out from 3200 and 5000, as the spoiled record held 0.
        QCOMPARE(stored.cpiStages[3], (CpiStage{1, 3200, 5000}));
        QVERIFY(!Apply()->isEnabled());
        // The wheel chooses as well.
        Wheel(StageCount(), -1);
        // One notch down the list goes from "2" to "3", and the third row comes back with it.
        QCOMPARE(StageCount()->currentText(), QStringLiteral("3"));
        QCOMPARE(workingConfig.cpiStageCount, 3);
        QVERIFY(!FindControl(Page(), kStageXEdit[2])->isHidden());
        // And a click on an entry of the open list.
        StageCount()->showPopup();
        QAbstractItemView* view = StageCount()->view();
        QTRY_VERIFY(view->isVisible());
        // Entry 0 is "1", the smallest count, so the second row must go as well.
        const QPoint entry = view->visualRect(StageCount()->model()->index(0, 0)).center();
        QTest::mouseMove(view->viewport(), entry);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(StageCount()->currentText(), QStringLiteral("1"));
        QCOMPARE(workingConfig.cpiStageCount, 1);
        QVERIFY(FindControl(Page(), kStageXEdit[1])->isHidden());
    }

    // One count below the list's range and one above it; both have to end in the same fallback.
    void refreshShowsOutOfRangeValuesWithoutStoringThem_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("count 0") << 0;
        QTest::newRow("count 7") << 7;
    }
    void refreshShowsOutOfRangeValuesWithoutStoringThem() {
        QFETCH(int, count);
        MouseConfig m = Defaults();
        m.cpiStageCount = std::uint8_t(count);
        // 1234 lies between two positions, so the page shows 1250 while the record goes on holding
        // 1234.
        m.cpiStages[0] = {0, 1234, 1234};
        m.cpiStages[1] = {0, 800, 1600};  // only stage 1's flag ticks the box
        // Neither 5 nor the 2 below has a control state of its own. The page shows "1mm" for the
        // one and an empty box for the other, since a tick is expected only for 1.
        m.liftOffDistance = 5;
        m.angleSnapping = 2;
        m.rippleControl = 1;
        Start(m);
        // The whole record is compared: filling the page with corrected values must not correct
        // the record.
        QVERIFY(workingConfig == m);
        QCOMPARE(StageCount()->currentText(), QStringLiteral("4"));
        for (std::size_t k = 0; k < 4; ++k) QVERIFY(!FindControl(Page(), kStageYEdit[k])->isHidden());
        StageShows(0, 1250, 1250);
        StageShows(1, 800, 1600);
        QVERIFY(!XySettings()->isChecked());
        QCOMPARE(Lod()->currentText(), QStringLiteral("1mm"));
        QVERIFY(!AngleSnapping()->isChecked());
        QVERIFY(RippleControl()->isChecked());
        QVERIFY(!Apply()->isEnabled());
        // A refresh that comes later, on a page that was edited, likewise.
        QTest::mouseClick(AngleSnapping(), Qt::LeftButton);
        // Puts the odd values back after an edit, so the second refresh starts from a page that
        // differs from them.
        workingConfig = m;
        Page()->RefreshFromConfig();
        QVERIFY(workingConfig == m);
        QVERIFY(!AngleSnapping()->isChecked());
        // APPLY stores what the page shows.
        dlg->OnApply();
        // Now the page wins. The count becomes 4, 1234 becomes 1250, stage 2 gains the flag its
        // two values call for, lift-off becomes 1 and angle snapping 0.
        const MouseConfig stored = Decoded(mouse->Block());
        QCOMPARE(stored.cpiStageCount, 4);
        QCOMPARE(stored.cpiStages[0], (CpiStage{0, 1250, 1250}));
        QCOMPARE(stored.cpiStages[1], (CpiStage{1, 800, 1600}));
        QCOMPARE(stored.liftOffDistance, 1);
        QCOMPARE(stored.angleSnapping, 0);
    }

    void emptyingAFocusedEditWarnsOnceAndEndsAt50() {
        Start();
        QLineEdit* x1 = XEdit(0);
        // With an empty text this only focuses the edit and selects it; the Delete key below does
        // the emptying.
        Type(x1, QString());
        MessageBoxes boxes;
        x1->selectAll();
        QTest::keyClick(x1, Qt::Key_Delete);
        QTRY_COMPARE(boxes.texts.size(), 1);
        // A window manager gives the activation back to the main window.
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QTRY_VERIFY(x1->hasFocus());
        QTest::qWait(50);  // let any late focus change arrive
        // Compared again after the wait, so that a second message, brought on by the focus moving
        // back, would be caught.
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Enter a positive integer.")});
        // The empty text ends as 50, the lowest value, and Y follows because the axes are linked.
        StageShows(0, 50, 50);
        // Having it selected lets the user type the number asked for straight over it.
        QCOMPARE(x1->selectedText(), QStringLiteral("50"));
        RecordFollowsPage(true);
        QVERIFY(dlg->isVisible());
    }

    // A message box is titled with the window's own name, in its language.
    void messageBoxTitledInTheReadersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en"
                                 << "Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool";
        QTest::newRow("German") << "de"
                                << "Quillex Brevin 8k Cinderlake Limited Edition Konfigurationswerkzeug";
    }
    void messageBoxTitledInTheReadersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        // Installed before Start, so the window is built with this language's texts.
        InstallTranslations({language});
        // The translations are shared by the whole test program. The guard puts English back even
        // when a failed comparison leaves the function early, so later tests still find the texts
        // they expect.
        const auto english = qScopeGuard([] { InstallTranslations({QStringLiteral("en")}); });
        Start();
        QCOMPARE(dlg->windowTitle(), title);
        // Has to exist before the edit is emptied, as that opens the box.
        MessageBoxes boxes;
        XEdit(0)->setFocus();
        XEdit(0)->selectAll();
        QTest::keyClick(XEdit(0), Qt::Key_Delete);
        QTRY_COMPARE(boxes.titles, QStringList{title});
    }

    void applyFollowsEveryChangeAndChangeBack() {
        Start();
        // A change paired with the way back, often by another path, so both directions are tried.
        struct Step {
            const char* what;
            std::function<void()> change, back;
        };
        // The steps share one window and run in order, so each way back has to restore the loaded
        // state exactly. Stage 2, for example, goes to position 20, which is 1000, and returns to
        // 16, its loaded 800.
        const Step steps[] = {
            {"slider", [&] { AccessibleSetValue(XSlider(1), 20); },
             [&] { QTest::keyClick(XSlider(1), Qt::Key_Home); AccessibleSetValue(XSlider(1), 16); }},
            {"edit", [&] { Type(YEdit(2), "1700"); QTest::keyClick(YEdit(2), Qt::Key_Tab); },
             [&] { Type(YEdit(2), "1600"); QTest::keyClick(YEdit(2), Qt::Key_Tab); }},
            {"stage count", [&] { QTest::keyClick(StageCount(), Qt::Key_Up); },
             [&] { QTest::keyClick(StageCount(), Qt::Key_Down); }},
            {"lift-off", [&] { QTest::keyClick(Lod(), Qt::Key_Down); },
             [&] { QTest::keyClick(Lod(), Qt::Key_Up); }},
            {"angle snapping", [&] { AngleSnapping()->click(); }, [&] { AccessibleToggle(AngleSnapping()); }},
            {"ripple control", [&] { QTest::keyClick(RippleControl(), Qt::Key_Space); },
             [&] { RippleControl()->click(); }},
            {"X/Y settings, ticked then a separate Y",
             [&] { XySettings()->click(); AccessibleSetValue(YSlider(0), 9); },
             [&] { AccessibleSetValue(YSlider(0), 8); XySettings()->click(); }},
        };
        for (const Step& s : steps) {
            s.change();
            // The step's name goes with the failure, since the line alone would not tell which
            // step it was.
            QVERIFY2(Apply()->isEnabled(), s.what);
            s.back();
            QVERIFY2(!Apply()->isEnabled(), s.what);
            // The button could be right by accident, so the records themselves are compared as
            // well.
            QVERIFY2(workingConfig == appliedConfig, s.what);
        }
    }

    void liftOffListByTextAndGlassMode() {
        MouseConfig m = Defaults();
        m.liftOffDistance = kLiftOff07mm;
        // Starts with 0.7 mm chosen, the one choice that loses its entry when Glass Mode is
        // ticked.
        Start(m);
        QCOMPARE(Lod()->currentText(), QStringLiteral("0.7mm"));
        // Glass Mode ticked: the entry goes, "1mm" is shown, the record keeps 0.7 mm.
        Page()->RemoveLod07Entry();
        QCOMPARE(LodEntries(), (QStringList{"1mm", "2mm"}));
        QCOMPARE(Lod()->currentText(), QStringLiteral("1mm"));
        QCOMPARE(workingConfig.liftOffDistance, kLiftOff07mm);
        Page()->RemoveLod07Entry();
        // Taking the entry out a second time must find nothing to remove; going by position it
        // would have taken "1mm".
        QCOMPARE(LodEntries(), (QStringList{"1mm", "2mm"}));
        // Unticked again: "0.7mm" comes back, and is the choice again (the mend).
        Page()->RestoreLod07Entry();
        QCOMPARE(LodEntries(), (QStringList{"0.7mm", "1mm", "2mm"}));
        // This works because the record kept 0.7 mm all the time the list was showing "1mm".
        QCOMPARE(Lod()->currentText(), QStringLiteral("0.7mm"));
        dlg->OnApply();
        QCOMPARE(Decoded(mouse->Block()).liftOffDistance, kLiftOff07mm);

        // Without "0.7mm" the entries still map by their text.
        Page()->RemoveLod07Entry();
        Lod()->setFocus();
        QTest::keyClick(Lod(), Qt::Key_Down);
        QCOMPARE(Lod()->currentText(), QStringLiteral("2mm"));
        // "2mm" is now entry 1. Had the code come from the position in the full list, the record
        // would hold 1 instead of 2.
        QCOMPARE(workingConfig.liftOffDistance, 2);
        Wheel(Lod(), 1);
        QCOMPARE(Lod()->currentText(), QStringLiteral("1mm"));
        QCOMPARE(workingConfig.liftOffDistance, 1);
        // Restoring keeps a choice other than 0.7 mm.
        Page()->RestoreLod07Entry();
        QCOMPARE(Lod()->currentText(), QStringLiteral("1mm"));
        // A refresh puts the entry back, whatever glassMode holds.
        Page()->RemoveLod07Entry();
        // Glass Mode is written to the record without a click, and the refresh must still bring
        // the entry back.
        workingConfig.glassMode = 1;
        Page()->RefreshFromConfig();
        QCOMPARE(LodEntries(), (QStringList{"0.7mm", "1mm", "2mm"}));
        QCOMPARE(workingConfig.liftOffDistance, 1);
        // The open list chooses with the keyboard too.
        Lod()->showPopup();
        QAbstractItemView* view = Lod()->view();
        QTRY_VERIFY(view->isVisible());
        // Marks the first entry without choosing it; the choice is made by Enter, sent to the open
        // list.
        view->setCurrentIndex(Lod()->model()->index(0, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(Lod()->currentText(), QStringLiteral("0.7mm"));
        QCOMPARE(workingConfig.liftOffDistance, kLiftOff07mm);
    }

    // Figures with units read as the reader writes them, English as it was;
    // the entries still map to their codes.
    void figuresAndUnitsInTheReadersForm_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lod");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("sameCpi");
        QTest::addColumn<QString>("xyCpi");
        // The no-break space keeps a figure and its unit on one line. English sets its units
        // without any space, so its row does not use it.
        const QString nb(QChar(0xA0));
        QTest::newRow("English") << "en" << QStringList{"0.7mm", "1mm", "2mm"} << "8000Hz"
                                 << "CPI: 800" << "X: 800, Y: 1600";
        QTest::newRow("German") << "de" << QStringList{"0,7" + nb + "mm", "1" + nb + "mm", "2" + nb + "mm"}
                                << "8000" + nb + "Hz" << "CPI: 800" << "X: 800, Y: 1600";
        QTest::newRow("French") << "fr" << QStringList{"0,7" + nb + "mm", "1" + nb + "mm", "2" + nb + "mm"}
                                << "8000" + nb + "Hz" << "CPI" + nb + ": 800"
                                << "X" + nb + ": 800, Y" + nb + ": 1600";
        QTest::newRow("Japanese") << "ja" << QStringList{"0.7" + nb + "mm", "1" + nb + "mm", "2" + nb + "mm"}
                                  << "8000" + nb + "Hz" << QStringLiteral("CPI：800")
                                  << QStringLiteral("X：800、Y：1600");
    }
    // Checks the texts in each language, then runs the lift-off list through removal, choice,
    // restore, refresh and collect. The record's codes must come out the same whatever the entries
    // are called.
    void figuresAndUnitsInTheReadersForm() {
        QFETCH(QString, language);
        QFETCH(QStringList, lod);
        QFETCH(QString, rate);
        QFETCH(QString, sameCpi);
        QFETCH(QString, xyCpi);
        InstallTranslations({language});
        const auto english = qScopeGuard([] { InstallTranslations({QStringLiteral("en")}); });
        MouseConfig m = Defaults();
        m.liftOffDistance = kLiftOff07mm;
        Start(m);
        QCOMPARE(LodEntries(), lod);
        QCOMPARE(Lod()->currentText(), lod.at(0));
        auto* rates = Control<QComboBox>(&dlg->AdvancedPage(), res::advanced::kPollingRateCombo);
        // Entry 3 is the 8000 Hz one, read straight from the list, so the current choice does not
        // matter.
        QCOMPARE(rates->itemText(3), rate);
        // Equal axes are shown as one figure and different ones as two; both forms depend on the
        // language's own colon and comma.
        QCOMPARE(QString::fromStdString(FixedCpiLabel(800, 800, ShownName)), sameCpi);
        QCOMPARE(QString::fromStdString(FixedCpiLabel(800, 1600, ShownName)), xyCpi);
        // Glass Mode's removal and restore, and a choice, by code in any language.
        Page()->RemoveLod07Entry();
        // mid(1) is the list without its first entry, the 0.7 mm one.
        QCOMPARE(LodEntries(), lod.mid(1));
        Lod()->setFocus();
        QTest::keyClick(Lod(), Qt::Key_Down);
        // Down goes from the 1 mm entry to the 2 mm one, and the record gets 2 even where the text
        // has a no-break space in it.
        QCOMPARE(workingConfig.liftOffDistance, 2);
        Page()->RestoreLod07Entry();
        QCOMPARE(LodEntries(), lod);
        workingConfig.liftOffDistance = kLiftOff07mm;
        Page()->RefreshFromConfig();
        QCOMPARE(Lod()->currentText(), lod.at(0));
        Page()->CollectToConfig();
        // A round trip: the refresh selected the entry from the code, and collecting has to find
        // the same code from the entry, "0,7" with a comma included.
        QCOMPARE(workingConfig.liftOffDistance, kLiftOff07mm);
    }

    // Each way is used on a switch once, on and off again for angle snapping, so a handler tied to
    // clicks alone would fail here.
    void switchesByClickSpaceAndToggle() {
        Start();
        QTest::mouseClick(AngleSnapping(), Qt::LeftButton);
        QCOMPARE(workingConfig.angleSnapping, 1);
        AngleSnapping()->setFocus();
        QTest::keyClick(AngleSnapping(), Qt::Key_Space);
        QCOMPARE(workingConfig.angleSnapping, 0);
        AccessibleToggle(RippleControl());
        QCOMPARE(workingConfig.rippleControl, 1);
        QVERIFY(Apply()->isEnabled());
    }

    void collectNormalisesAnUncommittedValue() {
        // Pressed through accessibility, "APPLY" leaves the focus in the edit, so
        // CollectToConfig reads the typed 70000 itself: kept as 30000, not 4464.
        Start();
        // Typed but not committed, so the slider, Y and the text itself are still as they were
        // before any normalising.
        Type(XEdit(0), QStringLiteral("70000"));
        // Pressing this way sends no mouse event, so the focus does not move and the edit gets no
        // reason to commit.
        QAccessible::queryAccessibleInterface(Apply())->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!Apply()->isEnabled());  // the press is animated
        QCOMPARE(XEdit(0)->text(), QStringLiteral("70000"));
        const MouseConfig stored = Decoded(mouse->Block());
        QCOMPARE(stored.cpiStages[0].x, 30000);
        // Without a commit the linked Y never followed X, so it is stored as the 400 it shows. The
        // two values differ, and the flag below becomes 1.
        QCOMPARE(stored.cpiStages[0].y, 400);
        QCOMPARE(stored.cpiStages[0].xySeparate, 1);
    }

    void applyFromThePageShowsInTheDemoBlockView() {
        Start();
        DemoControl control(*mouse);
        auto* view = control.findChild<QPlainTextEdit*>();
        QVERIFY(view != nullptr);
        // A row starting at byte 32 must be there, as the bytes looked for below lie in it.
        QVERIFY(view->toPlainText().contains(QStringLiteral(" 32:")));
        Type(XEdit(0), QStringLiteral("1234"));
        // Enter commits the typed 1234 as 1250 on both axes, so the same two bytes are expected
        // twice.
        QTest::keyClick(XEdit(0), Qt::Key_Return);
        QTest::mouseClick(Apply(), Qt::LeftButton);
        // Stage 1 X and Y at bytes 36..39: 1250 = 0x04E2, low byte first.
        const ConfigBlock stored = mouse->Block();
        // The range runs from byte 35 up to but not including 40. Byte 35 is the stage's flag, 0
        // because the axes are equal, and the four after it are X and Y.
        QCOMPARE(std::vector<int>(stored.begin() + 35, stored.begin() + 40),
                 (std::vector<int>{0x00, 0xE2, 0x04, 0xE2, 0x04}));
        // The view shows the stored block as it looks at it (a new view looks at once).
        DemoControl later(*mouse);
        const QString shown = later.findChild<QPlainTextEdit*>()->toPlainText();
        // Section 2 is the third row, the one that starts at byte 32, so a match elsewhere in the
        // view does not count.
        QVERIFY(shown.section(QLatin1Char('\n'), 2, 2).contains(QStringLiteral("00 E2 04 E2 04")));
    }
};

// Supplies main() and runs the private slots; the moc output is included below because the class
// is declared in this .cpp file.
QTEST_MAIN(BasicPageTest)
#include "BasicPageTest.moc"
