// "Save…" and "Load…" on the main window, and settings files dropped on it.
// Load is an edit: the file's settings become workingConfig, the pages show
// them and APPLY lights up; only APPLY writes to the mouse.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;
class PageHost;

class SettingsFileActions : public QObject {
    Q_OBJECT

public:
    // Adds the two buttons to `window`, on APPLY's row at the left, where the
    // window has no control; their state follows `deviceGroup` (the tab bar),
    // so they work while the pages do. `refreshPages` shows workingConfig.
    SettingsFileActions(QWidget& window, PageHost& host, QWidget& deviceGroup,
                        std::function<void()> refreshPages);

    QPushButton* SaveButton() const { return save_; }
    QPushButton* LoadButton() const { return load_; }

    // Writes workingConfig to `path`. Returns false, after a message, when it
    // could not be written.
    bool SaveFile(const QString& path);
    // Makes the settings of the file at `path` the working record. Returns
    // false, after a message and with nothing changed, for a bad file and for
    // anything that is not a regular file (refused before a byte is read, so
    // a pipe or a terminal never blocks the window).
    bool LoadFile(const QString& path);
    // Lets a settings file dropped over any control of the window load, as a
    // copy; a control's own drops of other content stay its own. For once the
    // window's controls are all made.
    void TakeDropsOverControls();

    void OnSave();
    void OnLoad();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A drag or drop of a settings file over the window or one of its
    // controls: accepted as a copy and, for the drop, loaded once the drop
    // event has returned. False for other content.
    bool TakeFileDrag(QEvent* event);

    QWidget& window_;
    PageHost& host_;
    QWidget& deviceGroup_;
    std::function<void()> refreshPages_;
    QPushButton* save_ = nullptr;
    QPushButton* load_ = nullptr;
    QString lastFolder_;
};
