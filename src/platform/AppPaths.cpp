/*
 * Finds the data folder by searching upward from the executable's folder, then derives the
 * collections and help folders from it.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

static AppPaths under(const QString &data)
{
    return {data, data + QStringLiteral("/collections"), data + QStringLiteral("/help")};
}

AppPaths AppPaths::locate(const QString &programFolder)
{
    QDir dir(programFolder);
    // From a/b/bin the tries are a/b/bin/share/brennolix, then a/b/share/brennolix, and so on up
    // to the root, where cdUp fails and ends the loop.
    do {
        const QString data = dir.absoluteFilePath(QStringLiteral("share/brennolix"));
        if (QFileInfo(data + QStringLiteral("/collections")).isDir())
            return under(QDir::cleanPath(data));
    } while (dir.cdUp());
    // Nothing found: the installed place, so a message names where the data belongs.
    return under(QDir::cleanPath(programFolder + QStringLiteral("/../share/brennolix")));
}

AppPaths AppPaths::locate()
{
    return locate(QCoreApplication::applicationDirPath());
}
