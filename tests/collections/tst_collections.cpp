/*
 * Tests reading, parsing and rewriting of puzzle collection files. CollectionData parses a grade
 * line plus fixed-width puzzle records and serializes them back byte for byte. CollectionTables
 * loads book and score tables from a named file and rewrites statuses, using CollectionIo to read
 * and write the file and to count reads, and FileStamp to decide whether records already read
 * still match it. Rewrites go only to the file that was read, keep lines that are not puzzles
 * unchanged and keep a failed change pending for the next write. DataFolder picks and seeds the
 * working folder, and Catalogue lists the known collections.
 */
#include "DrillFixture.h"
#include "collections/Catalogue.h"
#include "collections/CollectionTables.h"
#include "collections/DataFolder.h"

#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace TestCollection;

namespace {
// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A record on the castling board with two moves. The status defaults to 'x'.
QByteArray rec(int book, int puzzle, char status = 'x')
{
    return record(book, puzzle, castlingBoard(), {"1517", "8584"}, status);
}
} // namespace

class TestCollections : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void writtenFileReadsBackToTheSameBytes()
    {
        const QByteArray bytes = file({rec(1, 1), rec(1, 2, ' '), rec(2, 1, 'X'), rec(1, 3, 'q')}, "100 and more");
        const CollectionData data = CollectionData::parse(bytes);
        QCOMPARE(data.grade, QByteArray("100 and more"));
        QCOMPARE(data.records.size(), 4);
        QCOMPARE(data.records[1].status, ' ');
        QCOMPARE(data.records[3].status, 'q');
        QCOMPARE(data.serialize(), bytes);
        // Every record built by rec() serializes to a 648-byte line.
        QCOMPARE(rec(1, 1).size(), 648);
    }

    // Bad files: nothing is lost, and one broken line does not shift the records after it.
    void badFilesKeepEveryLine_data()
    {
        // Each row is the input bytes, the serialization expected and how many records count as in
        // range. file() writes CRLF line ends, as the LF-only row shows. A line of 599 characters
        // is padded into a full usable record. A hand-made longer line is cut after its status. A
        // 700-character line of notes and a line for book 7 are kept whole but are not counted.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("rewritten");
        QTest::addColumn<int>("usable");
        const QByteArray a = rec(1, 1), b = rec(1, 2);
        QTest::newRow("LF only") << QByteArray("100\n" + a + "\n" + b + "\n") << file({a, b}) << 2;
        QTest::newRow("short line in the middle")
            << file({a, "1          2   too short", b}) << file({a, "1          2   too short", b}) << 2;
        QTest::newRow("no final line end") << QByteArray("100\r\n" + a + "\r\n" + b) << file({a, b}) << 2;
        QTest::newRow("truncated last line")
            << QByteArray("100\r\n" + a + "\r\n" + b.left(300)) << file({a, b.left(300)}) << 1;
        QTest::newRow("line of 599 characters") << file({a.left(599)}) << file({a}) << 1;
        QTest::newRow("blank line kept") << file({a, "", b}) << file({a, "", b}) << 2;
        QTest::newRow("long hand-made line is cut after its status") << file({a + "trailing notes"}) << file({a}) << 1;
        const QByteArray notes = QByteArray(700, 'n'), book7 = rec(7, 1) + "notes";
        QTest::newRow("long line that is no puzzle") << file({a, notes}) << file({a, notes}) << 1;
        QTest::newRow("book out of range with trailing text") << file({book7, b}) << file({book7, b}) << 1;
    }

    // A rewrite touches the status of puzzles only; a file holding no puzzle is never rewritten.
    void rewritesChangeOnlyPuzzleStatuses_data()
    {
        // The expected bytes follow a setStatus for book 9, which holds no usable puzzle, and one
        // for 0, 0. Only the single puzzle's ' ' becomes 'x'. The notes file, the out-of-range
        // line with its 'q' and its trailing text all stay byte for byte.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("afterReset");
        const QByteArray notes = "notes\r\n" + QByteArray(800, 'n') + "\r\n" + QByteArray(5000, '\x01');
        QTest::newRow("notes and binary") << notes << notes;
        const QByteArray outside = rec(9, 1, 'q') + "trailing";
        QTest::newRow("puzzle beside a line out of range")
            << file({rec(1, 1, ' '), outside}, "80") << file({rec(1, 1, 'x'), outside}, "80");
    }
    void rewritesChangeOnlyPuzzleStatuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, afterReset);
        DrillFixture f;
        f.write("c.txt", bytes);
        CollectionTables t;
        QByteArray grade;
        t.CollectionFile = "c.txt";
        // These calls return an optional error, so a false value means success, even for a file
        // holding no puzzle.
        QVERIFY(!t.LoadScores(grade));
        QVERIFY(!t.setStatus(grade, 9, 1, 'X'));
        QVERIFY(!t.setStatus(grade, 0, 0, 'x'));
        QCOMPARE(f.read("c.txt"), afterReset);
    }
    void badFilesKeepEveryLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, rewritten);
        QFETCH(int, usable);
        const CollectionData data = CollectionData::parse(bytes);
        int count = 0;
        for (const PuzzleRecord &r : data.records)
            count += r.inRange();
        QCOMPARE(count, usable);
        QCOMPARE(data.serialize(), rewritten);
    }

    void tablesFromAFile()
    {
        DrillFixture f;
        // Book 1 holds puzzles 1, 2, a duplicate 2 and puzzle 11. There is also a short line, plus
        // books 2, 3 and 7.
        QList<QByteArray> records{rec(1, 1),      rec(2, 1, ' '), rec(1, 2),  rec(3, 1, 'X'),
                                  rec(1, 2, 'x'), rec(7, 1),      rec(1, 11), QByteArray(" 1         3          *")};
        // The book field is rewritten with a leading space and must still read as book 3.
        records.append(rec(3, 2, ' ').replace(0, 11, " 3         "));
        f.write("c.txt", file(records, "90"));
        CollectionTables t;
        QByteArray grade;
        // The name "c " still resolves to c.txt, so the name is trimmed before ".txt" is added.
        QVERIFY(!t.LoadBookArray("c ", "1", grade));
        QCOMPARE(t.CollectionFile, QString("c.txt"));
        QCOMPARE(grade, QByteArray("90"));
        // Book 1: puzzles 1, 2, and the duplicate 2; the out-of-range puzzle 11 and the short line are not shown.
        QCOMPARE(t.BookFill, 4);
        // bookPuzzle counts from 1, so index 3 is the duplicate puzzle 2.
        QCOMPARE(t.bookPuzzle(3).puzzleNumber(), 2);
        QCOMPARE(t.bookPuzzle(4).board(), QByteArray(64, ' ')); // beyond the book: blank
        QVERIFY(!t.LoadBookArray("c", "3", grade));
        QCOMPARE(t.BookFill, 3); // " 3" and "3" select the same book
        QVERIFY(!t.LoadScores(grade));
        // RecordCount includes every line, the short one and the out-of-range ones too.
        QCOMPARE(t.RecordCount(), 9);
        QCOMPARE(t.Scores[1][1], QString("x"));
        QCOMPARE(t.Scores[2][1], QString(" "));
        QCOMPARE(t.Scores[3][1], QString("X"));
        QCOMPARE(t.Scores[3][2], QString(" "));
        // Scores is indexed [book][puzzle]. A book or puzzle with no record reads "0".
        QCOMPARE(t.Scores[4][1], QString("0"));
        QCOMPARE(t.Scores[1][10], QString("0"));

        // A status change reaches every record with those numbers and nothing else.
        QVERIFY(!t.rewrite("90", [](PuzzleRecord &r) {
            if (r.bookNumber() == 1 && r.puzzleNumber() == 2)
                r.status = ' ';
        }));
        const CollectionData back = CollectionData::parse(f.read("c.txt"));
        QCOMPARE(back.records.size(), 9);
        QCOMPARE(back.records[2].status, ' ');
        QCOMPARE(back.records[4].status, ' ');
        QCOMPARE(back.records[0].status, 'x');
        QCOMPARE(back.records[7].rawLine(), QByteArray(" 1         3          *"));
        QCOMPARE(back.records[5].bookNumber(), 7);
    }

    void moreThan301RecordsAreKept()
    {
        DrillFixture f;
        QList<QByteArray> records;
        for (int i = 0; i < 350; ++i)
            records << rec(1 + i % 5, 1 + i % 10);
        f.write("big.txt", file(records));
        CollectionTables t;
        QByteArray grade;
        t.CollectionFile = "big.txt";
        QVERIFY(!t.LoadScores(grade));
        // Every status is already 'x', so the rewrite must reproduce the file exactly.
        QVERIFY(!t.rewrite(grade, [](PuzzleRecord &r) { r.status = 'x'; }));
        QCOMPARE(f.read("big.txt"), file(records));
        // A book of 70 records: all counted, the first ten shown in file order.
        QVERIFY(!t.LoadBookArray("big", "1", grade));
        QCOMPARE(t.BookFill, 71);
        // Index k comes from i = 5(k - 1). Index 9 is i = 40, giving puzzle 1, and index 10 is i =
        // 45, giving puzzle 6.
        QCOMPARE(t.bookPuzzle(9).puzzleNumber(), 1);
        QCOMPARE(t.bookPuzzle(10).puzzleNumber(), 6);
    }

    void recordersLineReads()
    {
        // Book "1", puzzle "2", the board, entries, the end marker "0", 600 spaces and "x".
        QByteArray line = "1          2          " + castlingBoard() + "1517 8584 0" + QByteArray(600, ' ') + "x";
        const CollectionData data = CollectionData::parse("100\r\n" + line + "\r\n");
        QCOMPARE(data.records.size(), 1);
        const PuzzleRecord &r = data.records[0];
        QVERIFY(r.inRange());
        QCOMPARE(r.puzzleNumber(), 2);
        // The status is read at position 599, and this line's "x" lies past it.
        QCOMPARE(r.status, ' '); // the "x" lies beyond position 599
        QVERIFY(r.moves().startsWith("1517 8584 0 "));
        QCOMPARE(r.toLine().size(), 648);
    }

    void missingFileIsReportedAndNeverWritten()
    {
        DrillFixture f;
        f.write("mates1.txt", file({rec(1, 1)}));
        CollectionTables t;
        QByteArray grade;
        QVERIFY(!t.LoadBookArray("mates1", "1", grade));
        QVERIFY(!t.LoadScores(grade));
        // A missing file returns an error naming the file.
        const auto error = t.LoadBookArray("nothere", "1", grade);
        QVERIFY(error);
        QVERIFY(error->contains("nothere.txt"));
        // The records of the collection read before must not land in the missing one's file.
        QVERIFY(t.rewrite("100", [](PuzzleRecord &) {}));
        QVERIFY(!QFile::exists(f.dir.filePath("nothere.txt")));
    }

    void failedWriteKeepsTheChangeInMemory()
    {
        DrillFixture f;
        f.write("c.txt", file({rec(1, 1)}));
        CollectionTables t;
        QByteArray grade;
        t.CollectionFile = "c.txt";
        QVERIFY(!t.LoadScores(grade));
        QVERIFY(QFile::remove(f.dir.filePath("c.txt")));
        // With a folder in the file's place the save cannot commit. The change must still be kept
        // in FileRecords.
        QVERIFY(QDir(f.dir.path()).mkdir("c.txt")); // a folder where the file should be: the save cannot commit
        const auto error = t.rewrite(grade, [](PuzzleRecord &r) { r.status = ' '; });
        QVERIFY(error);
        QVERIFY(error->contains("c.txt"));
        QCOMPARE(t.FileRecords.records[0].status, ' ');
    }

    // A disk filled to the brim: the writes fail with the system's reason and the
    // old file stays exactly as it was (Qt's buffer would hide the error until commit).
    void fullDiskLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        const QString mountPoint = dir.filePath("full");
        QVERIFY(QDir().mkpath(mountPoint));
        // Mounting needs privileges, so the test is skipped when the small tmpfs cannot be
        // mounted. The scope guard detaches it on every exit.
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a small tmpfs here (needs root): the full-disk case is not tried");
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
        const QString path = mountPoint + "/c.txt";
        const QByteArray bytes = file({rec(1, 1), rec(1, 2), rec(1, 3), rec(1, 4)});
        {
            QFile c(path);
            QVERIFY(c.open(QIODevice::WriteOnly));
            QCOMPARE(c.write(bytes), bytes.size());
        }
        CollectionTables t;
        QByteArray grade;
        t.CollectionFile = path;
        QVERIFY(!t.LoadScores(grade));
        QFile filler(mountPoint + "/filler");
        // Unbuffered makes each write reach the system, so the loop stops at the first short write
        // and leaves the disk full.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();

        const auto error = t.setStatus(grade, 1, 2, 'X');
        QVERIFY(error);
        QVERIFY2(error->contains("No space left on device"), qPrintable(*error));
        // The failed change stays pending, the old bytes are untouched and no temporary file
        // matching the pattern is left behind.
        QVERIFY(t.hasPending(path));
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(QDir(mountPoint).entryList({"*.brennolix-*"}, QDir::Files), QStringList());
        // Longer than the room left in the file's last page, so it reaches the full disk.
        const auto appended = CollectionIo::append(path, QByteArray(8192, 'n'));
        QVERIFY(appended);
        QVERIFY2(appended->contains("No space left on device"), qPrintable(*appended));
        QCOMPARE(readBytes(path), bytes);

        // Room again: the next write stores the pending miss as well.
        QVERIFY(QFile::remove(mountPoint + "/filler"));
        // Once there is room, the next write stores both the pending 'X' for puzzle 2 and the new
        // ' ' for puzzle 3.
        QVERIFY(!t.setStatus(grade, 1, 3, ' '));
        QCOMPARE(readBytes(path), file({rec(1, 1), rec(1, 2, 'X'), rec(1, 3, ' '), rec(1, 4)}));
    }

    // Only the file that was read is written, with its own permissions, and never
    // one its mode makes read-only, whoever runs the program.
    void writesGoOnlyToTheFileThatWasRead_data()
    {
        // How the file changes between read and write, and whether the write may go ahead. Rows
        // starting with '0' are permission modes in octal.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("written");
        QTest::newRow("mode 0640 kept") << "0640" << true;
        QTest::newRow("read-only 0444") << "0444" << false;
        QTest::newRow("link swapped to another file") << "swap" << false;
        QTest::newRow("file deleted") << "delete" << false;
        QTest::newRow("a pipe in its place") << "fifo" << false;
        QTest::newRow("through a link to the collection") << "link" << true;
    }
    void writesGoOnlyToTheFileThatWasRead()
    {
        QFETCH(QString, change);
        QFETCH(bool, written);
        DrillFixture f;
        const QByteArray bytes = file({rec(1, 1)}), other = "not a collection\r\n";
        const QString real = f.dir.filePath("real.txt"), path = f.dir.filePath("c.txt");
        f.write("real.txt", bytes);
        f.write("other.txt", other);
        // c.txt starts as a link to real.txt. The mode rows replace it with the real file so that
        // chmod acts on the collection itself.
        QVERIFY(QFile::link(real, path));
        if (change.startsWith('0'))
            QVERIFY(QFile::remove(path) && QFile::rename(real, path));
        CollectionTables t;
        QByteArray grade;
        t.CollectionFile = path;
        QVERIFY(!t.LoadScores(grade));
        // Each change happens after LoadScores and before setStatus, so the write meets a file
        // that differs from the one read.
        if (change.startsWith('0'))
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), change.toUInt(nullptr, 8)), 0);
        else if (change == "swap")
            QVERIFY(QFile::remove(path) && QFile::link(f.dir.filePath("other.txt"), path));
        else if (change == "delete")
            QVERIFY(QFile::remove(path) && QFile::remove(real));
        else if (change == "fifo")
            QVERIFY(QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        const auto error = t.setStatus(grade, 1, 1, 'X');
        // The write succeeds exactly when the row allows it. The unrelated other.txt must never
        // change, even when a link points to it.
        QCOMPARE(!error, written);
        QCOMPARE(readBytes(f.dir.filePath("other.txt")), other);
        if (written) {
            QCOMPARE(readBytes(path), file({rec(1, 1, 'X')}));
        } else {
            QVERIFY2(error->contains("c.txt"), qPrintable(*error));
            if (change == "0444")
                QCOMPARE(readBytes(path), bytes);
        }
        // Reading a pipe would block, so CollectionIo::read must return an error straight away.
        if (change == "fifo") { // reading it would block for ever: it is refused at once
            CollectionData data;
            QVERIFY(CollectionIo::read(path, data));
        }
        if (change.startsWith('0')) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
            // After a successful write the file's mode bits equal the mode set before it.
            QCOMPARE(int(st.st_mode & 07777), int(change.toUInt(nullptr, 8)));
        }
    }

    // Opening a collection parses its file once, however many steps of the start-up
    // (the book, the grid, a passed book's successor) look at its records.
    void startUpReadsTheCollectionOnce_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("book");
        QList<QByteArray> open, firstPassed;
        // Ten puzzles of book 1, either open or all passed with status ' '. When all are passed,
        // book 2 follows.
        for (int p = 1; p <= 10; ++p) {
            open << rec(1, p);
            firstPassed << rec(1, p, ' ');
        }
        firstPassed << rec(2, 1);
        QTest::newRow("first book open") << file(open) << 1;
        QTest::newRow("first book passed: the next one opens") << file(firstPassed) << 2;
    }
    void startUpReadsTheCollectionOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, book);
        DrillFixture f;
        f.write("mates1.txt", bytes);
        // A file's change time cannot be set back: here a change counts as settled at once.
        const qint64 settle = FileStamp::settleTime();
        FileStamp::setSettleTime(0);
        const auto restore = qScopeGuard([settle] { FileStamp::setSettleTime(settle); });
        const int before = CollectionIo::readCount();
        f.start();
        // One parse must serve the whole start-up, whichever book ends up chosen.
        QCOMPARE(CollectionIo::readCount() - before, 1);
        QCOMPARE(int(f.s().BookNo), book);
        // The castling board has the king 'c' on column 5, rank 1, which shows the puzzle was set
        // up.
        QCOMPARE(f.s().Board.at(5, 1), QChar('c')); // the puzzle is set up
    }

    // Records already read stand for the file only while it provably stands the same.
    void aFileThatMayHaveChangedIsReadAgain_data()
    {
        // Each row is a change to the file, the reads expected in all and the status the second
        // load must see. The "fresh" row keeps the real settle time, so a file written just before
        // is read again.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("reads");
        QTest::addColumn<char>("status");
        QTest::newRow("untouched") << "none" << 1 << 'x';
        QTest::newRow("same size and times, another status") << "edit" << 2 << 'X';
        QTest::newRow("another file renamed over it") << "rename" << 2 << 'X';
        QTest::newRow("written moments before the read") << "fresh" << 2 << 'x';
        // The write reads the file too, to merge: then the read after it.
        QTest::newRow("our own write") << "write" << 3 << ' ';
    }
    void aFileThatMayHaveChangedIsReadAgain()
    {
        QFETCH(QString, change);
        QFETCH(int, reads);
        QFETCH(char, status);
        DrillFixture f;
        const QString path = f.dir.filePath("c.txt");
        f.write("c.txt", file({rec(1, 1)}));
        const qint64 settle = FileStamp::settleTime();
        if (change != "fresh")
            FileStamp::setSettleTime(0);
        const auto restore = qScopeGuard([settle] { FileStamp::setSettleTime(settle); });
        CollectionTables t;
        QByteArray grade;
        t.CollectionFile = "c.txt";
        const int before = CollectionIo::readCount();
        QVERIFY(!t.LoadScores(grade));
        if (change == "edit") {
            // Its times put back as they were, the way a copy that keeps times does.
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
            f.write("c.txt", file({rec(1, 1, 'X')}));
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        } else if (change == "rename") {
            // A new file renamed over the path counts as a change even if its size matches.
            f.write("other.txt", file({rec(1, 1, 'X')}));
            QVERIFY(::rename(QFile::encodeName(f.dir.filePath("other.txt")).constData(),
                             QFile::encodeName(path).constData()) == 0);
        } else if (change == "write") {
            // The write reads the file to merge with it, and the load after it reads again: three
            // reads in all.
            QVERIFY(!t.setStatus(grade, 1, 1, ' '));
        }
        QVERIFY(!t.LoadBookArray("c", "1", grade));
        QCOMPARE(CollectionIo::readCount() - before, reads);
        QCOMPARE(t.bookPuzzle(1).status, status);
        QCOMPARE(t.Scores[1][1], QString(QLatin1Char(status)));
    }

    void drillReportsAMissingCollection()
    {
        DrillFixture f;
        f.start();
        // Several readers meet the same missing file, yet only one message is shown.
        QCOMPARE(f.ui.messages.size(), 1); // one message, however many readers met the error
        QVERIFY(f.ui.messages[0].contains("mates1.txt"));
        QCOMPARE(f.s().Board.at(1, 1), QChar(' '));
        // The press on the empty board must not create the missing collection file.
        f.press(5, 4); // a press on the empty board ends the empty line, stores nothing
        QVERIFY(!QFile::exists(f.dir.filePath("mates1.txt")));
    }

    void dataFolderIsSeededWithoutOverwriting()
    {
        QTemporaryDir shipped, user, elsewhere;
        const QString previous = QDir::currentPath();
        for (const char *name : {"mates1.txt", "mates2.txt"}) {
            QFile out(shipped.filePath(name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("shipped");
        }
        {
            QFile mine(user.filePath("mates1.txt"));
            QVERIFY(mine.open(QIODevice::WriteOnly));
            mine.write("my progress");
        }
        // The first folder holds no collections, so the user folder is chosen and made current.
        // Shipped files are copied in only where the user has no file, so mates1.txt keeps "my
        // progress".
        const QString chosen = DataFolder::choose(elsewhere.path(), user.path(), shipped.path());
        QCOMPARE(chosen, QDir(user.path()).absolutePath());
        QCOMPARE(QDir::currentPath(), chosen);
        QFile mine(user.filePath("mates1.txt")), copied(user.filePath("mates2.txt"));
        QVERIFY(mine.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("my progress"));
        QCOMPARE(copied.readAll(), QByteArray("shipped"));
        // A folder that holds the collections is kept as it is.
        QVERIFY(DataFolder::choose(user.path(), elsewhere.path(), shipped.path()).isEmpty());
        // choose() changes the current directory, so it is put back for the other tests.
        QDir::setCurrent(previous);
    }

    void catalogue()
    {
        QCOMPARE(Catalogue::buttonCaption(10), QString(" Kings Indian 2"));
        // A caption with a trailing space still finds its entry. An unknown caption returns null.
        QCOMPARE(QString(Catalogue::byCaption(" Kings Indian 2 ")->gameName), QString("kingsIndian2"));
        QVERIFY(!Catalogue::byCaption("Chess960"));
        int black = 0, mates = 0;
        for (int i = 0; i < Catalogue::Count; ++i) {
            // Each entry's index equals its position. Four entries are for the black side and
            // three are mates collections.
            QCOMPARE(Catalogue::entries()[i].index, i);
            black += Catalogue::entries()[i].blackSide;
            mates += Catalogue::entries()[i].mates;
        }
        QCOMPARE(black, 4);
        QCOMPARE(mates, 3);
    }
};

// QTEST_MAIN supplies main() for this test class.
QTEST_MAIN(TestCollections)
#include "tst_collections.moc"
