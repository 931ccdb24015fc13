#include "app/CUpdaterDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AppIcon.h"
#include "app/SettingsFileActions.h"
#include "app/WindowFit.h"
#include "config/MouseConfig.h"
#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "device/DeviceMonitor.h"
#include "device/InputListener.h"
#include "device/MouseLock.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "platform/NumberText.h"
#include "platform/Pause.h"
#include "platform/UserActions.h"
#include "res/DialogTemplates.h"

CUpdaterDlg* mainDialog = nullptr;

namespace {

using namespace res::main_window;
using platform::Control;

constexpr std::uint32_t kSoftwareVersionHundredths = 111;  // V1.11
// How long the window waits for another program's transaction before it says
// so: longer than the pauses of a write with its retries (300 + 350 + 400 ms).
constexpr unsigned kQuietLockWaitMs = 1500;
constexpr int kLockRetryMs = 50;  // the box tries the lock again this often
// Each tab's text stands between two spaces on each side, in every language.
//: Tab of the page with the CPI levels and the lift-off distance
const char* const kTabTexts[] = {QT_TRANSLATE_NOOP("Dialog", "Basic Settings"),
                                 //: Tab of the page with the polling rate, the click filters
                                 //: and the SPDT modes
                                 QT_TRANSLATE_NOOP("Dialog", "Advanced Settings"),
                                 //: Tab of the page that gives each mouse button its action
                                 QT_TRANSLATE_NOOP("Dialog", "Button Mapping")};

// What a user sees over the window while permission to the mouse is denied.
// The advice follows where the rule is: udev reads its own directories by
// itself; a rule installed under another prefix needs a copy in /etc.
QString AccessDeniedTip(const std::string& node, const AccessRule& location) {
    const QString& rule = location.path;
    const bool installed = QFileInfo::exists(rule);
    bool active = false;
    for (const QString& dir : location.udevDirs) active = active || rule.startsWith(dir);
    active = active && installed;
    //: Tip over the window while the system refuses this user the mouse; %1 is the
    //: device file (/dev/hidraw…). The lines below it say how to grant access.
    QString tip = QCoreApplication::translate("CUpdaterDlg",
                                              "No access to the mouse.\n"
                                              "It is plugged in, but this user may not open %1.")
                      .arg(QString::fromStdString(node));
    if (active) {
        tip += QStringLiteral("\n\n") +
               //: %1 is the rule file's path; udev is the system's device manager, keep
               //: the word
               QCoreApplication::translate("CUpdaterDlg",
                                           "The udev rule that grants access is installed\n(%1):\n"
                                           "unplug the mouse and plug it in again.")
                   .arg(rule);
    } else if (installed) {
        tip += QStringLiteral("\n\n") +
               //: %1 is the rule file's path; keep the command line as it is
               QCoreApplication::translate("CUpdaterDlg",
                                           "Install the udev rule that grants access, then unplug\n"
                                           "the mouse and plug it in again:\n"
                                           "    sudo cp %1 /etc/udev/rules.d/")
                   .arg(rule);
    } else {
        tip += QStringLiteral("\n\n") +
               //: %1 is the rule file's name; keep the folder /etc/udev/rules.d/ as it is
               QCoreApplication::translate(
                   "CUpdaterDlg",
                   "Copy the udev rule %1 that comes with\n"
                   "the tool into /etc/udev/rules.d/, then unplug the mouse\n"
                   "and plug it in again.")
                   .arg(QFileInfo(rule).fileName());
    }
    return tip + QStringLiteral("\n\n") +
           //: Last line of the tip: who gets the mouse once the rule is in place (the user
           //: at the seat, not every user of the computer)
           QCoreApplication::translate(
               "CUpdaterDlg", "The rule grants access to the user logged in at this computer.");
}

// The program that holds the mouse, in the reader's language: in English the
// words of DescribeMouseLockHolder.
QString MouseLockHolderText(const MouseLockHolder& holder) {
    const QString pid = QString::number(holder.pid);
    if (holder.name.empty())
        //: Fills %1 of "The mouse is in use by %1." when only the process number (%1
        //: here) is known
        return QCoreApplication::translate("CUpdaterDlg", "process %1").arg(pid);
    //: Fills %1 of "The mouse is in use by %1.": %1 is the program's name as the
    //: system gives it, %2 its process number
    return QCoreApplication::translate("CUpdaterDlg", "%1 (process %2)")
        .arg(QString::fromStdString(holder.name), pid);
}

// The controls of each page that need the mouse. Labels, hidden controls and
// "Glass Mode" are not among them.
std::vector<int> AdvancedGroup() {
    using namespace res::advanced;
    std::vector<int> ids{kMotionSyncCheck, kPollingRateCombo, kSlamclickFilterCheck,
                         kLeftSpdtCombo, kRightSpdtCombo};
    ids.insert(ids.end(), kRowSlider.begin(), kRowSlider.end());
    ids.insert(ids.end(), kRowEdit.begin(), kRowEdit.end());
    return ids;
}

std::vector<int> BasicGroup() {
    using namespace res::basic;
    std::vector<int> ids{kLodCombo, kStageCountCombo, kAngleSnappingCheck, kRippleControlCheck,
                         kXySettingsCheck};
    for (const auto* row : {&kStageXSlider, &kStageYSlider, &kStageXEdit, &kStageYEdit})
        ids.insert(ids.end(), row->begin(), row->end());
    return ids;
}

std::vector<int> ButtonGroup() {
    using namespace res::buttons;
    std::vector<int> ids{kLeftHandedCheck};
    ids.insert(ids.end(), kRowButton.begin(), kRowButton.end());
    return ids;
}

// The wait cursor over the tool while the window waits on the mouse, on
// every path out of the wait.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void EnableIds(QWidget* page, const std::vector<int>& ids, bool enable) {
    for (int id : ids)
        if (QWidget* w = platform::FindControl(page, id)) w->setEnabled(enable);
}

}  // namespace

