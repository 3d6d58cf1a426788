#include "Glide.h"

#include "BoardRenderer.h"
#include "platform/SettingsStore.h"
#include "platform/TextNumber.h"
#include "platform/UserInterface.h"

#include <algorithm>
#include <cmath>

namespace {
qint16 sign(int v)
{
    return qint16((v > 0) - (v < 0));
}
} // namespace

Glide::Glide(BoardRenderer &board, const BoardState &position, GlideState &state, UserInterface &ui,
             const Settings &settings)
    : clipSprite(Surface::make(48, 48)), clipMask(Surface::make(48, 48)), m_board(board), m_position(position),
      m_state(state), m_ui(ui), m_settings(settings)
{
    clipMask.fill(qRgb(255, 255, 255));
}

void Glide::MovePiece(qint16 StartX, qint16 StartY, qint16 endx, qint16 endy, QChar mPiece)
{
    PathX.fill(0);
    PathY.fill(0);
    PathCount = 0;
    PathStep = 0;
    TargetX = qint16(46 * endx - 18);
    TargetY = qint16(46 * endy - 18);
    CurX = qint16(46 * StartX - 18);
    CurY = qint16(46 * StartY - 18);
    const int limit = PathSize - CurX;
    for (int n = 0; n < limit && PathCount < PathSize; ++n) {
        getnew(CurX, CurY, TargetX, TargetY);
        PathX[PathCount] = CurX;
        PathY[PathCount] = CurY;
        ++PathCount;
        const double dx = double(TargetX) - CurX, dy = double(TargetY) - CurY;
        if (std::sqrt(dx * dx + dy * dy) < 10.0)
            break;
    }
    CopyPieceToClip(mPiece);
    FloatPiece();
    const QSize size = Surface::boardSize(m_board.PicBoard);
    Surface::blit(m_board.picWorkBoard, 0, 0, m_board.PicBoard, 0, 0, size.width(), size.height(),
                  Surface::Mode::Copy);
    m_state.ReplyBusy = 0;
}

void Glide::getnew(qint16 x1, qint16 y1, qint16 x2, qint16 y2)
{
    const int dx = x2 - x1, dy = y2 - y1;
    const qint16 sx = sign(dx), sy = sign(dy);
    const int adx = std::abs(dx), ady = std::abs(dy);
    qint16 x = x1, y = y1;
    if (adx >= ady) {
        ErrY = qint16(ErrY + ady);
        if (ErrY >= adx) {
            ErrY = qint16(ErrY - adx);
            y = qint16(y + sy);
        }
        x = qint16(x + sx);
    } else {
        ErrX = qint16(ErrX + adx);
        if (ErrX > ady) {
            ErrX = qint16(ErrX - ady);
            x = qint16(x + sx);
        }
        y = qint16(y + sy);
    }
    CurX = x;
    CurY = y;
}

void Glide::CopyPieceToClip(QChar chrPiece)
{
    const PieceSet::Picture *picture = m_board.pictureFor(chrPiece, m_position.BlackMode == 1);
    if (!picture)
        return; // the clip keeps the piece of the previous glide
    if (clipMask.devicePixelRatio() != picture->mask.devicePixelRatio()) {
        const qreal scale = picture->mask.devicePixelRatio();
        clipSprite = Surface::make(48, 48, scale);
        clipMask = Surface::make(48, 48, scale);
        clipMask.fill(qRgb(255, 255, 255));
    }
    Surface::blit(clipMask, 1, 1, picture->mask, 1, 1, 46, 46, Surface::Mode::Copy);
    Surface::blit(clipSprite, 1, 1, picture->sprite, 1, 1, 46, 46, Surface::Mode::Copy);
}

