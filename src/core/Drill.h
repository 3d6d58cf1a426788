#pragma once

#include "DrillState.h"
#include "board/BoardRenderer.h"
#include "board/Glide.h"
#include "collections/Catalogue.h"
#include "collections/CollectionTables.h"
#include "collections/Navigator.h"
#include "feedback/SoundCues.h"
#include "feedback/Talk.h"
#include "play/Assist.h"
#include "play/MoveJudge.h"
#include "recorder/Recorder.h"
#include "scores/ScoreKeeper.h"

class UserInterface;
class Settings;

// The drill: the play state and the routines that work on it, one component per
// subsystem. It knows no widget; the main window forwards each event here with
// one call and shows what comes back through UserInterface.
class Drill {
  public:
    Drill(UserInterface &ui, Settings &settings, const PieceSets &sets, QString programFolder);

    UserInterface &ui;
    Settings &settings;
    DrillState s;

    BoardRenderer board;
    Glide glide;
    CollectionTables tables;
    Talk talk;
    SoundCues sound;
    ScoreKeeper scores;
    Navigator nav;
    Catalogue catalogue;
    MoveJudge judge;
    Assist assist;
    Recorder recorder;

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

    // One message per failure of a collection file, however many reads or
    // writes meet it: a read error is shown until a read succeeds again, a save
    // error until a save succeeds, and neither while the other one stands.
    void reportReadResult(const std::optional<QString> &error);
    void reportSaveResult(const std::optional<QString> &error);

  private:
    void report(const std::optional<QString> &error, QString &standing, const QString &other);
    QString m_readError;
    QString m_saveError;
};
