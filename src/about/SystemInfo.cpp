/*
 * Locates a system-information program. findTool first asks a store reader for two registry-style
 * keys, then searches the PATH for Linux tools in a fixed order, and returns the first hit or
 * nothing. readNoStore answers no key, so with it only the path search counts.
 */
#include "SystemInfo.h"

namespace SystemInfo {

std::optional<QString> readNoStore(KeyRoot, const QString &, const QString &)
{
    return std::nullopt;
}

bool GetKeyValue(const StoreReader &store, KeyRoot KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                 QString &KeyVal)
{
    // Cleared first, so a failed lookup leaves KeyVal empty rather than holding an earlier value.
    KeyVal.clear();
    const std::optional<QString> value = store ? store(KeyRoot, KeyName, SubKeyRef) : std::nullopt;
    // A missing reader, a missing value, or a value of 1024 characters or more all count as
    // absent.
    if (!value || value->size() >= 1024)
        return false;
    const qsizetype nul = value->indexOf(QChar(0));
    // Everything from the first NUL character onward is dropped.
    KeyVal = nul < 0 ? *value : value->left(nul);
    return true;
}

QStringList linuxTools()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor")};
}

std::optional<QString> findTool(const StoreReader &store, const std::function<bool(const QString &)> &fileExists,
                                const std::function<QString(const QString &)> &findOnPath)
{
    QString value;
    // This key's value is returned as the program without any existence check.
    if (GetKeyValue(store, LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), value))
        return value;
    if (GetKeyValue(store, LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                    QStringLiteral("MSINFO"), value)) {
        const QString program = value + QStringLiteral("\\MSINFO32.EXE");
        // The second key names a folder. MSINFO32.EXE is appended to it, and the result is used
        // only if fileExists confirms it.
        if (fileExists(program))
            return program;
    }
    // The first tool in list order with a non-empty path wins.
    for (const QString &tool : linuxTools()) {
        const QString path = findOnPath(tool);
        if (!path.isEmpty())
            return path;
    }
    return std::nullopt;
}

} // namespace SystemInfo
