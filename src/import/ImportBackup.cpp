/*
 * Manages the files an import writes beside a collection. The .bak file keeps every record an
 * import replaced, merged by identity. The .undo file records the places the last import filled,
 * with the records and credits it replaced. checkWritable is run before anything is written. undo
 * reads the undo file and swaps the imported records for the saved ones. It keeps the removed
 * records in the backup, rewrites the collection and its credits, and deletes the undo file. Each
 * file is replaced whole through QSaveFile.
 */
#include "ImportBackup.h"

#include "ImportCredits.h"
#include "collections/CollectionFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <sys/stat.h>

namespace {
const QByteArray UndoHeader = "Brennolix import undo";
const QByteArray CreditPrefix = "credit\t";

// The mode bits decide, as for the collection itself: a file its owner made
// read-only is left alone even by root.
bool modeForbidsWriting(const QString &path)
{
    struct stat st;
    // If stat fails, for example on a missing file, the mode does not forbid writing, and the
    // other checks decide.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0;
}

std::optional<QString> writeAtomically(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The reason is read before cancelWriting, so the message keeps the write's own error.
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("Cannot write \"%1\": %2").arg(path, reason);
    }
    if (!file.commit())
        return QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
    return std::nullopt;
}

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    // Both LF and CRLF files are read. Empty lines, including the one after the final newline, are
    // dropped.
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// A record's identity in the backup: everything but its status.
QByteArray identityOf(const QByteArray &record)
{
    return record.left(PuzzleRecord::MinimumLine - 1);
}

int placeOf(const PuzzleRecord &r)
{
    // This is the packing the undo file's places line uses, so book 3, puzzle 12 is 312 in both.
    return r.bookNumber() * 100 + r.puzzleNumber();
}
} // namespace

QString ImportBackup::backupFile(const QString &collectionFile)
{
    return collectionFile + QStringLiteral(".bak");
}

QString ImportBackup::undoFile(const QString &collectionFile)
{
    return collectionFile + QStringLiteral(".undo");
}

std::optional<QString> ImportBackup::checkWritable(const QString &collectionFile)
{
    const QFileInfo info(collectionFile);
    const QString folder = info.absolutePath();
    if (!info.isFile())
        return QStringLiteral("Cannot write \"%1\": it is not a plain file.").arg(collectionFile);
    if (modeForbidsWriting(collectionFile) || !info.isWritable())
        return QStringLiteral("Cannot write \"%1\": the file is read-only; nothing was written.").arg(collectionFile);
    for (const QString &beside :
         {backupFile(collectionFile), undoFile(collectionFile), ImportCredits::creditsFile(collectionFile)}) {
        // Files beside the collection need to be writable only when they already exist; a missing
        // one is created later.
        if (QFileInfo::exists(beside) && (modeForbidsWriting(beside) || !QFileInfo(beside).isWritable()))
            return QStringLiteral("Cannot write \"%1\": the file is read-only; nothing was written.").arg(beside);
    }
    // The folder itself must be writable, because QSaveFile creates its temporary file there.
    if (!QFileInfo(folder).isWritable() || modeForbidsWriting(folder))
        return QStringLiteral("Cannot write in the folder \"%1\": it is read-only; nothing was written.").arg(folder);
    return std::nullopt;
}

std::optional<QString> ImportBackup::keep(const QString &collectionFile, const QVector<QByteArray> &records)
{
    // With nothing to keep, no file is touched and no empty backup is created.
    if (records.isEmpty())
        return std::nullopt;
    const QString path = backupFile(collectionFile);
    QByteArray old;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString());
        old = file.readAll();
    }
    QList<QByteArray> lines = linesOf(old);
    QHash<QByteArray, qsizetype> at;
    for (qsizetype i = 0; i < lines.size(); ++i)
        at.insert(identityOf(lines[i]), i);
    for (const QByteArray &record : records) {
        const QByteArray id = identityOf(record);
        // A record already in the backup replaces its line in place with its new status. A new
        // record is appended and indexed, so a second copy in records replaces it instead of
        // adding another line.
        if (at.contains(id)) {
            lines[at.value(id)] = record;
        } else {
            at.insert(id, lines.size());
            lines.append(record);
        }
    }
    QByteArray bytes;
    for (const QByteArray &line : std::as_const(lines))
        bytes += line + "\r\n";
    return writeAtomically(path, bytes);
}

