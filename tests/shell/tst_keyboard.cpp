#include "Announcer.h"
#include "BoardWidget.h"
#include "Lines.h"
#include "MainWindow.h"
#include "ProgressGrid.h"
#include "TalkLabel.h"
#include "WindowSession.h"
#include "core/Drill.h"
#include "platform/UserInterface.h"
#include "play/MoveEntry.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <QWindow>

// The main window played from the keyboard, and what it tells a screen reader,
// offscreen; the collection file is compared byte for byte with mouse play.
class TestKeyboard : public QObject {
    Q_OBJECT

    // The contrast ratio of two colours, as the accessibility guidelines define it.
    static double contrast(const QColor &a, const QColor &b)
    {
        auto luminance = [](const QColor &c) {
            auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    static QString focusName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("(no focus)");
    }

    // The shared window session, with the keyboard in hand.
    struct Session : WindowSession {
        explicit Session(bool authoring = false) : WindowSession(authoring)
        {
            if (QTest::qWaitForWindowActive(window.get()))
                return;
            // Asked once more, as a user would click it: a window manager that was still
            // starting may have taken the window over without giving it the focus.
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get()))
                qWarning("the main window did not become active");
        }
        BoardWidget *board() { return find<BoardWidget>("PicBoard"); }
        QString talk() { return find<TalkLabel>("lblTalk")->text(); }
        // Keys as a user types them: to whatever has the focus.
        // With no focus at all the keys go to the main window, so that the test fails on what
        // it checks instead of ending the whole program on a null receiver.
        QWidget *keyTarget() { return QApplication::focusWidget() ? QApplication::focusWidget() : window.get(); }
        void type(const QString &keys) { QTest::keyClicks(keyTarget(), keys); }
        void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(keyTarget(), key, modifiers); }
        // A key to an open menu, or else to whatever has the focus (the menu bar while it is walked).
        void windowKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
        {
            QWidget *popup = QApplication::activePopupWidget();
            QTest::keyClick(popup ? popup : keyTarget(), key, modifiers);
        }
        QByteArray statuses() const { return WindowSession::statuses(); }
        // Plays the expected moves by typing their landing squares until the line ends.
        void finishLine()
        {
            const DrillState &st = window->drill().s;
            for (int i = 0; i < 10 && st.LineEnded != -1; ++i) {
                const auto e = MoveEntry::parse(st.MoveList[st.MoveIndex + 1]);
                QVERIFY(e);
                type(QString(QChar('a' + e->d4 - 1)) + QString::number(e->d3));
            }
            QCOMPARE(st.LineEnded, qint16(-1));
        }
    };

    // Once a window other than the main one has the keyboard, Escape is typed into it and
    // its name kept. A window that never takes the focus is closed after a while, so the
    // test fails instead of waiting in a modal loop for ever.
    static void escapeFromTheNextWindow(QWidget *main, QString *escaped, int tries = 200)
    {
        QTimer::singleShot(10, [=] {
            QWindow *focus = QGuiApplication::focusWindow();
            QWidget *active = QApplication::activeWindow();
            if (focus && active && active != main && !qobject_cast<QMenu *>(active)) {
                *escaped = active->objectName();
                QTest::keyClick(focus, Qt::Key_Escape);
                return;
            }
            if (tries > 0)
                return escapeFromTheNextWindow(main, escaped, tries - 1);
            *escaped = QStringLiteral("(no window took the keyboard)");
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != main && w->isVisible() && !qobject_cast<QMenu *>(w))
                    w->close();
        });
    }

    // Checks the icon of the next message box and answers it.
    static void expectBox(QMessageBox::Icon icon, QString *seen)
    {
        QTimer::singleShot(0, [icon, seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                expectBox(icon, seen);
                return;
            }
            *seen = box->text() + (box->icon() == icon ? "" : " (wrong icon)");
            box->button(QMessageBox::Ok)->click();
        });
    }

  private Q_SLOTS:
    void boardHasTheFocusAndTheTabOrderStartsThere()
    {
        Session s;
        QVERIFY(s.board()->hasFocus());
        QVERIFY(!s.board()->cursorShown());
        s.key(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("cmdBack"));
        s.key(Qt::Key_Backtab);
        QVERIFY(s.board()->hasFocus());
        // Tab does not get caught in the grid, and the Books panel reads from the top.
        s.find<ProgressGrid>("MSFlexGrid1")->setFocus();
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            s.key(Qt::Key_Tab);
            order << focusName();
        }
        QCOMPARE(order, (QStringList{"cmdAutoFinish", "cmdSetBook_0", "cmdSetBook_3", "cmdSetBook_1"}));
    }

    void typedMissStoresExactlyWhatAMouseMissStores()
    {
        Session mouse;
        QTest::mouseClick(mouse.board(), Qt::LeftButton, {}, QPoint(23, 46 * 7 + 23)); // a1: the rook, not the king
        const QByteArray mouseFile = mouse.file();
        const QString mouseTalk = mouse.talk(), mouseCount = mouse.text("lblCount");
        mouse.window.reset();

        Session keys;
        keys.type("a1");
        QCOMPARE(keys.file(), mouseFile);
        QCOMPARE(keys.talk(), mouseTalk);
        QCOMPARE(keys.text("lblCount"), mouseCount);
        QCOMPARE(keys.text("lblStatus"), QString("Miss"));
        QVERIFY(keys.board()->cursorShown());
        QCOMPARE(keys.board()->cursorText(), QString("a1, white rook"));
        // The program castled for the user and Black answered; a7-a8 ends the line.
        keys.type("a8");
        QCOMPARE(keys.window->drill().s.LineEnded, qint16(-1));
        QCOMPARE(keys.board()->cursorText(), QString("a8, white queen"));
        // Space goes on, as a press does, and the board keeps the focus for the next puzzle.
        keys.key(Qt::Key_Space);
        QCOMPARE(keys.text("lblPuzzle"), QString("2"));
        QVERIFY(keys.board()->hasFocus());
        QCOMPARE(keys.file(), mouseFile); // the missed puzzle stays missed
    }

    void arrowsAndReturnPressTheCursorSquare()
    {
        Session s;
        for (int i = 0; i < 6; ++i)
            s.key(Qt::Key_Right); // from a1 to g1
        s.key(Qt::Key_Up);
        s.key(Qt::Key_Down);
        s.key(Qt::Key_Down); // the edge holds the cursor
        QCOMPARE(s.board()->cursorText(), QString("g1, empty"));
        s.key(Qt::Key_Return);
        QCOMPARE(s.talk(), QString("Ready.\r\rRight: O-O\rBlack replies O-O-O.\r"));
        QCOMPARE(s.text("lblCount"), QString(" 1/1"));
        QCOMPARE(s.board()->cursorText(), QString("g1, white king"));
        // A file letter followed by anything but a rank presses nothing.
        s.type("ax");
        s.type("i1");
        QCOMPARE(s.text("lblCount"), QString(" 1/1"));
        // A mouse press hides the cursor.
        QTest::mouseClick(s.board(), Qt::LeftButton, {}, QPoint(47, 47)); // a seam: no square
        QVERIFY(!s.board()->cursorShown());
    }

    // A typed move and Return is judged as the press it stands for; an unreadable or illegal
    // one is said and changes nothing. The position: White Ke1, Ra1, Rh1, Pa7 against Ke8, Ra8, Rh8.
    void typedMovesAreJudgedAsPresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("count"); // "0" when nothing was judged
        QTest::addColumn<QString>("said");  // what the talk panel holds at the end
        QTest::newRow("the line's move") << "O-O" << " 1/1" << "Ready.\r\rRight: O-O\rBlack replies O-O-O.\r";
        QTest::newRow("castling with zeros and a check sign") << "0-0+" << " 1/1"
                                                              << "Ready.\r\rRight: O-O\rBlack replies O-O-O.\r";
        QTest::newRow("another legal move") << "Kf1" << " 0/1" << "Ready.\r\rWhite plays O-O.\rBlack replies O-O-O.\r";
        QTest::newRow("a capture, lower-case piece") << "rxh8" << " 0/1"
                                                      << "Ready.\r\rWhite plays O-O.\rBlack replies O-O-O.\r";
        QTest::newRow("illegal: blocked") << "Ra8" << "0" << "Ra8 is illegal here.";
        QTest::newRow("unreadable") << "Kx" << "0" << "\"Kx\" is not a move.";
    }
    void typedMovesAreJudgedAsPresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, count);
        QFETCH(QString, said);
        Session s;
        const QByteArray before = s.file();
        s.type(typed);
        s.key(Qt::Key_Return);
        QCOMPARE(s.text("lblCount"), count);
        if (count == "0") {
            QCOMPARE(s.file(), before);
            QVERIFY2(s.talk().contains(said), qPrintable(s.talk()));
            QVERIFY(s.find<Announcer>("announcer")->text().startsWith(said));
            QCOMPARE(s.window->drill().s.MoveIndex, qint16(0));
        } else {
            QCOMPARE(s.talk(), said);
        }
    }

    // Keys that read the board aloud, through the same notification as the verdicts.
    void readingKeysSayWhatIsAsked()
    {
        Session s;
        const auto heard = [&s](const QString &keys) {
            s.type(keys);
            if (keys.size() == 1 && !QString("lmwt").contains(keys))
                s.key(Qt::Key_Return);
            return s.find<Announcer>("announcer")->text();
        };
        QCOMPARE(heard("l"), QString("No move yet."));
        QCOMPARE(heard("N"), QString("No knights."));
        QCOMPARE(heard("R"), QString("White rook a1, White rook h1, Black rook a8, Black rook h8."));
        QCOMPARE(heard("e"), QString("File e: White king e1, Black king e8."));
        QCOMPARE(heard("7"), QString("Rank 7: White pawn a7."));
        s.type("O-O");
        s.key(Qt::Key_Return);
        QCOMPARE(heard("l"), QString("Last move: Black O-O-O."));
        QCOMPARE(heard("m"), QString("1. O-O O-O-O"));
        QVERIFY(heard("w").startsWith("Last move: Black O-O-O. White to move. White king g1"));
        QCOMPARE(heard("t"), QString("Ready. Right: O-O Black replies O-O-O."));
        QCOMPARE(s.text("lblCount"), QString(" 1/1")); // reading pressed nothing
    }

    void blackSideNamesRealSquares()
    {
        Session s;
        s.openBlackSideCollection();
        s.board()->setFocus();
        const QString description = s.board()->description();
        QVERIFY2(description.startsWith("Black to move. White king e1, Black king e8, White queen d1, Black queen d8"),
                 qPrintable(description));
        QVERIFY2(description.contains("White pawn e4") && !description.contains("White pawn e2"),
                 qPrintable(description));
        s.type("c5"); // the c-pawn's landing square, where Black's c5 really is
        const DrillState &state = s.window->drill().s;
        QCOMPARE(state.Board.at(6, 4), QChar('p'));
        QCOMPARE(s.board()->cursorText(), QString("c5, black pawn"));
        QCOMPARE(s.text("lblCount"), QString(" 1/1"));
    }

    void shortcutsReachTheirTargets_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("target");
        const int alt = Qt::AltModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("Alt+P") << int(Qt::Key_P) << alt << "mnuPrint";
        QTest::newRow("Alt+S: the menu, not Show me or Send to Tray") << int(Qt::Key_S) << alt << "mnuSpeed";
        QTest::newRow("Alt+R: the menu, not Replay") << int(Qt::Key_R) << alt << "mnuReset";
        QTest::newRow("Alt+H") << int(Qt::Key_H) << alt << "mnuHelp";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << alt << "mnuFeedBack";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << alt << "mnuAbout";
        QTest::newRow("Alt+B") << int(Qt::Key_B) << alt << "cmdBack";
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << "cmdNext";
        QTest::newRow("?") << int(Qt::Key_Question) << 0 << "cmdShowMe";
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << "cmdReplay";
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << ctrl << "cmdAutoFinish";
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ctrl << "cmdTray";
    }
    void shortcutsReachTheirTargets()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, target);
        Session s;
        // Every target only reports that it was reached: no dialog opens, nothing moves.
        QMap<QString, QSignalSpy *> spies;
        for (QAction *a : s.window->menuBar()->actions()) {
            a->disconnect();
            spies[a->objectName()] = new QSignalSpy(a, &QAction::triggered);
        }
        for (QPushButton *b : s.window->findChildren<QPushButton *>()) {
            b->disconnect(SIGNAL(clicked(bool)));
            spies[b->objectName()] = new QSignalSpy(b, &QAbstractButton::clicked);
        }
        s.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::qWait(150); // a button's own Alt key clicks after its animation
        QStringList reached;
        for (auto it = spies.cbegin(); it != spies.cend(); ++it)
            if (it.value()->count() > 0)
                reached << it.key();
        qDeleteAll(spies);
        QCOMPARE(reached, QStringList{target});
        QVERIFY(s.find<QPushButton>(qPrintable(target.startsWith("cmd") ? target : "cmdNext"))->toolTip().size() > 0);
    }

    void altOOpensOptionsThenSoundAndAltFTheFileMenu()
    {
        Session s;
        QAction *options = s.window->menuBar()->findChild<QAction *>("mnuOptions");
        QAction *sound = s.window->menuBar()->findChild<QAction *>("mnuSound");
        options->disconnect();
        sound->disconnect();
        QSignalSpy optionsSpy(options, &QAction::triggered), soundSpy(sound, &QAction::triggered);
        s.key(Qt::Key_O, Qt::AltModifier);
        QCOMPARE(optionsSpy.count(), 1);
        QCOMPARE(soundSpy.count(), 0);
        s.key(Qt::Key_O, Qt::AltModifier);
        QCOMPARE(soundSpy.count(), 1);
        QCOMPARE(optionsSpy.count(), 1);
        s.board()->setFocus();
        s.key(Qt::Key_F, Qt::AltModifier);
        auto *file = s.window->menuBar()->findChild<QMenu *>("mnuEdit");
        QTRY_VERIFY(file->isVisible());
        file->close();
        // The captions stay as written; only the keys changed.
        QCOMPARE(s.find<QPushButton>("cmdNext")->text(), QString("&Forward"));
        QCOMPARE(s.find<QPushButton>("cmdNext")->toolTip(), QString("Forward (PgDown)"));
    }

    void finishCaptionKeepsItsSecondKey()
    {
        Session s;
        s.type("a1"); // a miss, then the program plays on to a7
        s.type("a7"); // the line ends: the tall button reads "&Next"
        auto *finish = s.find<QPushButton>("cmdAutoFinish");
        QCOMPARE(finish->text(), QString("&Next"));
        s.key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(s.text("lblPuzzle"), QString("2"));
        QCOMPARE(finish->text(), QString("&Finish for me..."));
        // "&Finish for me..." does not take Alt+F back from the File menu.
        QVERIFY(finish->shortcut().isEmpty());
    }

    void screenReaderNames()
    {
        Session s;
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(s.board());
        QCOMPARE(board->text(QAccessible::Name), QString("Board"));
        QCOMPARE(board->text(QAccessible::Description),
                 QString("White to move. White king e1, Black king e8, White rook a1, White rook h1, Black rook a8, "
                         "Black rook h8, White pawn a7."));
        QCOMPARE(board->childCount(), 64);
        QAccessibleInterface *talk = QAccessible::queryAccessibleInterface(s.find<TalkLabel>("lblTalk"));
        QCOMPARE(talk->role(), QAccessible::StaticText);
        QVERIFY(talk->text(QAccessible::Name).endsWith("<- Click on the Show me button to see the answer.\n"));

        // Offscreen there is no accessibility bridge to carry events; the AT-SPI test listens for them.
        s.type("a1");
        QCOMPARE(talk->text(QAccessible::Name), QString("Ready.\n\nWhite plays O-O.\nBlack replies O-O-O.\n"));
        QCOMPARE(board->text(QAccessible::Value), QString("a1, white rook"));
        QCOMPARE(board->focusChild()->text(QAccessible::Name), QString("a1, white rook"));

        QCOMPARE(s.find<QLabel>("lblAverage")->accessibleName(), QString("Average 0 percent"));
        QCOMPARE(s.find<QLabel>("lblCount")->accessibleName(), QString("Right presses 0 of 1"));
        QCOMPARE(s.find<QLabel>("lblGrade")->accessibleName(), QString("Pass mark 100 percent"));
        QCOMPARE(s.find<QLabel>("lblStatus")->accessibleName(), QString("Score Miss"));
        QCOMPARE(s.find<QLabel>("lblBook")->accessibleName(), QString("Book 1"));
        QCOMPARE(s.find<QLabel>("lblPuzzle")->accessibleName(), QString("Test 1"));
        QCOMPARE(s.find<ProgressGrid>("MSFlexGrid1")->accessibleName(), QString("Progress"));
        s.type("a8"); // the line ends; going on shows every stored status in the grid
        s.key(Qt::Key_Space);
        QAccessibleTableInterface *grid =
            QAccessible::queryAccessibleInterface(s.find<ProgressGrid>("MSFlexGrid1"))->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->cellAt(1, 1)->text(QAccessible::Name), QString("Book 1, puzzle 1: missed"));
        QCOMPARE(grid->cellAt(1, 2)->text(QAccessible::Name), QString("Book 1, puzzle 2: new"));
        QCOMPARE(grid->cellAt(1, 5)->text(QAccessible::Name), QString("Book 1, puzzle 5: no such puzzle"));
    }

    void keysTypedInTheSoundDialogStayThere()
    {
        Session s;
        const QByteArray before = s.statuses();
        // The Sound item reached through the menu bar by keys alone, then Space.
        s.windowKey(Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(s.window->menuBar()->findChild<QMenu *>("mnuEdit")->isVisible());
        for (int i = 0; i < 4; ++i)
            s.windowKey(Qt::Key_Right);
        s.windowKey(Qt::Key_Return);
        QTRY_COMPARE(QApplication::activeWindow()->objectName(), QString("frmSound"));
        s.windowKey(Qt::Key_Space); // the sound toggle has the focus
        QCOMPARE(s.statuses(), before);
        QCOMPARE(s.window->drill().s.TryCount, qint16(0));
        QCOMPARE(s.window->drill().s.SoundOnOff, QString("Sound is off"));
        QApplication::activeWindow()->close();
        QTRY_VERIFY(s.board()->hasFocus());
    }

    void escapeClosesEveryDialogAndTheBoardHasTheKeysAgain_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("Options") << "mnuOptions" << "frmGetOptions";
        QTest::newRow("Speed") << "mnuSpeed" << "frmGetSpeed";
        QTest::newRow("Print preview") << "mnuPrint" << "frmPrintPreview";
        QTest::newRow("FeedBack") << "mnuFeedBack" << "frmBrowserMain";
        QTest::newRow("Sound") << "mnuSound" << "frmSound";
        QTest::newRow("About") << "mnuAbout" << "frmAbout";
    }
    void escapeClosesEveryDialogAndTheBoardHasTheKeysAgain()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        Session s;
        s.find<QPushButton>("cmdReplay")->setFocus(); // the dialog is opened from elsewhere than the board
        QString escaped;
        escapeFromTheNextWindow(s.window.get(), &escaped);
        s.menu(qPrintable(item))->trigger();
        QTRY_COMPARE(escaped, window);
        QTRY_VERIFY(QApplication::activeWindow() == s.window.get());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(w->objectName() != window || !w->isVisible(), qPrintable(window));
        QTRY_VERIFY(s.board()->hasFocus());
        QCOMPARE(s.statuses(), QByteArray("xxxx")); // the Escape reached no press
    }

    void f6TakesTheKeysBackToTheBoardWhoseFrameShowsOnlyWithThem()
    {
        Session s;
        auto pixel = [&](QPoint p) { return QColor(s.board()->grab().toImage().pixel(p)); };
        const QRect b1 = s.board()->squareRect({2, 8}), c1 = s.board()->squareRect({3, 8}); // light, dark; empty
        s.key(Qt::Key_Right);
        QVERIFY(contrast(pixel(b1.topLeft()), pixel(b1.center())) >= 3.0);
        s.key(Qt::Key_Right);
        const QColor dark = pixel(c1.center());
        QVERIFY(std::max(contrast(pixel(c1.topLeft()), dark), contrast(pixel(c1.topLeft() + QPoint(2, 2)), dark)) >=
                3.0);
        // Another control takes the keys: the board's frame goes.
        s.key(Qt::Key_Tab);
        QVERIFY(!s.board()->hasFocus());
        QCOMPARE(pixel(c1.topLeft() + QPoint(10, 0)), dark);
        s.find<ProgressGrid>("MSFlexGrid1")->setFocus();
        s.key(Qt::Key_F6);
        QVERIFY(s.board()->hasFocus());
        QVERIFY(pixel(c1.topLeft() + QPoint(10, 0)) != dark);
        // The panel headings: white on the frames' grey.
        const QPalette heading = s.find<QWidget>("Frame4")->palette();
        QVERIFY(contrast(heading.color(QPalette::WindowText), heading.color(QPalette::Window)) >= 4.5);
    }

    void showMeFrameStandsOutOnBothSquareColours()
    {
        Session s;
        s.key(Qt::Key_Question); // frames g1, a dark square
        QTest::mouseClick(s.find<QPushButton>("cmdNext"), Qt::LeftButton); // puzzle 2
        const QImage shown = s.board()->image();
        const QColor dark(shown.pixel(s.board()->squareRect({1, 8}).topLeft() + QPoint(3, 3)));
        const QColor white(255, 255, 255);
        s.key(Qt::Key_Question); // frames a2, a light square
        const QImage framed = s.board()->image();
        const QColor frame(framed.pixel(s.board()->squareRect({1, 7}).topLeft() + QPoint(1, 10)));
        QVERIFY2(contrast(frame, white) >= 3.0 && contrast(frame, dark) >= 3.0, qPrintable(frame.name()));
    }

    void gridReturnOrSpaceOpensTheBookOfItsRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void gridReturnOrSpaceOpensTheBookOfItsRow()
    {
        QFETCH(int, key);
        Session s;
        auto *grid = s.find<ProgressGrid>("MSFlexGrid1");
        grid->setFocus();
        s.key(Qt::Key_Down); // from book 1's cell to book 2's
        QCOMPARE(grid->currentRow(), 2);
        s.key(Qt::Key(key));
        QCOMPARE(s.text("lblBook"), QString("2"));
        QCOMPARE(s.text("lblPuzzle"), QString("1"));
    }

    void pageUpAfterAFinishedLineGoesBack()
    {
        Session s;
        s.key(Qt::Key_PageDown);
        QCOMPARE(s.text("lblPuzzle"), QString("2"));
        s.finishLine();
        s.key(Qt::Key_PageUp);
        QCOMPARE(s.text("lblPuzzle"), QString("1"));
        QCOMPARE(s.find<QPushButton>("cmdAutoFinish")->text(), QString("&Finish for me..."));
        QCOMPARE(s.window->drill().s.LineEnded, qint16(0));
    }

    void comingBackFromADialogAddsNothingToTheTalkPanel()
    {
        Session s;
        s.finishLine();
        const QString said = s.talk();
        QVERIFY(said.contains("Click anywhere on the board for the next test."));
        QString escaped;
        escapeFromTheNextWindow(s.window.get(), &escaped);
        s.menu("mnuPrint")->trigger();
        QTRY_COMPARE(escaped, QString("frmPrintPreview"));
        QTRY_VERIFY(s.board()->hasFocus());
        QCOMPARE(s.talk(), said);
    }

    void ctrlQExits()
    {
        Session s;
        QAction *exit = s.menu("mnuExit");
        exit->disconnect();
        QSignalSpy spy(exit, &QAction::triggered);
        s.key(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(spy.count(), 1);
    }

    void recorderPaletteByKeys()
    {
        Session s(true);
        // The recorder's buttons follow the tray button in the tab order, each with a letter no menu takes.
        s.find<QPushButton>("cmdTray")->setFocus();
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            s.key(Qt::Key_Tab);
            order << focusName();
        }
        QCOMPARE(order, (QStringList{"cmdEditBoard", "Command1", "cmdSave"}));
        QSignalSpy edit(s.find<QPushButton>("cmdEditBoard"), &QAbstractButton::clicked);
        s.key(Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(edit.count(), 1); // Edit: the board is cleared
        s.key(Qt::Key_F6);
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(s.board());
        const BoardGrid &grid = s.window->drill().s.Board;

        s.type("e4"); // the palette opens beside e4, its white pawn chosen
        QTRY_COMPARE(board->text(QAccessible::Value), QString("Palette: white pawn"));
        s.key(Qt::Key_Right);
        s.key(Qt::Key_Right);
        s.key(Qt::Key_Down);
        QCOMPARE(board->text(QAccessible::Value), QString("Palette: black bishop"));
        s.key(Qt::Key_Return);
        QCOMPARE(grid.at(5, 4), QChar('B'));
        QTRY_COMPARE(board->text(QAccessible::Value), QString("e4, black bishop"));

        s.type("d4"); // Escape closes the palette and puts nothing
        QTRY_VERIFY(!s.board()->markName().isEmpty());
        s.key(Qt::Key_Escape);
        QCOMPARE(s.window->drill().recorder.PaletteOpen, qint16(0));
        QCOMPARE(grid.at(4, 4), QChar(' '));
        QCOMPARE(s.board()->image(), s.window->drill().board.PicBoard); // the palette's picture is gone
        QTRY_VERIFY(s.board()->markName().isEmpty());

        s.type("e4"); // Delete empties the square, as the right button does
        QTRY_VERIFY(!s.board()->markName().isEmpty());
        s.key(Qt::Key_Delete);
        QCOMPARE(grid.at(5, 4), QChar(' '));
    }

    void errorsWarnAndNoticesInform()
    {
        Session s;
        QString seen;
        expectBox(QMessageBox::Warning, &seen);
        s.find<ProgressGrid>("MSFlexGrid1")->rowPressed(3); // book 3 holds no puzzles
        QCOMPARE(seen, QString("No puzzles. Load a different book"));
        expectBox(QMessageBox::Information, &seen);
        s.window->drill().ui.message("Reset Cancelled");
        QCOMPARE(seen, QString("Reset Cancelled"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
