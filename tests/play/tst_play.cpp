#include "DrillFixture.h"
#include "Lines.h"

#include <QTest>

using Label = UserInterface::Label;

class TestPlay : public QObject {
    Q_OBJECT

    static std::unique_ptr<DrillFixture> started(const QByteArray &bytes = Lines::collection())
    {
        return DrillFixture::started(bytes);
    }

  private Q_SLOTS:
    void rightPressesPlayTheLineToItsEnd()
    {
        auto f = started();
        QCOMPARE(f->s().PuzzleNo, qint16(1));
        // Landing square of the castling: king and rook glide, the rook's entry is stepped over,
        // then Black castles long with its rook.
        f->press(7, 1);
        const BoardGrid &g = f->s().Board;
        QCOMPARE(g.at(7, 1), QChar('c'));
        QCOMPARE(g.at(6, 1), QChar('r'));
        QCOMPARE(g.at(8, 1), QChar('*'));
        QCOMPARE(g.at(3, 8), QChar('C'));
        QCOMPARE(g.at(4, 8), QChar('R'));
        QCOMPARE(g.at(1, 8), QChar('*'));
        QCOMPARE(f->s().MoveIndex, qint16(4));
        QCOMPARE(f->ui.talk(), QString("Ready.\r\rRight: O-O\rBlack replies O-O-O.\r"));
        QCOMPARE(f->ui.texts[Label::Count], QString(" 1/1"));
        // The starting square of the pawn move is as good as its landing square; it promotes.
        f->press(1, 7);
        QCOMPARE(g.at(1, 8), QChar('q'));
        QCOMPARE(f->s().LineEnded, qint16(-1));
        QCOMPARE(f->ui.finishCaption, QString("&Next"));
        QCOMPARE(f->ui.talk(), // Mates 1's own words from the start, the move named between them
                 QString("Check Mate!\r\rRight: a8=Q+\rClick anywhere on the board for the next test.\r"));
        QCOMPARE(f->ui.board.pixel(0, 0) & 0xFFFFFF, 0x808080u);                   // the last square framed (a8)
        // The pass is stored the moment the line ends, before any further press.
        QCOMPARE(f->statuses("mates1.txt"), QByteArray(" xxx"));
        // Any press, even on the border, goes on.
        f->drill->PicBoardMouseDown(1, 0, 0.0f, 0.0f);
        QCOMPARE(f->statuses("mates1.txt"), QByteArray(" xxx"));
        QCOMPARE(f->s().PuzzleNo, qint16(2));
        QCOMPARE(f->ui.finishCaption, QString("&Finish for me..."));
        QCOMPARE(f->ui.texts[Label::Status], QString("Go"));
        QCOMPARE(f->ui.gridRows[0][1], QString(" "));
        QCOMPARE(f->ui.sounds.size(), 2);
        QVERIFY(f->ui.sounds[0].endsWith("laser.wav"));
    }

