// Telling what the user does apart from what the code does. Qt moves the focus
// when code disables or hides the focused control, delivers device events inside
// the nested event loops of menus and dialogs, and lets accessibility actions
// change disabled controls; handlers written for the user must run for none of it.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QLineEdit;
class QWidget;

namespace platform {

// While one lives, the code is changing controls on the window's behalf:
// whatever happens to the focus meanwhile is no commit of the user's
// (CodeIsChanging), and a window that hosts the controls parks a focus that
// Qt would move on instead (ParkFocusIfCodeIsChanging). Nests.
class CodeChange {
public:
    CodeChange();
    ~CodeChange();
    CodeChange(const CodeChange&) = delete;
    CodeChange& operator=(const CodeChange&) = delete;
};

// True while a CodeChange lives.
bool CodeIsChanging();

// For a window's focusNextPrevChild: while the code is changing controls, the
// focus that a disabled or hidden control gives up goes to `window` itself,
// where no key acts on anything, as if it were nowhere. Returns true when it did so.
bool ParkFocusIfCodeIsChanging(QWidget* window);

// While one lives, a menu, dialog or message box of the tool is open, or a
// choice made in one is still being stored. Nests.
class NestedUi {
public:
    NestedUi();
    ~NestedUi();
    NestedUi(const NestedUi&) = delete;
    NestedUi& operator=(const NestedUi&) = delete;
};

// True while a NestedUi lives, a popup (menu, drop-down) is open, or a modal
// window other than `mainWindow` is active.
bool NestedUiOpen(const QWidget* mainWindow);

// `handler` runs whenever the last NestedUi ends (an empty one removes it).
// Returns the previous handler.
std::function<void()> SetNestedUiClosedHandler(std::function<void()> handler);

// A warning box with one OK button, counted as nested UI while it is open.
void ShowWarning(QWidget* parent, const QString& text);

// Accessibility actions (set-value, set-text, toggle) reach disabled controls,
// which a user cannot change. Each returns true when `control` is disabled,
// after showing `shown` in it again without notifying anyone; the caller's
// handler then does nothing.
bool RefuseIfDisabled(QAbstractSlider* control, int shown);
bool RefuseIfDisabled(QLineEdit* control, const QString& shown);
bool RefuseIfDisabled(QAbstractButton* control, bool shown);

}  // namespace platform