std::optional<QString> ImportBackup::recordImport(const QString &collectionFile, const QList<int> &filled,
                                                  const QVector<QByteArray> &replaced,
                                                  const QList<ImportCredits::Credit> &replacedCredits)
{
    // The layout is the header, then "places" with the filled places separated by spaces (for
    // example "places 101 102"), then the replaced records, then credit lines marked by
    // CreditPrefix.
    QByteArray bytes = UndoHeader + "\r\nplaces";
    for (int place : filled)
        bytes += ' ' + QByteArray::number(place);
    bytes += "\r\n";
    for (const QByteArray &record : replaced)
        bytes += record + "\r\n";
    for (const ImportCredits::Credit &c : replacedCredits)
        bytes += CreditPrefix + ImportCredits::lineOf(c).toUtf8() + "\r\n";
    return writeAtomically(undoFile(collectionFile), bytes);
}

std::optional<QString> ImportBackup::undo(const QString &collectionFile, QString *summary)
{
    const QString path = undoFile(collectionFile);
    if (!QFileInfo::exists(path)) {
        *summary = QStringLiteral("Nothing to undo: no import into %1 is on record.").arg(collectionFile);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString());
    const QList<QByteArray> lines = linesOf(file.readAll());
    file.close();
    if (lines.size() < 2 || lines[0] != UndoHeader || !lines[1].startsWith("places"))
        return QStringLiteral("\"%1\" is not an import's undo record; nothing was changed.").arg(path);
    QSet<int> remove;
    // mid(6) drops the word "places"; simplified and the empty-part test allow any spacing.
    const QList<QByteArray> places = lines[1].mid(6).simplified().split(' ');
    for (const QByteArray &p : places) {
        if (!p.isEmpty())
            remove.insert(p.toInt());
    }
    // imported counts the distinct places the import filled, before the replaced records' places
    // are added below.
    const int imported = int(remove.size());
    const QList<int> filled(remove.begin(), remove.end());
    QVector<PuzzleRecord> restored;
    QList<ImportCredits::Credit> credits;
    // A credit line that cannot be read is skipped. A record that cannot be read stops the undo
    // before anything is written.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].startsWith(CreditPrefix)) {
            if (const auto c = ImportCredits::fromLine(QString::fromUtf8(lines[i].mid(CreditPrefix.size()))))
                credits.append(*c);
            continue;
        }
        const PuzzleRecord r = PuzzleRecord::fromLine(lines[i]);
        if (!r.inRange())
            return QStringLiteral("\"%1\" holds a record that cannot be read; nothing was changed.").arg(path);
        restored.append(r);
        // A replaced record's own place is also cleared from the collection, so whatever now sits
        // there gives way to the restored copy.
        remove.insert(placeOf(r));
    }
    if (auto error = checkWritable(collectionFile))
        return error;
    CollectionData data;
    if (auto error = CollectionIo::read(collectionFile, data))
        return error;
    QVector<PuzzleRecord> records;
    QVector<QByteArray> removed;
    bool inserted = false;
    for (const PuzzleRecord &r : std::as_const(data.records)) {
        if (r.inRange() && remove.contains(placeOf(r))) {
            removed.append(r.toLine());
            // All restored records go in together where the first removed record stood; if no
            // record matched, they are appended at the end instead.
            if (!inserted)
                records += restored;
            inserted = true;
            continue;
        }
        records.append(r);
    }
    if (!inserted)
        records += restored;
    // The imported puzzles, with the statuses they earned, are kept like any replaced record.
    if (auto error = keep(collectionFile, removed))
        return error;
    data.records = records;
    // The backup is written before the collection, so if keep fails the collection is left
    // untouched.
    if (auto error = CollectionIo::write(collectionFile, data))
        return error;
    // The undo file is deleted only after the collection is written. If deleting fails, the undo
    // stands and the message says so.
    if (!QFile::remove(path))
        return QStringLiteral("The import was undone, but \"%1\" could not be removed: delete it before undoing "
                              "again.")
            .arg(path);
    *summary = QStringLiteral("Undone: the %1 imported puzzles left %2 and the %3 records they replaced are back.")
                   .arg(imported)
                   .arg(collectionFile)
                   .arg(restored.size());
    // The credits are updated last. A failure here does not fail the undo; it is only added to the
    // summary. filled holds only the places from the places line.
    if (auto error = ImportCredits::replace(collectionFile, filled, credits))
        *summary += QStringLiteral("\nTheir sources are still listed: %1").arg(*error);
    return std::nullopt;
}
