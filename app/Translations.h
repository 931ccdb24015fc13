// The translators of the tool's texts and of Qt's own (the standard buttons of
// message boxes and file dialogs), chosen by the desktop's language.
#pragma once

#include <QString>
#include <QStringList>

// Installs the translators for the first of `uiLanguages` ("de-DE", "pt-BR",
// "en-XA") that the tool speaks, replacing any installed before; English, the
// texts' own language, installs none. A language's variants fall back to the
// language itself ("de-AT" reads German); English listed before any language
// the tool speaks wins. Returns the name of the translation ("de", "pt_BR"),
// empty for English.
QString InstallTranslations(const QStringList& uiLanguages);

// InstallTranslations for the desktop's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), through QLocale::system().uiLanguages().
QString InstallDesktopTranslations();
