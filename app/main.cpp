#include <QApplication>

#include "app/CUpdaterApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CUpdaterApp app;
    return app.Run();
}
