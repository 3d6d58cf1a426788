/*
 * Checks BoardSpeech, which turns screen squares into spoken square names and back, names the
 * piece on a square, and describes a whole position as one sentence. Screen squares are (column,
 * row) with row 8 at the bottom from White's side. From Black's side both the names and the
 * colours of the user's pieces turn half round. A local helper builds BoardGrids from rank
 * strings, so each case reads like a drawn board.
 */
#include "board/BoardSpeech.h"

#include <QTest>

using BoardGeometry::ScreenSquare;

namespace {
// Rows of the grid from rank 8 down to rank 1, as drawn; "." is an empty square.
BoardGrid grid(const QStringList &ranks)
{
    // clear('*') fills every cell with the empty code before the given pieces are placed.
    BoardGrid g;
    g.clear(QLatin1Char('*'));
    // String i goes to grid rank 8 - i, so the last of eight strings fills rank 1. Strings after
    // the eighth and characters after the eighth file are ignored, and '.' keeps the empty code.
    for (int i = 0; i < 8 && i < ranks.size(); ++i)
        for (int f = 1; f <= 8 && f <= ranks[i].size(); ++f)
            if (ranks[i][f - 1] != QLatin1Char('.'))
                g.at(f, 8 - i) = ranks[i][f - 1];
    return g;
}
} // namespace

class TestBoardSpeech : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row is a screen square, a side and the name expected. The test also reads the name back
    // into the same square.
    void squareNames_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("blackSide");
        QTest::addColumn<QString>("name");
        QTest::newRow("bottom left, White") << 1 << 8 << false << "a1";
        QTest::newRow("top right, White") << 8 << 1 << false << "h8";
        QTest::newRow("e4, White") << 5 << 5 << false << "e4";
        QTest::newRow("bottom left, Black") << 1 << 8 << true << "h8";
        QTest::newRow("top right, Black") << 8 << 1 << true << "a1";
        // Stored Black-side lines are turned half round: grid (4, 5) holds e4.
        QTest::newRow("e4, Black") << 4 << 4 << true << "e4";
    }
    void squareNames()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, blackSide);
        QFETCH(QString, name);
        QCOMPARE(BoardSpeech::squareName(ScreenSquare{column, row}, blackSide), name);
        // Turns the name's file and rank characters back into a screen square, which must match
        // where the name came from.
        const auto back = BoardSpeech::screenSquare(name[0], name[1], blackSide);
        QVERIFY(back);
        QCOMPARE(back->column, column);
        QCOMPARE(back->row, row);
    }

    void typedNamesOutsideTheBoard()
    {
        // File characters outside a–h and rank characters outside 1–8 give no square. '`' sits
        // just below 'a' and "aa" has no rank digit. Column 0 likewise has no name.
        for (const char *bad : {"i1", "a0", "a9", "`1", "11", "aa"})
            QVERIFY2(!BoardSpeech::screenSquare(QLatin1Char(bad[0]), QLatin1Char(bad[1]), false), bad);
        QVERIFY(BoardSpeech::squareName(ScreenSquare{0, 1}, false).isEmpty());
    }

    void squareTextFollowsTheSide()
    {
        // Lowercase 'r' and 'c' are the user's rook and king. From White's side they read as White
        // pieces.
        const BoardGrid g = grid({"", "", "", "", "", "", "", "r...c..."}); // user's rook a1, king e1 as drawn
        QCOMPARE(BoardSpeech::squareText(g, ScreenSquare{1, 8}, false), QString("a1, white rook"));
        QCOMPARE(BoardSpeech::squareText(g, ScreenSquare{2, 8}, false), QString("b1, empty"));
        // From Black's side the same cells are h8 and d8, and the user's pieces are Black.
        QCOMPARE(BoardSpeech::squareText(g, ScreenSquare{1, 8}, true), QString("h8, black rook"));
        QCOMPARE(BoardSpeech::squareText(g, ScreenSquare{5, 8}, true), QString("d8, black king"));
        // A blank code and an unknown code both have no piece name.
        QVERIFY(BoardSpeech::pieceName(QLatin1Char(' '), false).isEmpty());
        QVERIFY(BoardSpeech::pieceName(QLatin1Char('x'), false).isEmpty());
    }

    void descriptionOrdersKindsThenSquares()
    {
        const BoardGrid g = grid({"....C..R", "P.......", "", "", "", "..k.....", "", "r...c..r"});
        // Order used: side to move, then kings, rooks, knights and pawns, and within one kind the
        // squares by file, then rank. For example, a1, a8 and h8.
        QCOMPARE(BoardSpeech::describe(g, false, false),
                 QString("White to move. White king e1, Black king e8, White rook a1, White rook h1, Black rook h8, "
                         "White knight c3, Black pawn a7."));
        // The same cells from Black's side: turned half round, colours swapped.
        QCOMPARE(BoardSpeech::describe(g, true, true),
                 QString("Black to move. White king d1, Black king d8, White rook a1, Black rook a8, Black rook h8, "
                         "Black knight f6, White pawn h2."));
        // With no pieces, only the side to move is said.
        QCOMPARE(BoardSpeech::describe(grid({}), false, false), QString("White to move."));
    }
};

// QTEST_MAIN supplies main() for this test class.
QTEST_MAIN(TestBoardSpeech)
#include "tst_boardspeech.moc"
