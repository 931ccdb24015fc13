#include <QApplication>

#include "app/CUpdaterApp.h"
#include "app/Translations.h"
#include "platform/FontConfigWarmUp.h"

int main(int argc, char** argv) {
    platform::StartFontConfigWarmUp();  // meanwhile Qt starts up
    QApplication application(argc, argv);
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quillex.BrevinConfig"));
    InstallDesktopTranslations();
    CUpdaterApp app;
    return app.Run();
}
