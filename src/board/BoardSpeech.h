#pragma once

#include "BoardGrid.h"

#include <QString>
#include <optional>

// The position in words, for screen readers and keyboard play. Screen squares
// (column from the left, row from the top, as drawn) carry their real chess
// names: a collection played from Black's side is drawn turned half round, so
// there the bottom-left square is h8.
namespace BoardSpeech {

// "e4" for the screen square; empty outside 1..8.
QString squareName(BoardGeometry::ScreenSquare square, bool blackSide);
// The screen square of a file letter a-h and a rank digit 1-8; nothing for any other pair.
std::optional<BoardGeometry::ScreenSquare> screenSquare(QChar file, QChar rank, bool blackSide);
// "white rook" for a cell code; empty for an empty square or an unknown code.
QString pieceName(QChar code, bool blackSide);
// "a1, white rook" or "a1, empty".
QString squareText(const BoardGrid &grid, BoardGeometry::ScreenSquare square, bool blackSide);
// The side to move, then every piece as "White rook a1": kings, queens, rooks,
// bishops, knights, pawns, each kind in square order (a1, b1 ... h1, a2 ...).
QString describe(const BoardGrid &grid, bool blackSide, bool blackToMove);
// The pieces of one kind, both colours, for its SAN letter ("N": "White knight g1, Black knight b8.").
// "No knights." when there are none; empty for a letter that names no piece.
QString piecesOfKind(const BoardGrid &grid, bool blackSide, QChar sanLetter);
// The pieces on a file ('a'..'h') or rank ('1'..'8'): "File e: White king e1, Black pawn e7.";
// "Rank 4 is empty."; empty for any other character.
QString alongLine(const BoardGrid &grid, bool blackSide, QChar fileOrRank);

} // namespace BoardSpeech
