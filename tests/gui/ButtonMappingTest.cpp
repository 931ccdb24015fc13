// The Button Mapping page, its action menu and the key capture dialog, in the
// real main window against the virtual mouse.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "MenuKeys.h"
#include "Records.h"
#include "TestWorld.h"
#include "WhenOpen.h"
#include "WindowFixture.h"
#include "app/CUpdaterDlg.h"
#include "app/Translations.h"
#include "config/MouseConfig.h"
#include "pages/basic/CFixedCPI.h"
#include "pages/buttons/CKeyboard.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "rules/ButtonModel.h"
#include "sim/VirtualMouse.h"
#include "sim/demo/DemoControl.h"

using platform::Control;
namespace rb = res::buttons;
namespace rk = res::keyboard;

namespace {

// The CPI button's entry: odd values the page must never touch.
constexpr ButtonEntry kCpiButtonEntry{9, 240, 0x1234, 0x5678, 0x33};

MouseConfig MouseRecord() {
    MouseConfig c{};
    SetDefaultConfig(c);
    for (std::size_t i = 0; i < c.buttons.size(); ++i)
        c.buttons[i].multiclickFilter = static_cast<std::uint8_t>(20 + i);
    c.buttons[5] = kCpiButtonEntry;
    return c;
}

ButtonEntry WithAction(ButtonEntry e, const ButtonAction& a) {
    StoreAction(e, a);
    return e;
}

QString EntryText(const ButtonEntry& e) {
    return QStringLiteral("{%1, %2, %3, %4, filter %5}")
        .arg(e.actionType).arg(e.actionCode).arg(e.actionParam1).arg(e.actionParam2)
        .arg(e.multiclickFilter);
}

#define COMPARE_ENTRY(actual, expected)                                                     \
    QVERIFY2((actual) == (expected),                                                        \
             qPrintable(EntryText(actual) + QStringLiteral(" != ") + EntryText(expected)))

// Sends a key event with native codes as the platform does: to the window of
// `to`, which hands it to its focus widget. X keycodes (evdev code + 8) and
// keysyms of the US layout.
void SendKey(QWidget* to, QEvent::Type type, int qtKey, quint32 scanCode, quint32 keysym,
             bool autoRepeat = false) {
    QKeyEvent event(type, qtKey, Qt::NoModifier, scanCode, keysym, 0, QString(), autoRepeat);
    QWindow* window = to->window()->windowHandle();
    QVERIFY(window);
    QApplication::sendEvent(window, &event);
}

void TypeKey(QWidget* to, int qtKey, quint32 scanCode, quint32 keysym) {
    SendKey(to, QEvent::KeyPress, qtKey, scanCode, keysym);
    SendKey(to, QEvent::KeyRelease, qtKey, scanCode, keysym);
}

void DoAccessibleAction(QWidget* w, const QString& action) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface && iface->actionInterface());
    QVERIFY2(iface->actionInterface()->actionNames().contains(action), qPrintable(action));
    iface->actionInterface()->doAction(action);
}

QStringList Texts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    return texts;
}

// The bytes `count` bytes from `offset` as the demo's stored-block view shows them.
QStringList ViewBytes(const QString& view, int offset, int count) {
    QStringList bytes;
    for (const QString& line : view.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(':'));
        const int rowStart = parts.at(0).trimmed().toInt();
        const QStringList row = parts.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int i = 0; i < row.size(); ++i)
            if (rowStart + i >= offset && rowStart + i < offset + count) bytes << row.at(i);
    }
    return bytes;
}

}  // namespace

class ButtonMappingTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    CMouseSet& Page() { return dlg->ButtonPage(); }
    QPushButton* Row(int id) { return Control<QPushButton>(&Page(), id); }
    QCheckBox* LeftHanded() { return Control<QCheckBox>(&Page(), rb::kLeftHandedCheck); }
    QLabel* FirstCaption() { return Control<QLabel>(&Page(), rb::kFirstRowCaption); }
    QPushButton* Apply() { return Control<QPushButton>(dlg.get(), res::main_window::kApplyButton); }
    QMenu* Menu() { return Page().ActionMenu(); }

    // Shown, on this page; each Start begins from a clean world.
    void Start(const MouseConfig& config = MouseRecord()) {
        WindowFixture::Start(BlockOf(config), true, true, 2);
        QVERIFY(Page().isVisible());
    }

    // Opens the menu of row `id` the way a user does: a click on its button.
    void OpenMenu(int id) {
        QTest::mouseClick(Row(id), Qt::LeftButton);
        QTRY_VERIFY(Menu()->isVisible());
    }

    void Choose(int rowId, int commandId) {
        OpenMenu(rowId);
        ChooseByKeys(Menu(), commandId);
    }

