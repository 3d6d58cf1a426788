#pragma once

#include "DrillOptions.h"
#include "DrillState.h"
#include "board/BoardRenderer.h"
#include "board/BoardView.h"
#include "board/Glide.h"
#include "collections/Catalogue.h"
#include "collections/CollectionTables.h"
#include "collections/FileReports.h"
#include "collections/Navigator.h"
#include "events/DrillEvents.h"
#include "feedback/SoundCues.h"
#include "feedback/PlayedLine.h"
#include "feedback/Talk.h"
#include "play/Assist.h"
#include "play/MoveJudge.h"
#include "recorder/Recorder.h"
#include "scores/ScoreKeeper.h"

class UserInterface;
class Settings;

// The drill: the play state, the components that work on it, and the one place
// that decides what happens next. It knows no widget; the main window forwards
// each event here with one call and shows what comes back through
// UserInterface. Each component gets only its pieces of the state and the
// services it calls, reports what happened through `events`, and never calls
// back up: where one step leads to another (a line's end to the next puzzle, a
// reset to the first puzzle), the drill calls it.
class Drill {
  public:
    Drill(UserInterface &ui, Settings &settings, const PieceSets &sets, QString programFolder);

    UserInterface &ui;
    Settings &settings;
    DrillState s;
    // Every listener of the drill hangs here: the talk panel and the sound cues to begin with.
    DrillEvents events;

    BoardRenderer board;
    Glide glide;
    BoardView view;
    CollectionTables tables;
    FileReports reports;
    // The moves played since the puzzle was set up, named, for the board's mark and for reading back.
    PlayedLine line;
    Talk talk;
    SoundCues sound;
    ScoreKeeper scores;
    Navigator nav;
    Catalogue catalogue;
    MoveJudge judge;
    Assist assist;
    Recorder recorder;
    DrillOptions options;

    // Window life: the load after the host checks, and every activation.
    void load();
    void activate();

    // Draws BoardGrid and shows it.
    void ShowCBoard();
    void GetBoardColor();
    void DrawRollUpBoard();
    void GetChessSet();
    // The end-of-line display: end message, "&Next", the framed last square.
    void DrawBox();
    void setFinishCaption(const QString &caption);
    // The finished line is left without the continue press: the tall button
    // goes back to finishing, so it cannot skip the puzzle set up next.
    void leaveEndedLine();
    // Stores the glide pause, makes it the drag speed and redraws the board.
    void SaveSpeedOption(float SpeedChoice);

    // True while a press is being judged, a piece glides, a Finish or Replay loop
    // runs, or a reset pauses. Presses and clicks that would set another puzzle
    // up are ignored then: taking them mid-move would play the rest of the move
    // on the wrong puzzle, and during a reset they would judge the old one.
    bool busy() const;

    // Presses on the board, and the help buttons that drive the line with them.
    // The press handler is also the target of the simulated press at (10, 10).
    void PicBoardMouseDown(int Button, int Shift, float X, float Y);
    // A move typed on the board ("Nf3", "exd5", "O-O", "e8=Q"): judged like a press on
    // one of its squares; an unreadable or illegal entry is said and changes nothing.
    void typedMove(const QString &text);
    void cmdShowMeClick();
    void cmdAutoFinishClick();
    void cmdReplayClick();
    void ReplayMoves();

    // Opening a collection, setting puzzles up and moving between them.
    void cmdSetBookClick(int index);
    void ChangeBook();
    void SetGame();
    void ActivateGame();
    void LoadChess();
    void LoadBookRS();
    void SetNextPuzzle();
    void SetPreviousPuzzle();
    void CheckForBookDone();
    void CheckForAllDone();
    void cmdNextClick();
    void cmdBackClick();
    // The press after a finished line: store the pass, set the next open puzzle up.
    void ContinueAfterLine();
    void BlackSideStart();
    // A press on the progress grid; only the row counts.
    void gridPressed(int row);

    // "Reset": after a yes, every puzzle turns new and the collection opens at its first puzzle.
    void mnuResetClick();
    void ResetScores();
    void StartAfterReset();

  private:
    void step(bool forward);
    // The grid cell, "Go", and White's first move in a collection played from Black's side.
    void showNewPuzzle();
    void simulatePress();
    // True while Finish or Replay drives the line.
    bool m_assisting = false;
};
