#include "CollectionFile.h"

#include "SafeFile.h"
#include "platform/TextNumber.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

QByteArray fixedWidth(const QByteArray &text, int width)
{
    QByteArray out = text.left(width);
    if (out.size() < width)
        out.append(QByteArray(width - out.size(), ' '));
    return out;
}

PuzzleRecord PuzzleRecord::within(const QByteArray &text, qsizetype at, qsizetype size)
{
    PuzzleRecord record;
    record.m_text = text;
    record.m_at = at;
    record.m_size = size;
    if (size < MinimumLine) {
        record.unusable = true;
        return record;
    }
    const char *line = text.constData() + at;
    record.m_book = textToInt(QString::fromLatin1(line, BookWidth));
    record.m_puzzle = textToInt(QString::fromLatin1(line + BookWidth, PuzzleWidth));
    record.m_inRange = record.m_book >= 1 && record.m_book <= 5 && record.m_puzzle >= 1 && record.m_puzzle <= 10;
    record.status = line[MinimumLine - 1];
    return record;
}

PuzzleRecord PuzzleRecord::blank()
{
    return within(QByteArray(MinimumLine, ' '), 0, MinimumLine);
}

PuzzleRecord PuzzleRecord::compacted() const
{
    PuzzleRecord copy = *this;
    copy.m_text = rawLine();
    copy.m_at = 0;
    return copy;
}

void PuzzleRecord::appendLineTo(QByteArray &out) const
{
    if (!inRange()) {
        out.append(m_text.constData() + m_at, m_size);
        return;
    }
    out.append(m_text.constData() + m_at, MinimumLine - 1);
    out += status;
    out.append(StatusWidth - 1, ' ');
}

QByteArray PuzzleRecord::toLine() const
{
    QByteArray line;
    line.reserve(lineSize());
    appendLineTo(line);
    return line;
}

namespace {
// memchr leaps over a line of hundreds of characters at once, where counting looks at each.
qsizetype lineEnds(const QByteArray &bytes)
{
    qsizetype n = 0;
    const char *at = bytes.constData(), *end = at + bytes.size();
    while ((at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)))) != nullptr) {
        ++n;
        ++at;
    }
    return n;
}
} // namespace

CollectionData CollectionData::parse(QByteArray bytes)
{
    CollectionData data;
    if (bytes.isEmpty()) {
        data.grade.clear(); // an empty file has an empty grade line, written back as such
        return data;
    }
    const qsizetype size = bytes.size();
    // The end of the line starting at `from` (before its CR LF or LF), and where the next one starts.
    const auto lineEnd = [&bytes, size](qsizetype from, qsizetype &next) {
        qsizetype end = bytes.indexOf('\n', from);
        next = end < 0 ? size : end + 1;
        if (end < 0)
            end = size;
        if (end > from && bytes.at(end - 1) == '\r')
            --end;
        return end;
    };
    qsizetype next = 0;
    const qsizetype gradeSize = lineEnd(0, next);
    // A final line end is no line of its own.
    data.records.reserve(lineEnds(bytes) + (bytes.endsWith('\n') ? 0 : 1) - 1);
    while (next < size) {
        const qsizetype from = next;
        const qsizetype end = lineEnd(from, next);
        data.records.append(PuzzleRecord::within(bytes, from, end - from));
    }
    if (data.records.isEmpty()) {
        bytes.truncate(gradeSize); // a file of one line: the grade keeps the bytes, uncopied
        data.grade = std::move(bytes);
    } else {
        data.grade = bytes.left(gradeSize);
    }
    return data;
}

QByteArray CollectionData::serialize() const
{
    qsizetype total = grade.size() + 2;
    for (const PuzzleRecord &record : records)
        total += record.lineSize() + 2;
    QByteArray out;
    out.reserve(total);
    out += grade;
    out += "\r\n";
    for (const PuzzleRecord &record : records) {
        record.appendLineTo(out);
        out += "\r\n";
    }
    return out;
}

FileIdentity FileIdentity::of(const QString &path)
{
    FileIdentity id;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        id.device = quint64(st.st_dev);
        id.inode = quint64(st.st_ino);
        id.known = true;
    }
    return id;
}

