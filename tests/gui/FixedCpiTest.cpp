// The Fixed CPI dialog on its own, as the Button Mapping page runs it.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "pages/basic/CFixedCPI.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "MessageBoxes.h"

using platform::Control;
using namespace res::fixed_cpi;

// Drives a real CFixedCPI window with simulated mouse, keyboard and accessibility input, then
// compares its edits, sliders and stored values. Qt Test runs init before a test slot and cleanup
// after it, so a test starts with a new owner widget and zeroed fixedCpiX and fixedCpiY. Those two
// globals are where the dialog publishes its result on OK; until then the values live in the
// dialog and are read through X() and Y(). Most tests call Open, enter text with Type, commit it
// by a key or click, and check the outcome with Shows.
class FixedCpiTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> owner;  // stands for the Button Mapping page
    std::unique_ptr<CFixedCPI> dlg;

    QSlider* XSlider() { return Control<QSlider>(dlg.get(), kXSlider); }
    QSlider* YSlider() { return Control<QSlider>(dlg.get(), kYSlider); }
    QLineEdit* XEdit() { return Control<QLineEdit>(dlg.get(), kXEdit); }
    QLineEdit* YEdit() { return Control<QLineEdit>(dlg.get(), kYEdit); }
    QCheckBox* XySettings() { return Control<QCheckBox>(dlg.get(), kXySettingsCheck); }
    QPushButton* Ok() { return Control<QPushButton>(dlg.get(), kOkButton); }

    // Uses open(), which returns at once, so the test body can go on sending input while the
    // dialog is up.
    void Open() {
        dlg = std::make_unique<CFixedCPI>(owner.get());
        dlg->open();
        dlg->activateWindow();  // no window manager does it on a bare X server
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }
    // Selecting all first makes the typed keys replace the old number. Nothing is committed here;
    // the caller picks how that happens. With an empty text no key is sent and the old number
    // stays selected.
    void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Positions count steps of 50 CPI: 400 is position 8. Beyond 26000 the slider stays at 520
    // while the edit and X() keep the larger number, so 30000 goes with 520.
    void Shows(std::uint32_t x, std::uint32_t y, int xPos, int yPos) {
        QCOMPARE(XEdit()->text(), QString::number(x));
        QCOMPARE(YEdit()->text(), QString::number(y));
        QCOMPARE(XSlider()->value(), xPos);
        QCOMPARE(YSlider()->value(), yPos);
        QCOMPARE(dlg->X(), x);
        QCOMPARE(dlg->Y(), y);
    }

