/*
 * Checks the attempt history beneath the windows: the SM-2 review schedule, how attempts and
 * resets group into cycles, what HistoryStore does with each kind of file it finds, which drill
 * events become stored attempts, the background read of the history while new attempts are
 * written, and the command-line CSV export. Helpers build attempts at whole minutes after a fixed
 * UTC instant. They also give a drill a clock that advances one minute per reading, and list a
 * folder's stored attempts as short strings such as "1/1 missed 0+1-". Data-driven tests spell out
 * their cases as letter strings, mapped to results by a table inside each test.
 */
#include "DrillFixture.h"
#include "Lines.h"
#include "history/Cycles.h"
#include "history/HistoryCsv.h"
#include "history/HistoryIndex.h"
#include "history/HistoryStore.h"
#include "history/ReviewSchedule.h"
#include "play/MoveEntry.h"

#include <QFuture>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {
// A fixed UTC instant, so attempt times and exported timestamps do not depend on the machine's
// clock or time zone.
const QDateTime Start(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// Runs SQL on a file of the test's own, outside the store under test.
void onFile(const QString &path, const QStringList &statements)
{
    {
        // The inner scope ends the QSqlDatabase and QSqlQuery handles before removeDatabase, which
        // Qt needs in order to release the connection. The named connection keeps the fixture
        // apart from the store's own connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString &sql : statements)
            QVERIFY2(q.exec(sql), qPrintable(sql + ": " + q.lastError().text()));
    }
    QSqlDatabase::removeDatabase("fixture");
}

Attempt attemptAt(int minute, int book, int puzzle, AttemptResult result, double seconds = 60)
{
    Attempt a;
    // Start plus the given minutes; ended adds the length in milliseconds, so an attempt of 12.4 s
    // ends 12400 ms later. Press counts are left untouched, and the export test expects them as
    // 0,0.
    a.started = Start.addSecs(60 * minute);
    a.ended = a.started.addMSecs(qint64(seconds * 1000));
    a.collection = "mates1";
    a.book = book;
    a.puzzle = puzzle;
    a.result = result;
    a.seconds = seconds;
    return a;
}

// The drill's clock moves one minute at each reading.
void tickingClock(Drill &drill)
{
    // The counter lives in a shared_ptr so the copied lambda can change it. Successive readings
    // give Start, then Start plus one minute, and so on.
    auto minutes = std::make_shared<int>(0);
    drill.history.clock = [minutes] { return Start.addSecs(60 * (*minutes)++); };
}

void pressExpected(DrillFixture &f)
{
    // MoveList[MoveIndex + 1] is the move the drill waits for next; the parsed entry's two squares
    // are pressed as d2, then d1.
    const auto e = MoveEntry::parse(f.s().MoveList[f.s().MoveIndex + 1]);
    QVERIFY(e);
    f.press(e->d2, e->d1);
}

QStringList resultsIn(const QString &folder)
{
    HistoryStore store(folder);
    QStringList out;
    // Lists every stored attempt as book/puzzle, result name, then right and wrong presses, e.g.
    // "1/3 passed 1+0-".
    store.forEachAttempt([&](const Attempt &a) {
        out << QStringLiteral("%1/%2 %3 %4+%5-").arg(a.book).arg(a.puzzle).arg(resultName(a.result))
                   .arg(a.rightPresses).arg(a.wrongPresses);
    });
    return out;
}
} // namespace