AccessRule AccessRule::Installed() {
    // The installed rule: beside the program (<prefix>/bin/../lib/udev/rules.d),
    // which holds for a package whatever install prefix its build had, else
    // where this build installs it.
    // A rule already in one of udev's folders (run.sh puts a source build's
    // into /etc) is the one in effect.
    const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/../" BREVIN_UDEV_RULE_RELATIVE_PATH));
    AccessRule rule{QFileInfo::exists(beside) ? beside : QStringLiteral(BREVIN_UDEV_RULE_PATH),
                    {QStringLiteral("/usr/lib/udev/rules.d/"), QStringLiteral("/lib/udev/rules.d/"),
                     QStringLiteral("/etc/udev/rules.d/")}};
    const QString name = QFileInfo(beside).fileName();
    for (const QString& folder : rule.udevDirs)
        if (QFileInfo::exists(folder + name)) return {folder + name, rule.udevDirs};
    return rule;
}

CUpdaterDlg::CUpdaterDlg(QWidget* parent, AccessRule rule)
    : QDialog(parent),
      icon_(AppIcon()),
      accessRule_(std::move(rule)),
      monitor_(std::make_unique<DeviceMonitor>()),
      listener_(std::make_unique<InputListener>()) {
    mainDialog = this;
    const res::DialogTemplate& t = res::Template(kTemplate);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The dialog font is the tool's font. Widgets start with the application's
    // font before they take their parent's, and a line edit lays out its text
    // in its constructor: with another font it would load font engines of its
    // own for nothing. Menus and message boxes match the dialogs too.
    QApplication::setFont(platform::DialogFont(t));
    platform::BuildControls(this, t);
    // Fixed: the controls sit at fixed places, so a larger window would only
    // add empty space (and the window manager offers no maximise then).
    setFixedSize(platform::DialogSizePixels(t));
    firmwareVersion_ = Control<QLabel>(this, kFirmwareVersionLabel);
    softwareVersion_ = Control<QLabel>(this, kSoftwareVersionLabel);
    tabs_ = Control<QTabBar>(this, kTabControl);
    // A click on a tab takes the focus, as the page keys do, before the page
    // with the focused control is hidden.
    tabs_->setFocusPolicy(Qt::StrongFocus);
    factoryReset_ = Control<QPushButton>(this, kFactoryResetButton);
    apply_ = Control<QPushButton>(this, kApplyButton);
    connect(apply_, &QPushButton::clicked, this, &CUpdaterDlg::OnApply);
    connect(factoryReset_, &QPushButton::clicked, this, &CUpdaterDlg::OnFactoryReset);
    noticeInbox_ = new QObject(this);
    MakeNoAccessLabel();
    // Save… and Load… are placed before the window's fit takes the controls' places.
    fileActions_ = new SettingsFileActions(*this, *this, *tabs_, [this] { RefreshPages(); });
    OnInitDialog();
    fileActions_->TakeDropsOverControls();
    // Save… and Load… follow APPLY in the keyboard order.
    setTabOrder(apply_, fileActions_->SaveButton());
    setTabOrder(fileActions_->SaveButton(), fileActions_->LoadButton());
    fit_->Refit();
}

