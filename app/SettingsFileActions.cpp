#include "app/SettingsFileActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/MouseConfig.h"
#include "device/DeviceLink.h"
#include "pages/PageHost.h"
#include "platform/DialogBuilder.h"
#include "platform/DialogUnits.h"
#include "platform/UserActions.h"
#include "settings/SettingsFile.h"

namespace {

// The file dialogs' filter, in the user's language.
QString Filter() {
    //: File dialog filters, separated by ";;"; keep the patterns in brackets as they are
    return QCoreApplication::translate("SettingsFileActions",
                                       "Settings files (*.json);;All files (*)");
}

// The local file of a drag that carries exactly one, else empty.
QString DroppedFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QString Lines(const std::vector<settings_file::Problem>& problems) {
    QString text;
    // A few lines are enough to find the fault; the rest would fill the screen.
    const std::size_t shown = std::min<std::size_t>(problems.size(), 8);
    for (std::size_t i = 0; i < shown; ++i)
        text += QStringLiteral("\n") + QString::fromStdString(problems[i].Format());
    if (problems.size() > shown)
        text += QStringLiteral("\n") +
                //: Last line of a list of problems: %1 more problems are not listed
                QCoreApplication::translate("SettingsFileActions", "(%1 more)")
                    .arg(problems.size() - shown);
    return text;
}

}  // namespace

SettingsFileActions::SettingsFileActions(QWidget& window, PageHost& host, QWidget& deviceGroup,
                                         std::function<void()> refreshPages)
    : QObject(&window),
      window_(window),
      host_(host),
      deviceGroup_(deviceGroup),
      refreshPages_(std::move(refreshPages)),
      lastFolder_(QDir::homePath()) {
    const platform::DialogBaseUnits units = platform::BaseUnitsFor(window.font());
    // APPLY's row, from the tab control's left edge: {12, 410} and {66, 410}.
    const auto place = [&](const QString& text, const QString& name, int x) {
        auto* button = new QPushButton(text, &window);
        button->setObjectName(name);
        button->setAutoDefault(false);
        const platform::Rect r = platform::MapDialogRect({x, 410, 50, 14}, units);
        button->setGeometry(r.x, r.y, r.width, r.height);
        button->setEnabled(deviceGroup.isEnabled());
        button->show();
        return button;
    };
    //: Button beside APPLY: saves the settings shown to a file (not to the mouse)
    save_ = place(QCoreApplication::translate("SettingsFileActions", "Save…"),
                  QStringLiteral("saveSettings"), 12);
    //: Button beside APPLY: loads settings from a file into the window; APPLY writes them
    load_ = place(QCoreApplication::translate("SettingsFileActions", "Load…"),
                  QStringLiteral("loadSettings"), 66);
    //: Tip of the Save… button
    save_->setToolTip(
        QCoreApplication::translate("SettingsFileActions", "Save the settings shown to a file"));
    //: Tip of the Load… button
    load_->setToolTip(QCoreApplication::translate(
        "SettingsFileActions", "Load settings from a file; APPLY writes them to the mouse"));
    connect(save_, &QPushButton::clicked, this, &SettingsFileActions::OnSave);
    connect(load_, &QPushButton::clicked, this, &SettingsFileActions::OnLoad);
    deviceGroup.installEventFilter(this);
    window.installEventFilter(this);
    window.setAcceptDrops(true);
}

bool SettingsFileActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &deviceGroup_ && event->type() == QEvent::EnabledChange) {
        // The buttons work while the pages do; this is the code's change.
        const platform::CodeChange byCode;
        save_->setEnabled(deviceGroup_.isEnabled());
        load_->setEnabled(deviceGroup_.isEnabled());
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        // The window's own drops are all settings files; a control keeps
        // drops of anything else (text into an edit).
        if (TakeFileDrag(event) || watched == &window_) return true;
    }
    return QObject::eventFilter(watched, event);
}

void SettingsFileActions::TakeDropsOverControls() {
    for (QWidget* control : window_.findChildren<QWidget*>())
        if (control->acceptDrops()) control->installEventFilter(this);
}

