#pragma once

#include <QString>

class BoardRenderer;
class BoardView;
class Glide;
class Settings;
class Talk;
class UserInterface;
struct FeedbackState;
struct GlideState;

// What the options dialogs may read and change: the board's colour and piece
// set, the glide's pause and the talk panel. Each change is stored in the
// settings and takes effect on the board at once.
class DrillOptions {
  public:
    struct Parts {
        Settings &settings;
        UserInterface &ui;
        BoardRenderer &board;
        BoardView &view;
        Glide &glide;
        GlideState &motion;
        Talk &talk;
        FeedbackState &feedback;
    };
    explicit DrillOptions(Parts parts) : m(parts) {}

    quint32 boardColor() const;
    // Stores the board colour, reads it back and redraws the board with it.
    void SaveBoardColor(int NewColor);

    QString chessSet() const;
    void setChessSet(const QString &name);
    // Stores the piece set chosen.
    void SaveSetOption();
    // Takes the set, stores it and redraws the board with it, as a colour change does.
    void applyChessSet(const QString &name);

    bool talkHidden() const;
    // Stores "1" (hidden) or "0"; SetTalkDisplay then shows or hides the panel.
    void SaveTalkSetting(bool hidden);
    void SetTalkDisplay();

    float pause() const;
    void setPause(float pause);
    // Stores the glide pause, makes it the drag speed and redraws the board.
    void SaveSpeedOption(float SpeedChoice);
    // Measures the pause that suits this machine (a notice on the board says so), and stores it.
    void measureSpeed();

    // Lets window events run, so the main window repaints before a dialog's change is drawn.
    void processEvents();

  private:
    Parts m;
};
