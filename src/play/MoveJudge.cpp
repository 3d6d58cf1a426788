#include "MoveJudge.h"

#include "core/Drill.h"
#include "platform/UserInterface.h"

#include <cmath>

using Label = UserInterface::Label;

void MoveJudge::PicBoardMouseDown(int Button, int /*Shift*/, float X, float Y)
{
    auto &s = m_d.s;
    s.LastButton = qint16(Button);
    if (m_d.recorder.PaletteOpen == 1) {
        m_d.recorder.pickFromPalette(X, Y);
        return;
    }
    const bool play = s.EditMode != 1 && s.RecordMode != 1;
    if (play) {
        if (s.AnimationBusy == 1 || s.ReplyBusy == -1 || s.ResetBusy == -1 || m_judging)
            return;
        if (s.LineEnded == -1) {
            m_judging = true;
            m_d.nav.ContinueAfterLine();
            m_judging = false;
            return;
        }
    }
    s.CorrectionMark.clear();
    const auto square = BoardGeometry::pointToSquare(X, Y);
    if (!square)
        return;
    s.ClickCol = qint16(square->column);
    s.ClickRow = qint16(square->row);
    ++s.TryCount;
    m_d.sound.PlayGoodSound();
    if (!play) {
        m_d.recorder.boardPress(X, Y); // edit and record modes place and move pieces
        return;
    }
    m_judging = true;
    judge();
    m_judging = false;
}

void MoveJudge::judge()
{
    auto &s = m_d.s;
    s.AveragePercent = m_d.scores.percentOf(s.TryCount, s.MissCount);
    m_d.ui.setText(Label::Count, m_d.scores.countText(s.TryCount, s.MissCount));
    m_d.scores.SayAverage();
    for (;;) {
        dochessmove();
        m_d.ShowCBoard();
        if (s.LineEnded == -1)
            m_d.DrawBox();
        if (s.CorrectionMark != QLatin1String("X"))
            break;
        GetRightMove();
        s.ClickCol = s.RightDestCol;
        s.ClickRow = s.RightDestRow;
        s.CorrectionMark.clear();
    }
    s.CorrectionMark.clear();
}

void MoveJudge::GetRightMove()
{
    auto &s = m_d.s;
    const int next = s.MoveIndex + 1;
    if (next < 1 || next > DrillState::MoveListSize)
        return;
    const auto entry = MoveEntry::parse(s.MoveList[next]);
    if (!entry)
        return;
    s.RightDestCol = qint16(entry->d4);
    s.RightDestRow = qint16(9 - entry->d3);
}

void MoveJudge::endLine()
{
    m_d.s.LineEnded = -1;
}

void MoveJudge::glideMove(const MoveEntry &e, QChar letter)
{
    m_d.glide.MovePiece(qint16(e.d2), qint16(9 - e.d1), qint16(e.d4), qint16(9 - e.d3), letter);
}

std::optional<MoveEntry> MoveJudge::takeEntry()
{
    auto &s = m_d.s;
    if (s.MoveIndex >= DrillState::MoveListSize)
        return std::nullopt;
    ++s.MoveIndex;
    return MoveEntry::parse(s.MoveList[s.MoveIndex]);
}

QChar MoveJudge::liftPiece(const MoveEntry &e)
{
    auto &s = m_d.s;
    const QChar letter = s.Board.at(e.d2, e.d1);
    s.LastDestCol = qint16(e.d4);
    s.LastDestRow = qint16(9 - e.d3);
    s.Board.at(e.d2, e.d1) = QLatin1Char('*');
    m_d.ShowCBoard();
    m_d.ui.processEvents();
    return letter;
}

