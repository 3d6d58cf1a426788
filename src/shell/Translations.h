#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The program's own texts and Qt's (its dialogs' buttons) in the user's language. The catalogues
// of the languages we ship are built into the program under :/i18n; Qt's come from the system and
// may be missing, which only leaves Qt's few texts in English.
namespace Translations {
// Takes the first language of the list that is English or one we ship (a list as
// QLocale::uiLanguages() gives it: "de-DE", "fr", "en-US"), installs its catalogues in app and
// returns its name ("de"); English, or no language we ship, installs nothing and returns "".
QString install(QCoreApplication &app, const QStringList &uiLanguages);
// The same for the system's language: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG.
QString installForSystem(QCoreApplication &app);
// The languages whose catalogues are built in, English not among them.
QStringList shipped();
} // namespace Translations
