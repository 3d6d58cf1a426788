/*
 * Drives the puzzle author's tools through a DrillFixture with no window. Each test starts from a
 * loaded collection and presses board pixels through PicBoardMouseDown. It then reads back the
 * board, the recorder's fields and the bytes written to endings1.txt. Edit comes first: it empties
 * the board and the move list, and presses then open the palette. Record keeps the placed board as
 * the start and turns pairs of presses into move entries. Save appends one fixed-width line, which
 * CollectionData::parse must read back.
 */
#include "DrillFixture.h"
#include "Lines.h"
#include "collections/CollectionFile.h"

#include <QTest>

// The authoring recorder: Edit, the palette, Record and the line Save appends.
class TestRecorder : public QObject {
    Q_OBJECT

    static std::unique_ptr<DrillFixture> edited()
    {
        auto f = std::make_unique<DrillFixture>();
        f->write("mates1.txt", Lines::collection());
        f->start();
        // Edit runs after start, so it works on a drill that already has the collection loaded;
        // the first test shows that the book still lists its one puzzle.
        f->drill->recorder.cmdEditBoardClick();
        return f;
    }
    // Presses pixel (x, y) of the board.
    static void pressAt(DrillFixture &f, float x, float y, int button = 1)
    {
        // Coordinates are board pixels, 46 per square, with rank 8 at the top; button 1 is the
        // left button and 2 the right, as the palettePicks rows use them.
        f.drill->PicBoardMouseDown(button, 0, x, y);
    }
    // Places a piece on (file, rank): opens the palette there and presses palette cell i of the row.
    static void place(DrillFixture &f, int file, int rank, int cell, bool blackRow, int button = 1)
    {
        f.press(file, rank);
        const Recorder &r = f.drill->recorder;
        // The palette's top-left corner is the press point plus the shift chosen near the right
        // and bottom edges, so the pick lands inside the palette wherever the square is.
        const int ox = r.PaletteX + r.PaletteDX, oy = r.PaletteY + r.PaletteDY;
        // Cells are 30 pixels wide from x 7, so 22 + 30 * cell is a cell's centre; y 24 lies in
        // the upper row and y 54 in the lower. Example: cell 5 of the upper row is pressed at ox +
        // 172, oy + 24.
        pressAt(f, float(ox + 22 + 30 * cell), float(oy + (blackRow ? 54 : 24)), button);
    }
    static QByteArray board64(const BoardGrid &grid)
    {
        // Ranks run 1 to 8 in the outer loop and files a to h in the inner one, so the first eight
        // bytes are rank 1, and an empty square becomes '*'. Example: a king on e1 and a rook on
        // h1 give a first row of "****c**r".
        QByteArray out;
        for (int r = 1; r <= 8; ++r)
            for (int f = 1; f <= 8; ++f)
                out += grid.at(f, r) == QLatin1Char(' ') ? '*' : grid.at(f, r).toLatin1();
        return out;
    }

  private Q_SLOTS:
    void editClearsTheBoardAndTheLine()
    {
        auto f = edited();
        QCOMPARE(f->s().EditMode, qint16(1));
        QCOMPARE(f->drill->recorder.RecordedCount, qint16(0));
        QCOMPARE(f->drill->tables.BookPuzzles.size(), 1);
        // Row and column 0 are checked too, so the grid's spare edge must also be blank.
        for (int file = 0; file <= 8; ++file)
            for (int rank = 0; rank <= 8; ++rank)
                QCOMPARE(f->s().Board.at(file, rank), QChar(' '));
        // Each move list slot is reset to five spaces, the width of one recorded entry.
        for (const QString &entry : f->s().MoveList)
            QCOMPARE(entry, QString("     "));
        // The empty board is shown: a light square and a dark square, no piece.
        QCOMPARE(f->ui.board.pixel(23, 23) & 0xFFFFFF, 0xFFFFFFu);
    }