private slots:
    void init() {
        owner = std::make_unique<QWidget>();
        owner->resize(200, 100);
        owner->show();
        // Zero is the marker for "nothing published" that the Escape and Enter tests look for.
        fixedCpiX = 0;
        fixedCpiY = 0;
    }
    void cleanup() {
        // The dialog goes before its owner: a Qt parent deletes its children, and a child already
        // deleted that way would be deleted again by dlg.
        dlg.reset();
        owner.reset();
    }

    void freshDialog() {
        fixedCpiX = 777;  // whatever the button had before
        Open();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("FIXED CPI"));
        QVERIFY(dlg->isModal());
        QVERIFY(dlg->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(dlg->size(), platform::DialogSizePixels(res::Template(kTemplate)));
        Shows(400, 400, 8, 8);
        QVERIFY(!XySettings()->isChecked());
        QCOMPARE(XSlider()->minimum(), 1);
        QCOMPARE(XSlider()->maximum(), 520);
        QCOMPARE(YSlider()->maximum(), 520);
        // QDialog clicks a default or autoDefault button on Enter; with neither set, Enter in an
        // edit can't press OK this way.
        QVERIFY(!Ok()->autoDefault() && !Ok()->isDefault());
        // Opening neither shows nor overwrites the published value: the dialog starts at 400 while
        // 777 stays.
        QCOMPARE(fixedCpiX, 777u);
        // Each control is told apart by what a screen reader reads.
        QStringList names;
        for (QWidget* w : {static_cast<QWidget*>(XEdit()), static_cast<QWidget*>(XSlider()),
                           static_cast<QWidget*>(YEdit()), static_cast<QWidget*>(YSlider())})
            names << w->accessibleName();
        // Two equal names would collapse into one and leave fewer than 4.
        names.removeDuplicates();
        QCOMPARE(names.size(), 4);
    }

    void linkedSliderDraggedToItsEnd() {
        Open();
        QSlider* x = XSlider();
        // A drag from the handle to past the groove's end.
        QTest::mousePress(x, Qt::LeftButton, {}, QPoint(x->width() * 8 / 520, x->height() / 2));
        QTest::mouseMove(x, QPoint(x->width() / 2, x->height() / 2));
        QTest::mouseMove(x, QPoint(x->width() + 40, x->height() / 2));
        QTest::mouseRelease(x, Qt::LeftButton, {}, QPoint(x->width() + 40, x->height() / 2));
        // The release lies 40 pixels beyond the right edge, yet the value stops at the maximum,
        // 520 * 50 = 26000. Y follows since the box is unticked.
        Shows(26000, 26000, 520, 520);
        // Keys reach the handler as well: Home, then one step right.
        QTest::keyClick(YSlider(), Qt::Key_Home);
        // The key went to the Y slider, so this also shows that linking works from Y to X.
        Shows(50, 50, 1, 1);
        QTest::keyClick(YSlider(), Qt::Key_Right);
        Shows(100, 100, 2, 2);
    }

    void typedValueAboveTheSliderRange() {
        Open();
        Type(XEdit(), QStringLiteral("30000"));
        QCOMPARE(YEdit()->text(), QStringLiteral("400"));  // nothing before the commit
        QTest::keyClick(XEdit(), Qt::Key_Tab);
        Shows(30000, 30000, 520, 520);
        QTest::mouseClick(Ok(), Qt::LeftButton);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(fixedCpiX, 30000u);
        QCOMPARE(fixedCpiY, 30000u);
    }

    void separateAxesPublishedOnOk() {
        Open();
        QTest::mouseClick(XySettings(), Qt::LeftButton);
        QVERIFY(XySettings()->isChecked());
        Type(XEdit(), QStringLiteral("800"));
        QTest::keyClick(XEdit(), Qt::Key_Tab);
        QCOMPARE(dlg->Y(), 400u);  // ticked: Y keeps its own value
        // No Tab or Return follows, so the OK click alone must carry 1600 through.
        Type(YEdit(), QStringLiteral("1600"));
        QTest::mouseClick(Ok(), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(fixedCpiX, 800u);
        QCOMPARE(fixedCpiY, 1600u);
    }

    void untickingLinksYToX() {
        Open();
        XySettings()->click();
        Type(XEdit(), QStringLiteral("800"));
        QTest::keyClick(XEdit(), Qt::Key_Return);
        Shows(800, 400, 16, 8);
        // The accessibility Toggle action unticks it just as a click does.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(XySettings());
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!XySettings()->isChecked());
        // X wins when the axes are linked again: Y drops its own 400 and takes 800, position 16.
        Shows(800, 800, 16, 16);
    }

    void enterCommitsAndNeverCloses() {
        Open();
        Type(YEdit(), QStringLiteral("1234"));
        QTest::keyClick(YEdit(), Qt::Key_Return);
        // 1234 is no multiple of 50 and becomes 25 * 50 = 1250.
        Shows(1250, 1250, 25, 25);
        QVERIFY(dlg->isVisible());
        for (QWidget* w : {static_cast<QWidget*>(Ok()), static_cast<QWidget*>(XySettings()),
                           static_cast<QWidget*>(XSlider())}) {
            w->setFocus();
            // Return and the keypad's Enter are separate key codes, so both are tried, even on the
            // OK button itself.
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter);
            QVERIFY(dlg->isVisible());
        }
        QCOMPARE(fixedCpiX, 0u);
    }

    void backgroundClickCommits() {
        Open();
        // 1225 lies halfway between 1200 and 1250 and goes up.
        Type(XEdit(), QStringLiteral("1225"));
        QTest::mouseClick(dlg.get(), Qt::LeftButton, {}, QPoint(5, dlg->height() - 5));
        Shows(1250, 1250, 25, 25);
        // The focus never left the edit, so the click itself made the commit, not a loss of focus.
        QVERIFY(XEdit()->hasFocus());
    }

    void escapePublishesNothing() {
        Open();
        Type(XEdit(), QStringLiteral("900"));
        // Tab commits 900 inside the dialog first, so Escape has a changed value to discard.
        QTest::keyClick(XEdit(), Qt::Key_Tab);
        QTest::keyClick(XEdit(), Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        QCOMPARE(fixedCpiX, 0u);
        QCOMPARE(fixedCpiY, 0u);
    }

    void uncommittedTextIsNormalisedOnOk() {
        // OK pressed through accessibility leaves the focus in the edit, so the
        // text reaches OnOK uncommitted: 70000 must be published as 30000.
        Open();
        Type(XEdit(), QStringLiteral("70000"));
        QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(Ok());
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The accessibility press may take effect only once events run, hence the polling.
        QTRY_VERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(fixedCpiX, 30000u);
        QCOMPARE(fixedCpiY, 400u);  // linked Y follows only on a commit
    }

    void runModallyAsTheCallerDoes() {
        dlg = std::make_unique<CFixedCPI>(owner.get());
        // exec() blocks until the dialog closes, so the input is queued beforehand and runs inside
        // exec's own event loop.
        QTimer::singleShot(0, dlg.get(), [this] {
            QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
            QTest::keyClick(XSlider(), Qt::Key_End);
            QTest::mouseClick(Ok(), Qt::LeftButton);
        });
        QCOMPARE(dlg->exec(), int(QDialog::Accepted));
        QCOMPARE(fixedCpiX, 26000u);
        QCOMPARE(fixedCpiY, 26000u);
    }

    void emptiedEditOnOkWarnsOnce() {
        Open();
        Type(XEdit(), QString());
        // Type sent no keys but left the number selected, so one Backspace removes it all.
        QTest::keyClick(XEdit(), Qt::Key_Backspace);  // all text gone
        QCOMPARE(XEdit()->text(), QString());
        MessageBoxes boxes;
        QAccessible::queryAccessibleInterface(Ok())->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!dlg->isVisible());
        // Comparing with a one-element list also rules out a second warning.
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Enter a positive integer.")});
        // The empty X doesn't keep the dialog open: it is published as 50, the value of slider
        // position 1.
        QCOMPARE(fixedCpiX, 50u);
    }
};

QTEST_MAIN(FixedCpiTest)
#include "FixedCpiTest.moc"
