// Telling what the user does apart from what the code does. Qt moves the focus
// when code disables or hides the focused control, delivers device events inside
// the nested event loops of menus and dialogs, and lets accessibility actions
// change disabled controls; handlers written for the user must run for none of it.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QAbstractButton;
class QFocusEvent;
class QAbstractSlider;
class QLineEdit;
class QWidget;

namespace platform {

// While one lives, the code is changing controls on the window's behalf:
// whatever happens to the focus meanwhile is no commit of the user's
// (CodeIsChanging), and a window that hosts the controls parks a focus that
// Qt would move on instead (ParkFocusTakenByCode). Nests.
class CodeChange {
public:
    CodeChange();
    ~CodeChange();
    CodeChange(const CodeChange&) = delete;
    CodeChange& operator=(const CodeChange&) = delete;
};

// True while a CodeChange lives.
bool CodeIsChanging();

// For a window's focusNextPrevChild, which Qt calls for the user's Tab and
// Shift+Tab and also when the focused control is hidden or disabled, whoever
// did that. The user tabs only from a control that can hold the focus; so when
// the window's focused control can no longer hold it, or the code is changing
// controls, the focus goes to `window` itself, where no key acts on anything,
// as if it were nowhere. Holds whatever scope a code path forgot. Returns true
// when it parked the focus.
bool ParkFocusTakenByCode(QWidget* window);

// For a window's WindowActivate event, which Qt sends before it gives the
// focus back. Qt then hands a focus whose control was hidden while the window
// was inactive (no focusNextPrevChild is called then), or the first focus of
// a window that has none, to the next control of the chain that can take it,
// whatever that control does. A window without a focus yet gets `first` (a
// control that acts on nothing) if it can hold the focus; a focus that its
// control can no longer hold is parked on `window`, as ParkFocusTakenByCode
// does; else the focus is left where it is. Returns true when it moved it.
bool ParkFocusOnActivation(QWidget* window, QWidget* first);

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
// The text shows as plain text.
void ShowWarning(QWidget* parent, const QString& text);
// True while a box of ShowWarning is open: one at a time, so a reading that
// would report bad text meanwhile fails quietly.
bool WarningOpen();

// True when a focus change of a control is one that commits its text: the
// user's. Not while code changes controls, not while a warning box is open
// (it takes the focus and gives it back), and not a popup's (a context menu
// or a drop-down leaves the caret where it was).
bool CommitsOnFocusChange(const QFocusEvent* event);

// Accessibility actions (set-value, set-text) reach disabled sliders and
// edits, which a user cannot change. Each returns true when `control` is
// disabled, after showing `shown` in it again without notifying anyone; the
// caller's handler then does nothing. (Qt's own Toggle and Press already
// ignore disabled buttons.)
bool RefuseIfDisabled(QAbstractSlider* control, int shown);
bool RefuseIfDisabled(QLineEdit* control, const QString& shown);
// Shows `shown` in `control` again without notifying anyone: a change the
// window refuses.
void ShowAgain(QAbstractButton* control, bool shown);

// While one lives, the session is ending (a termination request): the menus,
// dialogs and boxes still open are being closed as cancelled, and nothing is
// written to the mouse and no dialog's choice is stored. UI thread only.
class Terminating {
public:
    Terminating();
    ~Terminating();
    Terminating(const Terminating&) = delete;
    Terminating& operator=(const Terminating&) = delete;
};

// True while a Terminating lives.
bool TerminationRequested();

}  // namespace platform
