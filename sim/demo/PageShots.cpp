// Pictures of states the demo's tab screenshots do not reach: the Basic page
// with two stage rows and with separate axes, the Advanced page with both SPDT
// combos in "Zelo Speed Mode" (and that combo and the pages' frame corners
// close up), the Button Mapping page with a key combination on a row, and the
// Fixed CPI dialog. Run with QT_SCALE_FACTOR set for other scales. The window
// runs against the virtual mouse; each state is reached by key presses and
// clicks, as a person would. Usage: brevin-page-shots [output folder]
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QSlider>
#include <QtTest>
#include <cstdio>

#include "app/CUpdaterDlg.h"
#include "app/Translations.h"
#include "pages/advanced/CRateCheckDlg.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CFixedCPI.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "platform/Pause.h"
#include "res/DialogTemplates.h"
#include "sim/VirtualMouse.h"

namespace {

bool Save(QWidget* w, const QDir& dir, const char* name) {
    QApplication::processEvents();
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!w->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A part of `w`, given in its logical pixels; the picture has device pixels.
// Cut from a picture of the whole widget: painted on its own, the part would
// start at another device pixel and round differently at fractional scales.
bool SaveArea(QWidget* w, const QRect& area, const QDir& dir, const char* name) {
    QApplication::processEvents();
    const QString path = dir.filePath(QString::fromLatin1(name));
    const QPixmap whole = w->grab();
    const qreal ratio = whole.devicePixelRatio();
    const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio),
                       qRound(area.width() * ratio), qRound(area.height() * ratio));
    if (!whole.copy(pixels).save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallDesktopTranslations();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    if (!QDir().mkpath(dir.path())) return 1;
    // The mouse holds a key combination on its Back Button (keyboard key,
    // Ctrl and Shift, usage 0x04 "A"), so that the Button Mapping page shows
    // how the language spells one.
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    ConfigBlock block = mouse.Block();
    constexpr std::size_t kBackEntry = 55 + 7 * 4;
    block[kBackEntry] = 0x02;
    block[kBackEntry + 1] = 0x03;
    block[kBackEntry + 2] = 0x04;
    mouse.SetBlock(block);

    CUpdaterDlg window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    using namespace res::basic;
    CSensorDlg* page = &window.BasicPage();
    auto* stageCount = platform::Control<QComboBox>(page, kStageCountCombo);
    bool ok = Save(&window, dir, "basic-four-rows.png");

    QTest::keyClick(stageCount, Qt::Key_Up);
    QTest::keyClick(stageCount, Qt::Key_Up);
    ok = Save(&window, dir, "basic-two-rows.png") && ok;

    QTest::keyClick(stageCount, Qt::Key_Down);
    QTest::keyClick(stageCount, Qt::Key_Down);
    QTest::mouseClick(platform::Control<QCheckBox>(page, kXySettingsCheck), Qt::LeftButton);
    // Stage 2 Y and stage 4 X apart from their partners.
    auto* y2 = platform::Control<QSlider>(page, kStageYSlider[1]);
    for (int k = 0; k < 3; ++k) QTest::keyClick(y2, Qt::Key_PageUp);
    QTest::keyClick(platform::Control<QSlider>(page, kStageXSlider[3]), Qt::Key_End);
    ok = Save(&window, dir, "basic-xy-separate.png") && ok;

    // The Advanced page from the keyboard, both SPDT combos in "Zelo Speed
    // Mode" (first entry below "OFF"); then one combo and the pages' frame
    // corner on their own, to be looked at closely at each scale.
    window.activateWindow();  // no window manager does it on a bare X server
    if (!QTest::qWaitForWindowActive(&window)) return 1;
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
    CSupportDlg* advanced = &window.AdvancedPage();
    for (int id : {res::advanced::kLeftSpdtCombo, res::advanced::kRightSpdtCombo})
        QTest::keyClick(platform::Control<QComboBox>(advanced, id), Qt::Key_Down);
    window.setFocus();
    ok = Save(&window, dir, "advanced-spdt-speed.png") && ok;
    auto* spdt = platform::Control<QComboBox>(advanced, res::advanced::kLeftSpdtCombo);
    const QRect around = spdt->geometry().adjusted(-4, -4, 4, 4);
    ok = SaveArea(advanced, around, dir, "spdt-combo.png") && ok;
    QFrame* frame = platform::TabPageArea(&window, res::main_window::kTabControl);
    const QRect corner(frame->geometry().left() - 4, frame->geometry().top() - 4, 80, 60);
    ok = SaveArea(&window, corner, dir, "frame-corner.png") && ok;
    const QRect bottom(frame->geometry().right() - 76, frame->geometry().bottom() - 56, 80, 60);
    ok = SaveArea(&window, bottom, dir, "frame-bottom-right.png") && ok;

    // The Button Mapping page, its rows as the mouse has them.
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ControlModifier);
    ok = Save(&window, dir, "buttons.png") && ok;

    CFixedCPI fixed(&window.ButtonPage());
    fixed.show();
    if (!QTest::qWaitForWindowExposed(&fixed)) return 1;
    ok = Save(&fixed, dir, "fixed-cpi.png") && ok;
    fixed.close();

    // The rate check at 8000 Hz while the mouse moves in circles, with a
    // rest of half a second; then the same on a full-speed port, which
    // carries 1000 Hz, with the advice. Motion runs on the virtual clock.
    for (const bool fullSpeed : {false, true}) {
        mouse.Script([fullSpeed](sim::Scenario& s) {
            s.linkSpeedMbps = fullSpeed ? "12" : "480";
            s.linkIntervalUs = fullSpeed ? 1000 : 125;
        });
        CRateCheckDlg check(&window.AdvancedPage(), 8000);
        check.show();
        if (!QTest::qWaitForWindowExposed(&check)) return 1;
        mouse.StartMoving();
        for (int step = 0; step < 60; ++step) {
            if (step == 30) mouse.StopMoving();
            if (step == 35) mouse.StartMoving();
            Pause(100);
            mouse.AdvanceMotion();
            if (!mouse.WaitMotionTaken(20'000)) return 1;
        }
        check.Refresh();
        ok = Save(&check, dir, fullSpeed ? "rate-check-full-speed.png" : "rate-check.png") && ok;
        mouse.StopMoving();
    }
    return ok ? 0 : 1;
}
