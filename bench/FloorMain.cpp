// The floor of the start-up benchmark: a minimal Qt dialog that shows and quits.
#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "bench/ShownProbe.h"

int main(int argc, char** argv) {
    bench::Mark("main");
    QApplication application(argc, argv);
    bench::Mark("application");
    QDialog dialog;
    QLabel label(QStringLiteral("Floor"), &dialog);
    bench::ShownProbe probe([&dialog] { return &dialog; }, [] { QCoreApplication::quit(); });
    dialog.show();
    return QApplication::exec();
}
