#include "Glide.h"

#include "core/Drill.h"
#include "platform/SettingsStore.h"
#include "platform/TextNumber.h"
#include "platform/UserInterface.h"

#include <cmath>

namespace {
qint16 sign(int v) { return qint16((v > 0) - (v < 0)); }
} // namespace

Glide::Glide(Drill &drill)
    : clipSprite(Surface::make(48, 48)), clipMask(Surface::make(48, 48)), m_d(drill)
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
    auto &board = m_d.board;
    Surface::blit(board.picWorkBoard, 0, 0, board.PicBoard, 0, 0, board.PicBoard.width(), board.PicBoard.height(),
                  Surface::Mode::Copy);
    m_d.s.ReplyBusy = 0;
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
    const PieceSet::Picture *picture = m_d.board.pictureFor(chrPiece, m_d.s.BlackMode == 1);
    if (!picture)
        return; // the clip keeps the piece of the previous glide
    Surface::blit(clipMask, 1, 1, picture->mask, 1, 1, 46, 46, Surface::Mode::Copy);
    Surface::blit(clipSprite, 1, 1, picture->sprite, 1, 1, 46, 46, Surface::Mode::Copy);
}

void Glide::FloatPiece()
{
    using Surface::Mode;
    auto &s = m_d.s;
    auto &board = m_d.board;
    s.AnimationBusy = 1;
    framesShown = 0;
    Surface::blit(board.picWorkBoard, 0, 0, board.PicBoard, 0, 0, board.PicBoard.width(), board.PicBoard.height(),
                  Mode::Copy);
    for (PathStep = 0; PathStep < PathCount; PathStep = qint16(PathStep + 10)) {
        Surface::blit(board.picWork, 0, 0, board.picWorkBoard, 0, 0, board.picWork.width(), board.picWork.height(),
                      Mode::Copy);
        const int x = PathX[PathStep] - 20, y = PathY[PathStep] - 20;
        Surface::blit(board.picWork, x, y, clipMask, 1, 1, 46, 46, Mode::And);
        Surface::blit(board.picWork, x, y, clipSprite, 1, 1, 46, 46, Mode::Xor);
        Surface::blit(board.PicBoard, 0, 0, board.picWork, 0, 0, board.picWork.width(), board.picWork.height(),
                      Mode::Copy);
        m_d.ui.showBoard(board.PicBoard);
        ++framesShown;
        const double shownAt = m_d.ui.now();
        while (m_d.ui.now() - shownAt < double(s.Pausetime))
            m_d.ui.processEvents();
    }
    s.AnimationBusy = 0;
}

void Glide::GetDragSpeed()
{
    m_d.s.DragSpeed = float(textToNumber(m_d.settings.speedText()));
    m_d.s.Pausetime = m_d.s.DragSpeed;
}

void Glide::SetGameSpeed()
{
    auto &s = m_d.s;
    m_d.talk.BSay(QStringLiteral("Setting piece move speed..."));
    s.Pausetime = 0.0001f;
    for (int glide = 1; glide <= 1001; ++glide) {
        const double t0 = m_d.ui.now();
        MovePiece(1, 1, 8, 1, QLatin1Char('r'));
        const double t1 = m_d.ui.now();
        if (t1 - t0 >= 0.5) {
            m_d.SaveSpeedOption(s.Pausetime);
            return;
        }
        s.Pausetime += 0.0005f;
        m_d.ui.processEvents();
    }
    s.Pausetime = 0.001f;
}
