/*
 * Checks AppPaths::locate, which takes a program folder, picks a data folder and derives the
 * sound, shipped-collection and help paths from it. The data-driven case builds folder trees in a
 * temporary directory, points locate at a made-up program folder there, and expects all three
 * paths under one expected folder. Its last row expects share/brennolix beside the program's
 * parent even when no such folder exists. The second case calls locate with no argument, so it
 * runs against this test program's own folder and needs the real data files to be there.
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where the program finds its data: the nearest share/brennolix in its own folder
// or above it, so an install works wherever its prefix is and the build folder
// works through its mirror of the installed layout.
class TestAppPaths : public QObject {
    Q_OBJECT

    static void makeData(const QString &folder)
    {
        // A data folder, as the rows expect it, holds both collections and help; a folder holding
        // only help is what the search must skip.
        QVERIFY(QDir().mkpath(folder + "/collections"));
        QVERIFY(QDir().mkpath(folder + "/help"));
    }

  private Q_SLOTS:
    void theNearestShareBrennolixCounts_data()
    {
        QTest::addColumn<QStringList>("dataFolders"); // made under the scratch folder
        QTest::addColumn<QString>("program");         // the executable's folder
        QTest::addColumn<QString>("found");
        QTest::newRow("installed under /usr") << QStringList{"usr/share/brennolix"} << "usr/bin"
                                              << "usr/share/brennolix";
        QTest::newRow("installed under games") << QStringList{"usr/share/brennolix"} << "usr/games"
                                               << "usr/share/brennolix";
        QTest::newRow("the build folder") << QStringList{"build/share/brennolix"} << "build"
                                          << "build/share/brennolix";
        QTest::newRow("a test in the build folder") << QStringList{"build/share/brennolix"} << "build/tests/help"
                                                    << "build/share/brennolix";
        QTest::newRow("the nearest of two installs")
            << QStringList{"usr/share/brennolix", "usr/local/share/brennolix"} << "usr/local/bin"
            << "usr/local/share/brennolix";
        // Only usr/local/share/brennolix/help is made, so the nearer candidate lacks collections
        // and the search goes on up to usr/share/brennolix.
        QTest::newRow("a folder without collections is passed by")
            << QStringList{"usr/share/brennolix", "usr/local/share/brennolix/help"} << "usr/local/bin"
            << "usr/share/brennolix";
        // With no data anywhere, the expected answer is share/brennolix beside opt/x, the program
        // folder's parent, even though that folder is never made.
        QTest::newRow("nothing: the installed place") << QStringList{} << "opt/x/bin"
                                                      << "opt/x/share/brennolix";
    }
    void theNearestShareBrennolixCounts()
    {
        QFETCH(QStringList, dataFolders);
        QFETCH(QString, program);
        QFETCH(QString, found);
        QTemporaryDir root;
        for (const QString &folder : dataFolders) {
            // Paths ending in /help are made bare, without makeData, so that their parent folder
            // has no collections.
            if (folder.endsWith("/help"))
                QVERIFY(QDir().mkpath(root.filePath(folder)));
            else
                makeData(root.filePath(folder));
        }
        // The program folder is created too, so locate is handed a folder that exists.
        QVERIFY(QDir().mkpath(root.filePath(program)));
        const AppPaths paths = AppPaths::locate(root.filePath(program));
        // absoluteFilePath joins the row's relative answer to the temporary root, giving the full
        // path locate should return.
        const QString data = QDir(root.path()).absoluteFilePath(found);
        QCOMPARE(paths.soundFolder, data);
        QCOMPARE(paths.shippedCollections, data + "/collections");
        QCOMPARE(paths.helpFolder, data + "/help");
    }

    // This test program lives in the build folder, whose mirror leads to the real data.
    void theBuildFolderMirrorsTheInstall()
    {
        const AppPaths paths = AppPaths::locate();
        QVERIFY2(paths.soundFolder.endsWith("/share/brennolix"), qPrintable(paths.soundFolder));
        // These four files are part of the real data; a missing one is named in the failure
        // message through qPrintable.
        for (const QString &file : {paths.soundFolder + "/laser.wav", paths.soundFolder + "/sound8.wav",
                                    paths.shippedCollections + "/mates1.txt", paths.helpFolder + "/feedback.html"})
            QVERIFY2(QFile::exists(file), qPrintable(file));
    }
};

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
