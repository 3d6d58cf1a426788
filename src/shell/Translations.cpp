/*
 * Installs the program's own catalogue from the resources and Qt's from the system's translation
 * folder, for one language chosen from a list. install takes the entries in order and reduces each
 * to its language part. English, "C" or "POSIX" ends the search with nothing installed; otherwise
 * the first entry whose catalogue exists and loads wins. shipped finds the built-in languages from
 * the catalogues' file names.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
const QString ourFolder = QStringLiteral(":/i18n");

QString catalogue(const QString &language)
{
    return ourFolder + QStringLiteral("/brennolix_") + language + QStringLiteral(".qm");
}

// "de-DE" and "de_DE.UTF-8" both name German; only the language part picks a catalogue.
QString languagePart(const QString &uiLanguage)
{
    // For example, "de_DE.UTF-8@euro" loses ".UTF-8@euro", then "_DE", leaving "de".
    QString name = uiLanguage.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.section(QLatin1Char('_'), 0, 0).toLower();
}

// Installed translators live as long as the application they are installed in.
bool installFile(QCoreApplication &app, const QString &file)
{
    auto *translator = new QTranslator(&app);
    // A catalogue that does not load is deleted at once, so no empty translator is left under app.
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
} // namespace

QStringList Translations::shipped()
{
    QStringList languages;
    const QStringList files = QDir(ourFolder).entryList({QStringLiteral("brennolix_*.qm")}, QDir::Files, QDir::Name);
    // "brennolix_" is 10 characters and ".qm" 3, so "brennolix_de.qm", 15 long, gives mid(10, 2),
    // which is "de".
    for (const QString &file : files)
        languages << file.mid(10, file.size() - 13);
    return languages;
}

QString Translations::install(QCoreApplication &app, const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = languagePart(uiLanguage);
        // English is the program's own; "C" and "POSIX" mean no language was chosen.
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QString();
        // A language with no catalogue, or one that fails to load, passes to the next entry: "xx,
        // de" gives German.
        if (!QFile::exists(catalogue(language)) || !installFile(app, catalogue(language)))
            continue;
        // What this returns is not checked: when Qt's catalogue is missing, only Qt's own texts
        // stay in English.
        installFile(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + language +
                             QStringLiteral(".qm"));
        return language;
    }
    return QString();
}

QString Translations::installForSystem(QCoreApplication &app)
{
    return install(app, QLocale::system().uiLanguages());
}
