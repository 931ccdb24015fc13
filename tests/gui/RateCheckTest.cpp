// "Check…" on the Advanced page and its dialog, inside the main window against
// the virtual mouse moving on the virtual clock: the figure shown for every
// way the reports travel, the keyboard's way in and out, removal and close
// ending the reader, and no setting changed.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "ProcessCounts.h"
#include "RateCases.h"
#include "WhenOpen.h"
#include "WindowFixture.h"
#include "WindowHelpers.h"
#include "Records.h"
#include "pages/advanced/CRateCheckDlg.h"
#include "pages/advanced/CSupportDlg.h"

using platform::Control;

namespace {

QString LabelText(QWidget* dlg, const char* name) {
    auto* label = dlg->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("(no label %1)").arg(name);
}

// The number in a "NNNN Hz" text; -1 when there is none.
double HzIn(const QString& text) {
    bool ok = false;
    const double value = text.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    return ok ? value : -1;
}

}  // namespace

class RateCheckTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    QPushButton* CheckButton() { return dlg->AdvancedPage().findChild<QPushButton*>("rateCheck"); }
    // Shown, active, on the Advanced tab, the focus on the polling-rate list.
    void Show(sim::Scenario scenario) {
        StartWith(std::move(scenario), true, true, 1);
        Control<QComboBox>(&dlg->AdvancedPage(), res::advanced::kPollingRateCombo)->setFocus();
    }
    // Opens the check as a keyboard user does: Tab from the list, then Space.
    void OpenByKeyboard() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), CheckButton());
        QTest::keyClick(CheckButton(), Qt::Key_Space);
    }

private slots:
    void figureAndVerdictShownForEveryWayTheReportsTravel() {
        for (const rate_cases::Case& c : rate_cases::All()) {
            const QByteArray row = QByteArray::fromStdString(rate_cases::Name(c));
            Show(rate_cases::ScenarioOf(c));
            const MouseConfig working = workingConfig, applied = appliedConfig;
            const std::size_t threads = test::UnnamedThreadCount();
            bool checked = false;
            WhenOpen<CRateCheckDlg>([&](CRateCheckDlg* check) {
                QVERIFY2(check->Reading(), row);
                QCOMPARE(test::UnnamedThreadCount(), threads + 1);
                QCOMPARE(LabelText(check, "rateStatus"), QStringLiteral("Move the mouse in circles."));
                rate_cases::Player player(*mouse, rate_cases::Script(c));
                QVERIFY2(player.PlayAll(), "the reader never took the reports");
                check->Refresh();
                const double truth = rate_cases::TrueRateHz(c);
                const double shown = HzIn(LabelText(check, "rateReceived"));
                QVERIFY2(std::abs(shown - truth) <= truth / 100,
                         qPrintable(QStringLiteral("%1: shown %2, true %3").arg(row).arg(shown).arg(truth)));
                QCOMPARE(LabelText(check, "rateSet"), QStringLiteral("%1 Hz").arg(c.rateSetHz));
                MotionCounter::Summary expected;
                expected.verdict = rate_cases::VerdictOf(c);
                expected.rateSetHz = c.rateSetHz;
                expected.cappedAtHz = 1000;
                expected.lostPercent = 10;
                QCOMPARE(LabelText(check, "rateVerdict"), CRateCheckDlg::VerdictLine(expected));
                QTest::keyClick(check, Qt::Key_Escape);  // closes, as every dialog of the tool
                checked = true;
            });
            OpenByKeyboard();
            QVERIFY2(checked, row);
            QCOMPARE(test::UnnamedThreadCount(), threads);
            // A copy of the motion reports, nothing more: no transaction, no setting changed.
            QVERIFY(sim::CallsOf(sim::Op::Send).empty());
            QVERIFY(workingConfig == working);
            QVERIFY(appliedConfig == applied);
            QVERIFY(!CheckButton()->isDown());
        }
    }

    void linkAndAdviceShown() {
        sim::Scenario s = rate_cases::ScenarioOf({8000, rate_cases::Travel::Link1000});
        Show(s);
        WhenOpen<CRateCheckDlg>([](CRateCheckDlg* check) {
            QCOMPARE(LabelText(check, "rateLink"),
                     QStringLiteral("USB full speed (12 Mbit/s), polled every 1000 µs: carries up "
                                    "to 1000 Hz\nThis USB port or hub carries at most 1000 Hz: "
                                    "plug the mouse into a port on the computer itself."));
            check->reject();
        });
        QTest::mouseClick(CheckButton(), Qt::LeftButton);
    }

    void removalStopsTheCheckAndTheDialogSaysSo() {
        Show({});
        const std::size_t threads = test::UnnamedThreadCount();
        WhenOpen<CRateCheckDlg>([&](CRateCheckDlg* check) {
            mouse->StartMoving();
            Pause(500);
            mouse->AdvanceMotion();
            QVERIFY(mouse->WaitMotionTaken(20'000));
            mouse->Unplug();
            QTRY_VERIFY_WITH_TIMEOUT(!check->Reading(), 20000);
            QCOMPARE(LabelText(check, "rateStatus"),
                     QStringLiteral("The mouse was unplugged: the check stopped."));
            QCOMPARE(test::UnnamedThreadCount(), threads);
            // The window heard nothing yet: removal waits for the dialog to close.
            QVERIFY(CheckButton()->isEnabled());
            check->reject();
        });
        QTest::mouseClick(CheckButton(), Qt::LeftButton);
        // Now it has: without a mouse there is nothing to check.
        QTRY_VERIFY_WITH_TIMEOUT(!CheckButton()->isEnabled(), 20000);
    }

    void buttonSitsBesideTheListAndSpeaks() {
        Show({});
        QPushButton* button = CheckButton();
        auto* list = Control<QComboBox>(&dlg->AdvancedPage(), res::advanced::kPollingRateCombo);
        QCOMPARE(button->text(), QStringLiteral("Check…"));
        QVERIFY(button->x() > list->x());
        QCOMPARE(button->geometry().right(), list->geometry().right());
        QVERIFY(button->y() >= list->geometry().bottom());
        QVERIFY(!button->accessibleDescription().isEmpty());
        // No control of the page is where it sits.
        for (QWidget* w : dlg->AdvancedPage().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != button && w->isVisible())
                QVERIFY2(!w->geometry().intersects(button->geometry()), qPrintable(w->objectName()));
        Start(false);  // no mouse
        QVERIFY(!CheckButton()->isEnabled());
    }
};

QTEST_MAIN(RateCheckTest)
#include "RateCheckTest.moc"
