#include "BoardWidget.h"
#include "WindowSession.h"
#include "core/Drill.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// "&Send to Tray". Offscreen there is no tray; real-tray.sh runs the same
// program on Xvfb with trayer, where xdotool presses the icon.
class TestTray : public QObject {
    Q_OBJECT

    struct Session : WindowSession {
        void sendToTray() { window->findChild<QPushButton *>("cmdTray")->click(); }
        QSystemTrayIcon *icon() const { return window->findChild<QSystemTrayIcon *>(); }
    };

    static bool realTray() { return qEnvironmentVariableIsSet("BRENNOLIX_REAL_TRAY"); }
    // Presses a mouse button on the icon through the X server, as a user would.
    static void pressIcon(QSystemTrayIcon *icon, int button)
    {
        const QPoint centre = icon->geometry().center();
        for (const QStringList &args :
             {QStringList{"mousemove", QString::number(centre.x()), QString::number(centre.y())},
              QStringList{"click", QString::number(button)}}) {
            QProcess xdotool;
            xdotool.start("xdotool", args);
            // Our events keep running meanwhile.
            QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 10000);
        }
    }

  private Q_SLOTS:
    void initTestCase() { Q_INIT_RESOURCE(app); }

    void withoutATrayTheWindowStays()
    {
        if (realTray())
            QSKIP("a tray is present");
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        Session s;
        QString said;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        s.sendToTray();
        QCOMPARE(said, QString("There is no tray currently available"));
        QVERIFY(s.window->isVisible());
        QVERIFY(!s.icon());
    }

    void aWindowThatNeverUsedTheTrayMakesNoIcon()
    {
        Session s;
        s.window->close();
        QVERIFY(!s.icon());
    }

    void onlyALeftPressOnTheIconBringsTheWindowBack()
    {
        if (!realTray())
            QSKIP("needs a tray host: run real-tray.sh");
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 5000);
        Session s;
        Drill &d = s.window->drill();
        s.sendToTray();
        QSystemTrayIcon *icon = s.icon();
        QVERIFY(icon);
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->toolTip(), QString("frmBrennolixulator"));
        QVERIFY(!icon->icon().isNull());
        QTRY_VERIFY(!s.window->isVisible());
        // trayer (real-tray.sh) docks the icon at the screen's top right.
        QTRY_VERIFY_WITH_TIMEOUT(icon->geometry().x() > 500, 5000);

        pressIcon(icon, 3); // right
        QTest::qWait(300);
        QVERIFY(!s.window->isVisible());
        pressIcon(icon, 2); // middle
        QTest::qWait(300);
        QVERIFY(!s.window->isVisible());
        Q_EMIT icon->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(!s.window->isVisible());

        // The board as last composed is drawn over whatever the screen held.
        d.board.PicBoard.fill(Qt::red);
        pressIcon(icon, 1);
        QTRY_VERIFY_WITH_TIMEOUT(s.window->isVisible(), 5000);
        QCOMPARE(d.board.PicBoard, d.board.picWork);
        QCOMPARE(s.window->findChild<BoardWidget *>("PicBoard")->image(), d.board.picWork);
        QVERIFY(icon->isVisible()); // the icon stays

        // Again: the one icon is reused.
        s.sendToTray();
        QTRY_VERIFY(!s.window->isVisible());
        QCOMPARE(s.window->findChildren<QSystemTrayIcon *>().size(), 1);
        QTest::qWait(QApplication::doubleClickInterval() + 100); // a separate click, not the second of a double click
        pressIcon(icon, 1);
        QTRY_VERIFY_WITH_TIMEOUT(s.window->isVisible(), 5000);

        // Closing the program takes the icon away.
        s.window->close();
        QVERIFY(!icon->isVisible());
    }
};

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
