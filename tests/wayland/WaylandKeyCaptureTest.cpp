// The key capture dialog under Wayland, with real key events: run by
// run-under-weston.sh, which sets the desktop's layout (BREVIN_TEST_LAYOUT) and
// types through the X server with xdotool, by symbols of that layout. The key
// stored is the key's position on every layout, its name the layout's label,
// and the dialog is confirmed from the keyboard alone.
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "pages/PageHost.h"
#include "pages/buttons/CKeyboard.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "platform/KeyboardLayout.h"
#include "res/DialogTemplates.h"
#include "rules/ButtonModel.h"

using platform::Control;
namespace rk = res::keyboard;

namespace {

constexpr int kWaitMs = 10000;

// Types the keys named by X keysyms through the X server, in about a second.
void Type(const QStringList& keysyms) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keysyms);
    QVERIFY2(xdotool.waitForFinished(kWaitMs), "xdotool did not finish");
    QCOMPARE(xdotool.exitCode(), 0);
}

struct Key {
    const char* keysym;   // xdotool presses the key that types it on the layout
    std::uint16_t usage;  // that key's position
    const char* name;     // the layout's label of that key
};
struct LayoutCase {
    const char* layout;
    Key first, second;
};
// The French layout has A where the US one has Q, and Q where it has A: the
// same symbols, other keys.
constexpr LayoutCase kCases[] = {
    {"us", {"q", 0x14, "Q"}, {"a", 0x04, "A"}},
    {"fr", {"q", 0x04, "Q"}, {"a", 0x14, "A"}},
};
struct NoHost : PageHost {
    void UpdateApplyButton() override {}
    void RemoveLod07Entry() override {}
    void RestoreLod07Entry() override {}
};

// US and Russian, switched with Alt+Shift.
constexpr char kTwoLayouts[] = "us,ru";

}  // namespace

class WaylandKeyCaptureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString platform = QGuiApplication::platformName();
        QVERIFY2(platform == QLatin1String("wayland") || platform == QLatin1String("xcb"),
                 qPrintable(platform));
        QVERIFY(platform::DesktopKeyboardLayout().IsKnown());
    }

    void capturesThePhysicalKeyAndConfirmsFromTheKeyboard() {
        const QByteArray layout = qgetenv("BREVIN_TEST_LAYOUT");
        if (layout == kTwoLayouts) QSKIP("one layout only");
        const LayoutCase* c = nullptr;
        for (const LayoutCase& lc : kCases)
            if (layout == lc.layout) c = &lc;
        QVERIFY2(c, "BREVIN_TEST_LAYOUT names no known layout");

        CKeyboard k(nullptr);
        k.show();
        // Bare X11 has no window manager to activate it; Wayland ignores this.
        k.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(k.isActiveWindow(), kWaitMs);
        auto* name = Control<QLabel>(&k, rk::kKeyNameLabel);
        auto* ok = Control<QPushButton>(&k, rk::kOkButton);

        for (const Key& key : {c->first, c->second}) {
            Type({QString::fromLatin1(key.keysym)});
            QTRY_COMPARE_WITH_TIMEOUT(name->text(), QString::fromUtf8(key.name), kWaitMs);
            QCOMPARE(k.capturedKey, UsageToKey(key.usage));
        }
        // Tab to OK and Enter on it; neither replaces the capture.
        for (int i = 0; i < 6 && k.focusWidget() != ok; ++i) {
            QWidget* before = k.focusWidget();
            Type({QStringLiteral("Tab")});
            QTRY_VERIFY_WITH_TIMEOUT(k.focusWidget() != before, kWaitMs);
        }
        QCOMPARE(k.focusWidget(), ok);
        Type({QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(!k.isVisible(), kWaitMs);
        QCOMPARE(k.result(), int(QDialog::Accepted));
        QCOMPARE(k.resultText, QString::fromUtf8(c->second.name));
        QCOMPARE(KeyToUsage(k.capturedKey), c->second.usage);
    }

    // X11 tells of a new keymap at once: the key shown is renamed by it
    // while the dialog is open, and stays the same key.
    void x11RenamesWhenTheLayoutChanges() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("X11 only");
        if (qgetenv("BREVIN_TEST_LAYOUT") != "us") QSKIP("from the US layout");
        CKeyboard k(nullptr);
        k.show();
        k.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(k.isActiveWindow(), kWaitMs);
        auto* name = Control<QLabel>(&k, rk::kKeyNameLabel);
        Type({QStringLiteral("q")});
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("Q"), kWaitMs);
        const auto setLayout = [](const char* layout) {
            QProcess setxkbmap;
            setxkbmap.start(QStringLiteral("setxkbmap"),
                            {QStringLiteral("-layout"), QString::fromLatin1(layout)});
            QVERIFY(setxkbmap.waitForFinished(kWaitMs));
            QCOMPARE(setxkbmap.exitCode(), 0);
        };
        setLayout("fr");
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("A"), kWaitMs);
        QCOMPARE(k.capturedKey, UsageToKey(0x14));
        setLayout("us");
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("Q"), kWaitMs);
        QTest::keyClick(&k, Qt::Key_Escape);
    }

    // With two layouts, the names follow the one the user switches to: the
    // key at Q's place reads "Й" in the Russian layout, and stays the key at
    // Q's place.
    void followsTheSecondLayout() {
        if (qgetenv("BREVIN_TEST_LAYOUT") != kTwoLayouts) QSKIP("two layouts only");
        CKeyboard k(nullptr);
        k.show();
        k.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(k.isActiveWindow(), kWaitMs);
        auto* name = Control<QLabel>(&k, rk::kKeyNameLabel);
        Type({QStringLiteral("q")});
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("Q"), kWaitMs);
        // The switch itself captures no modifier. (xdotool puts the X
        // server's layout back after it, but the next symbols it types are
        // Russian ones, which it types in the Russian layout.)
        Type({QStringLiteral("alt+shift")});
        QCOMPARE(name->text(), QStringLiteral("Q"));
        Type({QStringLiteral("Cyrillic_ve")});  // the key at D's place
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("\u0412"), kWaitMs);
        QCOMPARE(k.capturedKey, UsageToKey(0x07));
        Type({QStringLiteral("Cyrillic_shorti")});
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("\u0419"), kWaitMs);
        QCOMPARE(k.capturedKey, UsageToKey(0x14));
        QCOMPARE(platform::DesktopLayout::Current().LayoutIndex(), 1u);
        QTest::keyClick(&k, Qt::Key_Escape);
        // Back to the first layout for whatever runs next on this server.
        Type({QStringLiteral("alt+shift")});
    }

    // The Button Mapping page renames the keys its rows show when the user
    // types in another layout, and the stored keys stay.
    void pageRenamesItsKeysOnASwitch() {
        if (qgetenv("BREVIN_TEST_LAYOUT") != kTwoLayouts) QSKIP("two layouts only");
        SetDefaultConfig(workingConfig);
        workingConfig.buttons[2] = {2, 0, 0x14, 0, 0};   // the key at Q's place
        workingConfig.buttons[3] = {2, 2, 0x33, 0, 0};   // Shift and the key at ;'s place
        const MouseConfig before = workingConfig;
        NoHost host;
        QWidget window;
        CMouseSet page(&window, host);
        page.RefreshFromConfig();
        window.show();
        window.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), kWaitMs);
        auto* middle = Control<QPushButton>(&page, res::buttons::kRowButton[1]);
        auto* forward = Control<QPushButton>(&page, res::buttons::kRowButton[2]);
        // Under Wayland the program learns of a switch from the keys typed
        // into it, the US "d" first, then the Russian letter on that key.
        Type({QStringLiteral("d")});
        QTRY_COMPARE_WITH_TIMEOUT(middle->text(), QStringLiteral("Q"), kWaitMs);
        QCOMPARE(forward->text(), QStringLiteral("Shift+;"));
        Type({QStringLiteral("Cyrillic_ve")});
        QTRY_COMPARE_WITH_TIMEOUT(middle->text(), QStringLiteral("\u0419"), kWaitMs);
        QCOMPARE(forward->text(), QStringLiteral("Shift+\u0416"));
        QVERIFY(workingConfig == before);
    }
};

QTEST_MAIN(WaylandKeyCaptureTest)
#include "WaylandKeyCaptureTest.moc"
