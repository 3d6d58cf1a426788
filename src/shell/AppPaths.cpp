/*
 * Finds the data directories relative to the running binary. It uses the installed share directory
 * when its collections folder exists, then the source assets when built with them and present, and
 * otherwise the fixed install path.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

AppPaths AppPaths::locate()
{
    const QDir binary(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(binary.filePath(QStringLiteral("../share/brennolix")));
    if (QFileInfo::exists(installed + QStringLiteral("/collections"))) {
        return {installed, installed + QStringLiteral("/collections")};
    }
#ifdef BRENNOLIX_SOURCE_ASSETS
    const QString source = QStringLiteral(BRENNOLIX_SOURCE_ASSETS);
    if (QFileInfo::exists(source))
        return {source + QStringLiteral("/sounds"), source + QStringLiteral("/collections")};
#endif
    const QString fallback = QStringLiteral(BRENNOLIX_INSTALL_DATA);
    return {fallback, fallback + QStringLiteral("/collections")};
}
