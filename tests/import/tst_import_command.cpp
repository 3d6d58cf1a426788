#include "collections/CollectionFile.h"
#include "import/ImportCommand.h"
#include "import/UciEngine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {
const char *const MateInOne = "6k1/5ppp/8/8/8/8/8/R5K1 w - - bm Ra8#; id \"back rank\";\n";
const char *const CornerMateInOne = "k7/8/1K6/8/8/8/8/7R w - - bm Rh8#;\n";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions extra = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return !extra || f.setPermissions(f.permissions() | extra);
}

// A process that is gone, or a zombie nobody has reaped yet (a container's first process may never do it).
bool processGone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}
} // namespace

// The command line as the user meets it: all or nothing, the backup and its undo,
// the user's own paths, and the engine bound to the program's life.
class ImportCommandTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    QString m_oldDir;
    QString m_stockfish;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    int run(const QStringList &arguments, QString *said = nullptr)
    {
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        const int code = ImportCommand::run(QStringList{"brennolix"} + arguments, out, err, m_dir.path());
        if (said)
            *said = outText + errText;
        return code;
    }
    // A stand-in engine: a shell script around the real one.
    QString standIn(const QString &name, const QString &body)
    {
        const QString file = path(name);
        writeFile(file, "#!/bin/sh\n" + body.arg(m_stockfish).toUtf8() + "\n", QFile::ExeOwner);
        return file;
    }

  private Q_SLOTS:
    void initTestCase()
    {
        m_stockfish = UciEngine::findStockfish();
        if (m_stockfish.isEmpty())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        QVERIFY(m_dir.isValid());
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path()); // the data folder
        QVERIFY(writeFile(path("one.epd"), MateInOne));
        QVERIFY(writeFile(path("two.epd"), QByteArray(MateInOne) + CornerMateInOne));
    }
    void cleanupTestCase() { QDir::setCurrent(m_oldDir); }
    void init()
    {
        for (const QString &suffix :
             {QStringLiteral(""), QStringLiteral(".bak"), QStringLiteral(".undo"), QStringLiteral(".credits")})
            QFile::remove(path("mates1.txt" + suffix));
        QVERIFY(QFile::copy(QStringLiteral(BRENNOLIX_COLLECTIONS "/mates1.txt"), path("mates1.txt")));
        QFile::setPermissions(path("mates1.txt"), QFile::ReadOwner | QFile::WriteOwner);
    }

    // An engine that dies, runs out of time or never starts stops the import:
    // exit 1, the reason in the report, and not one byte written anywhere.
    void engineFailureWritesNothing_data()
    {
        QTest::addColumn<QString>("engine"); // a stand-in's script, or a program
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("says");
        // Twenty-four commands take the engine into the second puzzle's proof; then its input ends, and so does it.
        QTest::newRow("dies mid-import") << "n=0\nwhile read -r line; do echo \"$line\"; n=$((n+1)); "
                                            "[ $n -ge 24 ] && exit 0; done | %1"
                                         << QStringList{"--depth", "8", "--engines", "1"} << "the engine stopped";
        // Two engines at once: the first one started lives, the second dies within its first puzzle.
        QTest::newRow("one of two dies") << "if mkdir \"$0.first\" 2>/dev/null; then exec %1; fi\n"
                                            "n=0\nwhile read -r line; do echo \"$line\"; n=$((n+1)); "
                                            "[ $n -ge 8 ] && exit 0; done | %1"
                                         << QStringList{"--depth", "8", "--engines", "2"} << "the engine stopped";
        QTest::newRow("a search past the time limit")
            << "exec %1" << QStringList{"--depth", "60", "--time-limit", "0.5"}
            << "timeout: the engine needed more than 0.5 s at 1.Ra8";
        QTest::newRow("cannot be started") << "" << QStringList{"--depth", "8"} << "could not be started";
    }
    void engineFailureWritesNothing()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, options);
        QFETCH(QString, says);
        const QString program = engine.isEmpty() ? path("no-such-engine") : standIn("engine.sh", engine);
        QDir(program + ".first").removeRecursively();
        const QByteArray before = readAll(path("mates1.txt"));
        QString said;
        const int code =
            run(QStringList{"--import", "two.epd", "--into", "mates1", "--book", "3", "--yes", "--engine", program} +
                    options,
                &said);
        QVERIFY2(code == 1, qPrintable(said));
        QVERIFY2(said.contains(says) && said.contains("nothing was written"), qPrintable(said));
        QCOMPARE(readAll(path("mates1.txt")), before);
        QVERIFY(!QFile::exists(path("mates1.txt.bak")));
        QVERIFY(!QFile::exists(path("mates1.txt.undo")));
    }

    // A puzzle database is filtered before anything is proven.
    void choosesFromAPuzzleDatabase_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("--themes, any of") << QStringList{"--themes", "fork,mateIn2"}
                                          << QStringList{"1 of the file's 3 puzzles chosen", "1 (ab12): accepted"};
        QTest::newRow("--rating") << QStringList{"--rating", "1000-1700"}
                                  << QStringList{"2 of the file's 3", "2 (cd34): accepted", "3 (ef56): accepted"};
        QTest::newRow("--limit") << QStringList{"--limit", "1"}
                                 << QStringList{"1 (ab12): accepted", "The other 2 puzzles: not proven: 1 accepted"};
        QTest::newRow("--skip") << QStringList{"--skip", "2"} << QStringList{"1 of the file's 3", "3 (ef56): accepted"};
    }
    void choosesFromAPuzzleDatabase()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, says);
        writePuzzleDatabase();
        QString said;
        QVERIFY2(run(QStringList{"--import", "db.csv", "--into", "mates1", "--book", "2", "--depth", "8"} + options,
                     &said) == 0,
                 qPrintable(said));
        for (const QString &part : says)
            QVERIFY2(said.contains(part), qPrintable(said));
    }

    // Engines side by side take their verdicts in the file's order: the report and the
    // books are those of one engine, a refusal and the limit included.
    void enginesAtOnceKeepTheFileOrder()
    {
        writePuzzleDatabase();
        QFile db(path("db.csv"));
        QVERIFY(db.open(QIODevice::Append));
        db.write("gh78,k7/8/1K6/8/8/8/8/7R b - - 0 1,a8a7 h1h8,1000,80,90,100,mateIn1,,\n" // a7 is no legal move
                 "mn34,7k/8/8/8/8/8/8/R7 b - - 0 1,h8g8 a1a8,1000,80,90,100,mateIn1,,\n" // refused before any search
                 "ij90,7k/8/6K1/8/8/8/8/1R6 b - - 0 1,h8g8 b1b8,1000,80,90,100,mateIn1,,\n"
                 "kl12,7k/8/6K1/8/8/8/8/2R5 b - - 0 1,h8g8 c1c8,1000,80,90,100,mateIn1,,\n");
        db.close();
        const QByteArray before = readAll(path("mates1.txt"));
        QString one, three;
        QCOMPARE(run({"--import", "db.csv", "--into", "mates1", "--book", "4", "--depth", "8", "--limit", "4",
                      "--engines", "1", "--yes"},
                     &one),
                 0);
        const QByteArray byOne = readAll(path("mates1.txt"));
        QVERIFY(writeFile(path("mates1.txt"), before));
        QFile::remove(path("mates1.txt.bak"));
        QCOMPARE(run({"--import", "db.csv", "--into", "mates1", "--book", "4", "--depth", "8", "--limit", "4",
                      "--engines", "3", "--yes"},
                     &three),
                 0);
        // The progress counts proofs as they end, in any order; the report is the file's.
        const auto report = [](const QString &said) {
            return said.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^(?!\r)")));
        };
        QCOMPARE(report(three), report(one));
        QVERIFY2(one.contains("4 (gh78): refused") && one.contains("5 (mn34): refused") &&
                     one.contains("6 (ij90): accepted") && one.contains("The other 1 puzzles: not proven"),
                 qPrintable(one));
        QCOMPARE(readAll(path("mates1.txt")), byOne);
    }

    // Each imported puzzle's id and link are kept beside the collection, place by
    // place; an undo takes its places' lines back out.
    void creditsKeepTheSources()
    {
        writePuzzleDatabase();
        QString said;
        QVERIFY2(run({"--import", "db.csv", "--into", "mates1", "--book", "2", "--depth", "8", "--themes", "mateIn2",
                      "--yes"},
                     &said) == 0,
                 qPrintable(said));
        QVERIFY2(said.contains("mates1.txt.credits"), qPrintable(said));
        QVERIFY(run({"--import", "one.epd", "--into", "mates1", "--book", "3", "--depth", "8", "--yes"}) == 0);
        const QByteArray both = readAll(path("mates1.txt.credits"));
        QVERIFY2(both.contains("\n2.1\tab12\thttps://example.org/ab12\tdb.csv\n"), both.constData());
        QVERIFY2(both.contains("\n3.1\tback rank\t\tone.epd\n"), both.constData());
        QCOMPARE(run({"--undo-import", "mates1"}), 0);
        const QByteArray after = readAll(path("mates1.txt.credits"));
        QVERIFY2(after.contains("\n2.1\tab12\t") && !after.contains("\n3.1\t"), after.constData());

        // Book 2 replaced by one puzzle: no place keeps the credit of a puzzle that left
        // it, and the undo brings the older credits back with their records.
        QVERIFY(run({"--import", "db.csv", "--into", "mates1", "--book", "2", "--depth", "8", "--yes"}) == 0);
        const QByteArray three = readAll(path("mates1.txt.credits"));
        QVERIFY2(three.contains("\n2.1\tab12\t") && three.contains("\n2.3\t"), three.constData());
        QVERIFY(run({"--import", "one.epd", "--into", "mates1", "--book", "2", "--depth", "8", "--yes"}) == 0);
        const QByteArray one = readAll(path("mates1.txt.credits"));
        QVERIFY2(one.contains("\n2.1\tback rank\t\tone.epd\n") && !one.contains("\n2.2\t") &&
                     !one.contains("\n2.3\t"),
                 one.constData());
        QCOMPARE(run({"--undo-import", "mates1"}), 0);
        QCOMPARE(readAll(path("mates1.txt.credits")), three);
    }

  private:
    void writePuzzleDatabase()
    {
        QVERIFY(writeFile(path("db.csv"),
                          "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags\n"
                          "ab12,1r4k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1,b8b2 a1a8 b2b8 a8b8,900,80,90,100,"
                          "backRankMate mateIn2,https://example.org/ab12,\n"
                          "cd34,k7/8/1K6/8/8/8/8/7R b - - 0 1,a8b8 h1h8,1100,80,90,100,mateIn1 endgame,,\n"
                          "ef56,7k/8/6K1/8/8/8/8/R7 b - - 0 1,h8g8 a1a8,1600,80,90,100,mateIn1 endgame,,\n"));
    }

  private Q_SLOTS:

    // A read-only collection is refused before anything is written: no backup either.
    void readOnlyCollectionGetsNoBackup()
    {
        QFile::setPermissions(path("mates1.txt"), QFile::ReadOwner);
        const QByteArray before = readAll(path("mates1.txt"));
        QString said;
        QCOMPARE(run({"--import", "one.epd", "--into", "mates1", "--book", "3", "--depth", "8", "--yes"}, &said), 3);
        QVERIFY2(said.contains("read-only"), qPrintable(said));
        QCOMPARE(readAll(path("mates1.txt")), before);
        QVERIFY(!QFile::exists(path("mates1.txt.bak")));
        QVERIFY(!QFile::exists(path("mates1.txt.undo")));
    }

    // Replace, append, retry and undo: the backup holds one copy of each record
    // replaced, and the undo brings the collection back byte for byte.
    void backupAppendAndUndo()
    {
        const QByteArray before = readAll(path("mates1.txt"));
        QString said;
        QCOMPARE(run({"--undo-import", "mates1"}, &said), 0);
        QVERIFY2(said.contains("Nothing to undo"), qPrintable(said));

        QCOMPARE(run({"--import", "one.epd", "--into", "mates1", "--book", "3", "--depth", "8", "--yes"}, &said), 0);
        QVERIFY2(said.contains("The 10 records replaced (book 3)") && said.contains("puzzles 1-1 only"),
                 qPrintable(said));
        const QByteArray backup = readAll(path("mates1.txt.bak"));
        QCOMPARE(backup.size(), 10 * 650);
        const QByteArray afterFirst = readAll(path("mates1.txt"));

        // Appending fills book 3's free places and replaces nothing.
        QCOMPARE(
            run({"--import", "two.epd", "--into", "MATES1", "--book", "3", "--depth", "8", "--append", "--yes"}, &said),
            0);
        QVERIFY2(said.contains("the same position") || said.contains("already in"), qPrintable(said));
        QVERIFY2(said.contains("1 puzzles in book.puzzle 3.2") && said.contains("No record was replaced"),
                 qPrintable(said));
        QCOMPARE(readAll(path("mates1.txt.bak")), backup);

        // The undo takes back the last import only.
        QCOMPARE(run({"--undo-import", "mates1"}, &said), 0);
        QVERIFY2(said.contains("Undone"), qPrintable(said));
        QCOMPARE(readAll(path("mates1.txt")), afterFirst);
        QCOMPARE(run({"--undo-import", "mates1"}, &said), 0);
        QVERIFY2(said.contains("Nothing to undo"), qPrintable(said));

        // The same import twice, then undone: the backup keeps one copy of each record.
        QVERIFY(QFile::remove(path("mates1.txt")));
        QVERIFY(writeFile(path("mates1.txt"), before));
        QFile::remove(path("mates1.txt.bak"));
        QCOMPARE(run({"--import", "one.epd", "--into", "mates1", "--book", "3", "--depth", "8", "--yes"}), 0);
        QCOMPARE(run({"--undo-import", "mates1"}), 0);
        QCOMPARE(readAll(path("mates1.txt")), before);
        QCOMPARE(run({"--import", "one.epd", "--into", "mates1", "--book", "3", "--depth", "8", "--yes"}), 0);
        QCOMPARE(readAll(path("mates1.txt.bak")).size(), 11 * 650); // book 3, and the imported puzzle once
        QCOMPARE(run({"--undo-import", "mates1"}), 0);
        QCOMPARE(readAll(path("mates1.txt")), before);
    }

    // The program itself: a relative path is the user's, not the data folder's.
    void relativePathIsTheUsers()
    {
        QDir(m_dir.path()).mkpath("work");
        QDir(m_dir.path()).mkpath("xdg/Brennolix");
        QVERIFY(writeFile(path("work/zz.epd"), MateInOne));
        // The data folder's own zz.epd would be refused: an illegal move.
        QVERIFY(writeFile(path("xdg/Brennolix/zz.epd"), "8/8/8/8/8/8/8/K1k5 w - - bm Kb1;\n"));
        QProcess program;
        program.setWorkingDirectory(path("work"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", path("xdg"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(BRENNOLIX_PROGRAM),
                      {"--import", "zz.epd", "--into", "mates1", "--book", "2", "--depth", "8"});
        QVERIFY(program.waitForFinished(120000));
        const QString said = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        QVERIFY2(program.exitCode() == 0 && said.contains("1 (back rank): accepted"), qPrintable(said));
    }

    // Killed with -9, the program takes its engine with it.
    void engineDiesWithTheProgram()
    {
        const QString pidFile = path("engine.pid");
        QFile::remove(pidFile);
        // Stockfish quits when its input ends; an engine that does not read it any more lingers, and only the
        // parent's death signal ends it. The stand-in is such an engine once the real one is done.
        const QString engine = standIn("searching.sh", "echo $$ > " + pidFile + "\n%1\nexec sleep 30");
        QProcess program;
        program.setWorkingDirectory(m_dir.path());
        program.start(QStringLiteral(BRENNOLIX_PROGRAM), {"--import", "one.epd", "--into", "mates1", "--book", "2",
                                                          "--depth", "60", "--time-limit", "600", "--engine", engine});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(readAll(pidFile).trimmed().toLongLong() > 0, 20000);
        const qint64 pid = readAll(pidFile).trimmed().toLongLong();
        QTest::qWait(500); // into the search
        QVERIFY(!processGone(pid));
        ::kill(pid_t(program.processId()), SIGKILL);
        program.waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), 5000);
    }
};

QTEST_GUILESS_MAIN(ImportCommandTest)
#include "tst_import_command.moc"
