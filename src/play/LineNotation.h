#pragma once

#include "MoveEntry.h"
#include "board/BoardGrid.h"
#include "events/DrillEvents.h"
#include "rules/ChessRules.h"

// The board's grid as chess: lower case is the user's side (White, or Black in
// the collections played from Black's side, whose board is turned half round),
// "c" the king and "k" the knight. Castling rights are what the board shows.
namespace LineNotation {

// The position the grid shows with the side of `letter` (a grid code) to move.
chess::Position position(const BoardGrid &grid, bool blackSide, QChar letter);
// The chess square of a grid cell (file 1..8 from the left, rank 1..8 from the bottom).
int chessSquare(int file, int rank, bool blackSide);
// The move of a line entry as the board plays it: a pawn reaching the last rank becomes a queen.
chess::Move chessMove(const BoardGrid &grid, const MoveEntry &entry, bool blackSide);
// The entry as an event's move, named in SAN in the position before it.
LineMove lineMove(const BoardGrid &grid, const MoveEntry &entry, bool blackSide);

} // namespace LineNotation
