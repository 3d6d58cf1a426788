/*
 * Tests the drill's three help buttons. Each case starts a DrillFixture on a collection, presses
 * board squares or calls the click handlers directly, and then reads the drill state, the
 * recording user interface and the status bytes written to the collection file. Show me outlines
 * the next landing square and stores a miss, Finish for me plays the rest of the line while the
 * board is blocked, and Replay shows the moves again without writing.
 */
#include "DrillFixture.h"
#include "Lines.h"

#include <QTest>

using Label = UserInterface::Label;

// Show me, Finish for me and Replay.
class TestAssist : public QObject {
    Q_OBJECT

    static std::unique_ptr<DrillFixture> started() { return DrillFixture::started(Lines::collection()); }

  private Q_SLOTS:
    void showMeFramesTheLandingSquareAndCountsAMiss()
    {
        auto f = started();
        f->drill->cmdShowMeClick();
        // g1: file 7, screen row 8; three red outlines on the square's edge.
        const int x0 = 46 * 6, y0 = 46 * 7;
        const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
        // Pixels just outside and just inside the square's left edge, and at its right edge, ten
        // rows down, must be pure red.
        QCOMPARE(f->ui.board.pixel(x0 - 1, y0 + 10) & 0xFFFFFF, red);
        QCOMPARE(f->ui.board.pixel(x0 + 1, y0 + 10) & 0xFFFFFF, red);
        QCOMPARE(f->ui.board.pixel(x0 + 46, y0 + 10) & 0xFFFFFF, red);
        QCOMPARE(f->ui.talk(), QString("White should move here.\r\rThe move is O-O: from e1 to g1.\rMiss.\r"));
        // The first status byte changes from x to X, so the miss is stored in the file, while the
        // drill's MissCount and TryCount stay 0.
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("Xxxx"));
        QCOMPARE(f->s().MissCount, qint16(0));
        QCOMPARE(f->s().TryCount, qint16(0));
        QCOMPARE(f->ui.texts[Label::Status], QString("Miss"));
    }

    void showMeAfterTheEndOrOnABrokenLine()
    {
        auto f = started();
        f->drill->cmdAutoFinishClick();
        // Once the line has ended, LineEnded is -1, and Show me only repeats the prompt for the
        // next test, leaving file and board as they were.
        QCOMPARE(f->s().LineEnded, qint16(-1));
        const QByteArray before = f->read("mates1.txt");
        const QImage board = f->ui.board;
        f->drill->cmdShowMeClick();
        QCOMPARE(f->ui.messages.last(), QString("It is checkmate. Click anywhere on the board for the next test"));
        QCOMPARE(f->ui.talk(), QString("Click anywhere on the board for the next test.\r\r"));
        QCOMPARE(f->read("mates1.txt"), before);
        QCOMPARE(f->ui.board, board);

        auto g = std::make_unique<DrillFixture>();
        // A one-record file whose move entry the drill cannot use; Show me then stores no miss,
        // and the status stays x.
        g->write("mates1.txt",
                 TestCollection::file({TestCollection::record(1, 1, TestCollection::castlingBoard(), {"1x21"})}));
        g->start();
        g->drill->cmdShowMeClick();
        QCOMPARE(g->statuses("mates1.txt"), QByteArray("x"));
    }

    void finishPlaysTheWholeLine()
    {
        auto f = started();
        int pressesTried = 0;
        // onProcessEvents runs whenever the drill lets events through while it plays, so the
        // presses here arrive in the middle of the play-out.
        f->ui.onProcessEvents = [&] {
            // The user's presses during the loop start no second judgement.
            ++pressesTried;
            f->press(5, 5);
        };
        f->drill->cmdAutoFinishClick();
        f->ui.onProcessEvents = nullptr;
        QVERIFY(pressesTried > 0);
        QCOMPARE(f->s().Board.at(1, 8), QChar('q'));
        QCOMPARE(f->s().LineEnded, qint16(-1));
        QCOMPARE(f->ui.finishCaption, QString("&Next"));
        QVERIFY(f->ui.boardEnabled);
        // The first boardEnabled entry in the log is a disable, so the board was blocked while the
        // line played.
        QCOMPARE(f->ui.log.filter("boardEnabled").first(), QString("boardEnabled:0"));
        // Two simulated presses at a8's corner: the castling is missed (and stored), the promotion lands on a8.
        QCOMPARE(f->s().TryCount, qint16(2));
        QCOMPARE(f->s().MissCount, qint16(1));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("Xxxx"));
        // "&Next" goes on like a press on the board, with no pass stored.
        f->drill->cmdAutoFinishClick();
        QCOMPARE(f->s().PuzzleNo, qint16(2));
        QCOMPARE(f->ui.finishCaption, QString("&Finish for me..."));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("Xxxx"));
    }

    void finishStopsAtABlankEnd()
    {
        auto f = std::make_unique<DrillFixture>();
        QByteArray r = TestCollection::record(1, 1, TestCollection::castlingBoard(), {"1121", "8586"});
        r.replace(22 + 64 + 10, 1, " "); // the end marker blanked out
        f->write("mates1.txt", TestCollection::file({r}));
        f->start();
        // With the end marker blanked, Finish for me still ends the line, stays at puzzle 1 and
        // enables the board again.
        f->drill->cmdAutoFinishClick();
        QCOMPARE(f->s().LineEnded, qint16(-1));
        QVERIFY(f->ui.boardEnabled);
        QCOMPARE(f->s().PuzzleNo, qint16(1));
    }

    void replayIsADemonstration()
    {
        auto f = started();
        // These two presses finish the line at puzzle 1 without a miss before Replay is pressed.
        f->press(7, 1);
        f->press(1, 7);
        QCOMPARE(f->s().LineEnded, qint16(-1));
        const QByteArray before = f->read("mates1.txt");
        f->drill->cmdReplayClick();
        // The finished line is shown again to its end, at the same puzzle; nothing is written.
        QCOMPARE(f->read("mates1.txt"), before);
        QCOMPARE(f->s().PuzzleNo, qint16(1));
        QCOMPARE(f->s().Board.at(1, 8), QChar('q'));
        QCOMPARE(f->s().LineEnded, qint16(-1));
        QCOMPARE(f->s().TryCount, qint16(2));
        QCOMPARE(f->s().MissCount, qint16(0));
        QCOMPARE(f->s().PuzzleMissed, qint16(0));
        QCOMPARE(f->ui.texts[Label::Status], QString("Done"));
        QCOMPARE(f->ui.colors[Label::Status], qRgb(0, 255, 0));
        QCOMPARE(f->ui.texts[Label::Puzzle], QString("1"));
        // The continue press then stores the clean pass.
        f->press(4, 4);
        // The blank first byte is the pass stored for puzzle 1.
        QCOMPARE(f->statuses("mates1.txt"), QByteArray(" xxx"));
    }

    void replayBeforeAnyMove()
    {
        auto f = started();
        f->drill->cmdReplayClick();
        // Replay before any move leaves MoveIndex at 0 and the starting position, still shows
        // Done, and writes nothing.
        QCOMPARE(f->s().MoveIndex, qint16(0));
        QCOMPARE(f->s().Board.at(5, 1), QChar('c'));
        QCOMPARE(f->ui.texts[Label::Status], QString("Done"));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("xxxx"));
    }

    void replayOfABlackSidePuzzleKeepsTheRoles()
    {
        auto f = std::make_unique<DrillFixture>();
        f->write("mates1.txt", Lines::collection());
        const QByteArray start =
            TestCollection::board({"rkbcqbkr", "pppppppp", "", "", "", "", "PPPPPPPP", "RKBCQBKR"});
        f->write("Najdorf1.txt",
                 TestCollection::file({TestCollection::record(1, 1, start, {"7454", "2646", "8263", "2434"})}));
        f->start();
        // Book 8 is chosen through its click handler, and the statuses checked below are read from
        // Najdorf1.txt.
        f->drill->cmdSetBookClick(8);
        f->press(6, 4);
        QCOMPARE(f->s().MoveIndex, qint16(3));
        f->drill->cmdReplayClick();
        QCOMPARE(f->s().Board.at(4, 5), QChar('P'));
        QCOMPARE(f->s().Board.at(6, 4), QChar('p'));
        QCOMPARE(f->s().Board.at(3, 6), QChar('K'));
        // It stops where the user was, each side's pieces moved by its own entries; the rest is the user's.
        QCOMPARE(f->s().MoveIndex, qint16(3));
        QCOMPARE(f->s().Board.at(4, 3), QChar('*'));
        QCOMPARE(f->s().LineEnded, qint16(0));
        // The status stays x, since Replay wrote nothing to the book.
        QCOMPARE(f->statuses("Najdorf1.txt"), QByteArray("x"));
    }
};

QTEST_MAIN(TestAssist)
#include "tst_assist.moc"
