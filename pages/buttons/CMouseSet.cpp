#include "pages/buttons/CMouseSet.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "config/MouseConfig.h"
#include "pages/basic/CFixedCPI.h"
#include "pages/buttons/CKeyboard.h"
#include "pages/buttons/ShownNames.h"
#include "platform/DialogBuilder.h"
#include "platform/KeyboardLayout.h"
#include "rules/ButtonModel.h"

using namespace res::buttons;
using platform::Control;

namespace {

struct Row {
    int buttonId;
    int entry;         // the right-handed entry; the first row edits 0 when left-handed
    bool offersFixedCpi;
    const char* caption;
};

constexpr std::array<Row, 6> kRows = {{
    //: Caption of a mouse button's row (the physical right button)
    {kRowButton[0], 1, true, QT_TRANSLATE_NOOP("Dialog", "Right Button")},
    {kRowButton[1], 2, true, QT_TRANSLATE_NOOP("Dialog", "Middle Button")},
    //: The mouse's front thumb button (the browser's Forward by default), not "the next button"
    {kRowButton[2], 3, true, QT_TRANSLATE_NOOP("Dialog", "Forward Button")},
    //: The mouse's rear thumb button (the browser's Back by default), not "the previous button"
    {kRowButton[3], 4, true, QT_TRANSLATE_NOOP("Dialog", "Back Button")},
    //: Caption of a row: what turning the wheel upwards does
    {kRowButton[4], 6, false, QT_TRANSLATE_NOOP("Dialog", "Wheel Up")},
    {kRowButton[5], 7, false, QT_TRANSLATE_NOOP("Dialog", "Wheel Down")},
}};

const Row* FindRow(int buttonId) {
    for (const Row& r : kRows)
        if (r.buttonId == buttonId) return &r;
    return nullptr;
}

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

const char* const kLeftButton = QT_TRANSLATE_NOOP("Dialog", "Left Button");
const char* const kRightButton = QT_TRANSLATE_NOOP("Dialog", "Right Button");

}  // namespace

CMouseSet::CMouseSet(QWidget* parent, PageHost& host) : SettingsPage(parent, host, kTemplate) {
    leftHanded_ = Control<QCheckBox>(this, kLeftHandedCheck);
    firstRowCaption_ = Control<QLabel>(this, kFirstRowCaption);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        QPushButton* button = Control<QPushButton>(this, kRows[i].buttonId);
        rowButtons_[i] = button;
        // The button's name is its action; the description says which input it is.
        button->setAccessibleDescription(QCoreApplication::translate("Dialog", kRows[i].caption));
        // clicked also comes from Space and from the accessibility Press action.
        connect(button, &QPushButton::clicked, this,
                [this, id = kRows[i].buttonId] { OnRowClicked(id); });
    }
    // toggled, not clicked: the accessibility Toggle action emits only toggled.
    // Refreshes set the box under a QSignalBlocker. While a row's menu or
    // dialog is open (a screen reader can still toggle the box), the toggle is
    // refused: it would swap entries 0 and 1 under the choice being made.
    connect(leftHanded_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (menuOpen_)
            platform::ShowAgain(leftHanded_, !ticked);
        else
            ToggleLeftHanded(ticked);
    });
    OnInitDialog();
    // A layout switch renames the keys the rows show; nothing else changes.
    platform::DesktopLayout::Watch(this, [this] { RenameKeyRows(); });
}

void CMouseSet::OnInitDialog() {
    actionMenu_ = new QMenu(this);
    const auto add = [](QMenu* menu, int id) {
        QAction* action = menu->addAction(ShownText(ChoiceText(id)));
        action->setData(id);
        return action;
    };
    //: Submenu of the action menu: the mouse-button actions
    QMenu* mouse = actionMenu_->addMenu(QCoreApplication::translate("CMouseSet", "MOUSE"));
    for (int id : {command::kLeftClick, command::kRightClick, command::kMiddleClick,
                   command::kForward, command::kBack, command::kScrollUp, command::kScrollDown})
        add(mouse, id);
    add(actionMenu_, command::kKeyboardKey);
    //: Submenu of the action menu: the CPI actions. CPI stays in English
    cpiMenu_ = actionMenu_->addMenu(QCoreApplication::translate("CMouseSet", "CPI"));
    add(cpiMenu_, command::kCpiLoop);
    fixedCpiAction_ = add(cpiMenu_, command::kFixedCpi);
    //: Submenu of the action menu: the media-key and launch actions
    QMenu* media = actionMenu_->addMenu(QCoreApplication::translate("CMouseSet", "MEDIA"));
    for (int id : {command::kPlayPause, command::kNext, command::kPrevious, command::kMute,
                   command::kVolumeUp, command::kVolumeDown, command::kBrowser, command::kExplorer})
        add(media, id);
    add(actionMenu_, command::kDisable);
    // Emitted once per choice, for submenu items too, whether a click, a key
    // or an accessibility action chose it.
    connect(actionMenu_, &QMenu::triggered, this, &CMouseSet::OnMenuTriggered);
    connect(actionMenu_, &QMenu::aboutToHide, this, &CMouseSet::OnMenuHidden);
}

void CMouseSet::UpdateApplyButton() { host_.UpdateApplyButton(); }

void CMouseSet::OnRowClicked(int rowButtonId) {
    UpdateApplyButton();
    ShowActionMenu(rowButtonId);
}

