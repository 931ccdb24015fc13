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
    // false, after a message and with nothing changed, for a bad file.
    bool LoadFile(const QString& path);

    void OnSave();
    void OnLoad();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    PageHost& host_;
    QWidget& deviceGroup_;
    std::function<void()> refreshPages_;
    QPushButton* save_ = nullptr;
    QPushButton* load_ = nullptr;
    QString lastFolder_;
};
