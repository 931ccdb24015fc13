// Save… and Load… in the main window against the virtual mouse: Load is an
// edit that APPLY writes; a bad file changes nothing; drops load too.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QLineEdit>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/CUpdaterDlg.h"
#include "app/SettingsFileActions.h"
#include "app/Translations.h"
#include "config/MouseConfig.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "platform/UserActions.h"
#include "pages/basic/CSensorDlg.h"
#include "res/DialogTemplates.h"
#include "rules/ButtonModel.h"
#include "Records.h"
#include "SettingsFileCases.h"
#include "TestWorld.h"
#include "WhenOpen.h"
#include "WindowFixture.h"

using platform::Control;

namespace {

std::size_t WritesSent() {
    std::size_t n = 0;
    for (const auto& c : sim::CallsOf(sim::Op::Send)) n += c.data.size() == 1041 && c.data[1] == 0x11;
    return n;
}

QByteArray SettingsFile(const QByteArray& lines) {
    return "{\n  \"format\": \"brevin-mouse-settings\",\n  \"version\": 1,\n"
           "  \"mouse\": \"3a1b:8c0d\",\n  \"settings\": {\n" + lines + "\n  }\n}\n";
}

}  // namespace

class SettingsFileWindowTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QPushButton* Apply() { return Control<QPushButton>(dlg.get(), res::main_window::kApplyButton); }
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // Loads a bad file at `path`, answering the message box; returns its text.
    QString LoadBad(const QString& path) {
        QString message;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        const bool loaded = dlg->FileActions().LoadFile(path);
        if (loaded) QTest::qFail("a bad file loaded", __FILE__, __LINE__);
        return message;
    }
    // The box's text for `path` dropped on the window: loaded once the drop
    // has returned, as the window's event loop runs it.
    QString DropBad(const QString& path) {
        QString message;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = dlg->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &drop);
        QCoreApplication::sendPostedEvents();
        if (message.isEmpty()) QTest::qFail("the drop showed no box", __FILE__, __LINE__);
        return message;
    }

