// The main window on an X server with a window manager (run-under-openbox.sh):
// the frame is the manager's, and the screen's work area is what the manager
// publishes. When the work area shrinks below the window (a panel appears,
// a dock grows), the window refits: its frame lies inside the new area,
// "APPLY" stays in view; when the area comes back, so does the window's size.
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "app/CUpdaterDlg.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "TestWorld.h"
#include "WindowFixture.h"

namespace mw = res::main_window;

namespace {

// Publishes `area` as the work area of the first desktop, as a window manager
// does when a panel takes or gives back room (the EWMH's _NET_WORKAREA).
bool SetWorkArea(const QRect& area) {
    const QString value = QStringLiteral("%1, %2, %3, %4")
                              .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    return QProcess::execute(QStringLiteral("xprop"),
                             {QStringLiteral("-root"), QStringLiteral("-f"),
                              QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"),
                              QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"), value}) == 0;
}

}  // namespace

class WorkAreaTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run this under run-under-openbox.sh");
    }
    void init() { ResetTestWorld(); }
    void cleanup() { Close(); }

    void refitsWhenTheWorkAreaChanges() {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect full = screen->geometry();
        QCOMPARE(screen->availableGeometry(), full);
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        const QSize templateSize = platform::DialogSizePixels(res::Template(mw::kTemplate));
        QCOMPARE(dlg->size(), templateSize);
        // The manager's frame, not one the test made up.
        QTRY_VERIFY2_WITH_TIMEOUT(dlg->windowHandle()->frameMargins().top() > 0,
                                  "the window manager never framed the window", 10000);

        // A panel takes all but 400 pixels of the height.
        const QRect small(full.x(), full.y() + 100, full.width(), 400);
        QSignalSpy changed(screen, &QScreen::availableGeometryChanged);
        QVERIFY(SetWorkArea(small));
        QVERIFY2(changed.wait(10000), "the new work area never reached the screen (bound 10 s)");
        QCOMPARE(screen->availableGeometry(), small);
        QTRY_VERIFY2_WITH_TIMEOUT(small.contains(dlg->frameGeometry()),
                                  qPrintable(QStringLiteral("the frame %1,%2 %3x%4 stayed outside the work area")
                                                 .arg(dlg->frameGeometry().x()).arg(dlg->frameGeometry().y())
                                                 .arg(dlg->frameGeometry().width())
                                                 .arg(dlg->frameGeometry().height())),
                                  10000);
        QVERIFY(dlg->height() < templateSize.height());
        auto* apply = platform::Control<QPushButton>(dlg.get(), mw::kApplyButton);
        QVERIFY(dlg->rect().contains(QRect(apply->mapTo(dlg.get(), QPoint(0, 0)), apply->size())));

        // The panel goes: the window has its template's size again.
        QVERIFY(SetWorkArea(full));
        QVERIFY2(changed.wait(10000), "the whole screen never came back as the work area (bound 10 s)");
        QTRY_COMPARE_WITH_TIMEOUT(dlg->size(), templateSize, 10000);
    }
};

QTEST_MAIN(WorkAreaTest)
#include "WorkAreaTest.moc"
