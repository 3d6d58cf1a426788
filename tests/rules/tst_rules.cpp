/*
 * Checks the chess rules layer behind the drill. Position::fromFen reads and writes FEN, perft
 * counts leaf positions, san names a Move, and parseMove reads what a user types. Each data row
 * pairs a position with the expected count, name or move. The naming test feeds each legal name
 * back through parseMove, so naming and reading must agree. fromFen reports a bad position by
 * returning nothing and filling in a reason.
 */
#include "rules/ChessRules.h"

#include <QTest>

using chess::Position;

class TstRules : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void perftCounts_data();
    void perftCounts();
    void namesMoves_data();
    void namesMoves();
    void readsTypedMoves_data();
    void readsTypedMoves();
    void refusesBadPositions_data();
    void refusesBadPositions();
};

// The standard test positions of move generators, with their published leaf counts.
void TstRules::perftCounts_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<int>("depth");
    QTest::addColumn<qulonglong>("nodes");
    QTest::newRow("start") << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" << 4 << 197281ull;
    QTest::newRow("kiwipete") << "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" << 3
                              << 97862ull;
    QTest::newRow("en passant and pins") << "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1" << 4 << 43238ull;
    QTest::newRow("promotions and castling") << "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"
                                             << 3 << 9467ull;
    QTest::newRow("discovered checks") << "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8" << 3
                                       << 62379ull;
}

void TstRules::perftCounts()
{
    QFETCH(QString, fen);
    QFETCH(int, depth);
    QFETCH(qulonglong, nodes);
    const auto position = Position::fromFen(fen);
    QVERIFY(position);
    // The position writes back the very FEN it was read from, so every field, counters included,
    // survives the round trip.
    QCOMPARE(position->fen(), fen);
    // One wrong move anywhere in the tree changes this total.
    QCOMPARE(qulonglong(chess::perft(*position, depth)), nodes);
}

void TstRules::namesMoves_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("uci");
    QTest::addColumn<QString>("san");
    QTest::newRow("quiet knight") << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" << "g1f3" << "Nf3";
    QTest::newRow("pawn capture") << "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1" << "e4d5" << "exd5";
    QTest::newRow("en passant") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1" << "e5d6" << "exd6";
    // Both rooks can reach d1, so the mover's file letter is added.
    QTest::newRow("by file") << "4k3/8/8/8/8/8/8/R4RK1 w - - 0 1" << "a1d1" << "Rad1";
    // The rooks on a4 and a1 share a file, so the rank digit tells them apart.
    QTest::newRow("by rank") << "4k3/8/8/8/R7/8/8/R3K3 w - - 0 1" << "a4a2" << "R4a2";
    // Queens on a3, c3 and a1 all reach b2; neither file nor rank alone singles out a3, so both
    // are given.
    QTest::newRow("by both") << "4k3/8/8/8/8/Q1Q5/8/Q3K3 w - - 0 1" << "a3b2" << "Qa3b2";
    // The e3 knight is pinned to the e1 king by the rook on e7, so only the c3 knight can go to d5
    // and no qualifier is added.
    QTest::newRow("pinned rival needs none") << "4k3/4r3/8/8/8/2N1N3/8/4K3 w - - 0 1" << "c3d5" << "Nd5";
    QTest::newRow("short castling") << "4k3/8/8/8/8/8/8/4K2R w K - 0 1" << "e1g1" << "O-O";
    QTest::newRow("long castling check") << "8/8/8/8/8/8/8/R3K2k w Q - 0 1" << "e1c1" << "O-O-O+";
    QTest::newRow("promotion") << "8/4P3/8/8/8/8/k7/4K3 w - - 0 1" << "e7e8q" << "e8=Q";
    QTest::newRow("promotion to knight, check") << "8/4P3/3k4/8/8/8/8/4K3 w - - 0 1" << "e7e8n" << "e8=N+";
    QTest::newRow("check") << "4k3/8/8/8/8/8/8/R3K3 w - - 0 1" << "a1a8" << "Ra8+";
    QTest::newRow("mate") << "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1" << "a1a8" << "Ra8#";
    QTest::newRow("Black mates") << "6k1/8/8/8/8/8/r4PPP/6K1 b - - 0 1" << "a2a1" << "Ra1#";
    QTest::newRow("Black promotes with check") << "8/8/8/8/8/8/4p3/K6k b - - 0 1" << "e2e1q" << "e1=Q+";
    // A move the rules refuse is named by its from and to squares.
    QTest::newRow("illegal named by squares") << "4k3/8/8/8/8/8/8/R3K3 w - - 0 1" << "a1b2" << "Ra1-b2";
}