void CMouseSet::ShowActionMenu(int rowButtonId) {
    const Row* row = FindRow(rowButtonId);
    if (!row) return;
    selectedEntry = (row->entry == 1 && leftHanded_->isChecked()) ? 0 : row->entry;
    if (row->offersFixedCpi) {
        if (cpiMenu_->actions().size() < 2) cpiMenu_->addAction(fixedCpiAction_);
    } else {
        cpiMenu_->removeAction(fixedCpiAction_);
    }
    QPushButton* button = Control<QPushButton>(this, rowButtonId);
    menuEntry_ = selectedEntry;  // the choice goes here, whatever changes meanwhile
    menuOpen_.emplace();
    // Not exec(): the menu must not block the caller, which may be a screen
    // reader waiting for its Press action to return.
    actionMenu_->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void CMouseSet::OnMenuTriggered(QAction* action) {
    // An accessibility action can choose an item of a menu that is still open.
    for (QMenu* menu : actionMenu_->findChildren<QMenu*>()) menu->hide();
    actionMenu_->hide();
    // The choice arrives once the menu has closed and handed back the focus,
    // so a dialog it opens starts as the active window.
    choicePending_ = true;
    QMetaObject::invokeMethod(
        this, [this, entry = menuEntry_, id = action->data().toInt()] { ApplyChoiceTo(entry, id); },
        Qt::QueuedConnection);
}

void CMouseSet::OnMenuHidden() {
    // A choice comes right after the menu hides, within the same event.
    QMetaObject::invokeMethod(
        this, [this] {
            if (!choicePending_) menuOpen_.reset();
        },
        Qt::QueuedConnection);
}

void CMouseSet::ApplyChoiceTo(int entryIndex, int commandId) {
    commandId &= 0xFFFF;
    ButtonEntry& entry = workingConfig.buttons[std::size_t(entryIndex)];
    if (const std::optional<ButtonAction> action = EncodeChoice(commandId)) {
        StoreAction(entry, *action);
        SetRowText(entryIndex, ShownText(ChoiceText(commandId)));
    } else if (commandId == command::kKeyboardKey) {
        const platform::NestedUi open;
        CKeyboard dlg(this);
        // A dialog closed by the end of the session counts as cancelled.
        if (dlg.exec() == QDialog::Accepted && !dlg.resultText.isEmpty() &&
            !platform::TerminationRequested()) {
            SetRowText(entryIndex, dlg.resultText);
            StoreAction(entry, EncodeKeyboardKey(dlg.capturedKey, dlg.modifierBits));
        }
    } else if (commandId == command::kFixedCpi) {
        const platform::NestedUi open;
        CFixedCPI dlg(this);
        if (dlg.exec() == QDialog::Accepted && !platform::TerminationRequested()) {
            SetRowText(entryIndex, Text(FixedCpiLabel(fixedCpiX, fixedCpiY, ShownName)));
            StoreAction(entry, EncodeFixedCpi(fixedCpiX, fixedCpiY));
        }
    }
    UpdateApplyButton();
    choicePending_ = false;
    menuOpen_.reset();  // device events that waited go on from here
}

void CMouseSet::ToggleLeftHanded(bool ticked) {
    ::ToggleLeftHanded(workingConfig, ticked);
    selectedEntry = ticked ? 0 : 1;
    ShowHandedness(ticked);
    UpdateApplyButton();
}

void CMouseSet::ShowHandedness(bool leftHanded) {
    const QString caption =
        QCoreApplication::translate("Dialog", leftHanded ? kLeftButton : kRightButton);
    firstRowCaption_->setText(caption);
    rowButtons_[0]->setAccessibleDescription(caption);
}

void CMouseSet::RefreshFromConfig() {
    const platform::CodeChange byCode;
    const bool leftHanded = IsLeftHanded(workingConfig);
    {
        const QSignalBlocker block(leftHanded_);
        leftHanded_->setChecked(leftHanded);
    }
    selectedEntry = leftHanded ? 0 : 1;
    ShowHandedness(leftHanded);
    // Keys are named by the desktop's layout, as the capture names them; it is
    // read afresh once, and only when a row shows a key.
    const platform::KeyboardLayout* layout = nullptr;
    const KeyLabeller labelOf = [&layout](std::uint16_t evdevCode) {
        if (!layout) layout = &platform::DesktopLayout::Reread();
        return layout->Label(evdevCode);
    };
    for (const Row& row : kRows) {
        const int entry = (row.entry == 1 && leftHanded) ? 0 : row.entry;
        // An entry without a label leaves the row showing what it showed.
        if (const auto label =
                ActionLabel(workingConfig.buttons[std::size_t(entry)], labelOf, ShownName))
            SetRowText(entry, Text(*label));
    }
}

void CMouseSet::RenameKeyRows() {
    const platform::KeyboardLayout& layout = platform::DesktopLayout::Current();
    const KeyLabeller labelOf = [&layout](std::uint16_t evdevCode) { return layout.Label(evdevCode); };
    for (const Row& row : kRows) {
        const int entry = (row.entry == 1 && leftHanded_->isChecked()) ? 0 : row.entry;
        const ButtonEntry& e = workingConfig.buttons[std::size_t(entry)];
        if (IsKeyboardKey(e)) SetRowText(entry, Text(ActionLabel(e, labelOf, ShownName).value_or("")));
    }
}

QPushButton* CMouseSet::RowButtonOfEntry(int entry) const {
    if (entry == 0 || entry == 1) return rowButtons_[0];
    for (std::size_t i = 1; i < kRows.size(); ++i)
        if (kRows[i].entry == entry) return rowButtons_[i];
    return nullptr;
}

void CMouseSet::SetRowText(int entry, const QString& text) {
    if (QPushButton* button = RowButtonOfEntry(entry)) button->setText(text);
}
