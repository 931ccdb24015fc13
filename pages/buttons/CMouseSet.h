// The Button Mapping page: the action of every button and wheel direction,
// left-handed mode. Writes its choices into workingConfig as they are made.
#pragma once

#include <array>
#include <optional>

#include "pages/SettingsPage.h"
#include "platform/UserActions.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

class CMouseSet : public SettingsPage {
public:
    CMouseSet(QWidget* parent, PageHost& host);
    void RefreshFromConfig() override;

    // Opens the action menu for row button `rowButtonId` (1039..1044) below
    // it and returns at once; a choice arrives in ApplyMenuChoice.
    void ShowActionMenu(int rowButtonId);
    // Gives the entry the menu was last opened for the action of menu command
    // `commandId` (low 16 bits), through the key capture or Fixed CPI dialog
    // where it needs one.
    void ApplyMenuChoice(int commandId) { ApplyChoiceTo(menuEntry_, commandId); }
    // Entries 0 and 1 change roles and filters; the first row keeps its text.
    void ToggleLeftHanded(bool ticked);

    // The entry the action menu edits.
    int SelectedEntry() const { return selectedEntry; }
    // The one action menu, built with the page.
    QMenu* ActionMenu() const { return actionMenu_; }

private:
    void OnInitDialog();
    void OnRowClicked(int rowButtonId);
    void OnMenuTriggered(QAction* action);
    void OnMenuHidden();
    // ApplyMenuChoice for `entry`, the one the menu was opened for.
    void ApplyChoiceTo(int entry, int commandId);
    void ShowHandedness(bool leftHanded);
    QPushButton* RowButtonOfEntry(int entry) const;
    void SetRowText(int entry, const QString& text);
    // Names the keys of the rows that show one in the desktop's present layout.
    void RenameKeyRows();
    // After every command the page receives.
    void UpdateApplyButton();

    int selectedEntry = 0;
    int menuEntry_ = 0;  // the entry the open menu was opened for
    QCheckBox* leftHanded_ = nullptr;
    QLabel* firstRowCaption_ = nullptr;
    std::array<QPushButton*, 6> rowButtons_{};
    QMenu* actionMenu_ = nullptr;
    QMenu* cpiMenu_ = nullptr;
    QAction* fixedCpiAction_ = nullptr;
    // From the menu's opening until its choice is stored (or it closes without
    // one), device events wait, so that no refresh moves the choice elsewhere.
    std::optional<platform::NestedUi> menuOpen_;
    bool choicePending_ = false;  // a choice is queued for ApplyChoiceTo
};
