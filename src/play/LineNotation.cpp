/*
 * Translates the board's grid and line entries into chess terms so that a move can be named in
 * SAN. position builds a chess::Position square by square from the grid. chessMove turns an entry
 * into a chess::Move with the board's own queen promotion. lineMove joins both, adding an en
 * passant target when the line names one, to fill the LineMove that events carry.
 */
#include "LineNotation.h"

namespace LineNotation {

namespace {
// The FEN letter of a grid code for the given side, or '.'.
char fenLetter(QChar code, bool userIsWhite)
{
    const char c = code.toLatin1();
    const bool user = c >= 'a' && c <= 'z';
    const bool opponent = c >= 'A' && c <= 'Z';
    if (!user && !opponent)
        return '.';
    // Lower-casing drops the side; the grid's king 'c' and knight 'k' are then renamed to FEN's
    // 'k' and 'n'.
    char kind = char(c | 0x20);
    if (kind == 'c')
        kind = 'k';
    else if (kind == 'k')
        kind = 'n';
    if (!QByteArrayLiteral("kqrbnp").contains(kind))
        return '.';
    // A user piece is white when the user plays White; an opponent piece is white when the user
    // plays Black.
    const bool white = user == userIsWhite;
    return white ? char(kind - 'a' + 'A') : kind;
}
} // namespace

int chessSquare(int file, int rank, bool blackSide)
{
    // On Black's side both the file and the rank turn round: file 1, rank 1 gives squareAt(0, 0),
    // or squareAt(7, 7) with blackSide.
    return blackSide ? chess::squareAt(8 - file, 8 - rank) : chess::squareAt(file - 1, rank - 1);
}

chess::Position position(const BoardGrid &grid, bool blackSide, QChar letter)
{
    chess::Position p;
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank)
            p.board[size_t(chessSquare(file, rank, blackSide))] = fenLetter(grid.at(file, rank), !blackSide);
    const bool userMoves = letter.isLower();
    p.whiteToMove = userMoves != blackSide;
    p.impliedCastling();
    return p;
}

chess::Move chessMove(const BoardGrid &grid, const MoveEntry &e, bool blackSide)
{
    chess::Move move{chessSquare(e.d2, e.d1, blackSide), chessSquare(e.d4, e.d3, blackSide), 0};
    const QChar letter = grid.at(e.d2, e.d1);
    if ((letter == QLatin1Char('p') && e.d3 == 8) || (letter == QLatin1Char('P') && e.d3 == 1))
        move.promotion = 'q';
    return move;
}

LineMove lineMove(const BoardGrid &grid, const MoveEntry &e, bool blackSide)
{
    const QChar letter = grid.at(e.d2, e.d1);
    LineMove move{e.d2, e.d1, e.d4, e.d3, letter, {}};
    chess::Position before = position(grid, blackSide, letter);
    const chess::Move played = chessMove(grid, e, blackSide);
    // The board never plays en passant, but a line may still name one: a pawn taking on an empty square.
    if (before.at(played.from) != '.' && (before.at(played.from) | 0x20) == 'p' &&
        chess::fileOf(played.from) != chess::fileOf(played.to) && before.at(played.to) == '.')
        before.enPassant = played.to;
    move.san = before.san(played);
    return move;
}

} // namespace LineNotation
