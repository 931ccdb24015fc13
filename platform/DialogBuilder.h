// Qt widgets from a dialog template: one child widget per control, placed in
// pixels computed from the dialog font, found again by control ID.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QWidget>

#include <string_view>

#include "platform/DialogUnits.h"
#include "res/DialogTemplates.h"

class QFrame;

namespace platform {

// Base units of `font`, from its average letter width and its height.
DialogBaseUnits BaseUnitsFor(const QFont& font);

// The font the template names. The templates' "MS Shell Dlg" is the system's
// dialog face; here it becomes the default sans-serif family at the same size.
QFont DialogFont(const res::DialogTemplate& dialog);

// The template's client-area size in pixels, in its dialog font.
QSize DialogSizePixels(const res::DialogTemplate& dialog);

// Sets the dialog font on `host` and creates every control of the template as
// a direct child of `host`, in template order, which is also the Tab order.
// Push buttons are never default buttons. A tab control becomes a QTabBar over
// a framed page area (see TabPageArea); the pages themselves are the caller's.
void BuildControls(QWidget* host, const res::DialogTemplate& dialog);

// A template's text (caption, control text, item, accessible name) in the
// language of the installed translators; empty stays empty.
QString TemplateText(std::string_view text);

// A list entry of a template as the reader writes it: a figure with a unit
// ("0.7mm", "1000Hz") through its translated pattern, with the decimal sign of
// the translation's language (never the C library's); any other entry as
// TemplateText. English entries come out as they are.
QString ItemText(std::string_view item);

// The title of the tool's message boxes: the main window's own name in the
// reader's language, as on its title bar.
QString MessageTitle();

// The translation the templates' texts are shown in ("de", "pt_BR"; empty
// for English), which chooses the room each control takes (res::RoomFor).
// Set when the translators are installed; windows built later follow it.
void SetTranslationLanguage(const QString& language);
QString TranslationLanguage();

// The objectName that carries a control ID.
QString ControlObjectName(int id);

// The control of `host` with that ID, or nullptr (also for res::kNoId).
QWidget* FindControl(QWidget* host, int id);

template <class T>
T* Control(QWidget* host, int id) {
    return qobject_cast<T*>(FindControl(host, id));
}

// The frame that marks the page area of tab control `tabControlId`; it covers
// the whole template rectangle of the tab control, behind its tab bar.
QFrame* TabPageArea(QWidget* host, int tabControlId);

}  // namespace platform