CUpdaterDlg::~CUpdaterDlg() {
    platform::SetNestedUiClosedHandler({});
    QCoreApplication::instance()->removeEventFilter(this);
    // The listener is joined before the pages and the records can go; a notice
    // it queued and nobody delivered dies with this object.
    listener_->Stop();
    if (mainDialog == this) mainDialog = nullptr;
    // The pages go while this window, their host, is still whole: the focus
    // leaving their controls as they go is no commit of the user's.
    const platform::CodeChange closing;
    delete buttonPage_;
    delete advancedPage_;
    delete basicPage_;
}

void CUpdaterDlg::OnInitDialog() {
    setWindowIcon(icon_);
    if (!RegisterDeviceNotifications(*monitor_, [this](DeviceChange change, const std::string& path) {
            OnDeviceChange(change, path);
        })) {
        const platform::NestedUi open;
        QMessageBox::information(this, platform::MessageTitle(),
                                 //: Message when the tool cannot watch for the mouse being
                                 //: plugged in or out; the English names the system call
                                 QCoreApplication::translate("CUpdaterDlg",
                                                             "RegisterDeviceNotification Failed!"));
    }
    setWindowTitle(platform::TemplateText(res::Template(kTemplate).caption));
    SetUpTabsAndPages();
    SetDefaultConfig(workingConfig);
    SetDefaultConfig(appliedConfig);
    // Tool tips are always on in Qt; the window has one only while access to
    // the mouse is denied (UpdateAccessToolTips).

    // The device takes 50 ms to answer the version request. Meanwhile the
    // window paints itself once offscreen, so that its first real paint finds
    // the glyphs and the style's pixmaps ready. Without a mouse no pause
    // comes, and the work is withdrawn below.
    RunDuringNextPause([this] {
        QImage scratch(size(), QImage::Format_ARGB32_Premultiplied);
        render(&scratch);
    });
    FindDevice(kProductId);  // the reads below fail by themselves without a mouse
    UpdateAccessToolTips();
    // Given up while another program has the mouse, the window starts as
    // without one.
    std::optional<MouseLockGuard> mouse;
    const bool held =
        //: What waits while another program has the mouse (as the window starts or the
        //: mouse comes back); it fills %2 of "The mouse is in use by %1. %2 goes on…"
        HoldMouse(mouse, QCoreApplication::translate("CUpdaterDlg", "Reading the mouse"));
    FirmwareVersionReply reply;
    if (held && ReadFirmwareVersion(reply) == kResultOk) {
        EnableDeviceControls(true);
        firmwareVersion_->setText(QString::fromStdString(FormatFirmwareVersion(reply.Version())));
    } else {
        EnableDeviceControls(false);
    }
    if (held && ReadConfig() == kResultOk) {
        ParseConfigBlock(rawConfigBlock, appliedConfig);
        RefreshPages();
    }
    mouse.reset();
    RunDuringNextPause({});
    StartInputListener();
    apply_->setEnabled(false);
}

void CUpdaterDlg::OnDeviceChange(DeviceChange change, const std::string& path) {
    // Only the vendor and product IDs together, as the kernel names the HID device.
    if (!IsMouseDevicePath(path)) return;
    if (platform::NestedUiOpen(this) || removalWaiting_ || arrivalWaiting_) {
        // A refresh now would move the choice being made to another row.
        if (change == DeviceChange::Removal) {
            removalWaiting_ = true;
            arrivalWaiting_ = false;
        } else {
            arrivalWaiting_ = true;
        }
        // Told when the menu or dialog closes: a nested UI that ends, or any
        // window (a popup, a box) that hides.
        platform::SetNestedUiClosedHandler([this] {
            QMetaObject::invokeMethod(this, &CUpdaterDlg::RunWaitingDeviceEvents, Qt::QueuedConnection);
        });
        QCoreApplication::instance()->installEventFilter(this);
        return;
    }
    if (change == DeviceChange::Arrival)
        OnDeviceArrival();
    else
        OnDeviceRemoval();
}

