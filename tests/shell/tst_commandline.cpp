/*
 * Runs the built program in a child process with no display variables and with HOME and the
 * working directory set to an empty temporary folder, then checks what it prints. Each data row
 * gives the arguments and the pieces of text that standard output must contain. The test then
 * requires a normal exit with code 0, an empty standard error, and the temporary folder still
 * empty afterwards.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// --help and --version answer on a machine without a display, touching nothing.
class TestCommandLine : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("said");
        const QStringList usage{"--import FILE", "--time-limit S", "--undo-import NAME", "--author", "--version",
                                "Exit status"};
        QTest::newRow("--help") << QStringList{"--help"} << usage;
        QTest::newRow("-h") << QStringList{"-h"} << usage;
        // Help must still answer when it follows other options.
        QTest::newRow("after the window's option") << QStringList{"--author", "--help"} << usage;
        QTest::newRow("with an import") << QStringList{"--import", "x.pgn", "--help"} << usage;
        QTest::newRow("--version") << QStringList{"--version"} << QStringList{"Brennolix " BRENNOLIX_VERSION "\n"};
    }

    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, said);
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With these removed, the child cannot reach a display or write into the tester's own data
        // and config folders.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            env.remove(QLatin1String(name));
        env.insert("HOME", home.path());
        QProcess program;
        program.setProcessEnvironment(env);
        // A relative path such as x.pgn resolves here, so any file it creates would fail the final
        // emptiness check.
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(BRENNOLIX_PROGRAM), arguments);
        // A child that waits for a window runs past ten seconds and fails here.
        QVERIFY(program.waitForFinished(10000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString());
        for (const QString &part : said)
            QVERIFY2(out.contains(part), qPrintable(out));
        // No data folder seeded, no settings written, no lock taken.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
