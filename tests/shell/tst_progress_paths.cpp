#include "Lines.h"
#include "PlayWindow.h"
#include "collections/CollectionFile.h"
#include "import/UciEngine.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>

// Paths a new user walks across subsystems (changing collection, the grid,
// reset, replay, Show me, a file that cannot be written), played through the
// window's own controls; the collection file's bytes are read after each.
class TestProgressPaths : public QObject {
    Q_OBJECT

    static QByteArray shipped(const char *name)
    {
        return PlayWindow::readFile(QStringLiteral(SHIPPED_COLLECTIONS "/") + QLatin1String(name));
    }
    static QByteArray shippedStatuses(const char *name)
    {
        QByteArray out;
        for (const PuzzleRecord &r : CollectionData::parse(shipped(name)).records)
            out += r.status;
        return out;
    }
    static QByteArray blackSide(const QStringList &line)
    {
        const QByteArray start =
            TestCollection::board({"rkbcqbkr", "pppppppp", "", "", "", "", "PPPPPPPP", "RKBCQBKR"});
        return TestCollection::file({TestCollection::record(1, 1, start, line)});
    }
    static void setWritable(const QString &path, bool writable)
    {
        QFile::setPermissions(path, writable ? QFile::permissions(path) | QFile::WriteOwner
                                             : QFile::permissions(path) & ~(QFile::WriteOwner | QFile::WriteUser |
                                                                            QFile::WriteGroup | QFile::WriteOther));
    }

  private Q_SLOTS:
    void recordedPuzzleKeepsItsOwnLine_data()
    {
        QTest::addColumn<QByteArray>("endings1");
        const QByteArray asShipped = shipped("endings1.txt");
        QVERIFY(asShipped.size() > 1000);
        QByteArray bare = asShipped, ended = asShipped;
        while (bare.endsWith('\n') || bare.endsWith('\r'))
            bare.chop(1);
        if (!ended.endsWith("\r\n"))
            ended += "\r\n";
        QTest::newRow("as shipped") << asShipped;
        QTest::newRow("no line end after the last record") << bare;
        QTest::newRow("CR LF after the last record") << ended;
    }
    void recordedPuzzleKeepsItsOwnLine()
    {
        QFETCH(QByteArray, endings1);
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow::writeFile(dir.filePath("endings1.txt"), endings1);
        const int recordsBefore = CollectionData::parse(endings1).records.size();
        {
            PlayWindow author(dir.path(), true);
            author.click("cmdEditBoard");
            author.pressSquare(4, 4); // d4: the palette opens there
            const Recorder &r = author.drill().recorder;
            QTest::mouseClick(author.find<BoardWidget>("PicBoard"), Qt::LeftButton, {},
                              QPoint(r.PaletteX + r.PaletteDX + 7 + 120 + 15, r.PaletteY + r.PaletteDY + 24));
            author.click("Command1");
            author.pressSquare(4, 4);
            author.pressSquare(8, 8);
            author.click("cmdSave");
            QTRY_VERIFY(!author.window->isVisible());
            QCOMPARE(author.boxes.said, QStringList{"Saved."});
        }
        // The record starts a line of its own, after the file's own bytes.
        const QByteArray board = QByteArray(24, '*') + "***q****" + QByteArray(32, '*');
        const QByteArray recorded = "1          2          " + board + "4488 0" + QByteArray(600, ' ') + "x\r\n";
        const QByteArray saved = PlayWindow::readFile(dir.filePath("endings1.txt"));
        QVERIFY(saved.endsWith("\n" + recorded));
        QVERIFY(saved.startsWith(endings1));
        QVERIFY(saved.size() - endings1.size() - recorded.size() <= 2);

        // Opened and rewritten by a miss, the file keeps every record and the recorded one on its own line.
        PlayWindow player(dir.path());
        player.chooseCollection(3);
        QCOMPARE(player.state().GameName, QString("endings1"));
        player.missPress();
        const QByteArray after = PlayWindow::readFile(dir.filePath("endings1.txt"));
        const CollectionData data = CollectionData::parse(after);
        QCOMPARE(data.records.size(), recordsBefore + 1);
        QCOMPARE(data.records.last().board(), board);
        QVERIFY(!data.records.last().unusable);
        QCOMPARE(data.records.last().bookNumber(), 1);
        QCOMPARE(data.records.last().puzzleNumber(), 2);
        QVERIFY(data.records.last().moves().startsWith("4488 0 "));
        QCOMPARE(player.statuses("endings1.txt").count('X'), qsizetype(1));
    }