    void thePaletteOpensBesideThePressAndAPickLandsOnTheSquare()
    {
        auto f = edited();
        const int sounds = f->ui.sounds.size();
        pressAt(*f, 100.4f, 60.6f); // c7: file 3, rank 7
        const Recorder &r = f->drill->recorder;
        QCOMPARE(r.PaletteOpen, qint16(1));
        // The press point is rounded to whole pixels: 100.4 gives 100 and 60.6 gives 61. With no
        // edge shift, that point is the palette's corner.
        QCOMPARE(r.PaletteX, qint16(100));
        QCOMPARE(r.PaletteY, qint16(61));
        QCOMPARE(f->ui.sounds.size(), sounds + 1); // counted and clicked like any press
        const QImage palette = f->sets->palette();
        // Points as far as (197, 77) match, so the palette image is copied pixel for pixel with
        // its corner at (100, 61).
        for (QPoint p : {QPoint(0, 0), QPoint(20, 20), QPoint(197, 77), QPoint(100, 50)})
            QCOMPARE(f->ui.board.pixel(100 + p.x(), 61 + p.y()), palette.pixel(p));
        // Upper row, cell 3: the user's rook.
        pressAt(*f, 100 + 7 + 90 + 15, 61 + 20);
        // Offset 7 + 90 + 15 is the centre of cell 3, and the pick closes the palette.
        QCOMPARE(r.PaletteOpen, qint16(0));
        QCOMPARE(f->s().Board.at(3, 7), QChar('r'));
        // The redraw paints over the palette.
        QCOMPARE(f->ui.board, f->drill->board.picWork);
    }

    void palettePicks_data()
    {
        QTest::addColumn<QPoint>("square"); // file, rank pressed
        QTest::addColumn<QPoint>("offset"); // press inside the palette, from its top-left corner
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("cell");
        QTest::newRow("pawn, upper row") << QPoint(1, 8) << QPoint(20, 20) << 1 << "p";
        // x 186 is the last pixel inside cell 5, which starts at 157, and y 38 is the last pixel
        // of the upper row above the dividing line at 39.
        QTest::newRow("king, upper row") << QPoint(1, 8) << QPoint(7 + 150 + 29, 38) << 1 << "c";
        // x 38 is one past cell 1's left edge at 37, and y 40 is one below the dividing line.
        QTest::newRow("knight, lower row") << QPoint(1, 8) << QPoint(7 + 30 + 1, 40) << 1 << "K";
        QTest::newRow("queen, lower row, bottom right of the board")
            << QPoint(8, 1) << QPoint(7 + 120 + 15, 68) << 1 << "Q";
        // A right press inside a cell clears the square instead of placing that cell's piece.
        QTest::newRow("right button empties") << QPoint(4, 4) << QPoint(7 + 60 + 10, 50) << 2 << " ";
        // "unchanged" means the square keeps the 'b' planted before the press.
        QTest::newRow("on the line between the rows") << QPoint(1, 8) << QPoint(20, 39) << 1 << "unchanged";
        QTest::newRow("on a cell's edge") << QPoint(1, 8) << QPoint(37, 20) << 1 << "unchanged";
        QTest::newRow("left of the first cell") << QPoint(1, 8) << QPoint(7, 20) << 1 << "unchanged";
        QTest::newRow("right button outside the cells") << QPoint(4, 4) << QPoint(20, 5) << 2 << "unchanged";
    }

    void palettePicks()
    {
        QFETCH(QPoint, square);
        QFETCH(QPoint, offset);
        QFETCH(int, button);
        QFETCH(QString, cell);
        auto f = edited();
        // A known piece is planted first, so a press that picks nothing can be told apart from one
        // that empties the square.
        f->s().Board.at(square.x(), square.y()) = QLatin1Char('b');
        f->press(square.x(), square.y());
        const Recorder &r = f->drill->recorder;
        // Near the right or bottom edge the palette opens to the left or above.
        const float x = float(46 * (square.x() - 1) + 23), y = float(46 * (8 - square.y()) + 23);
        // x and y are the centre of the pressed square; past 180 the palette shifts left by 200 or
        // up by 80. Example: file 8, rank 1 gives x = y = 345, so both shifts apply, while file 4
        // gives x = 161 and no shift.
        QCOMPARE(r.PaletteDX, qint16(x > 180 ? -200 : 0));
        QCOMPARE(r.PaletteDY, qint16(y > 180 ? -80 : 0));
        pressAt(*f, float(r.PaletteX + r.PaletteDX + offset.x()), float(r.PaletteY + r.PaletteDY + offset.y()), button);
        // The palette closes on every press inside it, whether or not a cell was picked.
        QCOMPARE(r.PaletteOpen, qint16(0));
        QCOMPARE(f->s().Board.at(square.x(), square.y()), cell == "unchanged" ? QChar('b') : cell.at(0));
    }

