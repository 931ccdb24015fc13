// The main window on screens that cannot show it whole (screens/small.json,
// named by their available size in logical pixels, two of them at 150 % and
// 200 %): the window, frame included, lies inside the screen; "APPLY",
// "Factory Reset" and the tab bar stay in view; the pages scroll, and every
// control can be brought into view, by the focus too. Back on a large screen
// the window is as its template has it.
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>
#include <QSpontaneKeyEvent>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "app/CUpdaterDlg.h"
#include "app/Translations.h"
#include "app/WindowFit.h"
#include "config/MouseConfig.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualMouse.h"
#include "TestWorld.h"
#include "WindowFixture.h"

using platform::Control;
using platform::FindControl;
namespace mw = res::main_window;

namespace {

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name) return screen;
    return nullptr;
}

std::array<std::uint8_t, 114> Encoded(const MouseConfig& config) {
    std::array<std::uint8_t, 114> bytes{};
    SerializeConfigBlock(config, bytes);
    return bytes;
}

// A turn of the wheel as the window system delivers it: over `target`, and
// on to its parents while none takes it.
void Wheel(QWidget* target, const QPoint& at, int delta) {
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(target, &wheel);
}

QString Describe(const QWidget* w) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                       w->objectName());
}

}  // namespace

class WindowFitTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    QPushButton* Apply() { return Control<QPushButton>(dlg.get(), mw::kApplyButton); }
    QPushButton* FactoryReset() { return Control<QPushButton>(dlg.get(), mw::kFactoryResetButton); }
    QTabBar* Tabs() { return Control<QTabBar>(dlg.get(), mw::kTabControl); }
    QScrollArea* Scroll() { return dlg->findChild<QScrollArea*>(QStringLiteral("pageScrollArea")); }
    std::array<QWidget*, 3> Pages() { return {&dlg->BasicPage(), &dlg->AdvancedPage(), &dlg->ButtonPage()}; }

    // Shown and active on the large screen, where it has its template's size.
    void StartShown() {
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QCOMPARE(dlg->screen(), ScreenNamed(QStringLiteral("large")));
        QCOMPARE(dlg->size(), platform::DialogSizePixels(res::Template(mw::kTemplate)));
    }

    // Dropped by the user with its top-left near the screen's, its bottom off
    // the screen at its full size.
    void MoveTo(QScreen* screen) {
        dlg->move(screen->availableGeometry().topLeft() + QPoint(30, 40));
        dlg->windowHandle()->setScreen(screen);
        QCoreApplication::processEvents();
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }

    bool WholeInView(const QWidget* control) {
        const QWidget* viewport = Scroll()->viewport();
        return viewport->rect().contains(QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
    }

    // From the end of the pages farthest from `control`.
    void ScrollAwayFrom(const QWidget* control) {
        QScrollBar* bar = Scroll()->verticalScrollBar();
        const bool upper = control->mapTo(Scroll()->widget(), QPoint(0, 0)).y() < Scroll()->widget()->height() / 2;
        bar->setValue(upper ? bar->maximum() : bar->minimum());
    }

    // What the user sees of the window: every control where its template puts it.
    // Hidden widgets have no place.
    std::map<QWidget*, QRect> Places() {
        std::map<QWidget*, QRect> places;
        for (QWidget* w : dlg->findChildren<QWidget*>())
            places[w] = w->isVisible() ? QRect(w->mapTo(dlg.get(), QPoint(0, 0)), w->size()) : QRect();
        return places;
    }
    // Every control of `before` where it was; controls made since do not count.
    bool SamePlaces(const std::map<QWidget*, QRect>& before) {
        const auto now = Places();
        for (const auto& [w, place] : before)
            if (now.at(w) != place) {
                qWarning() << w << now.at(w) << place;
                return false;
            }
        return true;
    }

private slots:
    void init() { ResetTestWorld(); }
    void cleanup() { Close(); }

    void fitsTheScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("scrolls");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("devicePixels");  // the screen's available size
        const QString en = QStringLiteral("en");
        QTest::newRow("1080p at 150 %") << QStringLiteral("1280x650") << true << false << en
                                        << QSize(1920, 975);
        QTest::newRow("1366x768") << QStringLiteral("1366x700") << true << false << en
                                  << QSize(1366, 700);
        QTest::newRow("1440p at 200 %") << QStringLiteral("1280x659") << true << false << en
                                        << QSize(2560, 1318);
        QTest::newRow("1080p at 125 %") << QStringLiteral("1536x790") << false << false << en
                                        << QSize(1536, 790);
        QTest::newRow("1280x1024") << QStringLiteral("1280x1024") << false << false << en
                                   << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QStringLiteral("1920x1048") << false << false << en
                                   << QSize(1920, 1048);
        // Narrower than the window too: the pages scroll both ways.
        QTest::newRow("1440x1200 at 200 %") << QStringLiteral("720x560") << true << true << en
                                            << QSize(1440, 1120);
        // East Asian text is set larger, and its lines are taller.
        const QString ja = QStringLiteral("ja");
        QTest::newRow("Japanese, 1366x768") << QStringLiteral("1366x700") << true << false << ja
                                            << QSize(1366, 700);
        QTest::newRow("Japanese, 1080p at 125 %") << QStringLiteral("1536x790") << true << false
                                                  << ja << QSize(1536, 790);
        QTest::newRow("Japanese, 1920x1080") << QStringLiteral("1920x1048") << false << false
                                             << ja << QSize(1920, 1048);
        QTest::newRow("Japanese, 1440x1200 at 200 %") << QStringLiteral("720x560") << true << true
                                                      << ja << QSize(1440, 1120);
        // 976 device pixels at 1.5 are 650.67 logical ones, which Qt gives as 651.
        QTest::newRow("1920x976 at 150 %") << QStringLiteral("1280x651") << true << false << en
                                           << QSize(1920, 976);
    }

    void fitsTheScreen() {
        QFETCH(QString, screen);
        QFETCH(bool, scrolls);
        QFETCH(bool, narrow);
        QFETCH(QString, language);
        QFETCH(QSize, devicePixels);
        InstallTranslations({language});
        const auto english = qScopeGuard([] { InstallTranslations({QStringLiteral("en")}); });
        StartShown();
        const QSize full = dlg->size();
        const auto fullPlaces = Places();
        QScreen* target = ScreenNamed(screen);
        QVERIFY(target != nullptr);
        MoveTo(target);
        QCOMPARE(dlg->screen(), target);
        QCOMPARE(target->availableGeometry().size().height(), screen.section(QLatin1Char('x'), 1).toInt());

        const QRect outer = dlg->frameGeometry();
        QVERIFY2(target->availableGeometry().contains(outer),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4").arg(outer.x()).arg(outer.y())
                                .arg(outer.width()).arg(outer.height())));
        // In device pixels too: Qt rounds the screen's logical size.
        const qreal ratio = target->devicePixelRatio();
        QVERIFY2(qRound(outer.height() * ratio) <= devicePixels.height() &&
                     qRound(outer.width() * ratio) <= devicePixels.width(),
                 qPrintable(QStringLiteral(
                                "frame %1x%2 at %3 is %4x%5 device pixels, the screen %6x%7")
                                .arg(outer.width()).arg(outer.height()).arg(ratio)
                                .arg(qRound(outer.width() * ratio))
                                .arg(qRound(outer.height() * ratio))
                                .arg(devicePixels.width()).arg(devicePixels.height())));
        QCOMPARE(dlg->height() < full.height(), scrolls);
        QCOMPARE(dlg->width() < full.width(), narrow);
        if (!scrolls) QVERIFY(SamePlaces(fullPlaces));
        for (QWidget* w : {static_cast<QWidget*>(Apply()), static_cast<QWidget*>(FactoryReset()),
                           static_cast<QWidget*>(Tabs())}) {
            QVERIFY(w->isVisible());
            QVERIFY2(dlg->rect().contains(w->geometry()), qPrintable(Describe(w)));
            QVERIFY2(!w->geometry().intersects(Scroll()->viewport()->geometry().translated(Scroll()->pos())),
                     qPrintable(Describe(w)));
        }

        for (int tab = 0; tab < 3; ++tab) {
            Tabs()->setCurrentIndex(tab);
            QWidget* page = Pages()[std::size_t(tab)];
            // Every control can be scrolled into view; one that takes the
            // focus comes into view by its focus-in.
            for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisibleTo(page)) continue;
                ScrollAwayFrom(control);
                if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled()) {
                    control->setFocus(Qt::TabFocusReason);
                    QVERIFY(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
                } else {
                    Scroll()->ensureWidgetVisible(control, 0, 0);
                }
                QVERIFY2(WholeInView(control), qPrintable(QStringLiteral("tab %1: %2").arg(tab).arg(Describe(control))));
            }
            // Tab from the tab bar through the page: each stop in view.
            Scroll()->verticalScrollBar()->setValue(Scroll()->verticalScrollBar()->maximum());
            Tabs()->setFocus();
            for (int stops = 0; stops < 100; ++stops) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focus = QApplication::focusWidget();
                if (!page->isAncestorOf(focus)) break;
                QVERIFY2(WholeInView(focus), qPrintable(QStringLiteral("tab %1: Tab to %2").arg(tab).arg(Describe(focus))));
            }
        }

        // Back on a screen that shows it whole, it is as it was.
        Tabs()->setCurrentIndex(0);
        MoveTo(ScreenNamed(QStringLiteral("large")));
        QCOMPARE(dlg->size(), full);
        QVERIFY(SamePlaces(fullPlaces));
        QVERIFY(!Scroll()->verticalScrollBar()->isVisible());
        QVERIFY(!Scroll()->horizontalScrollBar()->isVisible());
    }

    // Scrolling by the wheel or the scroll bar and fitting to another size
    // move no focus and change nothing; the wheel over a slider or a list
    // still changes that control and does not scroll.
    void scrollingAndFittingActForNobody() {
        StartShown();
        auto* fit = dlg->findChild<WindowFit*>();
        QVERIFY(fit != nullptr);
        // 1280x720 less a 32 px panel, with a 37 px title bar.
        const QRect available(0, 32, 1280, 688);
        const QMargins titleBar(0, 37, 0, 0);
        fit->FitTo(available, titleBar);
        QVERIFY(available.contains(dlg->geometry().marginsAdded(titleBar)));
        QScrollBar* bar = Scroll()->verticalScrollBar();
        QVERIFY(bar->isVisible() && bar->maximum() > 0);

        CSensorDlg& basic = dlg->BasicPage();
        QWidget* edit = FindControl(&basic, res::basic::kStageXEdit[0]);
        edit->setFocus(Qt::TabFocusReason);
        const auto working = Encoded(workingConfig);
        const auto applied = Encoded(appliedConfig);
        const auto unchanged = [&] {
            QCOMPARE(QApplication::focusWidget(), edit);
            QVERIFY(Encoded(workingConfig) == working);
            QVERIFY(Encoded(appliedConfig) == applied);
            QVERIFY(!Apply()->isEnabled());
        };

        // The wheel over the page's background scrolls.
        bar->setValue(0);
        Wheel(&basic, QPoint(basic.width() - 4, 4), -120);
        QVERIFY(bar->value() > 0);
        unchanged();
        bar->setValue(bar->maximum());
        unchanged();
        fit->FitTo(QRect(0, 0, 1920, 1048), titleBar);
        QCOMPARE(dlg->size(), platform::DialogSizePixels(res::Template(mw::kTemplate)));
        unchanged();
        fit->FitTo(available, titleBar);
        unchanged();
        QVERIFY(WholeInView(edit));  // the focus stays in view as the window shrinks

        // A click on a control half below the fold gives it the focus and
        // leaves the view alone: it would pull the control from under the pointer.
        QWidget* lowEdit = FindControl(&basic, res::basic::kStageYEdit[3]);
        const QRect low(lowEdit->mapTo(Scroll()->widget(), QPoint(0, 0)), lowEdit->size());
        bar->setValue(low.top() + low.height() / 2 - Scroll()->viewport()->height());
        const int halfway = bar->value();
        QVERIFY(!WholeInView(lowEdit));
        QTest::mouseClick(lowEdit, Qt::LeftButton, {}, QPoint(lowEdit->width() / 2, 2));
        QCOMPARE(QApplication::focusWidget(), lowEdit);
        QCOMPARE(bar->value(), halfway);

        // The wheel over a slider and over a list changes them, not the view.
        struct Case {
            QWidget* page;
            int id;
        };
        const Case cases[] = {{&basic, res::basic::kStageXSlider[3]},
                              {&dlg->AdvancedPage(), res::advanced::kRowSlider[4]},
                              {&dlg->AdvancedPage(), res::advanced::kPollingRateCombo}};
        for (const Case& c : cases) {
            Tabs()->setCurrentIndex(c.page == &basic ? 0 : 1);
            QWidget* control = FindControl(c.page, c.id);
            Scroll()->ensureWidgetVisible(control);
            const int view = bar->value();
            auto* slider = qobject_cast<QSlider*>(control);
            auto* combo = qobject_cast<QComboBox*>(control);
            const int before = slider ? slider->value() : combo->currentIndex();
            const QPoint centre = control->rect().center();
            // Away from the end the control stands at, so that it can move.
            const int delta = (slider ? before > slider->minimum() : before > 0) ? 120 : -120;
            Wheel(control, centre, delta);
            QVERIFY2((slider ? slider->value() : combo->currentIndex()) != before, qPrintable(Describe(control)));
            QCOMPARE(bar->value(), view);
        }
    }
};

QTEST_MAIN(WindowFitTest)
#include "WindowFitTest.moc"