bool SettingsFileActions::TakeFileDrag(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event);  // the base of the enter and move events
    const QString path = DroppedFile(drag->mimeData());
    if (path.isEmpty()) return false;
    // Taken here even when refused: a file's path never goes into an edit.
    // Only a copy: the file stays where it is, whatever the source proposes.
    if (!load_->isEnabled() || !(drag->possibleActions() & Qt::CopyAction)) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (event->type() == QEvent::Drop) {
        // Loaded after the drop has returned: a box the load opens must not
        // hold the drag's source inside its drop.
        QMetaObject::invokeMethod(
            this,
            [this, path] {
                if (load_->isEnabled() && !platform::TerminationRequested()) LoadFile(path);
            },
            Qt::QueuedConnection);
    }
    return true;
}

void SettingsFileActions::OnSave() {
    QString path;
    {
        const platform::NestedUi open;
        path = QFileDialog::getSaveFileName(
            //: Title of the file dialog that chooses where to save the settings
            &window_, QCoreApplication::translate("SettingsFileActions", "Save Settings"),
            lastFolder_ + QStringLiteral("/brevin-settings.json"), Filter());
    }
    // A session that ends while the dialog is open saves nothing.
    if (!path.isEmpty() && !platform::TerminationRequested()) SaveFile(path);
}

void SettingsFileActions::OnLoad() {
    QString path;
    {
        const platform::NestedUi open;
        path = QFileDialog::getOpenFileName(
            //: Title of the file dialog that chooses a settings file to load
            &window_, QCoreApplication::translate("SettingsFileActions", "Load Settings"),
            lastFolder_, Filter());
    }
    if (!path.isEmpty() && !platform::TerminationRequested()) LoadFile(path);
}

bool SettingsFileActions::SaveFile(const QString& path) {
    lastFolder_ = QFileInfo(path).absolutePath();
    const std::string text = settings_file::WriteSettingsFile(workingConfig, kVendorId, kProductId);
    // Written beside the target and renamed over it: never half a file.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit())
        return true;
    platform::ShowWarning(&window_,
                          //: %1 is the file's path, %2 the system's reason
                          QCoreApplication::translate("SettingsFileActions",
                                                      "The settings could not be saved to %1:\n%2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

bool SettingsFileActions::LoadFile(const QString& path) {
    lastFolder_ = QFileInfo(path).absolutePath();
    // Opened without waiting and judged by what was opened: a FIFO, a
    // terminal or a device would block the window in the read.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int openError = errno;
    struct stat st {};
    settings_file::Parsed parsed;
    // The refusals are the window's own and read in the user's language.
    const auto refuse = [&parsed](const QString& reason) {
        parsed.errors.push_back({std::string(), reason.toStdString()});
    };
    if (fd < 0) {
        //: Why a settings file was not loaded; %1 is the system's reason
        refuse(QCoreApplication::translate("SettingsFileActions", "cannot open: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(openError))));
    } else if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            //: Why a dropped or chosen path was not loaded: it is a folder
            refuse(QCoreApplication::translate("SettingsFileActions",
                                               "is a directory, not a settings file"));
        else
            //: Why a path was not loaded: it names a pipe, a terminal or a device, which
            //: the tool refuses before reading
            refuse(QCoreApplication::translate("SettingsFileActions",
                                               "not a regular file (a pipe, a terminal or a "
                                               "device): not a settings file"));
    } else {
        // The file that was judged, read again through its descriptor.
        parsed = settings_file::ReadSettingsFile("/proc/self/fd/" + std::to_string(fd), kVendorId,
                                                 kProductId);
    }
    if (fd >= 0) ::close(fd);
    std::vector<settings_file::Problem> errors = parsed.errors;
    settings_file::Applied applied;
    if (errors.empty()) {
        applied = settings_file::Apply(workingConfig, parsed.changes);
        errors = applied.errors;
    }
    if (!errors.empty()) {
        platform::ShowWarning(&window_,
                              //: %1 is the file's name; %2 is the list of problems, each on a
                              //: line of its own
                              QCoreApplication::translate("SettingsFileActions",
                                                          "%1 was not loaded; nothing changed.%2")
                                  .arg(QFileInfo(path).fileName(), Lines(errors)));
        return false;
    }
    {
        const platform::CodeChange byCode;
        workingConfig = applied.config;
        refreshPages_();
    }
    host_.UpdateApplyButton();
    return true;
}
