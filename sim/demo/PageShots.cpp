// Pictures of states the demo's tab screenshots do not reach: the Basic page
// with two stage rows and with separate axes, and the Fixed CPI dialog. The
// window runs against the virtual mouse; each state is reached by key presses
// and clicks, as a person would. Usage: brevin-page-shots [output folder]
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSlider>
#include <QtTest>
#include <cstdio>

#include "app/CUpdaterDlg.h"
#include "pages/basic/CFixedCPI.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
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

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    if (!QDir().mkpath(dir.path())) return 1;
    sim::World::AddMouse();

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

    CFixedCPI fixed(&window.ButtonPage());
    fixed.show();
    if (!QTest::qWaitForWindowExposed(&fixed)) return 1;
    ok = Save(&fixed, dir, "fixed-cpi.png") && ok;
    return ok ? 0 : 1;
}