private slots:
    void init() {
        ResetTestWorld();
        mouse = nullptr;
        fixedCpiX = fixedCpiY = 0;
    }
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        Close();
    }

    void startShowsTheRowsOfTheMouse() {
        MouseConfig c = MouseRecord();
        c.buttons[1] = {32, 0xE2, 0, 0, 21};  // MUTE
        c.buttons[6] = {2, 3, 0x04, 0, 26};   // Ctrl+Shift+A
        c.buttons[7] = {12, 0, 800, 1600, 27};
        Start(c);
        QVERIFY(!LeftHanded()->isChecked());
        QCOMPARE(FirstCaption()->text(), QStringLiteral("Right Button"));
        QCOMPARE(Row(1039)->text(), QStringLiteral("MUTE"));
        QCOMPARE(Row(1040)->text(), QStringLiteral("MIDDLE CLICK"));
        QCOMPARE(Row(1041)->text(), QStringLiteral("FORWARD"));
        QCOMPARE(Row(1042)->text(), QStringLiteral("BACK"));
        QCOMPARE(Row(1043)->text(), QStringLiteral("Ctrl+Shift+A"));
        QCOMPARE(Row(1044)->text(), QStringLiteral("X: 800, Y: 1600"));
        QVERIFY(workingConfig == c);  // showing wrote nothing
        QVERIFY(!Apply()->isEnabled());
        // Row buttons say which input they belong to.
        QCOMPARE(Row(1039)->accessibleDescription(), QStringLiteral("Right Button"));
        QCOMPARE(Row(1044)->accessibleDescription(), QStringLiteral("Wheel Down"));
    }

    void everyFixedChoiceWritesTheFourFieldsAndKeepsTheFilter() {
        Start();
        const int ids[] = {8001, 8002, 8003, 8004, 8005, 8006, 8007, 8021, 8022,
                           8023, 8024, 8025, 8026, 8027, 8028, 8051, 8060};
        for (int id : ids) {
            // Odd parameters first, so a choice that leaves one is seen.
            workingConfig.buttons[4] = {2, 7, 0x1111, 0x2222, 24};
            Choose(1042, id);
            QVERIFY(!Menu()->isVisible());
            COMPARE_ENTRY(workingConfig.buttons[4], WithAction({0, 0, 0, 0, 24}, *EncodeChoice(id)));
            QCOMPARE(Row(1042)->text(), QString::fromUtf8(ChoiceText(id).data()));
            // The mouse holds the back button's own action there.
            QCOMPARE(Apply()->isEnabled(), id != command::kBack);
        }
        // Back where it started, APPLY goes off again.
        Choose(1042, command::kBack);
        QVERIFY(!Apply()->isEnabled());
        // A command's high 16 bits are not looked at; an ID outside the menu does nothing.
        Page().ApplyMenuChoice((5 << 16) | command::kDisable);
        COMPARE_ENTRY(workingConfig.buttons[4], (ButtonEntry{255, 0, 0, 0, 24}));
        QVERIFY(Apply()->isEnabled());
        const MouseConfig before = workingConfig;
        for (int id : {0, 8000, 8008, 8061})
            Page().ApplyMenuChoice(id);
        QVERIFY(workingConfig == before);
        QCOMPARE(Row(1042)->text(), QStringLiteral("DISABLE"));
        COMPARE_ENTRY(workingConfig.buttons[5], kCpiButtonEntry);
    }

    void eachRowEditsItsOwnEntry() {
        Start();
        struct Case {
            int row;
            std::size_t entry;
        };
        for (const Case& c : {Case{1039, 1}, Case{1040, 2}, Case{1041, 3}, Case{1042, 4},
                              Case{1043, 6}, Case{1044, 7}}) {
            const MouseConfig before = workingConfig;
            Choose(c.row, command::kDisable);
            QCOMPARE(Page().SelectedEntry(), int(c.entry));
            MouseConfig expected = before;
            StoreAction(expected.buttons[c.entry], {255, 0, 0, 0});
            QVERIFY2(workingConfig == expected, qPrintable(QString::number(c.row)));
            QCOMPARE(Row(c.row)->text(), QStringLiteral("DISABLE"));
        }
        // Choosing never changes the mode: LEFT CLICK on the first row stays in entry 1.
        Choose(1039, command::kLeftClick);
        COMPARE_ENTRY(workingConfig.buttons[1], (ButtonEntry{0, 1, 0, 0, 21}));
        QVERIFY(!LeftHanded()->isChecked());
        QCOMPARE(FirstCaption()->text(), QStringLiteral("Right Button"));
        // until the next refresh, which derives left-handed mode from entry 1.
        Page().RefreshFromConfig();
        QVERIFY(LeftHanded()->isChecked());
        QCOMPARE(FirstCaption()->text(), QStringLiteral("Left Button"));
        QCOMPARE(Row(1039)->text(), QStringLiteral("LEFT CLICK"));  // entry 0's action
        QCOMPARE(Page().SelectedEntry(), 0);
        COMPARE_ENTRY(workingConfig.buttons[5], kCpiButtonEntry);
    }

    void wheelRowsOfferNoFixedCpi() {
        Start();
        QMenu* menu = Menu();
        QCOMPARE(Texts(menu), (QStringList{"MOUSE", "KEYBOARD KEY", "CPI", "MEDIA", "DISABLE"}));
        QMenu* cpi = qobject_cast<QMenu*>(FindCommand(menu, command::kCpiLoop)->parent());
        OpenMenu(1043);
        QCOMPARE(Texts(cpi), QStringList{"CPI LOOP"});
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        OpenMenu(1044);
        QCOMPARE(Texts(cpi), QStringList{"CPI LOOP"});
        QTest::keyClick(menu, Qt::Key_Escape);
        OpenMenu(1042);
        QCOMPARE(Texts(cpi), (QStringList{"CPI LOOP", "FIXED CPI"}));
        QCOMPARE(FindCommand(menu, command::kFixedCpi)->data().toInt(), command::kFixedCpi);
        QCOMPARE(Menu(), menu);  // built once, reused
        // Closing the menu without a choice changes nothing.
        const MouseConfig before = workingConfig;
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(workingConfig == before);
        QCOMPARE(Row(1042)->text(), QStringLiteral("BACK"));
    }

    void menuOpensAtTheButtonsBottomLeft() {
        Start();
        OpenMenu(1039);
        QCOMPARE(Menu()->pos(), Row(1039)->mapToGlobal(QPoint(0, Row(1039)->height())));
    }

    void rowButtonsOpenTheMenuFromKeysAndScreenReaders() {
        Start();
        // Space on the focused button.
        Row(1041)->setFocus();
        QTest::keyClick(Row(1041), Qt::Key_Space);
        QTRY_VERIFY(Menu()->isVisible());
        QCOMPARE(Page().SelectedEntry(), 3);
        ChooseByKeys(Menu(), command::kMute);
        COMPARE_ENTRY(workingConfig.buttons[3], (ButtonEntry{32, 0xE2, 0, 0, 23}));
        // A screen reader's Press; the action returns before the menu is used.
        DoAccessibleAction(Row(1043), QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(Menu()->isVisible());
        QCOMPARE(Page().SelectedEntry(), 6);
        // and its Press on a menu item chooses that item.
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Menu());
        QAccessibleInterface* disable = nullptr;
        for (int i = 0; i < menu->childCount(); ++i)
            if (menu->child(i)->text(QAccessible::Name) == QStringLiteral("DISABLE")) disable = menu->child(i);
        QVERIFY(disable && disable->actionInterface());
        disable->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!Menu()->isVisible());
        QTRY_COMPARE(Row(1043)->text(), QStringLiteral("DISABLE"));
        COMPARE_ENTRY(workingConfig.buttons[6], (ButtonEntry{255, 0, 0, 0, 26}));
        QCOMPARE(Row(1043)->text(), QStringLiteral("DISABLE"));
    }

    void leftHandedSwapsEntriesAndFilters() {
        MouseConfig c = MouseRecord();
        c.buttons[0] = {0, 1, 0, 0, 5};
        c.buttons[1] = {32, 0xE2, 0, 0, 10};  // MUTE
        Start(c);
        QCOMPARE(Row(1039)->text(), QStringLiteral("MUTE"));
        const ButtonEntry mute{32, 0xE2, 0, 0, 10}, leftClick5{0, 1, 0, 0, 5};
        const ButtonEntry muteWithFilter5{32, 0xE2, 0, 0, 5}, leftClick10{0, 1, 0, 0, 10};
        struct Way {
            const char* name;
            std::function<void()> act;
        };
        const Way ways[] = {
            {"click", [&] { QTest::mouseClick(LeftHanded(), Qt::LeftButton); }},
            {"Space", [&] { LeftHanded()->setFocus(); QTest::keyClick(LeftHanded(), Qt::Key_Space); }},
            {"Toggle", [&] { DoAccessibleAction(LeftHanded(), QAccessibleActionInterface::toggleAction()); }},
        };
        for (const Way& way : ways) {
            qInfo("%s", way.name);
            way.act();
            QVERIFY(LeftHanded()->isChecked());
            COMPARE_ENTRY(workingConfig.buttons[0], mute);
            COMPARE_ENTRY(workingConfig.buttons[1], leftClick5);
            QCOMPARE(FirstCaption()->text(), QStringLiteral("Left Button"));
            QCOMPARE(Row(1039)->text(), QStringLiteral("MUTE"));  // the row keeps its text
            QCOMPARE(Row(1039)->accessibleDescription(), QStringLiteral("Left Button"));
            QCOMPARE(Page().SelectedEntry(), 0);
            QVERIFY(Apply()->isEnabled());
            way.act();
            QVERIFY(!LeftHanded()->isChecked());
            COMPARE_ENTRY(workingConfig.buttons[1], mute);
            COMPARE_ENTRY(workingConfig.buttons[0], leftClick5);
            QCOMPARE(FirstCaption()->text(), QStringLiteral("Right Button"));
            QCOMPARE(Page().SelectedEntry(), 1);
            QVERIFY(!Apply()->isEnabled());
            COMPARE_ENTRY(workingConfig.buttons[5], kCpiButtonEntry);
        }
        // The filters change places whatever the entries hold.
        workingConfig.buttons[0].multiclickFilter = 10;
        workingConfig.buttons[1].multiclickFilter = 5;
        QTest::mouseClick(LeftHanded(), Qt::LeftButton);
        COMPARE_ENTRY(workingConfig.buttons[0], muteWithFilter5);
        COMPARE_ENTRY(workingConfig.buttons[1], leftClick10);
        // Left-handed, the first row edits entry 0.
        Choose(1039, command::kScrollDown);
        COMPARE_ENTRY(workingConfig.buttons[0], (ButtonEntry{1, 255, 0, 0, 5}));
        COMPARE_ENTRY(workingConfig.buttons[1], leftClick10);
    }

    void refreshKeepsRowsWithoutLabelAndFillsNothing() {
        Start();
        Choose(1041, command::kMute);  // the row shows MUTE
        MouseConfig c = MouseRecord();
        c.buttons[3] = {0, 3, 0, 0, 23};      // no label
        c.buttons[2] = {5, 0, 0, 0, 22};      // a kind without labels
        c.buttons[6] = {2, 0, 0, 0, 26};      // empty label, still shown
        c.buttons[0] = {1, 255, 0, 0, 20};
        c.buttons[1] = {0, 1, 0, 0, 21};      // left-handed
        workingConfig = c;
        Page().RefreshFromConfig();
        QCOMPARE(Row(1041)->text(), QStringLiteral("MUTE"));
        QCOMPARE(Row(1040)->text(), QStringLiteral("MIDDLE CLICK"));
        QCOMPARE(Row(1043)->text(), QString());
        QCOMPARE(Row(1039)->text(), QStringLiteral("SCROLL DOWN"));
        QVERIFY(LeftHanded()->isChecked());
        QVERIFY(workingConfig == c);  // ticking the box by refresh moved no entry
        // Choosing with a dialog keeps the mode: the first row still edits entry 0.
        WhenOpen<CKeyboard>([](CKeyboard* k) {
            Control<QCheckBox>(k, rk::kAltCheck)->click();
            Control<QPushButton>(k, rk::kOkButton)->click();
        });
        Choose(1039, command::kKeyboardKey);
        QVERIFY(LeftHanded()->isChecked());
        COMPARE_ENTRY(workingConfig.buttons[0], (ButtonEntry{2, 4, 0, 0, 20}));
        QCOMPARE(Row(1039)->text(), QStringLiteral("Alt+"));
    }

    // Usages the tables do not know, written by the firmware or another tool:
    // each row names the key, never as blank or as the bare prefix of "no
    // key", and APPLY after another change sends them as they were.
    void unknownStoredUsagesAreNamedAndKept() {
        MouseConfig c = MouseRecord();
        c.buttons[2] = {2, 0, 0x66, 0, 22};
        c.buttons[3] = {2, 2, 0xE8, 0, 23};
        c.buttons[4] = {2, 0, 0x75, 0, 24};
        Start(c);
        const struct {
            int row;
            int entry;
            const char* name;
        } rows[] = {{1040, 2, "Power"}, {1041, 3, "Shift+Key 0xE8"}, {1042, 4, "Help"}};
        for (const auto& r : rows) {
            const ButtonEntry& e = c.buttons[std::size_t(r.entry)];
            const QString noKey = QString::fromStdString(
                *ActionLabel(ButtonEntry{e.actionType, e.actionCode, 0, 0, 0}));
            QCOMPARE(Row(r.row)->text(), QString::fromUtf8(r.name));
            QVERIFY(Row(r.row)->text() != noKey);
        }
        Choose(1044, command::kDisable);
        QVERIFY(Apply()->isEnabled());
        QTest::mouseClick(Apply(), Qt::LeftButton);
        QVERIFY(!Apply()->isEnabled());
        MouseConfig stored{};
        ParseConfigBlock(mouse->Block(), stored);
        for (int entry : {2, 3, 4}) COMPARE_ENTRY(stored.buttons[std::size_t(entry)], c.buttons[std::size_t(entry)]);
        COMPARE_ENTRY(stored.buttons[7], (ButtonEntry{255, 0, 0, 0, 27}));
    }

    void keyCaptureConfirmed() {
        Start();
        bool seen = false;
        WhenOpen<CKeyboard>([&](CKeyboard* k) {
            seen = true;
            QCOMPARE(k->windowTitle(), QStringLiteral("KEYBOARD KEY"));
            auto* name = Control<QLabel>(k, rk::kKeyNameLabel);
            QCOMPARE(name->text(), QString());
            // Keys reach the capture whichever widget has the focus.
            Control<QCheckBox>(k, rk::kWinCheck)->setFocus();
            TypeKey(k, Qt::Key_A, 38, 0x61);
            QCOMPARE(name->text(), QStringLiteral("A"));
            // Announced: the label's text and the OK button's description.
            QCOMPARE(name->accessibleDescription(), QStringLiteral("A"));
            QCOMPARE(Control<QPushButton>(k, rk::kOkButton)->accessibleDescription(),
                     QStringLiteral("A"));
            QCOMPARE(k->capturedKey, std::uint16_t{0x41});
            Control<QCheckBox>(k, rk::kShiftCheck)->click();
            Control<QCheckBox>(k, rk::kCtrlCheck)->click();
            QTest::mouseClick(Control<QPushButton>(k, rk::kOkButton), Qt::LeftButton);
        });
        Choose(1040, command::kKeyboardKey);
        QVERIFY(seen);
        // The row shows the dialog's own text; the record is EncodeKeyboardKey's.
        QCOMPARE(Row(1040)->text(), QStringLiteral("Ctrl+Shift+A"));
        COMPARE_ENTRY(workingConfig.buttons[2], WithAction({0, 0, 0, 0, 22}, EncodeKeyboardKey(0x41, 3)));
        QVERIFY(Apply()->isEnabled());
        // The next refresh shows ActionLabel, which reads the same.
        Page().RefreshFromConfig();
        QCOMPARE(Row(1040)->text(), QStringLiteral("Ctrl+Shift+A"));

        // Left Control alone: stored as its own bit and usage.
        WhenOpen<CKeyboard>([](CKeyboard* k) {
            SendKey(k, QEvent::KeyPress, Qt::Key_Control, 37, 0xFFE3);
            SendKey(k, QEvent::KeyRelease, Qt::Key_Control, 37, 0xFFE3);
            Control<QPushButton>(k, rk::kOkButton)->click();
        });
        Choose(1041, command::kKeyboardKey);
        QCOMPARE(Row(1041)->text(), QStringLiteral("Left Control"));
        COMPARE_ENTRY(workingConfig.buttons[3], (ButtonEntry{2, 1, 0xE0, 0, 23}));

        // A chord captures its key; a modifier counts when released alone.
        WhenOpen<CKeyboard>([](CKeyboard* k) {
            auto* name = Control<QLabel>(k, rk::kKeyNameLabel);
            SendKey(k, QEvent::KeyPress, Qt::Key_Shift, 62, 0xFFE2);
            TypeKey(k, Qt::Key_A, 38, 0x41);
            SendKey(k, QEvent::KeyRelease, Qt::Key_Shift, 62, 0xFFE2);
            QCOMPARE(name->text(), QStringLiteral("A"));
            TypeKey(k, Qt::Key_Shift, 62, 0xFFE2);
            QCOMPARE(name->text(), QStringLiteral("Right Shift"));
            Control<QPushButton>(k, rk::kOkButton)->click();
        });
        Choose(1042, command::kKeyboardKey);
        QCOMPARE(Row(1042)->text(), QStringLiteral("Right Shift"));
        COMPARE_ENTRY(workingConfig.buttons[4], (ButtonEntry{2, 2, 0xE5, 0, 24}));
        COMPARE_ENTRY(workingConfig.buttons[5], kCpiButtonEntry);
    }

    void keyCaptureCancelledOrEmptyChangesNothing() {
        Start();
        const MouseConfig before = workingConfig;
        // Escape cancels; Enter before it neither closes nor confirms.
        WhenOpen<CKeyboard>([](CKeyboard* k) {
            QWidget* box = Control<QCheckBox>(k, rk::kShiftCheck);
            box->setFocus();
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(k->windowHandle(), Qt::Key_Return);
            QVERIFY(k->isVisible());
            QCOMPARE(Control<QLabel>(k, rk::kKeyNameLabel)->text(), QStringLiteral("Enter"));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        Choose(1040, command::kKeyboardKey);
        // The close box cancels too.
        WhenOpen<CKeyboard>([](CKeyboard* k) {
            TypeKey(k, Qt::Key_B, 56, 0x62);
            k->close();
        });
        Choose(1040, command::kKeyboardKey);
        // OK with no key and no box: an empty result is no choice.
        WhenOpen<CKeyboard>([](CKeyboard* k) { Control<QPushButton>(k, rk::kOkButton)->click(); });
        Choose(1040, command::kKeyboardKey);
        QVERIFY(workingConfig == before);
        QCOMPARE(Row(1040)->text(), QStringLiteral("MIDDLE CLICK"));
        QVERIFY(!Apply()->isEnabled());
    }

    // Key sequences as a keyboard sends them, X keycodes and keysyms of the
    // US layout, and what the row stores. A modifier counts alone only when
    // nothing else was pressed while it was down; a chord ticks its box.
    void keySequencesAndWhatTheyStore() {
        struct Key {
            int qtKey;
            quint32 scan, sym;
        };
        const Key altL{Qt::Key_Alt, 64, 0xFFE9}, shiftL{Qt::Key_Shift, 50, 0xFFE1},
            ctrlL{Qt::Key_Control, 37, 0xFFE3}, superL{Qt::Key_Super_L, 133, 0xFFEB},
            mute{Qt::Key_VolumeMute, 121, 0x1008FF12}, play{Qt::Key_MediaPlay, 172, 0x1008FF14},
            space{Qt::Key_Space, 65, 0x20}, a{Qt::Key_A, 38, 0x61},
            // caps:swapescape: Escape's symbol on the Caps Lock key, and back.
            escapeAtCaps{Qt::Key_Escape, 66, 0xFF1B}, capsAtEscape{Qt::Key_CapsLock, 9, 0xFFE5};
        // Deactivate: another program (the window manager's shortcut) takes
        // the keyboard for a while.
        enum Act { Down, Up, Type, Ok, Deactivate };
        struct Step {
            Act act;
            Key key;
        };
        struct Sequence {
            const char* what;
            std::vector<Step> steps;
            std::optional<ButtonEntry> stored;  // nothing: the entry stays
            const char* rowText;
        };
        const ButtonEntry back{0, 8, 0, 0, 24};
        const Sequence sequences[] = {
            {"Alt+Shift, the layout switch", {{Down, altL}, {Down, shiftL}, {Up, shiftL}, {Up, altL}, {Ok, {}}},
             std::nullopt, "BACK"},
            {"Ctrl+Mute", {{Down, ctrlL}, {Type, mute}, {Up, ctrlL}, {Ok, {}}},
             ButtonEntry{2, 1, 0x7F, 0, 24}, "Ctrl+Mute"},
            {"Ctrl with a key without usage", {{Down, ctrlL}, {Type, play}, {Up, ctrlL}, {Ok, {}}},
             std::nullopt, "BACK"},
            {"Shift alone", {{Down, shiftL}, {Up, shiftL}, {Ok, {}}}, ButtonEntry{2, 2, 0xE1, 0, 24},
             "Left Shift"},
            {"Super alone", {{Down, superL}, {Up, superL}, {Ok, {}}}, ButtonEntry{2, 8, 0xE3, 0, 24},
             "Left Window"},
            {"Super, its next key taken by the desktop",
             {{Down, superL}, {Deactivate, {}}, {Up, superL}, {Ok, {}}}, std::nullopt, "BACK"},
            {"Shift+A", {{Down, shiftL}, {Type, a}, {Up, shiftL}, {Ok, {}}},
             ButtonEntry{2, 2, 0x04, 0, 24}, "Shift+A"},
            // The second Space presses OK, which has the focus from the start.
            {"Space, Space", {{Type, space}, {Type, space}}, ButtonEntry{2, 0, 0x2C, 0, 24}, "Space"},
            {"Escape's symbol at Caps Lock", {{Type, a}, {Down, escapeAtCaps}}, std::nullopt, "BACK"},
            {"Caps Lock's symbol at Escape", {{Type, capsAtEscape}, {Ok, {}}},
             ButtonEntry{2, 0, 0x29, 0, 24}, "Esc"},
        };
        Start();
        for (const Sequence& seq : sequences) {
            workingConfig.buttons[4] = back;
            Page().RefreshFromConfig();
            bool closed = false;
            WhenOpen<CKeyboard>([&seq, &closed](CKeyboard* k) {
                for (const Step& step : seq.steps) {
                    QVERIFY2(k->isVisible(), seq.what);
                    const Key& key = step.key;
                    switch (step.act) {
                    case Down: SendKey(k, QEvent::KeyPress, key.qtKey, key.scan, key.sym); break;
                    case Up: SendKey(k, QEvent::KeyRelease, key.qtKey, key.scan, key.sym); break;
                    case Type: TypeKey(k, key.qtKey, key.scan, key.sym); break;
                    case Ok: Control<QPushButton>(k, rk::kOkButton)->click(); break;
                    case Deactivate: {
                        QEvent deactivate(QEvent::WindowDeactivate);
                        QApplication::sendEvent(k, &deactivate);
                        break;
                    }
                    }
                }
                closed = !k->isVisible();
            });
            Choose(1042, command::kKeyboardKey);
            QVERIFY2(closed, seq.what);
            COMPARE_ENTRY(workingConfig.buttons[4], seq.stored.value_or(back));
            QVERIFY2(Row(1042)->text() == QString::fromUtf8(seq.rowText), seq.what);
        }
    }

    // A keyboard alone: the menu opened and chosen by keys, the key typed, a
    // box ticked, OK reached with Tab and Shift+Tab and pressed by Enter or Space.
    void keyboardOnlyCaptureAndConfirmation() {
        for (const Qt::Key confirm : {Qt::Key_Return, Qt::Key_Space}) {
            Start();
            WhenOpen<CKeyboard>([confirm](CKeyboard* k) {
                QWindow* w = k->windowHandle();
                auto* name = Control<QLabel>(k, rk::kKeyNameLabel);
                auto* ok = Control<QPushButton>(k, rk::kOkButton);
                auto* ctrl = Control<QCheckBox>(k, rk::kCtrlCheck);
                // The release of the Enter that chose the menu item arrives here.
                SendKey(k, QEvent::KeyRelease, Qt::Key_Return, 36, 0xFF0D);
                QCOMPARE(name->text(), QString());
                TypeKey(k, Qt::Key_K, 45, 0x6B);
                QCOMPARE(name->text(), QStringLiteral("K"));
                for (int i = 0; i < 6 && k->focusWidget() != ok; ++i) QTest::keyClick(w, Qt::Key_Tab);
                QCOMPARE(k->focusWidget(), ok);
                for (int i = 0; i < 6 && k->focusWidget() != ctrl; ++i)
                    QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(k->focusWidget(), ctrl);
                QTest::keyClick(w, Qt::Key_Space);
                QVERIFY(ctrl->isChecked());
                for (int i = 0; i < 6 && k->focusWidget() != ok; ++i) QTest::keyClick(w, Qt::Key_Tab);
                QCOMPARE(name->text(), QStringLiteral("K"));  // none of it replaced the capture
                QCOMPARE(ok->accessibleDescription(), QStringLiteral("K"));
                QTest::keyClick(w, confirm);
                QVERIFY(!k->isVisible());
            });
            Row(1041)->setFocus();
            QTest::keyClick(Row(1041), Qt::Key_Space);
            QTRY_VERIFY(Menu()->isVisible());
            ChooseByKeys(Menu(), command::kKeyboardKey);
            QCOMPARE(Row(1041)->text(), QStringLiteral("Ctrl+K"));
            COMPARE_ENTRY(workingConfig.buttons[3], (ButtonEntry{2, 1, 0x0E, 0, 23}));
            Close();
        }
    }

    // The first key is captured whatever it is, Tab included, and does
    // nothing else; after it Tab moves the focus.
    void firstKeyIsCapturedEvenTab() {
        struct First {
            int qtKey;
            quint32 scan, sym;
            const char* name;
            std::uint16_t usage;
        };
        const First firsts[] = {{Qt::Key_Tab, 23, 0xFF09, "Tab", 0x2B},
                                {Qt::Key_Space, 65, 0x20, "Space", 0x2C},
                                {Qt::Key_Return, 36, 0xFF0D, "Enter", 0x28}};
        for (const First& f : firsts) {
            Start();
            WhenOpen<CKeyboard>([&f](CKeyboard* k) {
                auto* ok = Control<QPushButton>(k, rk::kOkButton);
                QWidget* focus = k->focusWidget();
                TypeKey(k, f.qtKey, f.scan, f.sym);
                QCOMPARE(Control<QLabel>(k, rk::kKeyNameLabel)->text(), QString::fromLatin1(f.name));
                QCOMPARE(k->focusWidget(), focus);  // the key did not work the dialog
                QVERIFY(k->isVisible());
                for (QCheckBox* box : k->findChildren<QCheckBox*>()) QVERIFY(!box->isChecked());
                for (int i = 0; i < 6 && k->focusWidget() != ok; ++i)
                    TypeKey(k, Qt::Key_Tab, 23, 0xFF09);
                QCOMPARE(k->focusWidget(), ok);
                TypeKey(k, Qt::Key_Return, 36, 0xFF0D);
                QVERIFY(!k->isVisible());
            });
            Choose(1043, command::kKeyboardKey);
            QCOMPARE(Row(1043)->text(), QString::fromLatin1(f.name));
            COMPARE_ENTRY(workingConfig.buttons[6], (ButtonEntry{2, 0, f.usage, 0, 26}));
            Close();
        }
    }

    // A key held when the dialog opened is not captured, neither by its
    // repeats nor by its release; pressed again, it is.
    void keysDownBeforeTheDialogAreNotCaptured() {
        Start();
        WhenOpen<CKeyboard>([](CKeyboard* k) {
            auto* name = Control<QLabel>(k, rk::kKeyNameLabel);
            SendKey(k, QEvent::KeyPress, Qt::Key_Return, 36, 0xFF0D, true);
            SendKey(k, QEvent::KeyRelease, Qt::Key_Return, 36, 0xFF0D);
            SendKey(k, QEvent::KeyRelease, Qt::Key_Shift, 50, 0xFFE1);
            QCOMPARE(name->text(), QString());
            QCOMPARE(k->capturedKey, std::uint16_t{0});
            TypeKey(k, Qt::Key_Return, 36, 0xFF0D);
            QCOMPARE(name->text(), QStringLiteral("Enter"));
            QTest::keyClick(k->windowHandle(), Qt::Key_Escape);
        });
        Choose(1040, command::kKeyboardKey);
        QCOMPARE(Row(1040)->text(), QStringLiteral("MIDDLE CLICK"));
    }

    // Keys without a keyboard usage change nothing: before a capture and after.
    void keysWithoutAUsageChangeNothing() {
        Start();
        WhenOpen<CKeyboard>([](CKeyboard* k) {
            auto* name = Control<QLabel>(k, rk::kKeyNameLabel);
            const auto typeUnsendable = [k] {
                TypeKey(k, Qt::Key_MediaPlay, 172, 0x1008FF14);   // KEY_PLAYPAUSE
                TypeKey(k, Qt::Key_Back, 166, 0x1008FF26);        // KEY_BACK
                TypeKey(k, Qt::Key_Help, 0, 0);                   // Help, symbol only
                TypeKey(k, Qt::Key_Clear, 0, 0xFF0B);             // Clear, symbol only
            };
            typeUnsendable();
            QCOMPARE(name->text(), QString());
            // Still the first key: Tab is captured, not a focus move.
            TypeKey(k, Qt::Key_Tab, 23, 0xFF09);
            QCOMPARE(name->text(), QStringLiteral("Tab"));
            TypeKey(k, Qt::Key_Clear, 84, 0xFF9D);  // keypad 5, Num Lock off: its position
            QCOMPARE(name->text(), QStringLiteral("5"));
            typeUnsendable();
            QCOMPARE(name->text(), QStringLiteral("5"));
            QCOMPARE(k->capturedKey, std::uint16_t{0x65});
            Control<QPushButton>(k, rk::kOkButton)->click();
        });
        Choose(1040, command::kKeyboardKey);
        COMPARE_ENTRY(workingConfig.buttons[2], (ButtonEntry{2, 0, 0x5D, 0, 22}));
    }

    // The ISO key beside Left Shift has its own usage and a name, with a
    // ticked SHIFT too.
    void isoKeyWithAndWithoutShift() {
        Start();
        for (const bool shift : {false, true}) {
            WhenOpen<CKeyboard>([shift](CKeyboard* k) {
                if (shift) Control<QCheckBox>(k, rk::kShiftCheck)->click();
                TypeKey(k, Qt::Key_Less, 94, 0x3C);
                Control<QPushButton>(k, rk::kOkButton)->click();
            });
            Choose(1042, command::kKeyboardKey);
            const QString name = shift ? QStringLiteral("Shift+<") : QStringLiteral("<");
            QCOMPARE(Row(1042)->text(), name);
            COMPARE_ENTRY(workingConfig.buttons[4],
                          (ButtonEntry{2, std::uint8_t(shift ? 2 : 0), 0x64, 0, 24}));
            Page().RefreshFromConfig();
            QCOMPARE(Row(1042)->text(), name);
        }
    }

    void fixedCpiConfirmed() {
        Start();
        WhenOpen<CFixedCPI>([](CFixedCPI* f) {
            namespace rf = res::fixed_cpi;
            Control<QCheckBox>(f, rf::kXySettingsCheck)->click();
            for (auto [id, text] : {std::pair{rf::kXEdit, "800"}, std::pair{rf::kYEdit, "1600"}}) {
                auto* edit = Control<QLineEdit>(f, id);
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromLatin1(text));
                QTest::keyClick(edit, Qt::Key_Return);  // commits, whatever holds the focus
            }
            QTest::mouseClick(Control<QPushButton>(f, rf::kOkButton), Qt::LeftButton);
        });
        Choose(1039, command::kFixedCpi);
        QCOMPARE(Row(1039)->text(), QStringLiteral("X: 800, Y: 1600"));
        COMPARE_ENTRY(workingConfig.buttons[1], (ButtonEntry{12, 0, 800, 1600, 21}));
        QVERIFY(Apply()->isEnabled());
        // Equal axes read "CPI: %d".
        WhenOpen<CFixedCPI>([](CFixedCPI* f) {
            namespace rf = res::fixed_cpi;
            auto* edit = Control<QLineEdit>(f, rf::kXEdit);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("1600"));
            QTest::keyClick(edit, Qt::Key_Return);  // unticked, Y follows
            QTest::mouseClick(Control<QPushButton>(f, rf::kOkButton), Qt::LeftButton);
        });
        Choose(1042, command::kFixedCpi);
        QCOMPARE(Row(1042)->text(), QStringLiteral("CPI: 1600"));
        COMPARE_ENTRY(workingConfig.buttons[4], (ButtonEntry{12, 0, 1600, 1600, 24}));
    }

    void fixedCpiCancelled() {
        Start();
        const MouseConfig before = workingConfig;
        WhenOpen<CFixedCPI>([](CFixedCPI* f) {
            auto* edit = Control<QLineEdit>(f, res::fixed_cpi::kXEdit);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("3000"));
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        Choose(1041, command::kFixedCpi);
        QVERIFY(workingConfig == before);
        QCOMPARE(Row(1041)->text(), QStringLiteral("FORWARD"));
        QVERIFY(!Apply()->isEnabled());
    }

    void remapThenApplyChangesTheStoredEntry() {
        Start();
        DemoControl view(*mouse);
        auto* text = view.findChild<QPlainTextEdit*>();
        QVERIFY(text);
        constexpr int kBackEntryOffset = 55 + 7 * 4;
        QCOMPARE(ViewBytes(text->toPlainText(), kBackEntryOffset, 7),
                 (QStringList{"00", "08", "00", "00", "00", "00", "18"}));
        WhenOpen<CKeyboard>([](CKeyboard* k) {
            TypeKey(k, Qt::Key_F13, 191, 0xFFCA);
            Control<QCheckBox>(k, rk::kCtrlCheck)->click();
            Control<QPushButton>(k, rk::kOkButton)->click();
        });
        Choose(1042, command::kKeyboardKey);
        QCOMPARE(Row(1042)->text(), QStringLiteral("Ctrl+F13"));
        Page().RefreshFromConfig();
        QCOMPARE(Row(1042)->text(), QStringLiteral("Ctrl+F13"));
        QTest::mouseClick(Apply(), Qt::LeftButton);
        QVERIFY(!Apply()->isEnabled());
        // Keyboard key, Ctrl, usage 0x68 (F13's own), filter kept.
        const ConfigBlock stored = mouse->Block();
        QCOMPARE(std::vector<int>(stored.begin() + kBackEntryOffset, stored.begin() + kBackEntryOffset + 7),
                 (std::vector<int>{0x02, 0x01, 0x68, 0x00, 0x00, 0x00, 0x18}));
        // The view shows the stored block as it looks at it (a new view looks at once).
        DemoControl later(*mouse);
        QCOMPARE(ViewBytes(later.findChild<QPlainTextEdit*>()->toPlainText(), kBackEntryOffset, 7),
                 (QStringList{"02", "01", "68", "00", "00", "00", "18"}));
    }

    // One spelling of a combination: the row reads the same right after the
    // key dialog and after a new window has read the mouse.
    void keyCombinationReadsTheSameAfterCaptureAndAfterARead_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Ctrl+Shift+A");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Strg+Shift+A");
    }
    void keyCombinationReadsTheSameAfterCaptureAndAfterARead() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        InstallTranslations({language});
        const auto english = qScopeGuard([] { InstallTranslations({QStringLiteral("en")}); });
        Start();
        WhenOpen<CKeyboard>([](CKeyboard* k) {
            TypeKey(k, Qt::Key_A, 38, 0x61);
            Control<QCheckBox>(k, rk::kShiftCheck)->click();
            Control<QCheckBox>(k, rk::kCtrlCheck)->click();
            Control<QPushButton>(k, rk::kOkButton)->click();
        });
        Choose(1040, command::kKeyboardKey);
        const QString afterCapture = Row(1040)->text();
        QTest::mouseClick(Apply(), Qt::LeftButton);
        QVERIFY(!Apply()->isEnabled());
        WindowFixture::Start(mouse->Block(), true, true, 2);
        QCOMPARE(Row(1040)->text(), afterCapture);
        QCOMPARE(afterCapture, expected);
    }
};