void Glide::FloatPiece()
{
    using Surface::Mode;
    auto &s = m_state;
    auto &board = m_board;
    s.AnimationBusy = 1;
    framesShown = 0;
    const QSize size = Surface::boardSize(board.PicBoard);
    Surface::blit(board.picWorkBoard, 0, 0, board.PicBoard, 0, 0, size.width(), size.height(), Mode::Copy);
    // Frames go on a fixed schedule from the glide's start, so the time spent
    // drawing a frame comes out of its pause instead of adding to the glide.
    double deadline = m_ui.now();
    // A frame is composed on picWork, which then trades places with PicBoard. The screen
    // lets go of the frame before last when it takes this one, so picWork is never shared
    // when it is drawn on and never detaches. After the first frame picWork holds the
    // background with the piece at `workPiece` only, so a frame copies back that one
    // square's worth and the screen repaints just the piece's old and new places.
    QRect workPiece, shownPiece;
    for (PathStep = 0; PathStep < PathCount; PathStep = qint16(PathStep + 10)) {
        const QRect piece(PathX[PathStep] - 20, PathY[PathStep] - 20, 46, 46);
        if (framesShown == 0)
            Surface::blit(board.picWork, 0, 0, board.picWorkBoard, 0, 0, size.width(), size.height(), Mode::Copy);
        else
            Surface::blit(board.picWork, workPiece.x(), workPiece.y(), board.picWorkBoard, workPiece.x(),
                          workPiece.y(), workPiece.width(), workPiece.height(), Mode::Copy);
        Surface::blit(board.picWork, piece.x(), piece.y(), clipMask, 1, 1, 46, 46, Mode::And);
        Surface::blit(board.picWork, piece.x(), piece.y(), clipSprite, 1, 1, 46, 46, Mode::Xor);
        board.PicBoard.swap(board.picWork);
        if (framesShown == 0)
            m_ui.showBoard(board.PicBoard);
        else
            m_ui.showBoardPart(board.PicBoard, shownPiece.united(piece));
        // picWork now holds the frame before: the background exactly, as it was copied from it
        // at the glide's start, plus that frame's piece.
        workPiece = shownPiece;
        shownPiece = piece;
        ++framesShown;
        const double pause = double(s.Pausetime);
        if (pause <= 0.0)
            continue; // no wait, and no window events in between
        deadline += pause;
        const double shownAt = m_ui.now();
        // More than a whole pause late (a dialog held the last wait open): the
        // rest of the glide keeps its pace from here rather than rushing to catch up.
        if (shownAt - deadline > pause)
            deadline = shownAt + pause;
        m_ui.waitUntil(deadline);
    }
    if (framesShown > 0) { // picWork holds what PicBoard shows, as after every other drawing
        const QRect stale = workPiece.united(shownPiece);
        Surface::blit(board.picWork, stale.x(), stale.y(), board.PicBoard, stale.x(), stale.y(), stale.width(),
                      stale.height(), Mode::Copy);
    }
    s.AnimationBusy = 0;
}

void Glide::GetDragSpeed()
{
    // A pause the dialogs cannot give (1e30 holds the first glide for ever; a
    // negative or infinite one makes no sense) was not stored by us: measure again.
    const double stored = textToNumber(m_settings.speedText());
    const bool usable = std::isfinite(stored) && stored >= 0.0 && stored <= LongestPause;
    m_state.DragSpeed = usable ? float(stored) : 0.0f;
    m_state.Pausetime = m_state.DragSpeed;
}

float Glide::SetGameSpeed()
{
    auto &s = m_state;
    // One glide at the least pause measures what a frame costs on this machine
    // (drawing, showing, the window events in between). The glide's frame count
    // is known, so the pause that makes the rook's glide along the top row last
    // half a second follows at once: half a second shared among the frames, less
    // what each frame costs beyond its pause. No trial glides are needed.
    constexpr float LeastPause = 0.0001f;
    constexpr double GlideSeconds = 0.5;
    s.Pausetime = LeastPause;
    const double t0 = m_ui.now();
    MovePiece(1, 1, 8, 1, QLatin1Char('r'));
    const double took = m_ui.now() - t0;
    const int frames = std::max(framesShown, 1);
    const double frameCost = std::max(0.0, took / frames - double(LeastPause));
    // A machine that needs half a second just to draw the glide keeps the least pause.
    s.Pausetime = float(std::max(double(LeastPause), GlideSeconds / frames - frameCost));
    m_ui.processEvents();
    return s.Pausetime;
}
