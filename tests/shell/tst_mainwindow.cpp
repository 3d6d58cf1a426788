/*
 * Drives the main window offscreen through a WindowSession, finding controls by objectName and
 * checking captions, labels, board pixels, stored puzzle statuses and the settings file after
 * presses, clicks and menu triggers. Each test slot builds its own Session. Message boxes are
 * answered by answerNextBox, which has to be queued before the action that opens the box, because
 * that action runs the box modally and does not return until it is answered.
 */
#include "BoardWidget.h"
#include "MainWindow.h"
#include "ProgressGrid.h"
#include "TalkLabel.h"
#include "WindowSession.h"
#include "core/Drill.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The whole window offscreen, driven through its controls by objectName; the
// collection file and the settings file are checked byte for byte afterwards.
class TestMainWindow : public QObject {
    Q_OBJECT

    using Session = WindowSession;

    // Answers the next message box with the given button, as a user would.
    static void answerNextBox(QMessageBox::StandardButton button)
    {
        // A zero timer fires once control is back in an event loop, which is the modal box's own
        // loop. If no box is up yet, the lambda queues itself again, so the answer waits for the
        // next box to appear.
        QTimer::singleShot(0, [button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                answerNextBox(button);
                return;
            }
            box->button(button)->click();
        });
    }

  private Q_SLOTS:
    void controlsCarryTheirNames()
    {
        Session s;
        QCOMPARE(s.window->objectName(), QString("frmBrennolix"));
        QCOMPARE(s.window->windowTitle(), QString("Brennolix"));
        QCOMPARE(s.find<BoardWidget>("PicBoard")->size(), QSize(369, 367));
        for (const char *name : {"cmdBack", "cmdShowMe", "cmdReplay", "cmdNext", "cmdTray", "cmdAutoFinish"})
            QVERIFY2(s.find<QPushButton>(name), name);
        QCOMPARE(s.find<QPushButton>("cmdNext")->text(), QString("&Forward"));
        QCOMPARE(s.find<QPushButton>("cmdSetBook_10")->text(), QString(" Kings Indian 2"));
        QCOMPARE(s.find<QPushButton>("cmdSetBook_21")->text(), QString("Master Mates 1"));
        for (const char *name : {"lblStatus", "lblGrade", "lblAverage", "lblCount", "lblBook", "lblPuzzle"})
            QVERIFY2(s.find<QLabel>(name), name);
        QVERIFY(s.find<TalkLabel>("lblTalk"));
        QVERIFY(s.find<ProgressGrid>("MSFlexGrid1"));
        QStringList menus;
        for (QAction *a : s.window->menuBar()->actions())
            menus << a->objectName() + "=" + a->text();
        QCOMPARE(menus, (QStringList{"mnuEdit=&File", "mnuPrint=&Print", "mnuSpeed=&Speed", "mnuOptions=&Options",
                                     "mnuSound=S&ound", "mnuReset=&Reset", "mnuHelp=&Help", "mnuFeedBack=F&eedBack",
                                     "mnuAbout=&About"}));
        QStringList fileItems;
        // The first menu bar action is mnuEdit, captioned &File. Its submenu holds the import and
        // exit items.
        for (QAction *a : s.window->menuBar()->actions().first()->menu()->actions())
            fileItems << a->objectName() + "=" + a->text();
        QCOMPARE(fileItems, (QStringList{"mnuImport=&Import puzzles...", "mnuExit=&Exit"}));
        QCOMPARE(s.find<QGroupBox>("frmTitle")->title(), QString("Mates1"));
        QCOMPARE(s.text("lblStatus"), QString("Go"));
        QVERIFY(s.find<TalkLabel>("lblTalk")->text().endsWith("<- Click on the Show me button to see the answer.\r"));
        // The board shows puzzle 1: the white king on e1 is a light-on-dark piece at its square.
        const QImage board = s.find<BoardWidget>("PicBoard")->image();
        QCOMPARE(board.size(), QSize(369, 367));
        // Each square is 46 pixels, and e1 is column 4, row 7 from the top. The centre (207, 345)
        // and a point near the corner (188, 326) differ only when a piece is drawn on the square.
        QVERIFY(board.pixel(46 * 4 + 23, 46 * 7 + 23) != board.pixel(46 * 4 + 4, 46 * 7 + 4));
    }

    void rightPressMissAndContinue()
    {
        Session s;
        s.pressSquare(7, 1);
        QCOMPARE(s.find<TalkLabel>("lblTalk")->text(), QString("Ready.\r\rRight: O-O\rBlack replies O-O-O.\r"));
        QCOMPARE(s.text("lblCount"), QString(" 1/1"));
        // The right press gives " 1/1", and this miss raises the count to " 1/2". Puzzle 1 is
        // stored as X at once, and the line ends (LineEnded -1), so the tall button reads &Next.
        s.pressSquare(3, 3, Qt::RightButton); // a right-button press is judged too: a miss
        QCOMPARE(s.statuses(), QByteArray("Xxxx"));
        QCOMPARE(s.text("lblStatus"), QString("Miss"));
        QCOMPARE(s.text("lblCount"), QString(" 1/2"));
        QCOMPARE(s.window->drill().s.LineEnded, qint16(-1));
        QCOMPARE(s.find<QPushButton>("cmdAutoFinish")->text(), QString("&Next"));
        // With the line over, any press moves on to puzzle 2 and leaves the stored statuses as
        // they were.
        s.pressSquare(5, 5);
        QCOMPARE(s.text("lblPuzzle"), QString("2"));
        QCOMPARE(s.statuses(), QByteArray("Xxxx"));
        // A clean line is stored as passed the moment the user goes on.
        s.pressSquare(1, 2);
        s.pressSquare(1, 8);
        s.click("cmdNext");
        // Two right presses and Forward store puzzle 2 as passed (' ') and show puzzle 3.
        QCOMPARE(s.statuses(), QByteArray("X xx"));
        QCOMPARE(s.text("lblPuzzle"), QString("3"));
    }

    void resetAnsweredNoThenYes()
    {
        // Puzzle 1 starts missed and puzzle 2 passed, so a reset that is applied can be told apart
        // from one that is refused.
        Session s(TestCollection::file({Lines::puzzle1('X'), Lines::puzzle2(' ')}));
        QAction *reset = s.window->menuBar()->findChild<QAction *>("mnuReset");
        // Both answers are queued before trigger() blocks. No leaves the statuses alone, and Ok
        // then dismisses the cancellation notice.
        answerNextBox(QMessageBox::No);
        answerNextBox(QMessageBox::Ok); // "Reset Cancelled"
        reset->trigger();
        QCOMPARE(s.statuses(), QByteArray("X "));
        // Yes turns every status back to x and shows puzzle 1.
        answerNextBox(QMessageBox::Yes);
        reset->trigger();
        QCOMPARE(s.statuses(), QByteArray("xx"));
        QCOMPARE(s.text("lblPuzzle"), QString("1"));
    }

    void blackSideCollection()
    {
        Session s;
        const QByteArray start =
            TestCollection::board({"rkbcqbkr", "pppppppp", "", "", "", "", "PPPPPPPP", "RKBCQBKR"});
        s.write("Najdorf1.txt", TestCollection::file({TestCollection::record(1, 1, start, {"7454", "2646", "8263"})}));
        s.click("cmdSetBook_8");
        QCOMPARE(s.find<QGroupBox>("frmTitle")->title(), QString("Najdorf1"));
        const DrillState &state = s.window->drill().s;
        // Loading this file sets BlackMode to 1, and the board already shows White's pawn before
        // the user presses anything.
        QCOMPARE(state.BlackMode, qint16(1));
        QCOMPARE(state.Board.at(4, 5), QChar('P'));
        s.pressSquare(6, 2); // the c-pawn itself
        QCOMPARE(state.Board.at(6, 4), QChar('p'));
        // The press on the c-pawn moves it, and the line stays open.
        QCOMPARE(state.LineEnded, qint16(0));
    }

    void soundToggleIsStored()
    {
        Session s;
        s.window->menuBar()->findChild<QAction *>("mnuSound")->trigger();
        auto *toggle = qApp->findChild<QPushButton *>("cmdToggleSound");
        // The toggle may sit in a top-level dialog rather than under the application object, so
        // the top-level widgets are searched too.
        if (!toggle) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = w->findChild<QPushButton *>("cmdToggleSound"))
                    toggle = b;
        }
        QVERIFY(toggle);
        QCOMPARE(toggle->text(), QString("Sound is on"));
        toggle->click();
        QCOMPARE(toggle->text(), QString("Sound is off"));
        QSettings check(s.filePath("Brennolix.ini"), QSettings::IniFormat);
        // The setting is stored as the button's caption text under Startup/sound in the session's
        // ini file.
        QCOMPARE(check.value("Startup/sound").toString(), QString("Sound is off"));
        QCOMPARE(s.window->drill().s.SoundOnOff, QString("Sound is off"));
        // The sound dialog is closed so it does not outlive the session.
        toggle->window()->close();
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