class TestHistory : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // SM-2 over a puzzle's results, one a day: R passed, M missed, S shown, L left.
    void schedulerIntervals_data()
    {
        QTest::addColumn<QString>("results");
        QTest::addColumn<int>("interval");  // days to the next review; -1: not scheduled
        QTest::addColumn<double>("easiness");
        // Each pass raises the easiness by 0.1 from 2.5. The expected intervals run 1, then 6,
        // then 16 (6 × 2.7 = 16.2, rounded), then 45 (16 × 2.8 = 44.8, rounded).
        QTest::newRow("first pass") << "R" << 1 << 2.6;
        QTest::newRow("second pass") << "RR" << 6 << 2.7;
        QTest::newRow("third pass: six days times the easiness") << "RRR" << 16 << 2.8;
        QTest::newRow("fourth pass") << "RRRR" << 45 << 2.9;
        // A miss or a shown answer makes the puzzle due at once and does not raise the easiness. A
        // miss also restarts the intervals, so the next pass gives 1 day again.
        QTest::newRow("a miss is due at once") << "M" << 0 << 2.5;
        QTest::newRow("a miss starts over, the easiness kept") << "RRM" << 0 << 2.7;
        QTest::newRow("the pass after a miss") << "RRMR" << 1 << 2.8;
        QTest::newRow("answer shown") << "RS" << 0 << 2.6;
        // A left attempt creates no schedule state at all; the easiness column is not checked in
        // that case.
        QTest::newRow("left is no answer") << "L" << -1 << 0.0;
    }
    void schedulerIntervals()
    {
        QFETCH(QString, results);
        QFETCH(int, interval);
        QFETCH(double, easiness);
        const QHash<QChar, AttemptResult> kinds = {{'R', AttemptResult::Passed}, {'M', AttemptResult::Missed},
                                                   {'S', AttemptResult::Shown}, {'L', AttemptResult::Left}};
        ReviewSchedule schedule;
        Attempt last;
        for (int day = 0; day < results.size(); ++day) {
            // One result per day: day n starts n × 1440 minutes after Start.
            last = attemptAt(day * 24 * 60, 1, 1, kinds[results[day]]);
            schedule.add(last);
        }
        const Sm2State *state = schedule.stateOf({"mates1", 1, 1});
        if (interval < 0) {
            QVERIFY(!state);
            QCOMPARE(schedule.dueCount(last.ended.addYears(1)), 0);
            return;
        }
        QVERIFY(state);
        QCOMPARE(state->intervalDays, interval);
        QCOMPARE(state->due, last.ended.addDays(interval));
        QVERIFY(qAbs(state->easiness - easiness) < 1e-9);
        // The due time is inclusive: the puzzle counts as due exactly at ended + interval, and not
        // one second before.
        QCOMPARE(schedule.dueCount(last.ended.addDays(interval)), 1);
        QCOMPARE(schedule.dueCount(last.ended.addDays(interval).addSecs(-1)), 0);
    }

    void reviewOrdersMissedFirst()
    {
        ReviewSchedule schedule;
        schedule.add(attemptAt(0, 1, 1, AttemptResult::Passed));  // due a day later
        schedule.add(attemptAt(60, 1, 2, AttemptResult::Missed)); // due at once, but later than 1/1 was
        schedule.add(attemptAt(61, 1, 3, AttemptResult::Passed));
        // At one day and 30 minutes: 1/1 ended one minute after Start, so it is due from one day
        // and one minute. 1/2 has been due since minute 61. 1/3 ended at minute 62 and is not due
        // until one day and 62 minutes, so it is left out and gives nextDue. The expected order
        // puts the missed 1/2 before 1/1.
        const QDateTime now = Start.addDays(1).addSecs(30 * 60);
        QCOMPARE(schedule.due(now), (QVector<PuzzleKey>{{"mates1", 1, 2}, {"mates1", 1, 1}}));
        QCOMPARE(schedule.nextDue(now), attemptAt(61, 1, 3, AttemptResult::Passed).ended.addDays(1));
    }

    // Puzzles of a three-puzzle collection, a minute each: "2M" puzzle 2 missed,
    // "1P" puzzle 1 passed, "3S" shown, "1L" left, "R" a reset.
    void cycleArithmetic_data()
    {
        QTest::addColumn<QString>("attempts");
        QTest::addColumn<QString>("cycles"); // complete or incomplete, puzzles, accuracy, seconds
        QTest::newRow("one pass through all") << "1P 2P 3P" << "complete 3 100% 180s";
        // In "1M 1P 2P 3S" only each puzzle's first attempt in a cycle counts toward accuracy, so
        // 1 right out of 3 gives 33%, while all four minutes count as time.
        QTest::newRow("first attempts count, repeats add time")
            << "1M 1P 2P 3S" << "complete 3 33% 240s";
        QTest::newRow("left attempts are no part of it") << "1L 1P 2L 2P 3P" << "complete 3 100% 180s";
        // In "1P 2M 3P 2P" the cycle closes once all three puzzles have been tried, with 2 of 3
        // right (67%). The repeat of puzzle 2 opens the next cycle.
        QTest::newRow("the next cycle in progress") << "1P 2M 3P 2P" << "complete 3 67% 180s, incomplete 1 100% 60s";
        // A reset closes the running cycle as incomplete, with the puzzles tried so far. In the
        // next row, a reset right after a complete cycle adds no empty cycle.
        QTest::newRow("a reset cuts a cycle short")
            << "1P 2P R 3P 1M 2P" << "incomplete 2 100% 120s, complete 3 67% 180s";
        QTest::newRow("a reset after a whole cycle starts nothing new") << "1P 2P 3P R 1P" << "complete 3 100% 180s, incomplete 1 100% 60s";
        QTest::newRow("nothing attempted") << "" << "";
    }
    void cycleArithmetic()
    {
        QFETCH(QString, attempts);
        QFETCH(QString, cycles);
        const QHash<QChar, AttemptResult> kinds = {{'P', AttemptResult::Passed}, {'M', AttemptResult::Missed},
                                                   {'S', AttemptResult::Shown}, {'L', AttemptResult::Left}};
        QVector<AttemptStep> list;
        QVector<qint64> resets;
        int minute = 0;
        // A step is either R or a puzzle digit followed by a result letter. Every step, a reset
        // included, takes the next minute, so resets fall between the attempts around them.
        for (const QString &step : attempts.split(' ', Qt::SkipEmptyParts)) {
            if (step == "R")
                resets << Start.addSecs(60 * minute++).toMSecsSinceEpoch();
            else
                list << AttemptStep::of(attemptAt(minute++, 1, step.left(1).toInt(), kinds[step[1]]));
        }
        QStringList found;
        // 3 is the collection's size in these rows, the number of puzzles a cycle must cover to be
        // complete.
        for (const Cycle &c : cyclesOf(list, resets, 3))
            found << QStringLiteral("%1 %2 %3% %4s")
                         .arg(c.complete ? "complete" : "incomplete")
                         .arg(c.puzzles)
                         .arg(qRound(c.accuracy()))
                         .arg(c.seconds);
        QCOMPARE(found.join(", "), cycles);
    }

    // What the store makes of the file it finds.
    void filesFound_data()
    {
        QTest::addColumn<QByteArray>("bytes");         // written as history.sqlite, unless empty
        QTest::addColumn<QStringList>("sql");          // or made by these statements
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("problem");          // part of the one message; empty for none
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<int>("attempts");             // kept after opening
        QTest::newRow("none yet") << QByteArray() << QStringList() << true << "" << false << 0;
        QTest::newRow("not a database") << QByteArray("mates1,1,2,missed\n") << QStringList() << true
                                        << "could not be used" << true << 0;
        // A file that starts with SQLite's header and is filled with junk after it, so it looks
        // like a database but cannot be read as one.
        QByteArray torn(8192, 'x');
        torn.replace(0, 16, QByteArray("SQLite format 3\0", 16));
        QTest::newRow("damaged") << torn << QStringList() << true << "could not be used" << true << 0;
        QTest::newRow("another program's database")
            << QByteArray() << QStringList{"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('mine')"}
            << true << "another program's database" << true << 0;
        // A version 1 table holding one row; opening must migrate it and keep the row.
        QTest::newRow("version 1 is brought up to date")
            << QByteArray()
            << QStringList{"CREATE TABLE attempts (id INTEGER PRIMARY KEY, started INTEGER NOT NULL, ended INTEGER "
                           "NOT NULL, collection TEXT NOT NULL, book INTEGER NOT NULL, puzzle INTEGER NOT NULL, "
                           "result TEXT NOT NULL, seconds REAL NOT NULL, right_presses INTEGER NOT NULL, "
                           "wrong_presses INTEGER NOT NULL)",
                           "INSERT INTO attempts VALUES (1, 0, 5000, 'mates1', 1, 2, 'missed', 5.0, 1, 1)",
                           "PRAGMA application_id = 1112690264", "PRAGMA user_version = 1"}
            << true << "" << false << 1;
        // A file with a higher user_version than the program knows: the store refuses it, but
        // leaves the file where it is, not renamed.
        QTest::newRow("a newer program's file is left alone")
            << QByteArray() << QStringList{"CREATE TABLE attempts (id INTEGER)", "PRAGMA application_id = 1112690264",
                                           "PRAGMA user_version = 99"}
            << false << "newer Brennolix" << false << 0;
    }
    void filesFound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, sql);
        QFETCH(bool, usable);
        QFETCH(QString, problem);
        QFETCH(bool, setAside);
        QFETCH(int, attempts);
        QTemporaryDir dir;
        const QString path = dir.filePath("history.sqlite");
        // Raw bytes and SQL statements build the starting file; a row with neither leaves no file
        // at all.
        if (!bytes.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        if (!sql.isEmpty())
            onFile(path, sql);
        // Read before the store opens, so a set-aside file can be compared with the original byte
        // for byte.
        QByteArray before;
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            before = file.readAll();

        HistoryStore store(dir.path());
        QCOMPARE(store.open(), usable);
        const auto said = store.takeProblem();
        QCOMPARE(said.has_value(), !problem.isEmpty());
        if (said)
            QVERIFY2(said->contains(problem), qPrintable(*said));
        // The problem is handed over only once; a second take finds nothing.
        QVERIFY(!store.takeProblem()); // said once
        QCOMPARE(QFile::exists(path + ".bad"), setAside);
        if (setAside) {
            QFile bad(path + ".bad");
            QVERIFY(bad.open(QIODevice::ReadOnly));
            QCOMPARE(bad.readAll(), before);
        }
        QCOMPARE(store.attemptCount(), attempts);
        // For a refused file, only the message and the attempt count are checked.
        if (!usable)
            return;
        QVERIFY(store.record(attemptAt(9, 1, 1, AttemptResult::Passed)));
        // A reset is recorded alongside the attempts but is not counted among them, so the count
        // grows by one.
        QVERIFY(store.recordReset("mates1", Start));
        QCOMPARE(store.attemptCount(), attempts + 1);
        // Uses the first registered connection, which here is the store's, since the fixture's
        // connection was removed. After any migration the file must be in WAL journal mode and at
        // the current schema version.
        QSqlQuery mode(QSqlDatabase::database(QSqlDatabase::connectionNames().constFirst()));
        QVERIFY(mode.exec("PRAGMA journal_mode") && mode.next());
        QCOMPARE(mode.value(0).toString(), QString("wal"));
        QSqlQuery version(QSqlDatabase::database(QSqlDatabase::connectionNames().constFirst()));
        QVERIFY(version.exec("PRAGMA user_version") && version.next());
        QCOMPARE(version.value(0).toInt(), HistoryStore::SchemaVersion);
    }

    // What the drill's events make of an attempt, on the three-puzzle collection.
    void attemptsFromEvents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rows");
        // Each word is one drill action. "miss" presses square (4, 4), which these rows expect to
        // count as a wrong press.
        QTest::newRow("looked at and left: no attempt") << "next next" << QStringList();
        QTest::newRow("a press, then away") << "press next" << QStringList{"1/1 left 1+0-"};
        QTest::newRow("a miss, then away") << "miss next" << QStringList{"1/1 missed 0+1-"};
        QTest::newRow("show me, then away") << "showme next" << QStringList{"1/1 shown 0+0-"};
        QTest::newRow("finish for me") << "finish" << QStringList{"1/1 shown 0+0-"};
        // Puzzle 3 is passed and then replayed; the replay records no second attempt.
        QTest::newRow("passed, then a replay adds nothing") << "next next press replay"
                                                            << QStringList{"1/3 passed 1+0-"};
        // Destroying the drill ends the open attempt as left.
        QTest::newRow("left when the program closes") << "press close" << QStringList{"1/1 left 1+0-"};
    }
    void attemptsFromEvents()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, rows);
        auto f = DrillFixture::started(Lines::collection());
        tickingClock(*f->drill);
        const QString folder = f->dir.path();
        for (const QString &step : path.split(' ')) {
            if (step == "next")
                f->drill->cmdNextClick();
            else if (step == "press")
                pressExpected(*f);
            else if (step == "miss")
                f->press(4, 4);
            else if (step == "showme")
                f->drill->cmdShowMeClick();
            else if (step == "finish")
                f->drill->cmdAutoFinishClick();
            else if (step == "replay")
                f->drill->cmdReplayClick();
            else if (step == "close")
                f->drill.reset();
        }
        QCOMPARE(resultsIn(folder), rows);
        // No message box was raised along the way.
        QVERIFY(f->ui.messages.isEmpty());
    }

    // The history read on a thread of its own while attempts go on being written: each
    // attempt counts once, whether the read saw it or it came after the read began.
    void readAheadCountsEveryAttemptOnce()
    {
        auto f = DrillFixture::started(Lines::collection());
        tickingClock(*f->drill);
        {
            // A second store on the same folder writes two attempts and is closed at the end of
            // the block, before the read starts.
            HistoryStore other(f->dir.path());
            QVERIFY(other.record(attemptAt(0, 1, 2, AttemptResult::Missed)));
            QVERIFY(other.record(attemptAt(1, 1, 3, AttemptResult::Passed)));
        }
        // readAhead returns a future for a read running on another thread. The next steps write
        // while that read may still be running.
        QFuture<void> read = f->drill->history.readAhead();
        QVERIFY(read.isValid());
        f->press(4, 4); // a miss on puzzle 1, written when the next puzzle is set up
        f->drill->cmdNextClick();
        read.waitForFinished();
        const HistoryIndex &index = f->drill->history.index();
        // The index holds the two prepared attempts plus the drill's miss; hardest lists 1/1 and
        // 1/2, with one miss each.
        QCOMPARE(index.attempts(), 3);
        const auto hardest = index.hardest(10);
        QCOMPARE(hardest.size(), 2);
        for (const auto &h : hardest)
            QCOMPARE(h.misses, 1);
        // Written after the index was taken: added once more, not read again.
        pressExpected(*f);
        f->drill->cmdNextClick();
        // The new attempt is added to the index directly, giving four there and four rows in the
        // file.
        QCOMPARE(f->drill->history.index().attempts(), 4);
        QCOMPARE(resultsIn(f->dir.path()).size(), 2 + 2);
    }

    // brennolix --export-history FILE.csv needs no display and opens no window.
    void exportCommand()
    {
        // The collection file and the history both sit in the working directory the program is
        // started in.
        QTemporaryDir dir;
        {
            QFile mates(dir.filePath("mates1.txt"));
            QVERIFY(mates.open(QIODevice::WriteOnly));
            mates.write(Lines::collection());
        }
        {
            HistoryStore store(dir.path());
            QVERIFY(store.record(attemptAt(0, 1, 2, AttemptResult::Missed, 12.4)));
            QVERIFY(store.record(attemptAt(5, 1, 3, AttemptResult::Passed, 3)));
        }
        QProcess program;
        program.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the display variables removed, the command has to run without any display in order
        // to exit normally.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        program.setProcessEnvironment(env);
        program.start(BRENNOLIX_PROGRAM, {"--export-history", "out.csv"});
        // Waits up to a minute. The file holds the header row, then one row per attempt with
        // seconds to one decimal (3 is written as 3.0), and a trailing newline that gives the
        // final empty string.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QFile csv(dir.filePath("out.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(csv.readAll()).split('\n'),
                 (QStringList{"started,ended,collection,book,puzzle,result,seconds,right,wrong",
                              "2026-03-02T09:00:00Z,2026-03-02T09:00:12Z,mates1,1,2,missed,12.4,0,0",
                              "2026-03-02T09:05:00Z,2026-03-02T09:05:03Z,mates1,1,3,passed,3.0,0,0", ""}));

        // Without a file name, the program exits with code 2 and prints its usage to standard
        // error.
        program.start(BRENNOLIX_PROGRAM, {"--export-history"});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY(program.readAllStandardError().contains("Usage"));
    }
};

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
