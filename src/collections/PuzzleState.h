#pragma once

#include <QString>
#include <array>

// Which collection, book and puzzle are open, the puzzle's line and how far it
// has been played. LineEnded is -1 once the line is over and waits for the
// continue press; OpponentMovesFirst is 1 while White's first move is due in a
// collection played from Black's side.
struct PuzzleState {
    static constexpr int MoveListSize = 150;

    QString GameName;
    QString EndMessage;
    qint16 BookNo = 1;
    qint16 PuzzleNo = 1;

    // Entries 1..150 (the recorder also uses 0), each a 5-character cell.
    std::array<QString, MoveListSize + 1> MoveList{};
    qint16 MoveIndex = 0;

    qint16 LineEnded = 0;
    qint16 OpponentMovesFirst = 0;
    // The right square of the move due, found after a miss so the line can go on.
    qint16 RightDestCol = 0;
    qint16 RightDestRow = 0;
    // 1 while a castling's rook still has to follow the king.
    qint16 RookPending = 0;

    // Caption of the tall finish button, which becomes "&Next" at a line's end.
    QString FinishCaption = QStringLiteral("&Finish for me...");
    // Caption of the pass-grade label, written back as the file's first line.
    QString GradeText = QStringLiteral("100");
};
