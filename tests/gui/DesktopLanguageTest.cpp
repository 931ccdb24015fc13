// The window in the desktop's language, as the programs start it: the
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) chooses the translation,
// the version still reads V1.11, and what a screen reader hears is translated.
// The suite runs it under LANG=de_DE.UTF-8, LANGUAGE=ja and LANG=C, naming
// the translation it expects as the argument ("en" for English).
#include <QLabel>
#include <QSlider>
#include <QtTest>

#include "app/CUpdaterDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "app/Translations.h"
#include "platform/DialogBuilder.h"
#include "platform/UserActions.h"
#include "res/DialogTemplates.h"
#include "MessageBoxes.h"
#include "TestWorld.h"
#include "WindowFixture.h"

namespace {
QString expected;  // the translation the environment asks for; "en" for none
}

class DesktopLanguageTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void init() { ResetTestWorld(); }
    void cleanup() { Close(); }

    void windowSpeaksTheDesktopsLanguage() {
        const QString chosen = InstallDesktopTranslations();
        QCOMPARE(chosen.isEmpty() ? QStringLiteral("en") : chosen, expected);
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));

        // Numbers keep their point whatever the locale writes.
        QCOMPARE(platform::Control<QLabel>(dlg.get(), res::main_window::kSoftwareVersionLabel)->text(),
                 QStringLiteral("V1.11"));
        QCOMPARE(platform::Control<QLabel>(dlg.get(), res::main_window::kFirmwareVersionLabel)->text(),
                 QStringLiteral("V1.11"));

        // What is seen and what is heard, in the one language.
        const struct {
            QString en, de, ja;
        } title{QStringLiteral("Quillex Brevin 8k Cinderlake Limited Edition Configuration Tool"),
                QStringLiteral("Quillex Brevin 8k Cinderlake Limited Edition Konfigurationswerkzeug"),
                QStringLiteral("Quillex Brevin 8k Cinderlake Limited Edition 設定ツール")},
          slider{QStringLiteral("CPI 1 X slider"), QStringLiteral("CPI 1 X-Regler"),
                 QStringLiteral("CPI 1 X スライダー")},
          applyText{QStringLiteral("APPLY"), QStringLiteral("ANWENDEN"), QStringLiteral("適用")};
        const auto in = [](const auto& texts) {
            return expected == QLatin1String("de") ? texts.de
                   : expected == QLatin1String("ja") ? texts.ja
                                                      : texts.en;
        };
        QCOMPARE(dlg->windowTitle(), in(title));
        auto* xSlider = platform::Control<QSlider>(&dlg->BasicPage(), res::basic::kStageXSlider[0]);
        QCOMPARE(xSlider->accessibleName(), in(slider));
        auto* apply = platform::Control<QWidget>(dlg.get(), res::main_window::kApplyButton);
        QCOMPARE(apply->property("text").toString(), in(applyText));
        // A message box carries the window's own name in the same language,
        // not the application's English key name.
        MessageBoxes boxes;
        platform::ShowWarning(dlg.get(),
                              QCoreApplication::translate("Dialog", "Enter a positive integer."));
        QCOMPARE(boxes.titles, QStringList{in(title)});
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    expected = arguments.size() > 1 ? arguments.takeLast() : QStringLiteral("en");
    DesktopLanguageTest test;
    return QTest::qExec(&test, arguments);
}

#include "DesktopLanguageTest.moc"