void TstRules::namesMoves()
{
    QFETCH(QString, fen);
    QFETCH(QString, uci);
    QFETCH(QString, san);
    const auto position = Position::fromFen(fen);
    QVERIFY(position);
    const chess::Move move{chess::squareNamed(uci.mid(0, 2)), chess::squareNamed(uci.mid(2, 2)),
                           uci.size() > 4 ? char(uci[4].unicode()) : char(0)};
    QCOMPARE(position->san(move), san);
    // Only legal moves are read back: the name must parse to the same uci.
    if (position->isLegal(move)) {
        QString why;
        const auto read = position->parseMove(san, &why);
        QVERIFY2(read, qPrintable(why));
        QCOMPARE(read->uci(), uci);
    }
}

// What a user types, read against one position: the move or the reason it is refused.
void TstRules::readsTypedMoves_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("uci"); // empty: refused
    const QString open = QStringLiteral("r3k2r/8/8/3p4/4P3/8/8/R3K2R w KQkq - 0 1");
    QTest::newRow("plain") << open << "Ra8" << "a1a8";
    QTest::newRow("with x and +") << open << "Rxa8+" << "a1a8";
    QTest::newRow("pawn capture without x") << open << "ed5" << "e4d5";
    QTest::newRow("castling with zeros") << open << "0-0" << "e1g1";
    QTest::newRow("long castling") << open << "O-O-O" << "e1c1";
    // A lower-case piece letter is still read as a piece, here the rook.
    QTest::newRow("lower-case rook") << open << "rb1" << "a1b1";
    QTest::newRow("uci") << open << "e4e5" << "e4e5";
    QTest::newRow("promotion given") << "8/4P3/8/8/8/8/k7/4K3 w - - 0 1" << "e8=R" << "e7e8r";
    // A promotion typed without a piece becomes a queen.
    QTest::newRow("promotion left to queen") << "8/4P3/8/8/8/8/k7/4K3 w - - 0 1" << "e8" << "e7e8q";
    // Both rooks reach d1, so the short name is refused rather than guessed.
    QTest::newRow("ambiguous") << "4k3/8/8/8/8/8/8/R4RK1 w - - 0 1" << "Rd1" << "";
    QTest::newRow("illegal") << open << "Ra9" << "";
    QTest::newRow("no such piece") << open << "Nf3" << "";
    QTest::newRow("nonsense") << open << "hello" << "";
    QTest::newRow("dashes before castling") << open << "--O-O" << "";
    QTest::newRow("empty") << open << "  " << "";
    QTest::newRow("capture mark after the square") << open << "Ra8x" << "";
    QTest::newRow("promotion mark in the square") << open << "e=5" << "";
    // A colon is taken as a capture mark, like x.
    QTest::newRow("capture with a colon") << open << "e:d5" << "e4d5";
}

void TstRules::readsTypedMoves()
{
    QFETCH(QString, fen);
    QFETCH(QString, typed);
    QFETCH(QString, uci);
    QString why;
    const auto move = Position::fromFen(fen)->parseMove(typed, &why);
    // An empty uci column means the text must be refused with a reason given.
    if (uci.isEmpty()) {
        QVERIFY(!move);
        QVERIFY(!why.isEmpty());
    } else {
        QVERIFY2(move, qPrintable(why));
        QCOMPARE(move->uci(), uci);
    }
}

void TstRules::refusesBadPositions_data()
{
    QTest::addColumn<QString>("fen");
    QTest::newRow("two white kings") << "4k3/8/8/8/8/8/8/K3K3 w - - 0 1";
    QTest::newRow("pawn on first rank") << "4k3/8/8/8/8/8/8/P3K3 w - - 0 1";
    // Black is to move while White's king on e1 stands in check from the rook on e8.
    QTest::newRow("side not to move in check") << "4r1k1/8/8/8/8/8/8/4K3 b - - 0 1";
    QTest::newRow("short rank") << "4k3/8/8/8/8/8/8/4K2 w - - 0 1";
    // e4 cannot be an en passant target with White to move.
    QTest::newRow("bad en passant") << "4k3/8/8/8/8/8/8/4K3 w - e4 0 1";
}

void TstRules::refusesBadPositions()
{
    QFETCH(QString, fen);
    QString why;
    // Each row breaks one rule of a legal position or of FEN syntax, and the reason must not be
    // empty.
    QVERIFY(!Position::fromFen(fen, &why));
    QVERIFY(!why.isEmpty());
}

QTEST_GUILESS_MAIN(TstRules)
#include "tst_rules.moc"
