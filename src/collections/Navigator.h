#pragma once

#include <QString>

class Drill;

// Opening a collection at its first open puzzle, setting a puzzle up, and
// moving between puzzles: Forward, Back, the step after a finished line and
// the search for the next puzzle that is not yet passed.
class Navigator {
  public:
    explicit Navigator(Drill &drill) : m_d(drill) {}

    void SetGame();
    void ActivateGame();
    void LoadChess();
    void OpenGameRecordSet() { LoadBookRS(); }
    void LoadBookRS();

    void SetNextPuzzle();
    void SetPreviousPuzzle();
    void CheckForOpenPuzzle();
    void CheckForOpenLeftPuzzle();
    void CheckForBookDone();
    void CheckForAllDone();

    void cmdNextClick();
    void cmdBackClick();
    // The press after a finished line: store the pass, set the next open puzzle up.
    void ContinueAfterLine();
    void BlackSideStart();

  private:
    void step(bool forward);
    // The grid cell, "Go", and White's first move in a collection played from Black's side.
    void showNewPuzzle();
    // The current puzzle's cell of Scores, and whether it still waits to be solved.
    QString cell() const;
    bool isOpen() const;
    char storedStatus() const;
    Drill &m_d;
};
