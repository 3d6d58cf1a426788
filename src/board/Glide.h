#pragma once

#include <QChar>
#include <QImage>
#include <array>

#include "BoardState.h"

class BoardRenderer;
class Settings;
class UserInterface;

// A moving piece glides across the board instead of jumping: a straight pixel
// path from an incremental line stepper, shown at every tenth point over a
// snapshot of the board, with Pausetime seconds after each frame. The waits
// run on the injected clock and let window events through, so other controls
// stay live; board presses are kept out by AnimationBusy and ReplyBusy.
class Glide {
  public:
    Glide(BoardRenderer &board, const BoardState &position, GlideState &state, UserInterface &ui,
          const Settings &settings);

    static constexpr int PathSize = 1001;
    // The longest pause a frame may have, in seconds: the Options dialogs go no
    // higher, and a stored speed beyond it (or below 0, or no number) is not used.
    static constexpr double LongestPause = 1.0;
    std::array<qint16, PathSize> PathX{};
    std::array<qint16, PathSize> PathY{};
    qint16 PathCount = 0;
    qint16 PathStep = 0;
    qint16 CurX = 0, CurY = 0;
    qint16 TargetX = 0, TargetY = 0;
    qint16 ErrX = 0, ErrY = 0;
    // The gliding piece's sprite and mask, 48 x 48 each.
    QImage clipSprite;
    QImage clipMask;

    // Files and screen rows (1..8) of the start and end squares; mPiece before any side swap.
    void MovePiece(qint16 StartX, qint16 StartY, qint16 endx, qint16 endy, QChar mPiece);
    void getnew(qint16 x1, qint16 y1, qint16 x2, qint16 y2);
    void CopyPieceToClip(QChar chrPiece);
    void FloatPiece();
    // Reads "speed"; a text outside 0..LongestPause reads like a missing one (0), so
    // the next activation measures the speed again.
    void GetDragSpeed();
    // Finds the pause per frame that makes a rook's glide along the top row last half a second,
    // from the measured cost of one glide's frames, and returns it (the caller stores it).
    float SetGameSpeed();

    // How many frames were shown by the last FloatPiece, for the curious.
    int framesShown = 0;

  private:
    BoardRenderer &m_board;
    const BoardState &m_position;
    GlideState &m_state;
    UserInterface &m_ui;
    const Settings &m_settings;
};
