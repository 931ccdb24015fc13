// The tool against the virtual mouse, with a window to steer the mouse.
#include <QApplication>

#include "app/CUpdaterApp.h"
#include "sim/VirtualMouse.h"
#include "sim/demo/DemoControl.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    sim::VirtualMouse& mouse = sim::World::AddMouse();
    CUpdaterApp app;
    DemoControl control(mouse);
    return app.Run([&control] {
        control.show();
        control.move(40, 40);
    });
}