    // A miss that could not be written is shown, survives the rereads of later
    // navigation, and reaches the file with its next successful write.
    void failedSaveIsKeptUntilItCanBeWritten()
    {
        QTemporaryDir dir;
        const QString mates1 = dir.filePath("mates1.txt");
        PlayWindow::writeFile(mates1, Lines::collection());
        PlayWindow w(dir.path());
        BoxWatcher &boxes = w.boxes;
        setWritable(mates1, false);
        w.missPress();
        QCOMPARE(boxes.said.size(), 1);
        QVERIFY2(boxes.said.first().startsWith("Cannot save"), qPrintable(boxes.said.first()));
        QCOMPARE(w.statuses(), QByteArray("xxxx"));
        QCOMPARE(w.gridCell(1, 1), QString("X"));

        w.click("cmdNext"); // the line was over: on to puzzle 2, the file is read again
        QCOMPARE(w.text("lblPuzzle"), QString("2"));
        QCOMPARE(w.gridCell(1, 1), QString("X"));
        w.missPress();
        QCOMPARE(boxes.said.size(), 1); // one message for the failure, not one per press
        QCOMPARE(w.gridCell(1, 2), QString("X"));

        setWritable(mates1, true);
        w.click("cmdNext");
        QCOMPARE(w.text("lblPuzzle"), QString("3"));
        w.missPress();
        QCOMPARE(w.statuses(), QByteArray("XXXx"));
        QCOMPARE(boxes.said.size(), 1);
        // Nothing is written twice: a later reread shows the same.
        w.click("cmdNext");
        QCOMPARE(w.statuses(), QByteArray("XXXx"));
        QCOMPARE(w.gridCell(1, 2), QString("X"));
    }

    void missingFileGivesOneMessagePerFailure()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow w(dir.path());
        BoxWatcher &boxes = w.boxes;
        w.chooseCollection(1); // Mates 2 has no file here
        QCOMPARE(boxes.said.size(), 1);
        QVERIFY2(boxes.said.first().contains("mates2.txt"), qPrintable(boxes.said.first()));

