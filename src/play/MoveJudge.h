#pragma once

#include "MoveEntry.h"
#include "events/DrillEvents.h"

#include <QString>

class BoardRenderer;
class BoardView;
class Glide;
class ScoreKeeper;
class UserInterface;
struct AttemptState;
struct BoardState;
struct GlideState;
struct PressState;
struct PuzzleState;

// Judges a press on the board and advances the line: a press on either square
// of the expected move is right and plays it with the reply; any other square
// is a miss, stored at once, after which the expected move is played for the
// user. The program knows no chess: the stored line is the truth. What happens
// is reported to the drill's listeners as it happens.
class MoveJudge {
  public:
    // What the judge works on and the few services it calls.
    struct Parts {
        UserInterface &ui;
        PuzzleState &puzzle;
        AttemptState &attempt;
        BoardState &position;
        PressState &press;
        GlideState &motion;
        Glide &glide;
        BoardView &view;
        BoardRenderer &board;
        ScoreKeeper &scores;
        DrillListener &events;
    };
    explicit MoveJudge(Parts parts) : m(parts) {}

    // Judges the press on ClickCol/ClickRow (already counted) and plays on; byProgram
    // for the presses of Finish and Replay. Presses arriving meanwhile are dropped.
    void judgePress(bool byProgram);
    void dochessmove();
    void GetRightMove();
    // The end-of-line display: end message, "&Next", the framed last square.
    void DrawBox();

    // True while a judgement runs (or the drill holds it, for the continue step).
    bool judging() const { return m_judging; }
    void setJudging(bool on) { m_judging = on; }

    // The tall button's caption, kept in the state and shown.
    static void setFinishCaption(PuzzleState &puzzle, UserInterface &ui, const QString &caption);

  private:
    void judge();
    void playOpponent();
    void endLine();
    void glideMove(const MoveEntry &entry, QChar letter);
    // Steps MoveIndex onto the next entry and reads it; nothing past the end of the list or on a broken entry.
    std::optional<MoveEntry> takeEntry();
    // Takes the moving piece off its square (the snapshot of the glide must not show it there).
    QChar liftPiece(const MoveEntry &entry);
    LineMove lineMove(const MoveEntry &entry) const;
    Parts m;
    bool m_judging = false;
    // The press being judged is not the user's: Finish, Replay, or the move played after a miss.
    bool m_forUser = false;
};
