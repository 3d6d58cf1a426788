#include "BitmapFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace BitmapFile {

namespace {
// A new file beside path that nobody else has opened: O_EXCL makes sure the
// name was free, O_NOFOLLOW that it is no link planted there.
int createBeside(const QString &path, QByteArray &tempName)
{
    const QFileInfo info(path);
    const QByteArray prefix =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral("."));
    for (int attempt = 0; attempt < 64; ++attempt) {
        tempName = prefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}
} // namespace

std::optional<QString> save(const QImage &picture, const QString &path)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "BMP"))
            return QCoreApplication::translate("PrintPreview", "the picture could not be turned into a bitmap");
    }
    QByteArray tempName;
    const int fd = createBeside(path, tempName);
    if (fd < 0)
        return qt_error_string(errno);
    // Every step is checked before the rename: a full disk must not put a cut
    // picture in place of a whole one.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // rename() replaces the name itself: a link there is swapped for the new file.
    if (ok && ::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tempName.constData());
        return qt_error_string(error);
    }
    return std::nullopt;
}

QImage load(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QImage();
    return QImage(path);
}

} // namespace BitmapFile