void CUpdaterDlg::RunWaitingDeviceEvents() {
    if (!removalWaiting_ && !arrivalWaiting_) return;
    if (platform::NestedUiOpen(this)) return;  // told again when it closes
    QCoreApplication::instance()->removeEventFilter(this);
    platform::SetNestedUiClosedHandler({});
    const bool removal = std::exchange(removalWaiting_, false);
    const bool arrival = std::exchange(arrivalWaiting_, false);
    if (removal) OnDeviceRemoval();
    if (arrival) OnDeviceArrival();
}

bool CUpdaterDlg::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the application only while device events wait.
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        QMetaObject::invokeMethod(this, &CUpdaterDlg::RunWaitingDeviceEvents, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

bool CUpdaterDlg::focusNextPrevChild(bool next) {
    if (platform::ParkFocusTakenByCode(this)) return true;
    return QDialog::focusNextPrevChild(next);
}

bool CUpdaterDlg::event(QEvent* event) {
    // Sent before Qt restores the focus: a control hidden while the window was
    // inactive, or no focus at all (the first show), would let Qt pick the
    // next control of the chain, "Factory Reset" first of all. The tab bar is
    // the first focus: its keys only switch pages.
    if (event->type() == QEvent::WindowActivate) platform::ParkFocusOnActivation(this, tabs_);
    return QDialog::event(event);
}

void CUpdaterDlg::OnDeviceRemoval() {
    const platform::CodeChange byCode;
    plugArrived_ = false;  // the next arrival is another plug
    ShowAccessDenied({});  // a mouse denied to us is gone too; arrival tells again
    if (!deviceConnected) return;
    // The handle stays until the next discovery; the listener's reads fail
    // until the next arrival replaces it. Records and pages keep their content.
    firmwareVersion_->setText(QString());
    EnableDeviceControls(false);
    deviceConnected = false;
}

void CUpdaterDlg::OnDeviceArrival() {
    // Each node of the mouse sends its own notice, and those of one plug queue
    // up while the first one's arrival runs: one plug makes one arrival,
    // whether it found the mouse or not.
    if (deviceConnected || plugArrived_) return;
    plugArrived_ = true;
    const platform::CodeChange byCode;
    const WaitCursor waiting;
    Pause(900);  // the mouse settles
    const bool found = FindDevice(kProductId);
    UpdateAccessToolTips();
    // Without a mouse that can be opened every read would fail, and nothing
    // that needs the mouse may look ready; the group stays as it was.
    if (!found) return;
    std::optional<MouseLockGuard> mouse;
    //: What waits while another program has the mouse (as the window starts or the
    //: mouse comes back); it fills %2 of "The mouse is in use by %1. %2 goes on…"
    if (!HoldMouse(mouse, QCoreApplication::translate("CUpdaterDlg", "Reading the mouse")))
        return;  // the group stays as it was, as without a mouse
    EnableDeviceControls(true);
    apply_->setEnabled(false);
    for (int round = 0; round < 5; ++round) {
        FirmwareVersionReply reply;
        if (ReadFirmwareVersion(reply) == kResultOk) {
            EnableDeviceControls(true);
            firmwareVersion_->setText(
                QString::fromStdString(FormatFirmwareVersion(reply.Version())));
        }
        Pause(100);
    }
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (ReadConfig() == kResultOk) {
            // What the mouse holds is what "APPLY" compares against from now on.
            ParseConfigBlock(rawConfigBlock, appliedConfig);
            RefreshPages();
            break;
        }
        Pause(100);
    }
    StartInputListener();
}

int CUpdaterDlg::StartInputListener() {
    // Runs on the listener thread: only queues the notice for the UI thread.
    // A queued call never waits, so a UI thread that joins the listener cannot
    // deadlock against it; a queued call not yet delivered dies with the window.
    // Queued to an object of their own, so that a transaction's end can take
    // the ones already queued and nothing else.
    return listener_->Start([this](std::uint8_t type, std::uint8_t value) {
        QMetaObject::invokeMethod(
            noticeInbox_, [this, type, value] { OnDeviceNotice(type, value); },
            Qt::QueuedConnection);
    });
}

