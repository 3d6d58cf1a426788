#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {
constexpr char TemporaryInfix[] = ".brennolix-";
constexpr int RandomLetters = 6;

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The file a path leads to: replacing a link's target keeps the link.
QString resolved(const QString &path)
{
    char buffer[PATH_MAX];
    if (::realpath(encoded(path).constData(), buffer) != nullptr)
        return QFile::decodeName(buffer);
    return path;
}

QString temporaryName(const QString &path)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString name = path + QLatin1String(TemporaryInfix);
    for (int i = 0; i < RandomLetters; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(52)]);
    return name;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}
} // namespace

std::optional<QString> syncFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return reason(errno);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems (and some FUSE ones) cannot sync a folder at all: nothing more to do there.
    if (result != 0 && error != EINVAL && error != ENOTSUP)
        return reason(error);
    return std::nullopt;
}

std::optional<QString> replace(const QString &path, const QByteArray &bytes, int mode)
{
    const QString target = resolved(path);
    int fd = -1;
    QString temporary;
    // O_EXCL: never write into a file someone else made under the same name.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = temporaryName(target);
        fd = ::open(encoded(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return reason(errno);
    }
    if (fd < 0)
        return reason(EEXIST);
    const auto failed = [&](int error) {
        ::close(fd);
        ::unlink(encoded(temporary).constData());
        return reason(error);
    };
    if (mode >= 0 && ::fchmod(fd, mode_t(mode)) != 0)
        return failed(errno);
    // The bytes reach the disk before the name points at them.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return failed(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(encoded(temporary).constData());
        return reason(error);
    }
    if (::rename(encoded(temporary).constData(), encoded(target).constData()) != 0) {
        const int error = errno;
        ::unlink(encoded(temporary).constData());
        return reason(error);
    }
    return syncFolder(QFileInfo(target).absolutePath());
}

bool isTemporaryName(const QString &fileName)
{
    const qsizetype at = fileName.lastIndexOf(QLatin1String(TemporaryInfix));
    if (at <= 0 || fileName.size() != at + qsizetype(sizeof(TemporaryInfix) - 1) + RandomLetters)
        return false;
    for (qsizetype i = fileName.size() - RandomLetters; i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    }
    return true;
}

int removeLeftovers(const QString &folder, qint64 olderThanNs)
{
    // Under the lock no write of ours is under way: what matches is a leftover.
    const FolderLock lock(folder);
    if (lock.error())
        return 0;
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*") + QLatin1String(TemporaryInfix) + QStringLiteral("*")},
                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isTemporaryName(name))
            continue;
        const QByteArray file = encoded(QDir(folder).filePath(name));
        struct stat st {};
        if (::lstat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const qint64 changed = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        if (changed < olderThanNs && ::unlink(file.constData()) == 0)
            ++removed;
    }
    if (removed > 0)
        syncFolder(folder);
    return removed;
}

FolderLock::FolderLock(const QString &folder, int timeoutMs)
{
    const QString path = QDir(folder).filePath(QLatin1String(FileName));
    m_fd = ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return; // a folder we cannot write: the write itself will say why
    // Another program of ours writes for milliseconds; one that holds the lock far
    // longer is stopped or hung, and waiting for it would freeze the window.
    for (int waited = 0;; waited += 10) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // No locks on this file system (some network ones): nothing to wait for.
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        if (waited >= timeoutMs)
            break;
        QThread::msleep(10);
    }
    ::close(m_fd);
    m_fd = -1;
    m_error =
        QStringLiteral("another program held the lock \"%1\" for more than %2 s.").arg(path).arg(timeoutMs / 1000.0);
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing lets the lock go
}

} // namespace SafeFile