void MoveJudge::dochessmove()
{
    auto &s = m_d.s;
    if (s.OpponentMovesFirst == 1) {
        s.OpponentMovesFirst = 0;
        playOpponent();
        return;
    }
    const qint16 before = s.MoveIndex;
    const auto entry = takeEntry();
    if (!entry) {
        // A blank entry, the terminator or broken digits where the user's move
        // is expected: the line has nothing more to ask, so it ends here.
        s.MoveIndex = before;
        endLine();
        return;
    }
    const MoveEntry e = *entry;
    const Castling *castling = nullptr;
    if (const Castling *c = userCastling(e); c && s.Board.at(e.d2, e.d1) == QLatin1Char('c')) {
        s.RookPending = 1;
        castling = c;
    }
    const bool right = (e.d4 == s.ClickCol && e.d3 == 9 - s.ClickRow) || (e.d2 == s.ClickCol && e.d1 == 9 - s.ClickRow);
    if (!right) {
        --s.MoveIndex;
        ++s.MissCount;
        m_d.ui.setText(Label::Count, m_d.scores.countText(s.TryCount, s.MissCount));
        m_d.scores.SayAverage();
        m_d.talk.Say(QStringLiteral("%1 will not land there.").arg(Talk::capitalised(m_d.talk.userSide())));
        m_d.scores.SetXStatus();
        return;
    }
    m_d.talk.Say(QStringLiteral("Good!"));
    const QChar letter = liftPiece(e);
    glideMove(e, letter);
    s.Board.at(e.d4, e.d3) = letter;
    m_d.ShowCBoard();
    m_d.ui.processEvents();
    if (s.Board.at(e.d4, e.d3) == QLatin1Char('p') && e.d3 == 8)
        s.Board.at(e.d4, e.d3) = QLatin1Char('q');
    m_d.ShowCBoard();
    if (s.RookPending == 1 && castling) {
        s.RookPending = 0;
        s.Board.at(castling->rookFromFile, castling->rookFromRank) = QLatin1Char('*');
        m_d.ShowCBoard();
        m_d.glide.MovePiece(qint16(castling->glideFromX), qint16(castling->glideFromY), qint16(castling->glideToX),
                            qint16(castling->glideToY), QLatin1Char('r'));
        s.Board.at(castling->rookToFile, castling->rookToRank) = QLatin1Char('r');
        m_d.ShowCBoard();
        ++s.MoveIndex;
    }
    s.RookPending = 0;
    playOpponent();
}

void MoveJudge::playOpponent()
{
    auto &s = m_d.s;
    const auto entry = takeEntry();
    if (!entry) {
        // The terminator (or anything that is not a move) after the user's move ends the line.
        endLine();
        return;
    }
    const MoveEntry e = *entry;
    m_d.talk.Say(QStringLiteral("%1 moves...").arg(Talk::capitalised(m_d.talk.opponentSide())));
    m_d.ui.processEvents();
    const QChar letter = liftPiece(e);
    s.Board.at(e.d4, e.d3) = letter;
    s.ReplyBusy = -1;
    glideMove(e, letter);
    m_d.ShowCBoard();
    if (e.d3 == 1 && s.Board.at(e.d4, e.d3) == QLatin1Char('P'))
        s.Board.at(e.d4, e.d3) = QLatin1Char('Q');
    if (const Castling *c = opponentCastling(e); c && letter == QLatin1Char('C')) {
        s.ReplyBusy = -1;
        s.Board.at(c->rookFromFile, c->rookFromRank) = QLatin1Char('*');
        m_d.ShowCBoard();
        m_d.glide.MovePiece(qint16(c->glideFromX), qint16(c->glideFromY), qint16(c->glideToX), qint16(c->glideToY),
                            QLatin1Char('R'));
        s.Board.at(c->rookFromFile, c->rookFromRank) = QLatin1Char('*');
        s.Board.at(c->rookToFile, c->rookToRank) = QLatin1Char('R');
        m_d.ShowCBoard();
        s.ReplyBusy = 0;
        ++s.MoveIndex;
    }
    m_d.talk.Say(QStringLiteral("Ready."));
}
