#include "TestCollection.h"
#include "collections/CollectionTables.h"
#include "collections/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <ctime>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace TestCollection;

// A collection file that other programs write too: another window of ours, a sync
// tool, a killed writer. Each write merges this program's changes into the file as
// it stands; nothing of anyone's is lost, and a kill leaves the file whole.
namespace {
QByteArray rec(int book, int puzzle, char status = 'x', const QByteArray &line = "1517")
{
    return record(book, puzzle, castlingBoard(), {QString::fromLatin1(line), "8584"}, status);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Written beside and renamed over, as a sync tool or an editor does.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path + ".other");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QVERIFY(::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()) == 0);
}

// Status characters of the puzzles in file order.
QByteArray statuses(const QString &path)
{
    QByteArray out;
    for (const PuzzleRecord &r : CollectionData::parse(readBytes(path)).records)
        out += r.status;
    return out;
}

QStringList temporaries(const QString &folder)
{
    QStringList out;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (SafeFile::isTemporaryName(name))
            out << name;
    return out;
}

qint64 nowNs()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// In a child process: statuses for the puzzles of one book, round after round; the
// last round gives each puzzle mark. Ends the child.
[[noreturn]] void writeRounds(const QString &path, int book, int rounds, char mark)
{
    CollectionTables t;
    t.CollectionFile = path;
    QByteArray grade;
    if (t.LoadScores(grade))
        ::_exit(2);
    for (int round = rounds - 1; round >= 0; --round) {
        for (int p = 1; p <= 10; ++p) {
            if (t.setStatus(grade, book, p, round == 0 ? mark : char('a' + round % 20)))
                ::_exit(3);
        }
    }
    ::_exit(0);
}
} // namespace

class TestSharedWrites : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Between our read and our write another program changed the file. Our write
    // changes only the puzzle we gave a status; the rest stays as that program left it.
    void aChangeMadeElsewhereIsKept_data()
    {
        QTest::addColumn<QByteArray>("elsewhere");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("said");
        const QByteArray p1 = rec(1, 1), p2 = rec(1, 2);
        QTest::newRow("another puzzle's status")
            << file({p1, rec(1, 2, 'X')}) << file({rec(1, 1, ' '), rec(1, 2, 'X')}) << false;
        QTest::newRow("the same puzzle's status: ours is the later")
            << file({rec(1, 1, 'X'), p2}) << file({rec(1, 1, ' '), p2}) << false;
        QTest::newRow("the grade line") << file({p1, p2}, "80") << file({rec(1, 1, ' '), p2}, "80") << false;
        QTest::newRow("a record added and the order changed")
            << file({rec(3, 1, 'X'), p2, p1}) << file({rec(3, 1, 'X'), p2, rec(1, 1, ' ')}) << false;
        // An import elsewhere put another puzzle in its place: ours is gone, and that is said.
        const QByteArray replaced = rec(1, 1, 'x', "1112");
        QTest::newRow("our puzzle replaced")
            << file({replaced, rec(1, 2, 'X')}) << file({replaced, rec(1, 2, 'X')}) << true;
    }
    void aChangeMadeElsewhereIsKept()
    {
        QFETCH(QByteArray, elsewhere);
        QFETCH(QByteArray, after);
        QFETCH(bool, said);
        QTemporaryDir dir;
        const QString path = dir.filePath("c.txt");
        replaceFile(path, file({rec(1, 1), rec(1, 2)}));
        CollectionTables t;
        t.CollectionFile = path;
        QByteArray grade;
        QVERIFY(!t.LoadScores(grade));
        replaceFile(path, elsewhere);
        const auto message = t.setStatus(grade, 1, 1, ' ');
        QCOMPARE(bool(message), said);
        if (said)
            QVERIFY2(message->contains("puzzle 1 of book 1"), qPrintable(*message));
        QCOMPARE(readBytes(path), after);
        QVERIFY(!t.hasPending(path));
        // What the other program did shows at once, without reopening the collection.
        QCOMPARE(t.Scores[1][2], QString(QLatin1Char(CollectionData::parse(after).records[1].status)));
    }

    // Two programs writing the same file at once, each its own book, round after
    // round: the lock makes each read-merge-write whole, so the last status of
    // every puzzle from both is on the disk.
    void twoWritersAtOnceLoseNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("c.txt");
        QList<QByteArray> records;
        for (int b = 1; b <= 2; ++b)
            for (int p = 1; p <= 10; ++p)
                records << rec(b, p);
        replaceFile(path, file(records));
        const pid_t one = ::fork();
        if (one == 0)
            writeRounds(path, 1, 15, 'X');
        const pid_t two = ::fork();
        if (two == 0)
            writeRounds(path, 2, 15, ' ');
        for (const pid_t child : {one, two}) {
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        QCOMPARE(statuses(path), QByteArray(10, 'X') + QByteArray(10, ' '));
        QCOMPARE(temporaries(dir.path()), QStringList());
    }

    // A writer killed at any moment: the file is always whole, either as before or
    // as after a write, and what a kill leaves behind the next start removes.
    void killedWritesLeaveTheFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("c.txt");
        QList<QByteArray> records;
        for (int p = 1; p <= 10; ++p)
            records << rec(1, p);
        replaceFile(path, file(records));
        const int kills = 60;
        for (int k = 0; k < kills; ++k) {
            const pid_t child = ::fork();
            if (child == 0)
                writeRounds(path, 1, 1000, 'X');
            ::usleep(useconds_t(1000 + QRandomGenerator::global()->bounded(20000)));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            const CollectionData data = CollectionData::parse(readBytes(path));
            QCOMPARE(data.records.size(), 10);
            for (const PuzzleRecord &r : data.records)
                QVERIFY(r.inRange() && r.puzzleNumber() >= 1 && r.moves().startsWith("1517"));
        }
        qInfo("%d kills left %d temporary files", kills, int(temporaries(dir.path()).size()));
        // A start: only our own pattern, only files from before its lock.
        const QStringList lookAlikes{"c.txt.Backup", "c.txt.brennolix-abc", "notes.brennolix-Abcdefg"};
        for (const QString &name : lookAlikes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const qint64 lockedAt = nowNs();
        {
            QFile later(dir.filePath("c.txt.brennolix-Latest"));
            QVERIFY(later.open(QIODevice::WriteOnly));
            const struct timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 60, 0}};
            QCOMPARE(::futimens(later.handle(), times), 0);
        }
        SafeFile::removeLeftovers(dir.path(), lockedAt);
        QCOMPARE(temporaries(dir.path()), QStringList{"c.txt.brennolix-Latest"});
        for (const QString &name : lookAlikes)
            QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TestSharedWrites)
#include "tst_sharedwrites.moc"