// The capture dialog by itself: its boxes, and the capture's life.
class KeyboardDialogTest : public QObject {
    Q_OBJECT

private slots:
    void boxesReactToClickSpaceAndToggle() {
        struct Box {
            int id;
            std::uint8_t bit;
            const char* prefix;
        };
        const Box boxes[] = {{rk::kShiftCheck, 2, "Shift+"}, {rk::kCtrlCheck, 1, "Ctrl+"},
                             {rk::kWinCheck, 8, "Win+"}, {rk::kAltCheck, 4, "Alt+"}};
        for (const Box& b : boxes) {
            for (int way = 0; way < 3; ++way) {
                CKeyboard k(nullptr);
                k.show();
                QVERIFY(QTest::qWaitForWindowExposed(&k));
                auto* box = Control<QCheckBox>(&k, b.id);
                QVERIFY(!box->isChecked());
                if (way == 0) QTest::mouseClick(box, Qt::LeftButton);
                if (way == 1) {
                    // Space works the focused box once a key is captured.
                    TypeKey(&k, Qt::Key_A, 38, 0x61);
                    box->setFocus();
                    QTest::keyClick(k.windowHandle(), Qt::Key_Space);
                }
                if (way == 2) DoAccessibleAction(box, QAccessibleActionInterface::toggleAction());
                QVERIFY(box->isChecked());
                Control<QPushButton>(&k, rk::kOkButton)->click();
                QCOMPARE(k.result(), int(QDialog::Accepted));
                QCOMPARE(k.modifierBits, b.bit);
                const QString key = way == 1 ? QStringLiteral("A") : QString();
                QCOMPARE(k.resultText, QString::fromLatin1(b.prefix) + key);
            }
        }
        // All four, in the order the desktop writes them.
        CKeyboard k(nullptr);
        k.show();
        for (const Box& b : boxes) Control<QCheckBox>(&k, b.id)->click();
        TypeKey(&k, Qt::Key_A, 38, 0x61);
        Control<QPushButton>(&k, rk::kOkButton)->click();
        QCOMPARE(k.resultText, QStringLiteral("Ctrl+Alt+Shift+Win+A"));
        QCOMPARE(k.modifierBits, std::uint8_t{15});
    }