        w.chooseCollection(0);
        boxes.said.clear();
        w.click("cmdNext");
        w.click("cmdNext");
        w.rightPress(); // puzzle 3 has one move: the line is over
        QCOMPARE(w.state().LineEnded, qint16(-1));
        QFile::remove(dir.filePath("mates1.txt"));
        w.pressSquare(5, 4); // the press that goes on stores the pass and reads the file
        QCOMPARE(boxes.said.size(), 1);
        QVERIFY2(boxes.said.first().contains("mates1.txt"), qPrintable(boxes.said.first()));
    }

    // The press counters, the missed flag and the score label belong to the
    // puzzle on the board: a right press on one puzzle never passes another.
    void countersStartFreshWithEveryPuzzle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("another collection") << "collection";
        QTest::newRow("reset") << "reset";
        QTest::newRow("grid") << "grid";
    }
    void countersStartFreshWithEveryPuzzle()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow::writeFile(dir.filePath("mates2.txt"), Lines::collection());
        PlayWindow w(dir.path());
        BoxWatcher &boxes = w.boxes;
        w.rightPress();
        QCOMPARE(w.text("lblCount"), QString(" 1/1"));
        QString file = "mates1.txt";
        if (path == "collection") {
            w.chooseCollection(1);
            file = "mates2.txt";
        } else if (path == "reset") {
            boxes.answers << QMessageBox::Yes;
            w.window->menuBar()->findChild<QAction *>("mnuReset")->trigger();
        } else {
            w.pressGridRow(2);
            QCOMPARE(w.text("lblBook"), QString("2"));
        }
        QCOMPARE(w.text("lblCount"), QString("0"));
        QCOMPARE(w.text("lblAverage"), QString("0"));
        w.click("cmdNext"); // leaving a puzzle not pressed at all
        QCOMPARE(w.statuses(file), QByteArray("xxxx"));
        QCOMPARE(w.statuses("mates1.txt"), QByteArray("xxxx"));
    }

    void statusLabelShowsTheNewPuzzleNotTheOldMiss()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow::writeFile(dir.filePath("mates2.txt"), Lines::collection());
        PlayWindow w(dir.path());
        w.missPress();
        QCOMPARE(w.text("lblStatus"), QString("Miss"));
        w.chooseCollection(1);
        QCOMPARE(w.text("lblStatus"), QString("new"));
        QCOMPARE(w.statuses("mates2.txt"), QByteArray("xxxx"));
    }

    void nextCaptionGoesBackWhenTheLineIsLeft_data()
    {
        QTest::addColumn<bool>("byGrid");
        QTest::newRow("Books panel") << false;
        QTest::newRow("progress grid") << true;
    }
    void nextCaptionGoesBackWhenTheLineIsLeft()
    {
        QFETCH(bool, byGrid);
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow w(dir.path());
        w.click("cmdNext");
        w.click("cmdNext");
        w.rightPress();
        QCOMPARE(w.caption("cmdAutoFinish"), QString("&Next"));
        byGrid ? w.pressGridRow(1) : w.chooseCollection(0);
        QCOMPARE(w.state().LineEnded, qint16(0));
        QCOMPARE(w.caption("cmdAutoFinish"), QString("&Finish for me..."));
        // The tall button now finishes the puzzle on the board; it skips nothing and passes nothing.
        // Puzzle 3 keeps the pass it earned when its line ended, though the user left without pressing on.
        w.click("cmdAutoFinish");
        QCOMPARE(w.text("lblPuzzle"), QString("1"));
        QCOMPARE(w.caption("cmdAutoFinish"), QString("&Next"));
        QCOMPARE(w.statuses(), QByteArray("Xx x"));
    }

    // Replay in the middle of a line shows the line up to where the user was and
    // leaves the rest to the user; the puzzle passes only when the user plays it.
    void replayEndsWhereItBegan_data()
    {
        QTest::addColumn<bool>("black");
        QTest::newRow("White's side") << false;
        QTest::newRow("Black's side") << true;
    }
    void replayEndsWhereItBegan()
    {
        QFETCH(bool, black);
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        // A second puzzle keeps the collection from being all passed (which would reset it).
        PlayWindow::writeFile(dir.filePath("Najdorf1.txt"),
                              blackSide({"7454", "2646", "8263", "2434"}) + Lines::puzzle2() + "\r\n");
        PlayWindow w(dir.path());
        const QString file = black ? "Najdorf1.txt" : "mates1.txt";
        if (black)
            w.chooseCollection(8);
        w.rightPress();
        const BoardGrid board = w.state().Board;
        const qint16 index = w.state().MoveIndex;
        QVERIFY(index > 0);
        w.click("cmdReplay");
        QCOMPARE(w.state().MoveIndex, index);
        QCOMPARE(w.state().LineEnded, qint16(0));
        for (int f = 1; f <= 8; ++f)
            for (int r = 1; r <= 8; ++r)
                QCOMPARE(w.state().Board.at(f, r), board.at(f, r));
        QCOMPARE(w.caption("cmdAutoFinish"), QString("&Finish for me..."));
        QCOMPARE(w.statuses(file).at(0), 'x');
        w.rightPress();
        QCOMPARE(w.state().LineEnded, qint16(-1));
        w.pressSquare(5, 4);
        QCOMPARE(w.statuses(file).at(0), ' ');
    }

    // An answer shown or played by the program is not the user's solution.
    void shownAnswerIsNotAPass_data()
    {
        QTest::addColumn<QByteArray>("collection");
        QTest::addColumn<QByteArray>("button");
        const QByteArray oneMove = TestCollection::record(1, 1, TestCollection::castlingBoard(), {"1828"});
        QTest::newRow("Show me") << TestCollection::file({oneMove, Lines::puzzle2()}) << QByteArray("cmdShowMe");
        // Every move of this line starts on a8, the square Finish presses: each press is "right".
        const QByteArray a8 = TestCollection::record(1, 1, TestCollection::castlingBoard(), {"8171"});
        QTest::newRow("Finish for me") << TestCollection::file({a8, Lines::puzzle2()}) << QByteArray("cmdAutoFinish");
    }
    void shownAnswerIsNotAPass()
    {
        QFETCH(QByteArray, collection);
        QFETCH(QByteArray, button);
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), collection);
        PlayWindow w(dir.path());
        w.click(button.constData());
        if (w.state().LineEnded != -1)
            w.rightPress();
        QCOMPARE(w.state().LineEnded, qint16(-1));
        w.pressSquare(5, 4);
        QCOMPARE(w.text("lblPuzzle"), QString("2"));
        QVERIFY2(w.statuses().at(0) != ' ', w.statuses().constData());
    }

    void pressesDuringTheResetPauseAreIgnored()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"),
                              TestCollection::file({Lines::puzzle1(' '), Lines::puzzle2('X')}));
        PlayWindow w(dir.path());
        w.boxes.answers << QMessageBox::Yes;
        bool pressed = false;
        QTimer::singleShot(600, [&] {
            pressed = w.state().ResetBusy == -1;
            w.pressSquare(3, 6);
        });
        w.window->menuBar()->findChild<QAction *>("mnuReset")->trigger();
        QVERIFY(pressed);
        QCOMPARE(w.statuses(), QByteArray("xx"));
        QCOMPARE(w.text("lblCount"), QString("0"));
        QCOMPARE(w.state().MoveIndex, qint16(0));
    }

    void navigationSkipsPuzzlesTheBookLacks()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow w(dir.path());
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            w.click("cmdNext");
            seen << w.text("lblPuzzle");
        }
        QCOMPARE(seen, (QStringList{"2", "3", "1", "2"}));
        w.click("cmdBack");
        w.click("cmdBack");
        QCOMPARE(w.text("lblPuzzle"), QString("3"));
        QCOMPARE(w.statuses(), QByteArray("xxxx"));
    }

    // A collection's first line is shown as it stands: markup in it neither renders nor loads anything.
    void markupInAFileIsShownAsText()
    {
        QTemporaryDir dir;
        const QByteArray grade = "<img src=\"/dev/zero\"><font color=red>90</font>";
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection(grade));
        PlayWindow w(dir.path());
        auto *pass = w.find<QLabel>("lblGrade");
        QCOMPARE(pass->text(), QString::fromLatin1(grade));
        QCOMPARE(pass->textFormat(), Qt::PlainText);
    }

    // A shipped collection played through the way a user does, with every path
    // mixed in (misses, Show me, Finish, Replay mid-line, Forward, another
    // collection, grid rows, a reset); afterwards every status in the file is
    // exactly what the play earned.
    void wholeCollectionWalkStoresOnlyWhatWasEarned()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), shipped("mates1.txt"));
        PlayWindow::writeFile(dir.filePath("mates2.txt"), shipped("mates2.txt"));
        PlayWindow w(dir.path());
        QMap<QPair<int, int>, char> earned;
        const QByteArray initial = w.statuses();
        QCOMPARE(initial.count('x'), initial.size());
        const auto playToEnd = [&w] {
            for (int i = 0; i < 60 && w.state().LineEnded != -1; ++i)
                w.rightPress();
        };
        quint32 seed = 20261213;
        const auto next = [&seed](int n) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % quint32(n));
        };
        for (int step = 0; step < 90; ++step) {
            const QPair<int, int> here(w.state().BookNo, w.state().PuzzleNo);
            switch (next(9)) {
            case 0: // solved cleanly, then on
            case 1:
                playToEnd();
                w.pressSquare(5, 4);
                earned[here] = ' ';
                break;
            case 2: // one miss: missed, whatever follows
                w.missPress();
                playToEnd();
                w.pressSquare(5, 4);
                earned[here] = 'X';
                break;
            case 3: // the answer shown
                w.click("cmdShowMe");
                playToEnd();
                w.click("cmdNext");
                earned[here] = 'X';
                break;
            case 4: // finished by the program: never a pass
                w.click("cmdAutoFinish");
                if (w.state().PuzzleMissed == 1) // a press of its that missed stored "X"
                    earned[here] = 'X';
                w.click("cmdAutoFinish"); // "&Next"
                break;
            case 5: // one right press, Replay, then the rest by the user
                w.rightPress();
                if (w.state().LineEnded != -1)
                    w.click("cmdReplay");
                playToEnd();
                w.pressSquare(5, 4);
                earned[here] = ' ';
                break;
            case 6: // another collection and back: nothing changes
                w.chooseCollection(1);
                w.chooseCollection(0);
                break;
            case 7: // a grid row
                w.pressGridRow(1 + next(5));
                break;
            case 8: // Forward without a press: the puzzle stays as it was
                w.click("cmdNext");
                break;
            }
            if (step == 20) { // a reset early on: everything is new again
                w.boxes.answers << QMessageBox::Yes;
                w.window->menuBar()->findChild<QAction *>("mnuReset")->trigger();
                earned.clear();
            }
        }
        const CollectionData data = CollectionData::parse(PlayWindow::readFile(dir.filePath("mates1.txt")));
        QCOMPARE(data.records.size(), 50);
        int passed = 0, missed = 0;
        for (const PuzzleRecord &r : data.records) {
            const QPair<int, int> key(r.bookNumber(), r.puzzleNumber());
            const char want = earned.value(key, 'x');
            QVERIFY2(r.status == want, qPrintable(QString("book %1 puzzle %2: stored '%3', earned '%4'")
                                                      .arg(key.first)
                                                      .arg(key.second)
                                                      .arg(QChar(r.status))
                                                      .arg(QChar(want))));
            passed += r.status == ' ';
            missed += r.status == 'X';
        }
        QVERIFY2(passed > 3 && missed > 3, qPrintable(QString("%1 passed, %2 missed").arg(passed).arg(missed)));
        QCOMPARE(w.statuses("mates2.txt"), shippedStatuses("mates2.txt"));
        QVERIFY(w.boxes.said.size() <= 1); // only the reset's question
    }

    // A miss kept pending (the disk was full) belongs to its puzzle: when an import
    // replaces that puzzle's book, the new puzzle starts unplayed and the miss is not
    // written onto it, while a pending miss of a book left alone still arrives.
    void pendingMissDoesNotLandOnAnImportedPuzzle()
    {
        if (UciEngine::findStockfish().isEmpty())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        QTemporaryDir dir;
        const QString mates1 = dir.filePath("mates1.txt");
        PlayWindow::writeFile(mates1, Lines::collection());
        PlayWindow::writeFile(dir.filePath("p.pgn"), "[FEN \"6rk/6p1/4R2p/p2pP2b/5Q2/2P2PB1/1q4PK/8 w - - 1 1\"]\n\n"
                                                     "1. Rxh6+ gxh6 2. Qxh6# 1-0\n");
        PlayWindow w(dir.path());
        setWritable(mates1, false);
        w.missPress(); // book 1 puzzle 1
        w.pressGridRow(2);
        QCOMPARE(w.text("lblBook"), QString("2"));
        w.missPress(); // book 2 puzzle 1, the one the import replaces
        QCOMPARE(w.gridCell(2, 1), QString("X"));
        QCOMPARE(w.statuses(), QByteArray("xxxx"));
        setWritable(mates1, true);

        // The import dialog is modal: it is filled and run once it is up.
        bool imported = false;
        QTimer::singleShot(0, w.window.get(), [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "frmImport")
                return;
            dialog->findChild<QLineEdit *>("txtImportFile")->setText(dir.filePath("p.pgn"));
            dialog->findChild<QComboBox *>("cboImportBook")->setCurrentIndex(1); // book 2
            dialog->findChild<QSpinBox *>("txtImportDepth")->setValue(10);
            w.boxes.answers << QMessageBox::Yes;
            dialog->findChild<QPushButton *>("cmdImportStart")->click();
            auto *report = dialog->findChild<QPlainTextEdit *>("txtImportReport");
            imported = QTest::qWaitFor([report] { return report->toPlainText().contains("Written to"); }, 60000);
            dialog->reject();
        });
        w.menu("mnuImport")->trigger();
        QVERIFY(imported);

        QCOMPARE(w.state().GameName, QString("mates1"));
        QCOMPARE(w.gridCell(1, 1), QString("X"));
        QCOMPARE(w.gridCell(2, 1), QString("x"));
        // The next write stores the miss of book 1 and nothing on the imported puzzle.
        w.pressGridRow(1);
        w.click("cmdNext");
        w.missPress();
        const CollectionData data = CollectionData::parse(w.file());
        QByteArray book1, book2;
        for (const PuzzleRecord &r : data.records)
            (r.bookNumber() == 1 ? book1 : book2) += r.status;
        QCOMPARE(book2, QByteArray("x"));
        QCOMPARE(book1.count('X'), qsizetype(2));
    }

    void gridShowsAMissTheMomentItIsStored()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow w(dir.path());
        QCOMPARE(w.gridCell(1, 1), QString("x"));
        w.missPress();
        QCOMPARE(w.statuses(), QByteArray("Xxxx"));
        QCOMPARE(w.gridCell(1, 1), QString("X"));
    }
};

QTEST_MAIN(TestProgressPaths)
#include "tst_progress_paths.moc"
