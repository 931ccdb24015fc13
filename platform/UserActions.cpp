/*
 * Helps tell the user's actions from effects of the program's own changes, nested windows and
 * termination. CodeChange, NestedUi and Terminating objects each raise a counter for their
 * lifetime, so scopes can nest and a state holds until the last one ends. The focus and commit
 * functions consult these counters, while the refusing functions put a control's shown value back
 * without signals.
 */
#include "platform/UserActions.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <utility>

#include "platform/DialogBuilder.h"

namespace platform {

namespace {

// UI thread only, as every widget.
int codeChanges = 0;
int nestedUis = 0;
int terminations = 0;
int warningsOpen = 0;
std::function<void()> nestedUiClosed;

}  // namespace

CodeChange::CodeChange() { ++codeChanges; }
CodeChange::~CodeChange() { --codeChanges; }

bool CodeIsChanging() { return codeChanges > 0; }

namespace {

// True when `focus`, a control of `window`, can no longer hold the focus.
bool CannotHold(const QWidget* window, const QWidget* focus) {
    return focus != nullptr && focus != window &&
           (!focus->isEnabled() || !focus->isVisibleTo(window));
}

}  // namespace

// During a code change the focus moves to the window even if its present holder could keep it.
// True means it was moved.
bool ParkFocusTakenByCode(QWidget* window) {
    // The window's focus widget, also while a dialog over it is active.
    if (!CannotHold(window, window->focusWidget()) && !CodeIsChanging()) return false;
    window->setFocus(Qt::OtherFocusReason);
    return true;
}

bool ParkFocusOnActivation(QWidget* window, QWidget* first) {
    const QWidget* focus = window->focusWidget();
    if (focus == nullptr) {
        const bool canHold = first != nullptr && first->isEnabled() &&
                             first->isVisibleTo(window) && first->focusPolicy() != Qt::NoFocus;
        (canHold ? first : window)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (!CannotHold(window, focus)) return false;
    window->setFocus(Qt::OtherFocusReason);
    return true;
}

NestedUi::NestedUi() { ++nestedUis; }

NestedUi::~NestedUi() {
    // Only the outermost close calls the handler: with two open, 2 to 1 is silent and 1 to 0 calls
    // it.
    if (--nestedUis == 0 && nestedUiClosed) nestedUiClosed();
}

bool NestedUiOpen(const QWidget* mainWindow) {
    if (nestedUis > 0 || QApplication::activePopupWidget() != nullptr) return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != mainWindow;
}

std::function<void()> SetNestedUiClosedHandler(std::function<void()> handler) {
    // The previous handler is returned, so a caller can put it back later.
    return std::exchange(nestedUiClosed, std::move(handler));
}

void ShowWarning(QWidget* parent, const QString& text) {
    // Declared first, so destroyed last: when the closed handler runs, the box is gone and
    // WarningOpen() no longer counts this warning.
    const NestedUi open;
    ++warningsOpen;
    // Plain text: the texts carry file names and lines read from files, which
    // must show as they are, never as markup.
    QMessageBox box(QMessageBox::Warning, MessageTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    --warningsOpen;
}

bool WarningOpen() { return warningsOpen > 0; }

bool CommitsOnFocusChange(const QFocusEvent* event) {
    // A popup, such as a context menu, takes the focus only for a while, so the edit isn't
    // finished yet.
    return !CodeIsChanging() && !WarningOpen() && event->reason() != Qt::PopupFocusReason;
}

bool RefuseIfDisabled(QAbstractSlider* control, int shown) {
    if (control->isEnabled()) return false;
    const QSignalBlocker quiet(control);
    control->setValue(shown);
    return true;
}

bool RefuseIfDisabled(QLineEdit* control, const QString& shown) {
    if (control->isEnabled()) return false;
    const QSignalBlocker quiet(control);
    control->setText(shown);
    return true;
}

void ShowAgain(QAbstractButton* control, bool shown) {
    const QSignalBlocker quiet(control);
    control->setChecked(shown);
}

Terminating::Terminating() { ++terminations; }
Terminating::~Terminating() { --terminations; }

bool TerminationRequested() { return terminations > 0; }

}  // namespace platform