private slots:
    // The file dialogs are Qt's own, which the test can work: a native one
    // (a desktop portal's) would leave the click waiting on another process.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init() {
        ResetTestWorld();
        mouse = nullptr;
        QVERIFY(dir_.isValid());
    }
    void cleanup() { Close(); }

    void buttonsSitOnApplysRowLeftOfEveryControl() {
        Start(true);
        dlg->show();
        QPushButton* save = dlg->FileActions().SaveButton();
        QPushButton* load = dlg->FileActions().LoadButton();
        QCOMPARE(save->geometry().top(), Apply()->geometry().top());
        QVERIFY(save->geometry().right() < load->geometry().left());
        QVERIFY(load->geometry().right() < Apply()->geometry().left());
        for (QWidget* w : dlg->findChildren<QWidget*>()) {
            if (w == save || w == load || !w->isVisible() || w->parentWidget() != dlg.get()) continue;
            QVERIFY2(!w->geometry().intersects(save->geometry()) &&
                         !w->geometry().intersects(load->geometry()),
                     qPrintable(w->objectName()));
        }
        QVERIFY(save->isEnabled() && load->isEnabled());
    }

    void withoutAMouseTheButtonsWaitLikeThePages() {
        Start(false);
        QVERIFY(!dlg->FileActions().LoadButton()->isEnabled());
        QVERIFY(!dlg->FileActions().SaveButton()->isEnabled());
    }

    void loadTurnsApplyOnAndApplyWritesTheFile() {
        Start(true);
        QVERIFY(!Apply()->isEnabled());
        const ConfigBlock before = mouse->Block();
        QVERIFY(dlg->FileActions().LoadFile(
            Write("a.json", SettingsFile("\"polling-rate\": 2000,\n\"cpi.stage1.x\": 1200"))));
        QCOMPARE(workingConfig.pollingRate, std::uint8_t(4));
        QCOMPARE(workingConfig.cpiStages[0].x, std::uint16_t(1200));
        QVERIFY(Apply()->isEnabled());
        QCOMPARE(WritesSent(), std::size_t(0));
        QCOMPARE(mouse->Block(), before);  // nothing reaches the mouse before APPLY

        QTest::mouseClick(Apply(), Qt::LeftButton);
        QCOMPARE(WritesSent(), std::size_t(1));
        const MouseConfig held = Decoded(mouse->Block());
        QCOMPARE(held.pollingRate, std::uint8_t(4));
        QCOMPARE(held.cpiStages[0].x, std::uint16_t(1200));
        QVERIFY(!Apply()->isEnabled());
    }

    void aBadFileShowsAMessageAndChangesNothing() {
        Start(true);
        const MouseConfig working = workingConfig, applied = appliedConfig;
        // The bad files of the command line's table, a directory and a missing file.
        std::vector<std::pair<QString, QString>> cases;  // path, what the message says
        for (const settings_test::FileCase& k : settings_test::FileCases()) {
            if (k.rc == 0) continue;
            cases.emplace_back(Write(QStringLiteral("bad-%1.json").arg(cases.size()),
                                     QByteArray::fromStdString(k.text)),
                               QString::fromUtf8(k.says));
        }
        cases.emplace_back(dir_.path(), QStringLiteral("is a directory"));
        cases.emplace_back(dir_.filePath(QStringLiteral("missing.json")), QStringLiteral("cannot open"));
        for (const auto& [path, says] : cases) {
            const QString message = LoadBad(path);
            QVERIFY2(message.contains(says), qPrintable(says + QStringLiteral(" / ") + message));
            QVERIFY(message.contains(QLatin1String("nothing changed")));
            QCOMPARE(BlockOf(workingConfig), BlockOf(working));
            QCOMPARE(BlockOf(appliedConfig), BlockOf(applied));
            QVERIFY(!Apply()->isEnabled());
        }
        QCOMPARE(WritesSent(), std::size_t(0));
    }

    // Saved from one mouse, loaded into the same window it changes nothing;
    // loaded into a window on a mouse that holds the defaults it is an edit
    // that holds every saved setting, and APPLY writes them.
    void saveThenLoadCarriesTheSettings() {
        sim::Scenario s;
        MouseConfig c = Defaults();
        c.glassMode = 1;
        c.liftOffDistance = 1;
        c.buttons[1] = {0, 1, 0, 0, 241};  // left-handed, right row in Zelo Speed Mode
        c.buttons[0] = {2, 1, 0x14, 0, 8};
        c.cpiStages[2] = {1, 2400, 1850};
        c.motionSync = 1;
        s.block = BlockOf(c);
        Start(true, s);
        const MouseConfig saved = workingConfig;
        const QString path = dir_.filePath(QStringLiteral("saved.json"));
        QVERIFY(dlg->FileActions().SaveFile(path));
        QVERIFY(dlg->FileActions().LoadFile(path));
        QVERIFY(!Apply()->isEnabled());
        QCOMPARE(BlockOf(workingConfig), BlockOf(appliedConfig));

        Start(BlockOf(Defaults()));
        QVERIFY(BlockOf(workingConfig) != BlockOf(saved));
        QVERIFY(dlg->FileActions().LoadFile(path));
        QCOMPARE(BlockOf(workingConfig), BlockOf(saved));
        QVERIFY(Apply()->isEnabled());
        QTest::mouseClick(Apply(), Qt::LeftButton);
        QCOMPARE(BlockOf(Decoded(mouse->Block())), BlockOf(saved));
    }

    void theButtonsWorkThroughTheFileDialog() {
        Start(true);
        dlg->show();
        const QString path = dir_.filePath(QStringLiteral("through-dialog.json"));
        bool nestedWhileOpen = false;
        WhenOpen<QFileDialog>([&](QFileDialog* files) {
            nestedWhileOpen = platform::NestedUiOpen(dlg.get());
            files->selectFile(path);
            static_cast<QDialog*>(files)->accept();
        });
        Within("Save's file dialog", 30,
               [&] { QTest::mouseClick(dlg->FileActions().SaveButton(), Qt::LeftButton); });
        QVERIFY(nestedWhileOpen);  // device events wait while the dialog is open
        QVERIFY(QFile::exists(path));
        // Edited in a text editor, then loaded.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        text.replace("\"ripple-control\": false", "\"ripple-control\": true");
        Write(QStringLiteral("through-dialog.json"), text);
        WhenOpen<QFileDialog>([&](QFileDialog* files) {
            files->selectFile(path);
            static_cast<QDialog*>(files)->accept();
        });
        Within("Load's file dialog", 30,
               [&] { QTest::mouseClick(dlg->FileActions().LoadButton(), Qt::LeftButton); });
        QCOMPARE(workingConfig.rippleControl, std::uint8_t(1));
        QVERIFY(Apply()->isEnabled());
        // Cancelled, the dialog changes nothing.
        const ConfigBlock working = BlockOf(workingConfig);
        WhenOpen<QFileDialog>([](QFileDialog* files) { files->reject(); });
        Within("Load's file dialog, cancelled", 30,
               [&] { QTest::mouseClick(dlg->FileActions().LoadButton(), Qt::LeftButton); });
        QCOMPARE(BlockOf(workingConfig), working);
    }

    // A value typed into an edit and not yet committed (the focus is still in
    // the edit: a CPI stage, a multiclick filter, whose slider follows only
    // on the commit) is saved as APPLY would write it: Save by a click, or by
    // a screen reader's Press that moves no focus, gives the file that loads
    // into the block APPLY writes.
    void saveTakesTheEditAsApplyWould_data() {
        QTest::addColumn<bool>("click");
        QTest::addColumn<bool>("filter");  // else X3's CPI edit
        for (bool filter : {false, true})
            for (bool click : {true, false})
                QTest::addRow("%s, %s", filter ? "Middle's filter edit" : "X3's CPI edit",
                              click ? "clicked" : "pressed by a screen reader")
                    << click << filter;
    }
    void saveTakesTheEditAsApplyWould() {
        QFETCH(bool, click);
        QFETCH(bool, filter);
        WindowFixture::Start(BlockOf(Defaults()), true, true, filter ? 1 : 0);
        QLineEdit* edit = filter ? Control<QLineEdit>(&dlg->AdvancedPage(), res::advanced::kRowEdit[2])
                                 : Control<QLineEdit>(&dlg->BasicPage(), res::basic::kStageXEdit[2]);
        const QByteArray typed = filter ? "12" : "2000";
        const QByteArray line = filter ? "\"multiclick-filter.middle\": 12" : "\"cpi.stage3.x\": 2000";
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        QVERIFY(edit->hasFocus());
        // A new file each row: the dialog would ask before replacing one.
        const QString path = dir_.filePath(QStringLiteral("typed-%1%2.json").arg(filter).arg(click));
        WhenOpen<QFileDialog>([&](QFileDialog* files) {
            files->selectFile(path);
            static_cast<QDialog*>(files)->accept();
        });
        QPushButton* save = dlg->FileActions().SaveButton();
        Within("Save's file dialog", 30, [&] {
            if (click) {
                QTest::mouseClick(save, Qt::LeftButton);
            } else {
                QAccessible::queryAccessibleInterface(save)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
                QTRY_VERIFY(QFile::exists(path));
            }
        });
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains(line), text.constData());
        // What APPLY writes from the same window.
        QTest::mouseClick(Apply(), Qt::LeftButton);
        const ConfigBlock byApply = mouse->Block();
        // The file, loaded on a mouse with the defaults, then APPLY.
        WindowFixture::Start(BlockOf(Defaults()), true, false, 0);
        QVERIFY(dlg->FileActions().LoadFile(path));
        QTest::mouseClick(Apply(), Qt::LeftButton);
        QCOMPARE(mouse->Block(), byApply);
    }

    // Dropped on the window or over a CPI edit, offered as a move and with the
    // path as text too: loaded as a copy once the drop has returned, and the
    // edit keeps its text.
    void aDroppedFileLoads_data() {
        QTest::addColumn<bool>("overEdit");
        QTest::addColumn<bool>("move");
        for (bool overEdit : {false, true})
            for (bool move : {false, true})
                QTest::addRow("%s, %s", overEdit ? "over X1's edit" : "on the window",
                              move ? "move proposed" : "copy proposed")
                    << overEdit << move;
    }
    void aDroppedFileLoads() {
        QFETCH(bool, overEdit);
        QFETCH(bool, move);
        Start(true);
        dlg->show();
        const QString path = Write("drop.json", SettingsFile("\"motion-sync\": true"));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        mime.setText(path);  // as file managers offer it too
        auto* edit = Control<QLineEdit>(&dlg->BasicPage(), res::basic::kStageXEdit[0]);
        const QString editText = edit->text();
        QWidget* target = overEdit ? static_cast<QWidget*>(edit) : dlg.get();
        const QPoint at = target->rect().center();
        const Qt::DropActions offered = move ? Qt::CopyAction | Qt::MoveAction : Qt::CopyAction;
        // Shift proposes a move, as in a file manager.
        const Qt::KeyboardModifiers keys = move ? Qt::ShiftModifier : Qt::NoModifier;
        QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, keys);
        QCOMPARE(enter.proposedAction(), move ? Qt::MoveAction : Qt::CopyAction);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDragMoveEvent over(at, offered, &mime, Qt::LeftButton, keys);
        QApplication::sendEvent(target, &over);
        QVERIFY(over.isAccepted());
        QDropEvent drop(QPointF(at), offered, &mime, Qt::LeftButton, keys);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QCOMPARE(edit->text(), editText);
        // Not inside the drop: the drag's source is free before any box opens.
        QCOMPARE(workingConfig.motionSync, std::uint8_t(0));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(workingConfig.motionSync, std::uint8_t(1));
        QCOMPARE(edit->text(), editText);
        QVERIFY(QFile::exists(path));
        QVERIFY(Apply()->isEnabled());
        QCOMPARE(WritesSent(), std::size_t(0));
    }

    // A FIFO with a writer that never writes, and a directory, chosen in Load
    // or dropped: refused with a message, before any read could wait on them.
    void aFifoOrDirectoryIsRefusedWithoutWaiting_data() {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("Load") << false;
        QTest::newRow("dropped on the window") << true;
    }
    void aFifoOrDirectoryIsRefusedWithoutWaiting() {
        QFETCH(bool, dropped);
        const auto refused = [&](const QString& path) {
            return dropped ? DropBad(path) : LoadBad(path);
        };
        Start(true);
        const QString fifo =
            dir_.filePath(dropped ? QStringLiteral("dropped.fifo") : QStringLiteral("loaded.fifo"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(writer >= 0);
        // A read that waits on the FIFO is freed after a few seconds, and fails the test.
        std::mutex m;
        std::condition_variable cv;
        bool finished = false, freed = false;
        std::thread bound([&] {
            std::unique_lock lock(m);
            if (!cv.wait_for(lock, std::chrono::seconds(5), [&] { return finished; })) {
                freed = true;
                ::close(writer);
            }
        });
        const QString fifoMessage = refused(fifo);
        {
            const std::lock_guard lock(m);
            finished = true;
        }
        cv.notify_one();
        bound.join();
        if (!freed) ::close(writer);
        QVERIFY2(!freed, "the load waited in a read of the FIFO until the test closed its writer");
        QVERIFY2(fifoMessage.contains(QLatin1String("not a regular file")),
                 qPrintable(fifoMessage));
        const QString dirMessage = refused(dir_.path());
        QVERIFY2(dirMessage.contains(QLatin1String("is a directory")), qPrintable(dirMessage));
        QVERIFY(!Apply()->isEnabled());
    }

    // The window's own refusals read in the window's language, beside the
    // translated sentence around them.
    void aRefusalSpeaksTheReadersLanguage() {
        InstallTranslations({QStringLiteral("de")});
        const auto english = qScopeGuard([] { InstallTranslations({QStringLiteral("en")}); });
        Start(true);
        QCOMPARE(LoadBad(dir_.path()),
                 QStringLiteral("%1 wurde nicht geladen; nichts wurde geändert.\n"
                                "ist ein Ordner, keine Einstellungsdatei")
                     .arg(QFileInfo(dir_.path()).fileName()));
    }

    // A file name that looks like markup shows as it is.
    void aFileNameShowsAsPlainText() {
        Start(true);
        const QString path = Write(QStringLiteral("<b>x.json"), "not json");
        Qt::TextFormat format = Qt::RichText;
        QString text;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            format = box->textFormat();
            text = box->text();
            box->accept();
        });
        QVERIFY(!dlg->FileActions().LoadFile(path));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(text.startsWith(QLatin1String("<b>x.json")));
    }

    // Load… then APPLY writes what ticking or unticking "Left-handed Mode" then
    // APPLY writes: the same block, entry 0 included, though no view shows it
    // once right-handed.
    void loadThenApplyLeavesOrEntersLeftHandedModeAsTheBoxDoes_data() {
        QTest::addColumn<bool>("leftHanded");  // the mouse's mode before
        QTest::addColumn<QByteArray>("lines");  // the file: the first row's action kept
        QTest::addColumn<int>("entry0");       // the command whose action entry 0 holds after
        QTest::addColumn<int>("entry1");
        QTest::newRow("left -> right") << true << QByteArray("\"button.right\": \"mute\"")
                                       << int(command::kLeftClick) << int(command::kMute);
        QTest::newRow("right -> left") << false << QByteArray("\"button.right\": \"left-click\"")
                                       << int(command::kMute) << int(command::kLeftClick);
    }
    void loadThenApplyLeavesOrEntersLeftHandedModeAsTheBoxDoes() {
        QFETCH(bool, leftHanded);
        QFETCH(QByteArray, lines);
        QFETCH(int, entry0);
        QFETCH(int, entry1);
        MouseConfig c = Defaults();
        StoreAction(c.buttons[0], *EncodeChoice(leftHanded ? command::kMute : command::kLeftClick));
        StoreAction(c.buttons[1], *EncodeChoice(leftHanded ? command::kLeftClick : command::kMute));
        c.buttons[0].multiclickFilter = 5;
        c.buttons[1].multiclickFilter = 10;
        const auto written = [] {
            QCOMPARE(WritesSent(), std::size_t(1));
        };
        // Through the box.
        Start(BlockOf(c));
        auto* box = Control<QCheckBox>(&dlg->ButtonPage(), res::buttons::kLeftHandedCheck);
        QCOMPARE(box->isChecked(), leftHanded);
        box->click();
        QTest::mouseClick(Apply(), Qt::LeftButton);
        written();
        const ConfigBlock byBox = mouse->Block();
        // Through a file.
        Start(BlockOf(c));
        QVERIFY(dlg->FileActions().LoadFile(Write("handed.json", SettingsFile(lines))));
        QTest::mouseClick(Apply(), Qt::LeftButton);
        written();
        const MouseConfig held = Decoded(mouse->Block());
        QCOMPARE(held.buttons[0].actionType, EncodeChoice(entry0)->actionType);
        QCOMPARE(held.buttons[0].actionCode, EncodeChoice(entry0)->actionCode);
        QCOMPARE(held.buttons[1].actionCode, EncodeChoice(entry1)->actionCode);
        QCOMPARE(held.buttons[0].multiclickFilter, std::uint8_t(5));
        QCOMPARE(held.buttons[1].multiclickFilter, std::uint8_t(10));
        QCOMPARE(mouse->Block(), byBox);
    }

    // Ticking Glass Mode takes "0.7mm" off the Basic page's list and selects
    // "1mm": Save writes that, and Load then APPLY stores it.
    void saveAfterTickingGlassModeWritesTheLiftOffThePageShows() {
        MouseConfig c = Defaults();
        c.liftOffDistance = kLiftOff07mm;
        Start(BlockOf(c));
        Control<QCheckBox>(&dlg->AdvancedPage(), res::advanced::kGlassModeCheck)->click();
        QCOMPARE(workingConfig.glassMode, std::uint8_t(1));
        const QString path = dir_.filePath(QStringLiteral("glass.json"));
        QVERIFY(dlg->FileActions().SaveFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("\"lift-off-distance\": \"1mm\""), text.constData());
        Start(BlockOf(c));
        QVERIFY(dlg->FileActions().LoadFile(path));
        QTest::mouseClick(Apply(), Qt::LeftButton);
        QCOMPARE(Decoded(mouse->Block()).glassMode, std::uint8_t(1));
        QCOMPARE(Decoded(mouse->Block()).liftOffDistance, std::uint8_t(1));
    }
};

QTEST_MAIN(SettingsFileWindowTest)
#include "SettingsFileWindowTest.moc"
