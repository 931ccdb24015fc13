// The tool against the virtual mouse, with a window to steer the mouse.
#include <QApplication>

#include "app/CUpdaterApp.h"
#include "app/Translations.h"
#include "platform/FontConfigWarmUp.h"
#include "sim/VirtualMouse.h"
#include "sim/demo/DemoControl.h"

// --no-access: the mouse is there, but this user may not open it (no udev rule).
int main(int argc, char** argv) {
    platform::StartFontConfigWarmUp();  // meanwhile Qt starts up
    QApplication application(argc, argv);
    InstallDesktopTranslations();
    sim::Scenario scenario;
    if (QApplication::arguments().contains(QStringLiteral("--no-access")))
        scenario.unopenable = {sim::Collection::StandardMouse, sim::Collection::Config,
                               sim::Collection::Notice};
    sim::VirtualMouse& mouse = sim::World::AddMouse(scenario);
    // Its own instance lock: a user trying the demo can start the real tool
    // beside it when the mouse arrives.
    CUpdaterApp app(CUpdaterApp::kDemoInstanceLockName);
    DemoControl control(mouse);
    return app.Run([&control] {
        control.show();
        control.move(40, 40);
    });
}