    void recordAndSaveWriteTheExactLine()
    {
        auto f = edited();
        place(*f, 5, 1, 5, false); // c on e1
        place(*f, 8, 1, 3, false); // r on h1
        place(*f, 5, 8, 5, true);  // C on e8
        place(*f, 1, 7, 0, true);  // P on a7
        f->drill->recorder.Command1Click();
        QCOMPARE(f->s().RecordMode, qint16(1));
        // Taken right after Record, this is the board the saved line must carry.
        const QByteArray start = board64(f->s().Board);
        // Castling short as king then rook, then the reply a7-a6.
        f->press(5, 1);
        // The first press of a move lifts the piece into the hand and empties its square; the
        // second press sets it down.
        QCOMPARE(f->drill->recorder.PieceInHand, qint16(1));
        QCOMPARE(f->s().Board.at(5, 1), QChar(' '));
        f->press(7, 1);
        f->press(8, 1);
        f->press(6, 1);
        f->press(1, 7);
        f->press(1, 6);
        QCOMPARE(f->drill->recorder.RecordedCount, qint16(3));
        // Each entry is the rank then file of the start square, the rank then file of the target,
        // then a space: e1 (file 5, rank 1) to g1 gives 1517. Castling is recorded as two plain
        // moves, king then rook, so there are three entries in all.
        QCOMPARE(f->s().MoveList[0], QString("1517 "));
        QCOMPARE(f->s().Board.at(7, 1), QChar('c'));
        QCOMPARE(f->s().Board.at(1, 6), QChar('P'));
        // Moving a piece changes the board, not the recorded start.
        QCOMPARE(board64(f->drill->recorder.RecordedBoard), start);

        QVERIFY(f->drill->recorder.cmdSaveClick());
        QCOMPARE(f->ui.messages.last(), QString("Saved."));
        // The line holds the book number and the puzzle number, each padded to 11 characters, then
        // the 64 board bytes, the entries, the end marker 0, 600 spaces, the status x and CRLF.
        const QByteArray expected =
            "1          2          " + start + "1517 1816 7161 " + "0" + QByteArray(600, ' ') + "x\r\n";
        QCOMPARE(f->read("endings1.txt"), expected);
        QCOMPARE(start, QByteArray("****c**r"
                                   "********"
                                   "********"
                                   "********"
                                   "********"
                                   "********"
                                   "P*******"
                                   "****C***"));

        // The reader takes it as book 1, puzzle 2, passed, with the recorded line.
        const CollectionData data = CollectionData::parse("100\r\n" + expected);
        // The 100 line put ahead of the record stands for the collection's first line, its pass
        // mark, which the reader expects before any record.
        QCOMPARE(data.records.size(), 1);
        QCOMPARE(data.records[0].bookNumber(), 1);
        QCOMPARE(data.records[0].puzzleNumber(), 2);
        QCOMPARE(data.records[0].status, ' ');
        // The first 16 bytes of the move field are the three entries and the end marker, unchanged
        // by the read.
        QCOMPARE(data.records[0].moves().left(16), QByteArray("1517 1816 7161 0"));
    }

    void saveRightAfterRecordAppendsTheBoardAndTheEndMarker()
    {
        auto f = edited();
        place(*f, 2, 2, 0, false);
        f->drill->recorder.Command1Click();
        // An existing file is appended to: its first line stays, and the new record follows it.
        f->write("endings1.txt", "100\r\n");
        QVERIFY(f->drill->recorder.cmdSaveClick());
        // Rank 2 starts at byte 8, and b is its second file, so the pawn is byte 9.
        const QByteArray board = QByteArray(8, '*') + "*p******" + QByteArray(48, '*');
        // With no moves, the end marker 0 follows the board directly.
        QCOMPARE(f->read("endings1.txt"),
                 "100\r\n1          2          " + board + "0" + QByteArray(600, ' ') + "x\r\n");
    }