    void capturesEveryKeyOfTheApplicationWithoutAGrab() {
        QWidget other;  // another window of this application
        other.show();
        CKeyboard k(nullptr);
        k.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        // No keyboard grab: keys typed into other programs never come here.
        QCOMPARE(QWidget::keyboardGrabber(), nullptr);
        struct Key {
            int qtKey;
            quint32 scan, sym;
            const char* name;
        };
        const Key keys[] = {
            {Qt::Key_Enter, 104, 0xFF8D, "Enter"},  // keypad Enter, first: captured
            {Qt::Key_Super_L, 133, 0xFFEB, "Left Window"},
            {Qt::Key_Super_R, 134, 0xFFEC, "Right Window"}, {Qt::Key_Alt, 108, 0xFFEA, "Right Alt"},
            {Qt::Key_Plus, 86, 0xFFAB, "+"},      {Qt::Key_Less, 94, 0x3C, "<"},
            // Keys the mouse cannot send change nothing.
            {Qt::Key_MediaPlay, 172, 0x1008FF14, "<"}, {Qt::Key_Back, 166, 0x1008FF26, "<"},
            {Qt::Key_PowerOff, 124, 0x1008FF2A, "<"},
        };
        for (const Key& key : keys) {
            TypeKey(&other, key.qtKey, key.scan, key.sym);
            QCOMPARE(Control<QLabel>(&k, rk::kKeyNameLabel)->text(), QString::fromUtf8(key.name));
        }
        QCOMPARE(k.capturedKey, std::uint16_t{0xE2});
        QVERIFY(k.isVisible());
    }