void CUpdaterDlg::OnDeviceNotice(std::uint8_t type, std::uint8_t value) {
    if (type != kNoticePollingRate) return;
    if (value != 1 && value != 2 && value != 4 && value != 8) return;
    if (inTransaction_) {
        noticeDuringTransaction_ = value;
        return;
    }
    advancedPage_->SelectPollingRate(value);
    workingConfig.pollingRate = value;
    appliedConfig.pollingRate = value;
}

void CUpdaterDlg::BeginTransaction() { inTransaction_ = true; }

void CUpdaterDlg::EndTransaction() {
    // Notices the listener queued while the transaction ran came during it too.
    QCoreApplication::sendPostedEvents(noticeInbox_, QEvent::MetaCall);
    inTransaction_ = false;
    const std::optional<std::uint8_t> notice = std::exchange(noticeDuringTransaction_, std::nullopt);
    if (!notice) return;
    // The notice says what rate the mouse took, but the transaction's write
    // may have come after it: what the mouse holds now is the rate.
    // The read decodes into workingConfig, which keeps the user's edits.
    std::uint8_t rate = *notice;
    const MouseConfig working = workingConfig;
    // No box for a notice: while another program keeps the mouse, the
    // notice's rate is taken.
    const MouseLockGuard mouse(kQuietLockWaitMs);
    if (mouse.Held() && deviceConnected && ReadConfig() == kResultOk)
        rate = workingConfig.pollingRate;
    workingConfig = working;
    OnDeviceNotice(kNoticePollingRate, rate);
}

void CUpdaterDlg::SetUpTabsAndPages() {
    softwareVersion_->setText(
        QString::fromStdString(platform::FormatVersionText(kSoftwareVersionHundredths)));
    for (const char* text : kTabTexts)
        tabs_->addTab(QStringLiteral("  %1  ").arg(QCoreApplication::translate("Dialog", text)));

    // Pages sit inside the tab control's area, below its tab strip, in an
    // area that scrolls when the screen cannot show the whole window.
    QFrame* pageArea = platform::TabPageArea(this, kTabControl);
    const QRect area = pageArea->geometry();
    const QRect pageRect(area.left() + 1, area.top() + 30, area.width() - 2, area.height() - 31);
    fit_ = new WindowFit(this, pageArea, pageRect);
    basicPage_ = new CSensorDlg(fit_->PageParent(), *this);
    advancedPage_ = new CSupportDlg(fit_->PageParent(), *this);
    buttonPage_ = new CMouseSet(fit_->PageParent(), *this);
    for (SettingsPage* page : std::array<SettingsPage*, 3>{basicPage_, advancedPage_, buttonPage_})
        page->setGeometry(QRect(QPoint(0, 0), pageRect.size()));
    OnTabSelectionChanged(0);
    connect(tabs_, &QTabBar::currentChanged, this, &CUpdaterDlg::OnTabSelectionChanged);
    SetUpPageSwitchKeys();
    // Keyboard order: the info group, the tab bar, the page in front, then "APPLY".
    // Each page's controls are chained one by one, in template order: ordering
    // the page widgets alone leaves their controls behind "APPLY". Hidden pages
    // and disabled controls are skipped by Tab itself.
    QWidget* previous = tabs_;
    for (SettingsPage* page : std::array<SettingsPage*, 3>{basicPage_, advancedPage_, buttonPage_}) {
        for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if ((control->focusPolicy() & Qt::TabFocus) == 0) continue;
            setTabOrder(previous, control);
            previous = control;
        }
    }
    setTabOrder(previous, apply_);
}

void CUpdaterDlg::OnTabSelectionChanged(int index) {
    const std::array<SettingsPage*, 3> pages{basicPage_, advancedPage_, buttonPage_};
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    const platform::CodeChange byCode;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) pages[std::size_t(i)]->setVisible(i == index);
}

void CUpdaterDlg::RefreshPages() {
    const platform::CodeChange byCode;
    advancedPage_->RefreshFromConfig();
    basicPage_->RefreshFromConfig();
    buttonPage_->RefreshFromConfig();
}

void CUpdaterDlg::EnableDeviceControls(bool enable) {
    const platform::CodeChange byCode;
    tabs_->setEnabled(enable);
    factoryReset_->setEnabled(enable);
    apply_->setEnabled(enable);
    EnableIds(advancedPage_, AdvancedGroup(), enable);
    advancedPage_->OnDeviceControlsEnabled(enable);  // rows in an SPDT mode stay disabled
    EnableIds(basicPage_, BasicGroup(), enable);
    EnableIds(buttonPage_, ButtonGroup(), enable);
}

