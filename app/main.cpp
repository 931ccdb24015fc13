#include <QApplication>

#include "app/CUpdaterApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quillex.BrevinConfig"));
    CUpdaterApp app;
    return app.Run();
}