    void captureEndsHoweverTheDialogCloses() {
        const std::function<void(CKeyboard&)> ways[] = {
            [](CKeyboard& k) { Control<QPushButton>(&k, rk::kOkButton)->click(); },
            [](CKeyboard& k) { QTest::keyClick(&k, Qt::Key_Escape); },
            [](CKeyboard& k) { k.close(); },
            [](CKeyboard& k) { k.reject(); },
        };
        QWidget other;
        other.show();
        for (const auto& close : ways) {
            CKeyboard k(nullptr);
            k.show();
            QVERIFY(QTest::qWaitForWindowExposed(&k));
            TypeKey(&k, Qt::Key_Q, 24, 0x71);
            close(k);
            QVERIFY(!k.isVisible());
            const QString shown = Control<QLabel>(&k, rk::kKeyNameLabel)->text();
            const std::uint16_t captured = k.capturedKey;
            TypeKey(&other, Qt::Key_Z, 52, 0x7A);
            TypeKey(&k, Qt::Key_X, 53, 0x78);
            QCOMPARE(k.capturedKey, captured);
            QCOMPARE(Control<QLabel>(&k, rk::kKeyNameLabel)->text(), shown);
        }
        // A dialog destroyed while open stops capturing too.
        auto k = std::make_unique<CKeyboard>(nullptr);
        k->show();
        k.reset();
        TypeKey(&other, Qt::Key_Z, 52, 0x7A);  // would reach a dead filter
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        ButtonMappingTest page;
        status |= QTest::qExec(&page, argc, argv);
    }
    {
        KeyboardDialogTest dialog;
        status |= QTest::qExec(&dialog, argc, argv);
    }
    return status;
}

#include "ButtonMappingTest.moc"
