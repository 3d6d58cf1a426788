#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Finding and starting the host's system-information tool. The program first
// asks the system configuration store where the tool is, as on hosts that keep
// one; Linux has no such store, so the lookups find nothing and the first tool
// of a fixed list found on PATH is started instead.
namespace SystemInfo {

// A configuration-store root key, such as HKEY_LOCAL_MACHINE.
using KeyRoot = quint32;
constexpr KeyRoot LocalMachine = 0x80000002u;

// Reads one value of the store (opened for reading only); nothing when the key
// or the value is missing. The real one finds nothing on Linux.
using StoreReader = std::function<std::optional<QString>(KeyRoot root, const QString &key, const QString &value)>;
std::optional<QString> readNoStore(KeyRoot root, const QString &key, const QString &value);

// One text value of the store, cut at its first NUL. A value that does not fit
// a buffer of 1024 characters counts as missing.
bool GetKeyValue(const StoreReader &store, KeyRoot KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                 QString &KeyVal);

// Tools tried on PATH, in this order.
QStringList linuxTools();

// The absolute path of the tool to start, or nothing when none is found.
// fileExists and findOnPath are QFileInfo::exists and QStandardPaths::findExecutable
// unless a test replaces them.
std::optional<QString> findTool(const StoreReader &store, const std::function<bool(const QString &)> &fileExists,
                                const std::function<QString(const QString &)> &findOnPath);

constexpr const char *Unavailable = "System Information Is Unavailable At This Time";

} // namespace SystemInfo