namespace {
// A change this close to the read may share its times with a change after it.
std::atomic<qint64> settleNs{2'000'000'000};

qint64 nanoseconds(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileStamp stampOf(int result, const struct stat &st)
{
    FileStamp stamp;
    if (result != 0 || !S_ISREG(st.st_mode))
        return stamp;
    stamp.file = {quint64(st.st_dev), quint64(st.st_ino), true};
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = nanoseconds(st.st_mtim);
    stamp.changedNs = nanoseconds(st.st_ctim);
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The change time, which no program can set back, follows every write and rename.
    stamp.settled = stamp.changedNs < nanoseconds(now) - settleNs.load();
    stamp.known = true;
    return stamp;
}

std::atomic<int> readsDone{0};
} // namespace

void FileStamp::setSettleTime(qint64 ns)
{
    settleNs = ns;
}

qint64 FileStamp::settleTime()
{
    return settleNs.load();
}

FileStamp FileStamp::ofDescriptor(int fd)
{
    struct stat st {};
    const int result = ::fstat(fd, &st);
    return stampOf(result, st);
}

FileStamp FileStamp::of(const QString &path)
{
    struct stat st {};
    const int result = ::stat(QFile::encodeName(path).constData(), &st);
    return stampOf(result, st);
}

namespace {
// Opening a FIFO or a device would block or read without end: only plain files
// (through links) are collections.
std::optional<QString> notAPlainFile(const QString &path, const char *verb)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("CollectionFile", "Cannot %1 the collection \"%2\": it is not a plain file.")
            .arg(QCoreApplication::translate("CollectionFile", verb), path);
    return std::nullopt;
}

// Writes every byte or fails with the system's reason: after a short write (a
// disk that fills part-way) Qt reports no error, so the rest is tried until it does.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return file.flush() && file.error() == QFileDevice::NoError;
}

// The file's permission bits, or -1 when it does not exist.
int modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

std::optional<QString> CollectionIo::read(const QString &path, CollectionData &out)
{
    if (auto error = notAPlainFile(path, QT_TRANSLATE_NOOP("CollectionFile", "open")))
        return error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("CollectionFile", "Cannot open the collection \"%1\": %2")
            .arg(path, file.errorString());
    // Taken before the bytes: a change while they are read shows as a different stamp.
    const FileStamp stamp = FileStamp::ofDescriptor(file.handle());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QCoreApplication::translate("CollectionFile", "Cannot read the collection \"%1\": %2")
            .arg(path, file.errorString());
    file.close();
    out = CollectionData::parse(std::move(bytes));
    out.origin = stamp.file; // the file the bytes came from, as open
    out.stamp = stamp;
    ++readsDone;
    return std::nullopt;
}

int CollectionIo::readCount()
{
    return readsDone.load();
}

namespace {
// The write itself, the folder's lock already held.
std::optional<QString> writeLocked(const QString &path, CollectionData &data)
{
    const auto failed = [&path](const QString &reason) {
        return QCoreApplication::translate("CollectionFile", "Cannot save the collection \"%1\": %2").arg(path, reason);
    };
    if (auto error = notAPlainFile(path, QT_TRANSLATE_NOOP("CollectionFile", "save")))
        return error;
    // The mode bits decide, whoever runs the program: a file its owner made
    // read-only is left alone even by root, who could write it anyway.
    const int mode = modeOf(path);
    if (mode >= 0 && (mode & S_IWUSR) == 0)
        return failed(QCoreApplication::translate("CollectionFile", "the file is read-only."));
    if (data.origin.known && !(FileIdentity::of(path) == data.origin))
        return failed(QCoreApplication::translate(
            "CollectionFile", "it is no longer the file that was read (moved, replaced or deleted)."));
    if (auto error = SafeFile::replace(path, data.serialize(), mode))
        return failed(*error);
    data.origin = FileIdentity::of(path);
    return std::nullopt;
}

QString folderOf(const QString &path)
{
    return QFileInfo(QFileInfo(path).absoluteFilePath()).absolutePath();
}
} // namespace

std::optional<QString> CollectionIo::write(const QString &path, CollectionData &data)
{
    const SafeFile::FolderLock lock(folderOf(path));
    if (lock.error())
        return QCoreApplication::translate("CollectionFile", "Cannot save the collection \"%1\": %2")
            .arg(path, *lock.error());
    return writeLocked(path, data);
}

std::optional<QString> CollectionIo::update(const QString &path, const Merge &merge, CollectionData &out)
{
    const SafeFile::FolderLock lock(folderOf(path));
    if (lock.error())
        return QCoreApplication::translate("CollectionFile", "Cannot save the collection \"%1\": %2")
            .arg(path, *lock.error());
    CollectionData current;
    if (auto error = read(path, current))
        return error;
    bool write = true;
    if (auto error = merge(current, write))
        return error;
    if (write) {
        if (auto error = writeLocked(path, current))
            return error;
    }
    out = std::move(current);
    return std::nullopt;
}

std::optional<QString> CollectionIo::append(const QString &path, const QByteArray &line)
{
    const auto failed = [&path](const QString &reason) {
        return QCoreApplication::translate("CollectionFile", "Cannot add to the collection \"%1\": %2")
            .arg(path, reason);
    };
    if (auto error = notAPlainFile(path, QT_TRANSLATE_NOOP("CollectionFile", "add to")))
        return error;
    const SafeFile::FolderLock lock(folderOf(path));
    if (lock.error())
        return failed(*lock.error());
    const bool created = !QFileInfo::exists(path);
    QFile file(path);
    // Unbuffered: a full disk is met by the write itself, with the system's reason.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return failed(file.errorString());
    const qint64 before = file.size();
    QByteArray bytes;
    if (before > 0) {
        // The file's last line may lack its line end: the new record must not join it.
        char last = '\n';
        if (!file.seek(before - 1) || !file.getChar(&last))
            return failed(file.errorString());
        if (last != '\n')
            bytes += "\r\n";
    }
    bytes += line + "\r\n";
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        // Take back whatever part of the record reached the disk: no half line stays behind.
        file.resize(before);
        return failed(reason);
    }
    // On the disk before the caller counts on it; a new file's name with it.
    if (::fsync(file.handle()) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    if (created) {
        if (auto error = SafeFile::syncFolder(folderOf(path)))
            return failed(*error);
    }
    return std::nullopt;
}
