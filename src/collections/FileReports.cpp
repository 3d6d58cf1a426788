/*
 * Turns read and save results into at most one message per standing failure; report updates one
 * kind's slot and looks at the other kind's.
 */
#include "FileReports.h"

#include "platform/UserInterface.h"

void FileReports::reportReadResult(const std::optional<QString> &error)
{
    report(error, m_readError, m_saveError);
}

void FileReports::reportSaveResult(const std::optional<QString> &error)
{
    report(error, m_saveError, m_readError);
}

void FileReports::report(const std::optional<QString> &error, QString &standing, const QString &other)
{
    if (!error) {
        standing.clear();
        return;
    }
    // Example: a repeat of the same read error, or any read error while a save error stands, is
    // recorded but not shown.
    const bool shown = *error == standing || !other.isEmpty();
    standing = *error;
    if (!shown)
        m_ui.message(*error);
}