void CUpdaterDlg::UpdateAccessToolTips() {
    ShowAccessDenied(accessDeniedPath);
}

void CUpdaterDlg::ShowAccessDenied(const std::string& node) {
    // The tip is set on the window, so that it shows over every control
    // without a tip of its own, the disabled ones included. The label says it
    // without hovering, where the firmware version would be.
    setToolTip(node.empty() ? QString() : AccessDeniedTip(node, accessRule_));
    //: Shown in the window where the firmware version would be; %1 is the device
    //: file (/dev/hidraw…)
    const QString reason = QCoreApplication::translate(
        "CUpdaterDlg",
        "No access to the mouse: this user may not open %1.\n"
        "Hold the pointer over the window for how to grant it.");
    noAccess_->setText(node.empty() ? QString() : reason.arg(QString::fromStdString(node)));
    noAccess_->setVisible(!node.empty());
}

void CUpdaterDlg::MakeNoAccessLabel() {
    // From the firmware version's place to the Info group's right edge, two
    // lines high; the version label is empty while access is denied.
    const res::DialogTemplate& t = res::Template(kTemplate);
    const res::UnitRect version = res::FindControl(t, kFirmwareVersionLabel)->rect;
    const res::UnitRect group = t.controls.front().rect;  // "Info"
    const platform::Rect r = platform::MapDialogRect(
        {version.x, version.y, group.x + group.width - 6 - version.x, 19},
        platform::BaseUnitsFor(font()));
    noAccess_ = new QLabel(this);
    noAccess_->setObjectName(QStringLiteral("noAccessReason"));
    noAccess_->setTextFormat(Qt::PlainText);
    noAccess_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noAccess_->setGeometry(r.x, r.y, r.width, r.height);
    noAccess_->hide();
}

void CUpdaterDlg::SetUpPageSwitchKeys() {
    // As in a tab widget: Ctrl+Tab and Ctrl+PgDn to the next page,
    // Ctrl+Shift+Tab and Ctrl+PgUp to the previous one, round the ends. The
    // keys belong to the tab bar: while it is disabled (no mouse) they do
    // nothing. The focus goes to the tab bar first, as a click on a tab takes it.
    const auto add = [this](const QList<QKeySequence>& keys, int step) {
        auto* shortcut = new QShortcut(tabs_);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            if (!tabs_->isEnabled() || tabs_->count() == 0) return;
            tabs_->setFocus(Qt::TabFocusReason);
            tabs_->setCurrentIndex((tabs_->currentIndex() + step + tabs_->count()) % tabs_->count());
        });
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Shift+Tab arrives as Backtab.
    add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        -1);
}

void CUpdaterDlg::RemoveLod07Entry() { basicPage_->RemoveLod07Entry(); }

void CUpdaterDlg::RestoreLod07Entry() { basicPage_->RestoreLod07Entry(); }

void CUpdaterDlg::UpdateApplyButton() {
    const platform::CodeChange byCode;
    // Compared by their encoded images, bytes 0..113, never field by field.
    std::array<std::uint8_t, 114> working{}, applied{};
    SerializeConfigBlock(workingConfig, working);
    SerializeConfigBlock(appliedConfig, applied);
    apply_->setEnabled(working != applied);
}

void CUpdaterDlg::OnApply() {
    if (applyInProgress || platform::TerminationRequested()) return;
    const platform::CodeChange byCode;
    const WaitCursor waiting;
    BeginTransaction();
    const auto ended = qScopeGuard([this] { EndTransaction(); });
    applyInProgress = true;
    ReleaseDevice();
    const bool found = FindDevice(kProductId);
    UpdateAccessToolTips();
    if (!found) {
        applyInProgress = false;
        return;
    }
    std::optional<MouseLockGuard> mouse;
    if (!HoldMouse(mouse, QCoreApplication::translate("Dialog", "APPLY"))) {
        applyInProgress = false;
        return;
    }
    advancedPage_->CollectToConfig();
    basicPage_->CollectToConfig();
    // A session that ended in the collect's message box writes nothing.
    if (platform::TerminationRequested()) {
        applyInProgress = false;
        return;
    }
    // Kept so that a write the mouse never confirms does not count as applied.
    const MouseConfig appliedBefore = appliedConfig;
    CopyWorkingToApplied();
    bool written = false;
    for (unsigned attempt = 0; attempt < 3 && !written; ++attempt)
        written = WriteConfig(static_cast<std::uint16_t>(300 + 50 * attempt)) == kResultOk;
    if (written)
        apply_->setEnabled(false);
    else
        appliedConfig = appliedBefore;
    applyInProgress = false;
}

