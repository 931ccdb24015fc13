// The tool's only window: device information, the three pages behind a tab
// bar, "APPLY" and "Factory Reset".
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "pages/PageHost.h"

class QLabel;
class QPushButton;
class QTabBar;
class CSensorDlg;
class CSupportDlg;
class CMouseSet;
class SettingsFileActions;
class DeviceMonitor;
class InputListener;
class WindowFit;
class MouseLockGuard;
enum class DeviceChange;

// Where the udev rule that grants access to the mouse is, for the advice the
// window gives while access is denied.
struct AccessRule {
    QString path;          // the rule file that came with the tool
    QStringList udevDirs;  // directories udev reads rules from, each ending in '/'
    // The real places: the rule in one of udev's directories if there is
    // one, else beside the program or where this build installs it; udev's
    // /usr/lib, /lib and /etc directories.
    static AccessRule Installed();
};

class CUpdaterDlg : public QDialog, public PageHost {
    Q_OBJECT

public:
    explicit CUpdaterDlg(QWidget* parent = nullptr, AccessRule rule = AccessRule::Installed());
    ~CUpdaterDlg() override;

    // Enables or disables the controls that need the mouse, as one group.
    // "Glass Mode" is not in the group.
    void EnableDeviceControls(bool enable);
    // Enables "APPLY" exactly while workingConfig and appliedConfig encode differently.
    void UpdateApplyButton() override;
    void RemoveLod07Entry() override;
    void RestoreLod07Entry() override;

    void OnApply();
    void OnFactoryReset();

    // After each discovery: while the mouse is there but this user may not
    // open it, the window's tool tips say so and how to install the udev rule;
    // otherwise the window has none; a removal of the mouse takes the tip away.
    // No message box: device failures show none.
    void UpdateAccessToolTips();
    // Arrival and removal of a HID device; events of other devices are ignored.
    // While a menu, dialog or message box of the tool is open, the mouse's
    // events wait until it has closed; then a removal, if one came, runs before
    // the last arrival, and repeated ones run once.
    void OnDeviceChange(DeviceChange change, const std::string& path);
    // Stops the running listener and starts one on the mouse's notice
    // collection; returns InputListener::Start's result.
    int StartInputListener();
    // A notice of the mouse, on the UI thread: a polling-rate code selects the
    // combo and goes into both records, without the combo's change handler and
    // without re-evaluating "APPLY". During APPLY or Factory Reset it waits
    // for the transaction's end, and the rate the mouse then holds is taken.
    void OnDeviceNotice(std::uint8_t type, std::uint8_t value);

    CSensorDlg& BasicPage() { return *basicPage_; }
    CSupportDlg& AdvancedPage() { return *advancedPage_; }
    CMouseSet& ButtonPage() { return *buttonPage_; }
    SettingsFileActions& FileActions() { return *fileActions_; }

    // Enter never closes the window.
    void accept() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A focus that code takes from a control it disables or hides is parked
    // on the window, where no key acts on the mouse.
    bool focusNextPrevChild(bool next) override;
    // The focus Qt gives back on activation, and the first one, never lands on
    // "APPLY" or "Factory Reset" on the code's behalf.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnInitDialog();
    void SetUpTabsAndPages();
    void SetUpPageSwitchKeys();
    void MakeNoAccessLabel();
    // Tool tip and label while `node` (non-empty) is denied to this user; none otherwise.
    void ShowAccessDenied(const std::string& node);
    void OnTabSelectionChanged(int index);
    void RefreshPages();
    void OnDeviceArrival();
    void OnDeviceRemoval();
    // Runs the device events that waited for a menu or dialog, once none is open.
    void RunWaitingDeviceEvents();
    // APPLY and Factory Reset are atomic to the window: notices that come
    // while one runs are taken at its end, so records, combo and mouse agree.
    void BeginTransaction();
    void EndTransaction();
    // Takes the outer hold of the mouse's lock into `hold` for the window's
    // transactions of `what` (the action the box names). Waits quietly as long
    // as another program's transaction takes by the mouse's own pauses; past
    // that, a box names the program that holds the mouse, the window repaints
    // meanwhile, and Cancel gives the action up. False when given up (nothing
    // is held, and nothing may be written later on the user's behalf).
    bool HoldMouse(std::optional<MouseLockGuard>& hold, const QString& what);

    QIcon icon_;
    AccessRule accessRule_;
    QLabel* firmwareVersion_ = nullptr;
    QLabel* softwareVersion_ = nullptr;
    QLabel* noAccess_ = nullptr;  // the no-access reason, shown only while it holds
    QTabBar* tabs_ = nullptr;
    QPushButton* factoryReset_ = nullptr;
    QPushButton* apply_ = nullptr;
    CSensorDlg* basicPage_ = nullptr;
    CSupportDlg* advancedPage_ = nullptr;
    CMouseSet* buttonPage_ = nullptr;
    WindowFit* fit_ = nullptr;  // the window's size on the screen it is on
    bool applyInProgress = false;  // a click while APPLY runs is ignored
    bool inTransaction_ = false;
    std::optional<std::uint8_t> noticeDuringTransaction_;  // the last one's rate
    QObject* noticeInbox_ = nullptr;  // the listener's notices are queued to it
    // The mouse's events that came while a menu or dialog was open.
    // An arrival ran for the current plug; cleared by the mouse's removal.
    bool plugArrived_ = false;
    bool removalWaiting_ = false;
    bool arrivalWaiting_ = false;
    std::unique_ptr<DeviceMonitor> monitor_;
    SettingsFileActions* fileActions_ = nullptr;  // Save… and Load…, owned by the window
    std::unique_ptr<InputListener> listener_;  // joined before the pages and records go
};

// The main window while it lives, else null.
extern CUpdaterDlg* mainDialog;