    void aMissIsStoredAndTheRightMovePlayed()
    {
        auto f = started();
        f->drill->cmdSetBookClick(0); // Mates 1: the end message is "Check Mate!"
        f->drill->cmdNextClick();           // puzzle 2
        QCOMPARE(f->s().PuzzleNo, qint16(2));
        f->ui.log.clear();
        f->press(5, 5); // e5: neither square of a1-a2
        QCOMPARE(f->s().TryCount, qint16(1));
        QCOMPARE(f->s().MissCount, qint16(1));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("xXxx"));
        QCOMPARE(f->ui.texts[Label::Status], QString("Miss"));
        QCOMPARE(f->ui.colors[Label::Status], qRgb(255, 0, 0));
        QCOMPARE(f->ui.texts[Label::Count], QString(" 0/1"));
        // The expected move and the reply were played for the user.
        QCOMPARE(f->s().Board.at(1, 2), QChar('r'));
        QCOMPARE(f->s().Board.at(6, 8), QChar('C'));
        QCOMPARE(f->ui.talk(), QString("Ready.\r\rWhite plays Ra2.\rBlack replies Kf8.\r"));
        const QStringList cues = f->ui.log.filter("sound:");
        QCOMPARE(cues.size(), 2);
        QVERIFY(cues[0].endsWith("laser.wav") && cues[1].endsWith("sound8.wav"));
        // The talk texts in order: the miss, then the corrective move.
        const QStringList talk = f->ui.log.filter(QString("text:%1=").arg(int(Label::Talk)));
        QCOMPARE(talk[0], QString("text:%1=White will not land there.\r\r").arg(int(Label::Talk)));
        QCOMPARE(talk[1], QString("text:%1=White will not land there.\r\rThe move is Ra2.\r").arg(int(Label::Talk)));
        QCOMPARE(talk[2], QString("text:%1=White will not land there.\r\rThe move is Ra2.\rMiss.\r").arg(int(Label::Talk)));
        QCOMPARE(talk[3], QString("text:%1=Good!\r\r").arg(int(Label::Talk)));
        QCOMPARE(talk[4], QString("text:%1=Good!\r\rWhite plays Ra2.\r").arg(int(Label::Talk)));
        QCOMPARE(talk[5], QString("text:%1=Black moves...\r\r").arg(int(Label::Talk)));
        // A screen reader hears the whole turn at once, when the board rests.
        QCOMPARE(f->ui.announcements.last(),
                 QString("White will not land there. The move is Ra2. Miss. Black replies Kf8."));
        // Finishing the missed line: Check Mate!, and the continue press does not store a pass.
        f->press(1, 8);
        // The fixture's position is no legal game here: the move is named by its squares.
        QCOMPARE(f->ui.talk(), QString("Check Mate!\r\rRight: Ra2xa8\rClick anywhere on the board for the next test.\r"));
        QCOMPARE(f->ui.texts[Label::Count], QString(" 1/2"));
        QCOMPARE(f->ui.texts[Label::Average], QString("50"));
        QCOMPARE(f->ui.colors[Label::Average], qRgb(255, 0, 0));
        f->press(4, 4);
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("xXxx"));
        QCOMPARE(f->s().PuzzleNo, qint16(3));
    }

    void castlingTables_data()
    {
        QTest::addColumn<bool>("user");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QPoint>("king");     // file, rank after
        QTest::addColumn<QPoint>("rookFrom"); // file, rank
        QTest::addColumn<QPoint>("rookTo");
        QTest::newRow("user e1-c1") << true << "1513" << QPoint(3, 1) << QPoint(1, 1) << QPoint(4, 1);
        QTest::newRow("user e1-g1") << true << "1517" << QPoint(7, 1) << QPoint(8, 1) << QPoint(6, 1);
        QTest::newRow("user d1-b1") << true << "1412" << QPoint(2, 1) << QPoint(1, 1) << QPoint(3, 1);
        QTest::newRow("user d1-f1") << true << "1416" << QPoint(6, 1) << QPoint(8, 1) << QPoint(5, 1);
        QTest::newRow("opponent e8-g8") << false << "8587" << QPoint(7, 8) << QPoint(8, 8) << QPoint(6, 8);
        QTest::newRow("opponent d8-f8") << false << "8486" << QPoint(6, 8) << QPoint(8, 8) << QPoint(5, 8);
        QTest::newRow("opponent d8-b8") << false << "8482" << QPoint(2, 8) << QPoint(1, 8) << QPoint(3, 8);
        QTest::newRow("opponent e8-c8") << false << "8583" << QPoint(3, 8) << QPoint(1, 8) << QPoint(4, 8);
    }
    void castlingTables()
    {
        QFETCH(bool, user);
        QFETCH(QString, entry);
        QFETCH(QPoint, king);
        QFETCH(QPoint, rookFrom);
        QFETCH(QPoint, rookTo);
        const int kingFile = entry[1].digitValue();
        QString board[8];
        for (auto &rank : board)
            rank = "********";
        board[0][kingFile - 1] = 'c';
        board[0][0] = 'r';
        board[0][7] = 'r';
        board[7][kingFile - 1] = 'C';
        board[7][0] = 'R';
        board[7][7] = 'R';
        const QByteArray b =
            TestCollection::board({board[0], board[1], board[2], board[3], board[4], board[5], board[6], board[7]});
        const QStringList line = user ? QStringList{entry, "1828", "8878"} : QStringList{"2131", entry, "8886", "3141"};
        auto f = started(TestCollection::file({TestCollection::record(1, 1, b, line)}));
        // Rook's own entry in the line ("1828" or "8886" here stands in its place) is stepped over.
        f->press(user ? king.x() : 1, user ? king.y() : 3);
        const QChar k = user ? 'c' : 'C', r = user ? 'r' : 'R';
        QCOMPARE(f->s().Board.at(king.x(), king.y()), k);
        QCOMPARE(f->s().Board.at(rookTo.x(), rookTo.y()), r);
        QCOMPARE(f->s().Board.at(rookFrom.x(), rookFrom.y()), QChar('*'));
        QCOMPARE(f->s().MoveIndex, qint16(3)); // the castling, the rook's own entry and the next move
    }

    void castlingEntryForAnotherPieceMovesOnlyThatPiece()
    {
        const QByteArray b = TestCollection::board({"****q**r", "", "", "", "", "", "", "****C***"});
        auto f = started(TestCollection::file({TestCollection::record(1, 1, b, {"1517", "8584", "1727"})}));
        f->press(7, 1);
        QCOMPARE(f->s().Board.at(7, 1), QChar('q'));
        QCOMPARE(f->s().Board.at(8, 1), QChar('r'));
        QCOMPARE(f->s().MoveIndex, qint16(2));
        QCOMPARE(f->s().Board.at(4, 8), QChar('C'));
    }

    void opponentPromotesOnRankOne()
    {
        const QByteArray b = TestCollection::board({"", "***P****", "", "", "", "", "r*******", "****C**c"});
        auto f = started(TestCollection::file({TestCollection::record(1, 1, b, {"7181", "2414", "8171"})}));
        f->press(1, 8);
        QCOMPARE(f->s().Board.at(4, 1), QChar('Q'));
        QCOMPARE(f->s().Board.at(1, 8), QChar('r')); // a rook on rank 8 is not a pawn: no promotion
    }

    void brokenEntriesEndTheLine_data()
    {
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<int>("presses");
        QTest::newRow("blank where the user moves") << QStringList{"1121", "8586", "    "} << 2;
        QTest::newRow("not digits") << QStringList{"1121", "8586", "2x28"} << 2;
        QTest::newRow("digit 9") << QStringList{"9121"} << 1;
        QTest::newRow("empty line") << QStringList{} << 1;
        QTest::newRow("broken reply") << QStringList{"1121", "85a6"} << 1;
    }
    void brokenEntriesEndTheLine()
    {
        QFETCH(QStringList, line);
        QFETCH(int, presses);
        auto f = started(TestCollection::file(
            {TestCollection::record(1, 1, TestCollection::castlingBoard(), line), Lines::puzzle2()}));
        for (int i = 0; i < presses; ++i)
            f->press(1, i == 0 ? 1 : 2);
        QCOMPARE(f->s().LineEnded, qint16(-1));
        QCOMPARE(f->ui.finishCaption, QString("&Next"));
        // Ended without a miss: the puzzle passes at once, as the continue press would have passed it.
        QCOMPARE(f->statuses("mates1.txt"), QByteArray(" x"));
    }

    void pressesDuringAReplyOrAJudgementAreDropped()
    {
        auto f = started();
        f->s().Pausetime = 0.01f;
        f->ui.tickPerEvent = 0.001;
        int dropped = 0;
        f->ui.onProcessEvents = [&] {
            // One press at every moment the drill lets events run: during the user's glide,
            // the reply, and between the steps of the judgement.
            const qint16 before = f->s().TryCount;
            f->press(2, 2);
            dropped += f->s().TryCount == before;
        };
        f->press(7, 1);
        f->ui.onProcessEvents = nullptr;
        QVERIFY(dropped > 20);
        QCOMPARE(f->s().TryCount, qint16(1));
        QCOMPARE(f->s().MissCount, qint16(0));
        QCOMPARE(f->s().MoveIndex, qint16(4));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("xxxx"));
    }

    void clicksThatSetAnotherPuzzleUpWaitForTheMoveToEnd()
    {
        auto f = started();
        f->s().Pausetime = 0.01f;
        f->ui.tickPerEvent = 0.001;
        int clicks = 0;
        f->ui.onProcessEvents = [&] {
            ++clicks;
            f->drill->cmdNextClick();
            f->drill->cmdBackClick();
            f->drill->cmdSetBookClick(1);
            f->drill->gridPressed(2);
            f->drill->cmdReplayClick();
            f->drill->cmdShowMeClick();
        };
        f->press(7, 1);
        f->ui.onProcessEvents = nullptr;
        QVERIFY(clicks > 20);
        // The castling and Black's reply were played on puzzle 1, which is still set up.
        QCOMPARE(f->s().GameName, QString("mates1"));
        QCOMPARE(f->s().PuzzleNo, qint16(1));
        QCOMPARE(f->s().MoveIndex, qint16(4));
        QCOMPARE(f->s().Board.at(3, 8), QChar('C'));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("xxxx"));
        f->drill->cmdNextClick(); // once the move is over, the click counts
        QCOMPARE(f->s().PuzzleNo, qint16(2));
    }

    void forwardAndBackWrapAndSkipPassed()
    {
        auto f = started(TestCollection::file({Lines::puzzle1(), Lines::puzzle2(' '), Lines::puzzle3()}));
        f->drill->cmdNextClick(); // 2 is passed: skipped
        QCOMPARE(f->s().PuzzleNo, qint16(3));
        f->drill->cmdNextClick(); // 4 to 10 have no record ("0"): skipped like passed ones
        QCOMPARE(f->s().PuzzleNo, qint16(1));
        QCOMPARE(f->s().Board.at(5, 1), QChar('c'));
        f->drill->cmdBackClick();
        QCOMPARE(f->s().PuzzleNo, qint16(3));
        f->drill->cmdBackClick();
        QCOMPARE(f->s().PuzzleNo, qint16(1));
        QCOMPARE(f->s().MoveIndex, qint16(0));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("x x"));
    }

    void backAfterAFinishedLineGoesForward()
    {
        auto f = started();
        f->drill->cmdNextClick();
        f->press(1, 2);
        f->press(1, 8);
        QCOMPARE(f->s().LineEnded, qint16(-1));
        f->drill->cmdBackClick();
        QCOMPARE(f->s().PuzzleNo, qint16(3));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("x xx"));
    }

    void allPassedBookMovesToTheFirstOpenPuzzle()
    {
        QList<QByteArray> records;
        for (int p = 1; p <= 5; ++p)
            records << TestCollection::record(1, p, TestCollection::castlingBoard(), {"1121"}, ' ');
        records << TestCollection::record(1, 6, TestCollection::castlingBoard(), {"1121"}, 'x');
        records << TestCollection::record(2, 1, TestCollection::castlingBoard(), {"1121"}, ' ');
        records << TestCollection::record(2, 2, TestCollection::castlingBoard(), {"1828"}, 'X');
        auto f = started(TestCollection::file(records));
        // Book 1's first five are passed, so the first unsolved puzzle of the collection is chosen.
        QCOMPARE(f->s().BookNo, qint16(1));
        QCOMPARE(f->s().PuzzleNo, qint16(6));
        QCOMPARE(f->ui.texts[Label::Book], QString("1"));
    }

    void everythingPassedResetsTheCollection()
    {
        auto f = std::make_unique<DrillFixture>();
        QList<QByteArray> records;
        for (int p = 1; p <= 5; ++p)
            records << TestCollection::record(1, p, TestCollection::castlingBoard(), {"1121"}, ' ');
        f->write("mates1.txt", TestCollection::file(records));
        f->ui.tickPerEvent = 0.01;
        f->start();
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("xxxxx"));
        QCOMPARE(f->s().PuzzleNo, qint16(1));
        QVERIFY(f->ui.clock >= 2.0); // the reset's pause
        QCOMPARE(f->s().ResetBusy, qint16(0));
    }

    void blackSideCollectionStartsWithWhitesMove()
    {
        auto f = std::make_unique<DrillFixture>();
        f->write("mates1.txt", Lines::collection());
        // Stored rotated: Black's pieces (lower case) at the bottom, kings on file 4, queens on file 5.
        const QByteArray start =
            TestCollection::board({"rkbcqbkr", "pppppppp", "", "", "", "", "PPPPPPPP", "RKBCQBKR"});
        f->write("Najdorf1.txt", TestCollection::file({TestCollection::record(1, 1, start, {"7454", "2646", "8263"}),
                                                       TestCollection::record(1, 2, start, {"7464"})}));
        f->start();
        f->drill->cmdSetBookClick(8);
        QCOMPARE(f->s().GameName, QString("Najdorf1"));
        QCOMPARE(f->s().BlackMode, qint16(1));
        QCOMPARE(f->s().OpponentMovesFirst, qint16(0));
        QCOMPARE(f->s().Board.at(4, 5), QChar('P')); // 1.e4, White's first move, played by the program
        QCOMPARE(f->s().Board.at(4, 1), QChar('c'));
        QCOMPARE(f->s().MoveIndex, qint16(1));
        // Named with real squares on the turned board; a screen reader hears the position after White's move.
        QCOMPARE(f->ui.talk(), QString("Ready.\r\rWhite plays e4.\r"));
        QVERIFY2(f->ui.announcements.last().startsWith("Book 1, puzzle 1. White plays e4. Black to move. "),
                 qPrintable(f->ui.announcements.last()));
        f->press(6, 4); // ...c5, as Black sees it
        QCOMPARE(f->s().Board.at(6, 4), QChar('p'));
        QCOMPARE(f->s().Board.at(3, 6), QChar('K'));
        QCOMPARE(f->ui.talk(), QString("Ready.\r\rRight: c5\rWhite replies Nf3.\r"));
        QCOMPARE(f->drill->line.lineText(), QString("1. e4 c5 2. Nf3"));
        // Every text names the colour the user really plays.
        f->ui.log.clear();
        f->drill->cmdSetBookClick(8);
        f->press(1, 1); // a miss
        f->drill->cmdShowMeClick();
        const QString said = f->ui.log.filter("text:" + QString::number(int(Label::Talk))).join('|');
        for (const char *text : {"Click the square where black will move to.", "White moves...",
                                 "Black will not land there.", "Black should move here."})
            QVERIFY2(said.contains(text), text);
        for (const char *text : {"where white", "Black moves", "White will", "White should"})
            QVERIFY2(!said.contains(text), text);
        // Mates 2 afterwards: own colours again, and the user moves first.
        f->write("mates2.txt", Lines::collection());
        f->drill->cmdSetBookClick(1);
        QCOMPARE(f->s().BlackMode, qint16(0));
        QCOMPARE(f->s().MoveIndex, qint16(0));
        QCOMPARE(f->s().EndMessage, QString("Check Mate!"));
    }
};

QTEST_MAIN(TestPlay)
#include "tst_play.moc"