void CUpdaterDlg::OnFactoryReset() {
    if (platform::TerminationRequested()) return;
    const platform::CodeChange byCode;
    const WaitCursor waiting;
    BeginTransaction();
    const auto ended = qScopeGuard([this] { EndTransaction(); });
    ReleaseDevice();
    const bool found = FindDevice(kProductId);
    UpdateAccessToolTips();
    if (!found) return;
    std::optional<MouseLockGuard> mouse;
    if (!HoldMouse(mouse, QCoreApplication::translate("Dialog", "Factory Reset"))) return;
    // A reset the mouse never confirmed may or may not have happened: what
    // the mouse holds is read back, so the window never shows defaults the
    // mouse does not have. Only when that read fails too are the defaults shown.
    if (ResetToFactoryDefaults() != kResultOk && ReadConfig() == kResultOk) {
        ParseConfigBlock(rawConfigBlock, appliedConfig);
    } else {
        SetDefaultConfig(workingConfig);
        SetDefaultConfig(appliedConfig);
    }
    RefreshPages();
    apply_->setEnabled(false);
}

bool CUpdaterDlg::HoldMouse(std::optional<MouseLockGuard>& hold, const QString& what) {
    hold.emplace(kQuietLockWaitMs);
    if (hold->Held()) return true;
    hold.reset();
    const auto text = [&what] {
        const std::optional<MouseLockHolder> holder = FindMouseLockHolder(devicePath);
        const QString who = holder ? MouseLockHolderText(*holder)
                                   //: Fills %1 of "The mouse is in use by %1." when the
                                   //: program that holds the mouse cannot be named
                                   : QCoreApplication::translate("CUpdaterDlg", "another program");
        //: Box while another program talks to the mouse. %1 names that program (its name
        //: and process number) or is "another program"; %2 is what waits: the button's
        //: name "APPLY" or "Factory Reset", or "Reading the mouse". The box closes by
        //: itself when the mouse is free; Cancel is the box's only button.
        return QCoreApplication::translate("CUpdaterDlg",
                                           "The mouse is in use by %1.\n"
                                           "%2 goes on once it has finished; Cancel gives it up.")
            .arg(who, what);
    };
    // A box of the tool: device events wait until it has closed. Plain text:
    // the program's name is its own choice.
    const platform::NestedUi open;
    QMessageBox box(QMessageBox::Information, platform::MessageTitle(), text(),
                    QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("mouseInUse"));
    box.setTextFormat(Qt::PlainText);
    QTimer retry;
    retry.setInterval(kLockRetryMs);
    connect(&retry, &QTimer::timeout, &box, [&] {
        hold.emplace(0u);
        if (hold->Held()) {
            box.done(QMessageBox::Ok);  // free: the action the user chose goes on
            return;
        }
        hold.reset();
        box.setText(text());  // the holder may have changed
    });
    retry.start();
    QApplication::setOverrideCursor(Qt::ArrowCursor);  // over the wait cursor of the action
    const int answer = box.exec();
    QApplication::restoreOverrideCursor();
    retry.stop();
    if (answer != QMessageBox::Ok || platform::TerminationRequested()) {
        hold.reset();
        return false;
    }
    return true;
}

void CUpdaterDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();  // swallowed: Enter neither closes nor presses a button
        return;
    }
    QDialog::keyPressEvent(event);  // Escape closes through reject()
}

void CUpdaterDlg::changeEvent(QEvent* event) {
    // A request to maximise (or fill the screen) that the window manager
    // passes on anyway leaves the window as it is: its size is fixed.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        resize(minimumSize());
    }
    QDialog::changeEvent(event);
}

void CUpdaterDlg::mousePressEvent(QMouseEvent* event) {
    // Dragging the background moves the window, as its caption would.
    if (event->button() == Qt::LeftButton && windowHandle() != nullptr)
        windowHandle()->startSystemMove();
    QDialog::mousePressEvent(event);
}
