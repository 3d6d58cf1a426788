/*
 * Tests the about box: its texts, icon, window flags and layout; the search for the
 * system-information tool, driven through injected store, file and PATH lookups so each row sets
 * exactly what exists; the System Info button starting a found tool or reporting that none can
 * run; and the menu keeping one box at a time. The PATH tests replace PATH with a temporary folder
 * and restore it right after the click.
 */
#include "WindowSession.h"
#include "about/AboutBox.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using SystemInfo::StoreReader;
using Values = QMap<QString, QString>;

// The about box: its texts, one box at a time, and finding the system-information tool.
class TestAbout : public QObject {
    Q_OBJECT

    static QString text(QWidget &w, const char *name) { return w.findChild<QLabel *>(QLatin1String(name))->text(); }

  private Q_SLOTS:
    // Registers the app resource collection once, before any test builds a box.
    void initTestCase() { Q_INIT_RESOURCE(app); }

    void theBoxShowsTitleVersionAndDescription()
    {
        AboutBox box;
        QCOMPARE(box.windowTitle(), QString("About Brennolix"));
        QCOMPARE(text(box, "lblTitle"), QString("Brennolix"));
        QCOMPARE(text(box, "lblVersion"), QString("Version 3.0.0"));
        QCOMPARE(text(box, "lblDescription"), QString("Chess Training System"));
        QVERIFY(!text(box, "Label1").isEmpty());
        QVERIFY(!text(box, "lblDisclaimer").isEmpty());
        QVERIFY(!box.findChild<QLabel *>("picIcon")->pixmap().isNull());
        QCOMPARE(box.findChild<QPushButton *>("cmdSysInfo")->text(), QString("&System Info..."));
        // Both masked flags must be clear: the box offers neither a minimise nor a maximise
        // button.
        QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Every control lies inside the box.
        for (QWidget *w : box.findChildren<QWidget *>())
            QVERIFY2(box.rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    // Each row fixes what the store holds, which files exist and which tools PATH finds, then
    // checks the tool chosen and the exact sequence of store queries.
    void findingTheTool_data()
    {
        QTest::addColumn<Values>("store");       // "key|value" -> text
        QTest::addColumn<QStringList>("files");  // files that exist
        QTest::addColumn<QStringList>("onPath"); // tools found on PATH
        QTest::addColumn<QString>("started");    // "" for none
        QTest::addColumn<QStringList>("asked");  // values asked of the store, in order
        // Store entries are keyed as "key|value", the same string the reader below builds and
        // records.
        const QString path = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH";
        const QString folder = "SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO";
        // The store's PATH entry is taken even though hardinfo is also on PATH, and the search
        // stops before the folder entry.
        QTest::newRow("PATH wins; the folder is not asked")
            << Values{{path, "C:\\Tools\\msinfo.exe"}, {folder, "C:\\Other"}} << QStringList()
            << QStringList({"hardinfo"}) << "C:\\Tools\\msinfo.exe" << QStringList({path});
        // The folder C:\Info joined with MSINFO32.EXE names a file that exists, so that path is
        // chosen after both queries.
        QTest::newRow("folder with the tool")
            << Values{{folder, "C:\\Info"}} << QStringList({"C:\\Info\\MSINFO32.EXE"}) << QStringList()
            << "C:\\Info\\MSINFO32.EXE" << QStringList({path, folder});
        QTest::newRow("folder without the tool, nothing on PATH")
            << Values{{folder, "C:\\Info"}} << QStringList() << QStringList() << "" << QStringList({path, folder});
        // A value holding a NUL is read only up to it, so the text after it never reaches the tool
        // path.
        QTest::newRow("a value cut at its first NUL")
            << Values{{path, QString("C:\\a.exe") + QChar(0) + "junk"}} << QStringList() << QStringList() << "C:\\a.exe"
            << QStringList({path});
        // 1024 characters is rejected while 1023 is accepted, so the limit lies between them; a
        // rejected value makes the search go on to the folder entry.
        QTest::newRow("a value too long for the buffer counts as missing")
            << Values{{path, QString(1024, 'x')}} << QStringList() << QStringList() << ""
            << QStringList({path, folder});
        QTest::newRow("the longest value that fits") << Values{{path, QString(1023, 'x')}} << QStringList()
                                                     << QStringList() << QString(1023, 'x') << QStringList({path});
        // With an empty store the tool list's own order decides: hardinfo wins although
        // gnome-system-monitor is found too.
        QTest::newRow("no store: the first tool of the list on PATH")
            << Values() << QStringList() << QStringList({"gnome-system-monitor", "hardinfo"}) << "/usr/bin/hardinfo"
            << QStringList({path, folder});
        QTest::newRow("no store, no tool")
            << Values() << QStringList() << QStringList() << "" << QStringList({path, folder});
    }
    void findingTheTool()
    {
        QFETCH(Values, store);
        QFETCH(QStringList, files);
        QFETCH(QStringList, onPath);
        QFETCH(QString, started);
        QFETCH(QStringList, asked);
        QStringList queries;
        // Only the LocalMachine root is answered and recorded; a query under any other root
        // returns nothing and never appears in queries.
        const StoreReader reader = [&](SystemInfo::KeyRoot root, const QString &key,
                                       const QString &value) -> std::optional<QString> {
            if (root != SystemInfo::LocalMachine)
                return std::nullopt;
            queries << key + "|" + value;
            if (!store.contains(key + "|" + value))
                return std::nullopt;
            return store.value(key + "|" + value);
        };
        // The PATH lookup fakes a /usr/bin/ location for any name in onPath and returns an empty
        // string otherwise.
        const auto tool = SystemInfo::findTool(
            reader, [&](const QString &f) { return files.contains(f); },
            [&](const QString &name) { return onPath.contains(name) ? "/usr/bin/" + name : QString(); });
        // value_or maps "no tool" to an empty string, matching the rows that write "" for none.
        QCOMPARE(tool.value_or(QString()), started);
        QCOMPARE(queries, asked);
    }

    void sysInfoStartsTheToolFoundOnPath()
    {
        // The fake kinfocenter is a shell script that writes its own $0 into the marker file,
        // proving it ran and how it was named.
        QTemporaryDir bin;
        const QString marker = bin.filePath("started");
        QFile tool(bin.filePath("kinfocenter"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\necho \"$0\" > '" + marker.toUtf8() + "'\n");
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray oldPath = qgetenv("PATH");
        // PATH holds only the temporary folder, so no real tool can be found in its place.
        qputenv("PATH", bin.path().toUtf8());
        AboutBox box;
        QStringList reports;
        box.report = [&](const QString &m) { reports << m; };
        box.show();
        QTest::mouseClick(box.findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
        // Restored right after the click so later tests see the real PATH.
        qputenv("PATH", oldPath);
        // The script runs as a separate process, so the test keeps polling until the marker
        // appears.
        QTRY_VERIFY(QFile::exists(marker));
        QFile written(marker);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().trimmed(), bin.filePath("kinfocenter").toUtf8()); // by its absolute path
        // A successful start reports nothing.
        QVERIFY(reports.isEmpty());
    }

    void sysInfoWithoutAToolSaysSoAndTheBoxStays()
    {
        QTemporaryDir empty;
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", empty.path().toUtf8());
        AboutBox box;
        QStringList reports;
        box.report = [&](const QString &m) { reports << m; };
        box.show();
        QTest::mouseClick(box.findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
        qputenv("PATH", oldPath);
        // With nothing on PATH the box reports the message once and stays open.
        QCOMPARE(reports, QStringList({"System Information Is Unavailable At This Time"}));
        QVERIFY(box.isVisible());

        // A tool that is found but cannot be started gives the same message.
        box.findOnPath = [](const QString &) { return QStringLiteral("/nonexistent/hardinfo"); };
        // This click uses the findOnPath override, whose path cannot be started.
        QTest::mouseClick(box.findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports.last(), QString("System Information Is Unavailable At This Time"));
    }

    void theMenuShowsOneBoxAtATime()
    {
        WindowSession s;
        MainWindow &window = *s.window;
        {
            QAction *about = window.menuBar()->findChild<QAction *>("mnuAbout");
            // Triggering twice must not add a second box.
            about->trigger();
            about->trigger();
            QCOMPARE(window.findChildren<AboutBox *>().size(), 1);
            AboutBox *box = window.findChild<AboutBox *>();
            QVERIFY(box->isVisible());
            QVERIFY(!box->isModal());
            // A QPointer clears when the box is destroyed, so the wait below proves OK destroys
            // the box rather than hiding it.
            QPointer<AboutBox> first = box;
            QTest::mouseClick(box->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
            QTRY_VERIFY(!first);
            // After the first box is gone, the menu makes a fresh one.
            about->trigger();
            QCOMPARE(window.findChildren<AboutBox *>().size(), 1);
            QCOMPARE(text(*window.findChild<AboutBox *>(), "lblVersion"), QString("Version 3.0.0"));
        }
    }
};

// QTEST_MAIN builds a full application object, which the widget tests need.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
