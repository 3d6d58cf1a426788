#pragma once

#include "MoveEntry.h"

#include <QString>

class Drill;

// Presses on the board and the one routine that advances a line: a press on
// either square of the expected move is right and plays it with the reply; any
// other square is a miss, stored at once, after which the expected move is
// played for the user. The program knows no chess: the stored line is the truth.
class MoveJudge {
public:
    explicit MoveJudge(Drill &drill) : m_d(drill) {}

    // The press handler of the board; also the target of the simulated press at (10, 10).
    void PicBoardMouseDown(int Button, int Shift, float X, float Y);
    void dochessmove();
    void GetRightMove();

    // True while a judgement runs; presses arriving meanwhile are dropped.
    bool judging() const { return m_judging; }

private:
    void judge();
    void playOpponent();
    void endLine();
    void glideMove(const MoveEntry &entry, QChar letter);
    // Steps MoveIndex onto the next entry and reads it; nothing past the end of the list or on a broken entry.
    std::optional<MoveEntry> takeEntry();
    // Takes the moving piece off its square (the snapshot of the glide must not show it there).
    QChar liftPiece(const MoveEntry &entry);
    Drill &m_d;
    bool m_judging = false;
};
