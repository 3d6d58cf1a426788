#pragma once

#include "events/DrillEvents.h"

class BoardRenderer;
class BoardView;
class ScoreKeeper;
class Talk;
class UserInterface;
struct AttemptState;
struct BoardState;
struct PuzzleState;

// Help for a user who is stuck. "Show me" frames the next landing square (and
// counts the puzzle as missed). "Finish for me..." and "Replay" drive the line
// through the board's own press handler, which is the drill's: the drill runs
// those loops and asks here where the line stops.
class Assist {
  public:
    struct Parts {
        UserInterface &ui;
        PuzzleState &puzzle;
        AttemptState &attempt;
        BoardState &position;
        BoardRenderer &board;
        BoardView &view;
        Talk &talk;
        ScoreKeeper &scores;
        DrillListener &events;
    };
    explicit Assist(Parts parts) : m(parts) {}

    void cmdShowMeClick();

    // True when a Finish or Replay loop must stop: the line is over or its terminator reached.
    bool atLineEnd() const;

  private:
    Parts m;
};
