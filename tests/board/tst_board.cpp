/*
 * Checks the board drawing and hit-testing through a DrillFixture. BoardGeometry::pointToSquare
 * maps pixels to 1-based columns and rows, and ShowCBoard paints squares in the colours that
 * GetBoardColor reads from the stored settings. Pieces are put on squares by ANDing the picture's
 * mask and then XORing its sprite. Each test builds a fresh fixture, so GetBoardColor (and
 * GetChessSet when a piece set is stored) must run before ShowCBoard for the paint to follow the
 * settings. Further tests cover Black-mode picture swapping, redrawing at scale two, the grey
 * frame around the last destination and a notice drawn onto the board.
 */
#include "DrillFixture.h"
#include "board/BoardGrid.h"

#include <QTest>

namespace {
// Builds a 24-bit colour with no alpha byte, so it compares directly with at(). For example,
// rgb(204, 204, 153) is 0xCCCC99.
constexpr QRgb rgb(int r, int g, int b) { return QRgb((r << 16) | (g << 8) | b); }
const QRgb White = rgb(255, 255, 255);
const QRgb Dark = rgb(204, 204, 153);
// QImage::pixel returns ARGB, so the alpha byte is masked off before comparing against rgb()
// values.
QRgb at(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
} // namespace

class TestBoard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows give a point and the square expected there. Column 0 means the point lies on no square.
    // Pixels 0 and 1 are border and 47 is the seam between the first two columns. Rows are counted
    // downward, so y 340 is row 8, which is rank 1.
    void pointToSquare_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("column"); // 0: no square
        QTest::addColumn<int>("row");
        QTest::newRow("x 46 is file 1") << 46.f << 30.f << 1 << 1;
        QTest::newRow("x 47 is a seam") << 47.f << 30.f << 0 << 0;
        QTest::newRow("x 48 is file 2") << 48.f << 30.f << 2 << 1;
        QTest::newRow("x 0") << 0.f << 30.f << 0 << 0;
        QTest::newRow("x 1") << 1.f << 30.f << 0 << 0;
        QTest::newRow("x 369") << 369.f << 30.f << 0 << 0;
        QTest::newRow("y 46") << 30.f << 46.f << 1 << 1;
        QTest::newRow("y 47") << 30.f << 47.f << 0 << 0;
        QTest::newRow("y 48") << 30.f << 48.f << 1 << 2;
        QTest::newRow("y 1") << 30.f << 1.f << 0 << 0;
        QTest::newRow("y 340 is rank 1") << 30.f << 340.f << 1 << 8;
        QTest::newRow("simulated press") << 10.f << 10.f << 1 << 1;
        QTest::newRow("last square") << 360.f << 360.f << 8 << 8;
    }
    void pointToSquare()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, column);
        QFETCH(int, row);
        const auto square = BoardGeometry::pointToSquare(x, y);
        // The result is optional: a point off the board must give no value, and only then are
        // column and row left unchecked.
        QCOMPARE(square.has_value(), column != 0);
        if (square) {
            QCOMPARE(square->column, column);
            QCOMPARE(square->row, row);
        }
    }

    void squareColours_data()
    {
        // The stored "color" text against the colours expected on a8, a1 and b8. A non-numeric
        // text behaves like "0", and 255 arrives as pure red, so the number's low byte lands in
        // the red channel.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QRgb>("a8");
        QTest::addColumn<QRgb>("a1");
        QTest::addColumn<QRgb>("b8");
        QTest::newRow("default") << QString() << White << Dark << Dark;
        QTest::newRow("colour 0 turns the board round") << "0" << rgb(0, 0, 0) << White << White;
        QTest::newRow("not a number is 0") << "red" << rgb(0, 0, 0) << White << White;
        QTest::newRow("all white") << "16777215" << White << White << White;
        QTest::newRow("pure red, low byte") << "255" << White << rgb(255, 0, 0) << rgb(255, 0, 0);
    }
    void squareColours()
    {
        QFETCH(QString, stored);
        QFETCH(QRgb, a8);
        QFETCH(QRgb, a1);
        QFETCH(QRgb, b8);
        DrillFixture f;
        // A null string stands for no stored setting, so the default row paints without saving
        // anything.
        if (!stored.isNull())
            f.settings->save("Startup", "color", stored);
        f.drill->GetBoardColor();
        f.drill->ShowCBoard(); // empty grid: squares and outline only
        const QImage &board = f.ui.board;
        // The outline adds to the eight 46-pixel squares, which is why the black outline is
        // checked at x 0, x 368 and y 366.
        QCOMPARE(board.size(), QSize(369, 367));
        QCOMPARE(at(board, 20, 20), a8);
        // 46 * 7 + 20 = 342 falls inside the eighth row down, which is a1 from White's side.
        QCOMPARE(at(board, 20, 46 * 7 + 20), a1);
        QCOMPARE(at(board, 46 + 20, 20), b8);
        QCOMPARE(at(board, 0, 100), rgb(0, 0, 0));   // outline
        QCOMPARE(at(board, 368, 100), rgb(0, 0, 0));
        QCOMPARE(at(board, 100, 366), rgb(0, 0, 0));
        // The squares' shared lines: the later square wins, so x = 46 belongs to file 2's colour.
        QCOMPARE(at(board, 46, 20), b8);
        // A second paint in the same run starts the same way.
        f.drill->GetBoardColor();
        // Painting a second time must not carry any state over from the first paint.
        f.drill->ShowCBoard();
        QCOMPARE(at(f.ui.board, 20, 20), a8);
    }

    void piecesDrawnWithMaskAndSprite()
    {
        DrillFixture f;
        f.drill->GetBoardColor();
        BoardGrid &grid = f.s().Board;
        // Per the grid codes used here, '*' and ' ' are the empty codes that must leave their
        // squares untouched.
        grid.at(1, 8) = 'C'; // Black king on the light a8
        grid.at(2, 8) = '*';
        grid.at(3, 8) = ' ';
        f.drill->ShowCBoard();
        // A copy keeps this frame for the pixel checks below.
        const QImage withKing = f.ui.board.copy();
        // Empty codes leave the squares as painted.
        QCOMPARE(at(withKing, 46 + 23, 23), Dark);
        QCOMPARE(at(withKing, 92 + 23, 23), White);
        // The king block is exactly mask AND square, then XOR sprite.
        const PieceSet::Picture *king = f.drill->board.pictureFor('C', false);
        QVERIFY(king);
        int dark = 0;
        // Within the a8 square (x, y below 46) the square under the block is white.
        for (int y = 0; y + 2 < 46; ++y) {
            for (int x = 0; x + 2 < 46; ++x) {
                const quint32 expected =
                    ((0xFFFFFFFFu & king->mask.pixel(x + 1, y + 1)) ^ king->sprite.pixel(x + 1, y + 1)) & 0xFFFFFF;
                QCOMPARE(at(withKing, x + 2, y + 2), QRgb(expected));
                // Counts near-black pixels (grey below 64) to show that the expected block is not
                // trivially the white square.
                dark += qGray(QRgb(expected)) < 64;
            }
        }
        QVERIFY2(dark > 100, "a black king shows mostly dark pixels");
    }

    void blackModeSwapsPictures()
    {
        DrillFixture f;
        f.drill->GetBoardColor();
        // With BlackMode set, the lowercase code must draw exactly what the uppercase code draws
        // in normal mode.
        f.s().Board.at(4, 1) = 'c';
        f.s().BlackMode = 1;
        f.drill->ShowCBoard();
        const QImage swapped = f.ui.board.copy();
        f.s().Board.at(4, 1) = 'C';
        f.s().BlackMode = 0;
        f.drill->ShowCBoard();
        QCOMPARE(swapped, f.ui.board);
        // Only the drawing swaps: the grid keeps whatever code the test stored.
        QCOMPARE(f.s().Board.at(4, 1), QChar('C')); // drawing never changes the grid
    }

    void pieceSetByExactName_data()
    {
        // Set names are matched exactly. "standard" and an unknown name leave the queen undrawn,
        // so the board stays identical to the empty one.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("draws");
        QTest::newRow("Standard") << "Standard" << true;
        QTest::newRow("Merrowind") << "Merrowind" << true;
        QTest::newRow("lower case") << "standard" << false;
        QTest::newRow("other") << "Fancy" << false;
    }
    void pieceSetByExactName()
    {
        QFETCH(QString, name);
        QFETCH(bool, draws);
        DrillFixture f;
        f.settings->savePieces(name);
        f.drill->GetBoardColor();
        f.drill->GetChessSet();
        f.drill->ShowCBoard();
        const QImage empty = f.ui.board.copy();
        f.s().Board.at(5, 4) = 'q';
        f.drill->ShowCBoard();
        QCOMPARE(f.ui.board != empty, draws);
    }

    void twoSetsLookDifferent()
    {
        PieceSets sets;
        // Iterating the literal yields its twelve piece codes. Each code needs a picture in both
        // sets, and each pair of sprites must differ.
        for (QChar code : QStringLiteral("cqrbkpCQRBKP")) {
            const auto *a = sets.byName("Standard")->forCode(code);
            const auto *b = sets.byName("Merrowind")->forCode(code);
            QVERIFY(a && b);
            QVERIFY(a->sprite != b->sprite);
        }
    }

    // At twice the pixels a piece comes from its vector shapes: its edges have detail
    // within every doubled pixel, its mask is still black or white (no grey halo),
    // and squares, outline and pieces stand where they stand at scale 1.
    void pieceAtScaleTwoIsDrawnNotDoubled_data()
    {
        QTest::addColumn<QString>("set");
        QTest::newRow("Standard") << "Standard";
        QTest::newRow("Merrowind") << "Merrowind";
    }
    void pieceAtScaleTwoIsDrawnNotDoubled()
    {
        QFETCH(QString, set);
        DrillFixture f;
        f.settings->savePieces(set);
        f.drill->GetBoardColor();
        f.drill->GetChessSet();
        f.s().Board.at(1, 8) = 'k'; // a knight on the light a8
        f.drill->ShowCBoard();
        const QImage one = f.ui.board.copy();
        f.drill->board.setScale(2.0);
        const QImage two = f.drill->board.PicBoard;
        // Both dimensions are twice those at scale 1 (369 × 367), and the device pixel ratio
        // records the scale.
        QCOMPARE(two.size(), QSize(738, 734));
        QCOMPARE(two.devicePixelRatio(), 2.0);
        // A spot in the knight's square, a1 and three outline points keep their colours at the
        // doubled coordinates.
        for (const QPoint p : {QPoint(69, 20), QPoint(20, 340), QPoint(0, 100), QPoint(368, 100), QPoint(100, 366)})
            QCOMPARE(at(two, 2 * p.x(), 2 * p.y()), at(one, p.x(), p.y()));

        int mixedBlocks = 0, disagree = 0;
        // Scans the 44 × 44 interior of a8. mixedBlocks counts 2×2 blocks that are not one colour,
        // which only happens when the piece is redrawn rather than its pixels doubled. disagree
        // counts pixels whose whiteness differs from scale 1 and must stay under 44 * 44 / 10 =
        // 193.
        for (int y = 2; y < 46; ++y) {
            for (int x = 2; x < 46; ++x) {
                const QRgb corner = at(two, 2 * x, 2 * y);
                mixedBlocks += corner != at(two, 2 * x + 1, 2 * y) || corner != at(two, 2 * x, 2 * y + 1) ||
                               corner != at(two, 2 * x + 1, 2 * y + 1);
                disagree += (corner == White) != (at(one, x, y) == White);
            }
        }
        QVERIFY2(mixedBlocks > 40, qPrintable(QString("%1 blocks with detail").arg(mixedBlocks)));
        QVERIFY2(disagree < 44 * 44 / 10, qPrintable(QString("%1 pixels differ from scale 1").arg(disagree)));

        const PieceSet::Picture *knight = f.drill->board.pictureFor('k', false);
        QVERIFY(knight);
        QCOMPARE(knight->mask.size(), QSize(96, 96));
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const QRgb m = at(knight->mask, x, y);
                // The mask must be pure black or white. Where it is white the sprite must be
                // black, so the AND and XOR together leave the square unchanged.
                QVERIFY(m == 0 || m == White);
                if (m == White)
                    QCOMPARE(at(knight->sprite, x, y), QRgb(0));
            }
        }
    }

    void endFrameAroundE4()
    {
        DrillFixture f;
        f.drill->GetBoardColor();
        f.drill->ShowCBoard();
        // Column 5, row 5 spans pixels 184 to 229 (46 * 4 to 46 * 5 - 1). The grey frame is
        // checked on its edges and corners, and must be absent from the square's inside and the
        // next square.
        f.s().LastDestCol = 5;
        f.s().LastDestRow = 5;
        f.drill->DrawBox();
        const QImage &b = f.ui.board;
        const QRgb grey = rgb(128, 128, 128);
        QCOMPARE(at(b, 184, 184), grey);
        QCOMPARE(at(b, 229, 229), grey);
        QCOMPARE(at(b, 229, 184), grey);
        QCOMPARE(at(b, 200, 229), grey);
        QVERIFY(at(b, 230, 230) != grey);
        QVERIFY(at(b, 200, 200) != grey);
        // Drawing the frame also sets the finish button's caption.
        QCOMPARE(f.ui.finishCaption, QString("&Next"));
        // A redraw removes the frame.
        f.drill->ShowCBoard();
        QVERIFY(at(f.ui.board, 184, 184) != grey);
    }

    void noticeOnTheBoard()
    {
        DrillFixture f;
        f.drill->GetBoardColor();
        // The notice is drawn onto the board image: cyan at its top-left, a black shadow at its
        // far edge and white inside.
        f.drill->talk.BSay("Setting piece move speed...");
        QCOMPARE(at(f.ui.board, 101, 101), rgb(0, 255, 255));
        QCOMPARE(at(f.ui.board, 352, 162), rgb(0, 0, 0)); // shadow
        QCOMPARE(at(f.ui.board, 120, 120), rgb(255, 255, 255));
    }
};

// QTEST_MAIN supplies main() and runs every private slot as a test.
QTEST_MAIN(TestBoard)
#include "tst_board.moc"
