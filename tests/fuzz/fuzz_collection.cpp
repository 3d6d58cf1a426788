// Fuzzes the collection reader and writer with whatever bytes a file may hold.
// Besides not crashing (the target runs under AddressSanitizer and UBSan), each
// input must keep these promises:
//  - read and written back, the grade line and every line that is no puzzle come
//    back byte for byte; a puzzle comes back in its 648-character form, its first
//    598 characters and its status unchanged;
//  - a status change through the tables and a real file alters only the status
//    column of the puzzles it names; a file with no puzzle is never rewritten;
//  - the recorder's append leaves every byte before its line.
// Lines are compared without their ends: the writer ends every line with CR LF.
#include "collections/CollectionTables.h"
#include "platform/TextNumber.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int StatusAt = 598;

[[noreturn]] void fail(const char *what, qsizetype line)
{
    std::fprintf(stderr, "fuzz_collection: %s (line %lld)\n", what, static_cast<long long>(line));
    std::abort();
}

// The lines of a file as a reader sees them: split at LF, one CR before it
// dropped, no empty line after the last line end; an empty file has one empty line.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// A puzzle: long enough to hold a record, book 1-5 and puzzle 1-10.
bool isPuzzle(const QByteArray &line)
{
    if (line.size() < StatusAt + 1)
        return false;
    const int book = textToInt(QString::fromLatin1(line.left(11)));
    const int puzzle = textToInt(QString::fromLatin1(line.mid(11, 11)));
    return book >= 1 && book <= 5 && puzzle >= 1 && puzzle <= 10;
}

QByteArray puzzleForm(const QByteArray &line, char status)
{
    return line.left(StatusAt) + status + QByteArray(49, ' ');
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail("cannot read the rewritten file back", 0);
    return f.readAll();
}

void checkWrittenBack(const QList<QByteArray> &before, const QByteArray &written)
{
    const QList<QByteArray> after = linesOf(written);
    if (!written.endsWith("\r\n"))
        fail("the written file does not end with CR LF", after.size());
    if (after.size() != before.size())
        fail("the number of lines changed", after.size());
    if (after[0] != before[0])
        fail("the grade line changed", 0);
    for (qsizetype i = 1; i < before.size(); ++i) {
        const QByteArray expected = isPuzzle(before[i]) ? puzzleForm(before[i], before[i][StatusAt]) : before[i];
        if (after[i] != expected)
            fail(isPuzzle(before[i]) ? "a puzzle was not written in its own form" : "a line that is no puzzle changed",
                 i);
    }
}

// The file the tables read and write, in a folder of its own for this run.
QString scratchFile()
{
    // In memory where the system has it: a rewrite syncs the file to the disk.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_collection-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_collection-XXXXXX"));
    return dir.filePath(QStringLiteral("c.txt"));
}

void checkStatusChange(const QByteArray &bytes, const QList<QByteArray> &before, int book, int puzzle, char mark)
{
    const QString path = scratchFile();
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
            fail("cannot write the input file", 0);
    }
    CollectionTables t;
    t.CollectionFile = path;
    QByteArray grade, bookGrade;
    if (t.LoadScores(grade) || t.LoadBookArray(path.chopped(4), QString::number(book), bookGrade))
        fail("a plain file could not be read", 0);
    if (grade != before[0] || bookGrade != before[0])
        fail("the grade read is not the first line", 0);
    if (const auto error = t.setStatus(grade, book, puzzle, mark))
        fail(qPrintable(*error), 0);
    const QByteArray written = readFile(path);
    bool anyPuzzle = false;
    for (qsizetype i = 1; i < before.size(); ++i)
        anyPuzzle = anyPuzzle || isPuzzle(before[i]);
    if (!anyPuzzle) {
        if (written != bytes)
            fail("a file with no puzzle was rewritten", 0);
        return;
    }
    const QList<QByteArray> after = linesOf(written);
    if (after.size() != before.size() || after[0] != before[0])
        fail("a status change changed the grade line or the number of lines", 0);
    for (qsizetype i = 1; i < before.size(); ++i) {
        if (!isPuzzle(before[i])) {
            if (after[i] != before[i])
                fail("a status change altered a line that is no puzzle", i);
            continue;
        }
        const QByteArray &line = before[i];
        const bool named = book == 0 || (textToInt(QString::fromLatin1(line.left(11))) == book &&
                                         textToInt(QString::fromLatin1(line.mid(11, 11))) == puzzle);
        if (after[i] != puzzleForm(line, named ? mark : line[StatusAt]))
            fail(named ? "a puzzle did not get its new status, or more changed" : "a puzzle not named changed", i);
    }
}
// The recorder's append adds its line as a line of its own and leaves every byte before it.
void checkAppend()
{
    const QString path = scratchFile();
    const QByteArray old = readFile(path);
    const QByteArray line = "1          2          " + QByteArray(64, '*') + "1517 0" + QByteArray(600, ' ') + "x";
    if (const auto error = CollectionIo::append(path, line))
        fail(qPrintable(*error), 0);
    const QByteArray separator = old.isEmpty() || old.endsWith('\n') ? QByteArray() : QByteArray("\r\n");
    if (readFile(path) != old + separator + line + "\r\n")
        fail("the append changed the file before its line", 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> before = linesOf(bytes);
    checkWrittenBack(before, CollectionData::parse(bytes).serialize());

    // The change is picked from the input itself, so a crash replays exactly.
    const size_t pick = qHash(bytes, 7);
    const int book = pick % 13 == 0 ? 0 : int(pick % 5) + 1; // now and then a reset
    const int puzzle = int(pick / 5 % 10) + 1;
    const char mark = " xX"[pick / 50 % 3];
    checkStatusChange(bytes, before, book, puzzle, mark);
    checkAppend();
    return 0;
}