    void theLineStopsAtTheLongestAPuzzleCanKeep()
    {
        auto f = edited();
        place(*f, 1, 1, 3, false);
        f->drill->recorder.Command1Click();
        // Each pass moves the rook from a1 to a2 when i is even and back when i is odd, one entry
        // per pass, so MaxMoves passes fill the line.
        for (int i = 0; i < Recorder::MaxMoves; ++i) {
            const bool even = i % 2 == 0;
            f->press(1, even ? 1 : 2);
            f->press(1, even ? 2 : 1);
        }
        QCOMPARE(f->drill->recorder.RecordedCount, qint16(102));
        // Reaching the limit raises no message; only the next pickup does.
        QVERIFY(f->ui.messages.isEmpty());
        const BoardGrid before = f->s().Board;
        // This press would lift the rook for entry 103, so it is refused: the hand stays empty and
        // the board is unchanged.
        f->press(1, 2);
        QCOMPARE(f->ui.messages.size(), 1);
        QVERIFY(f->ui.messages.last().contains("at most 102 recorded moves"));
        QCOMPARE(f->drill->recorder.PieceInHand, qint16(0));
        QCOMPARE(board64(f->s().Board), board64(before));

        QVERIFY(f->drill->recorder.cmdSaveClick());
        const QByteArray line = f->read("endings1.txt");
        const CollectionData data = CollectionData::parse("100\r\n" + line);
        // Every recorded entry and the end marker survive the reader's fixed move field.
        const QByteArray moves = data.records[0].moves();
        // Entry k starts at byte 5 * k. Entries 0 and 100 are a1 to a2 (1121), and entry 101, the
        // last, is a2 to a1 (2111). The field read is 512 bytes, so the 510 bytes of entries leave
        // room for just the marker and one space.
        QCOMPARE(moves.mid(0, 5), QByteArray("1121 "));
        QCOMPARE(moves.mid(5 * 100, 5), QByteArray("1121 "));
        QCOMPARE(moves.mid(5 * 101, 5), QByteArray("2111 "));
        QCOMPARE(moves.mid(510), QByteArray("0 ")); // entry 103 reads as the end marker
        QCOMPARE(data.records[0].status, ' ');
    }

    void aFailedSaveKeepsTheRecording()
    {
        auto f = edited();
        place(*f, 2, 2, 0, false);
        f->drill->recorder.Command1Click();
        f->press(2, 2);
        f->press(2, 3);
        QVERIFY(QDir(f->dir.path()).mkdir("endings1.txt")); // a folder where the file should be
        // With a folder in the way the write fails: Save returns false, and its message names the
        // file.
        QVERIFY(!f->drill->recorder.cmdSaveClick());
        QVERIFY(f->ui.messages.last().contains("endings1.txt"));
        QVERIFY(f->ui.messages.last() != "Saved.");
        // The recording survives, so once the folder is removed, a second Save writes b2 to b3
        // (2232) followed by the end marker.
        QCOMPARE(f->drill->recorder.RecordedCount, qint16(1));
        QVERIFY(QDir(f->dir.path()).rmdir("endings1.txt"));
        QVERIFY(f->drill->recorder.cmdSaveClick());
        QVERIFY(f->read("endings1.txt").contains("2232 0"));
    }

    void playPressesAreUntouchedWithoutTheRecorder()
    {
        auto f = std::make_unique<DrillFixture>();
        f->write("mates1.txt", Lines::collection());
        f->start();
        // Without Edit the press counts as a try on the puzzle, and the recorder stays idle.
        f->press(1, 1);
        QCOMPARE(f->drill->recorder.PaletteOpen, qint16(0));
        QCOMPARE(f->drill->recorder.PieceInHand, qint16(0));
        QCOMPARE(f->s().TryCount, qint16(1));
    }
};

QTEST_GUILESS_MAIN(TestRecorder)
#include "tst_recorder.moc"
