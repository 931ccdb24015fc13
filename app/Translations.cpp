#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/DialogBuilder.h"

namespace {

// Where lrelease's output is embedded (qt_add_translations).
constexpr auto kOwnDirectory = ":/i18n";

// The installed translators; owned here, so a later choice can remove them.
QTranslator* own = nullptr;
QTranslator* qtOwn = nullptr;

void Remove(QTranslator*& translator) {
    if (translator == nullptr) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// "pt_BR", then "pt": the name itself, then without its last part.
QStringList Candidates(QString name) {
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    while (!name.isEmpty()) {
        names << name;
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        name = cut < 0 ? QString() : name.left(cut);
    }
    return names;
}

// Loads `prefix`_<name> for the first candidate name found in `directory`.
QTranslator* LoadFirst(const QString& prefix, const QStringList& names, const QString& directory) {
    auto* translator = new QTranslator;
    for (const QString& name : names)
        if (translator->load(prefix + QLatin1Char('_') + name, directory)) return translator;
    delete translator;
    return nullptr;
}

}  // namespace

QString InstallTranslations(const QStringList& uiLanguages) {
    Remove(own);
    Remove(qtOwn);
    platform::SetTranslationLanguage({});
    for (const QString& language : uiLanguages) {
        const QStringList names = Candidates(language);
        if (names.isEmpty()) continue;
        own = LoadFirst(QStringLiteral("brevin"), names, QString::fromLatin1(kOwnDirectory));
        if (own != nullptr) {
            QCoreApplication::installTranslator(own);
            const QString chosen = own->language();
            qtOwn = LoadFirst(QStringLiteral("qtbase"), Candidates(chosen),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            if (qtOwn != nullptr) QCoreApplication::installTranslator(qtOwn);
            platform::SetTranslationLanguage(chosen);
            return chosen;
        }
        // The texts' own language ("C" reads English too).
        if (names.back() == QLatin1String("en") || names.back() == QLatin1String("C")) return {};
    }
    return {};
}

QString InstallDesktopTranslations() {
    return InstallTranslations(QLocale::system().uiLanguages());
}
