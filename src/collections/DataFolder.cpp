/*
 * Chooses the folder the collections are read from. A current directory holding mates1.txt is
 * kept, and the result is empty. Otherwise the per-user folder is created, each shipped .txt file
 * it lacks is copied in, and that folder is made current. A failure to create or enter the folder
 * adds a message to problems, when given, and returns empty; a failed copy only skips that file.
 */
#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString DataFolder::choose(const QString &currentDir, const QString &userDataDir, const QString &shipped,
                           QStringList *problems)
{
    if (QFileInfo::exists(QDir(currentDir).filePath(QStringLiteral("mates1.txt"))))
        return {};
    QDir target(userDataDir);
    if (!target.mkpath(QStringLiteral("."))) {
        if (problems)
            *problems << QCoreApplication::translate("DataFolder", "Cannot create the folder \"%1\".").arg(userDataDir);
        return {};
    }
    const QDir source(shipped);
    const QStringList files = source.entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString &name : files) {
        const QString destination = target.filePath(name);
        if (QFileInfo::exists(destination))
            continue;
        // Copied files keep the shipped read-only bits on some installs; the drill must write them.
        if (!QFile::copy(source.filePath(name), destination)) {
            if (problems)
                *problems << QCoreApplication::translate("DataFolder", "Cannot copy \"%1\" to \"%2\".")
                                 .arg(name, userDataDir);
            continue;
        }
        // Owner read and write, group and others read only, so a copy of a read-only shipped file
        // can still be rewritten.
        QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    if (!QDir::setCurrent(target.absolutePath())) {
        if (problems)
            *problems
                << QCoreApplication::translate("DataFolder", "Cannot change to the folder \"%1\".").arg(userDataDir);
        return {};
    }
    // The absolute path, so the caller gets a full path even when userDataDir was given relative.
    return target.absolutePath();
}
