#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Durable, atomic file replacement and the folder lock our writers share. Errors
// come back as the system's reason, for the caller to put in its own message.
namespace SafeFile {

// Flushes a folder's entries (a rename, a new file) to the disk: without it a power
// cut can bring back the name's old file. File systems that cannot sync a folder pass.
std::optional<QString> syncFolder(const QString &folder);

// Replaces the file at path (the target of a link) with bytes: a temporary file
// beside it (path + ".brennolix-" + six letters), written, synced, renamed over it,
// and the folder synced. A failure part-way leaves the old file whole and no
// temporary file behind. mode: the permission bits to give the file (-1: the
// umask's default).
std::optional<QString> replace(const QString &path, const QByteArray &bytes, int mode);

// Whether a file name is one of replace()'s temporary files.
bool isTemporaryName(const QString &fileName);

// Removes the temporary files replace() left in folder (a kill between their
// creation and their rename) that were last changed before olderThanNs (since the
// epoch), under the folder's write lock; returns how many went.
int removeLeftovers(const QString &folder, qint64 olderThanNs);

// Every writer of a collection holds this while it reads, merges and writes, so that
// two programs never interleave their writes. It locks a hidden file in the folder;
// the kernel lets go when the process ends, however it ends. A folder where the lock
// file cannot be made (read-only) is written without it: the write fails on its own.
class FolderLock {
  public:
    explicit FolderLock(const QString &folder, int timeoutMs = 5000);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Empty when locked (or unlockable); otherwise why the lock was not had.
    const std::optional<QString> &error() const { return m_error; }

    static constexpr const char *FileName = ".brennolix-write.lock";

  private:
    int m_fd = -1;
    std::optional<QString> m_error;
};

} // namespace SafeFile
