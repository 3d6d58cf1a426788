/*
 * Plays one press through the stored line. judge refreshes the score labels and runs dochessmove,
 * which uses takeEntry to step MoveIndex onto the next entry and checks the press against it. A
 * right press lifts, glides and places the piece, moves a castling rook, and lets playOpponent
 * play the reply. A wrong press steps MoveIndex back; while CorrectionMark then reads X, judge
 * aims the press at the expected destination and repeats, flagged as played for the user.
 */
#include "MoveJudge.h"

#include "LineNotation.h"
#include "board/BoardRenderer.h"
#include "board/BoardState.h"
#include "board/BoardView.h"
#include "board/Glide.h"
#include "collections/PuzzleState.h"
#include "platform/UserInterface.h"
#include "scores/AttemptState.h"
#include "scores/ScoreKeeper.h"

#include <cmath>

#include <QCoreApplication>

using Label = UserInterface::Label;

void MoveJudge::judgePress(bool byProgram)
{
    // Both flags are cleared afterwards, so an m_forUser set by judge's miss loop never carries
    // into the next press.
    m_judging = true;
    m_forUser = byProgram;
    judge();
    m_forUser = false;
    m_judging = false;
}

void MoveJudge::setFinishCaption(PuzzleState &puzzle, UserInterface &ui, const QString &caption)
{
    puzzle.FinishCaption = caption;
    ui.setFinishCaption(caption);
}

LineMove MoveJudge::lineMove(const MoveEntry &e) const
{
    return LineNotation::lineMove(m.position.Board, e, m.position.BlackMode == 1);
}

void MoveJudge::DrawBox()
{
    m.events.lineEnded({m.puzzle.EndMessage, {m.position.LastDestCol, m.position.LastDestRow}});
    setFinishCaption(m.puzzle, m.ui, QStringLiteral(QT_TRANSLATE_NOOP("MainWindow", "&Next")));
    m.ui.processEvents();
    m.board.drawEndFrame(m.position.LastDestCol, m.position.LastDestRow);
    m.view.showPicBoard();
}

void MoveJudge::judge()
{
    auto &a = m.attempt;
    // The average is refreshed from the counts before the move is played, because the press was
    // already counted.
    a.AveragePercent = ScoreKeeper::percentOf(a.TryCount, a.MissCount);
    m.ui.setText(Label::Count, ScoreKeeper::countText(a.TryCount, a.MissCount));
    m.scores.SayAverage();
    for (;;) {
        dochessmove();
        m.view.ShowCBoard();
        if (m.puzzle.LineEnded == -1)
            DrawBox();
        if (a.CorrectionMark != QLatin1String("X"))
            break;
        // The miss is stored: the right move is played for the user, so the line goes on.
        GetRightMove();
        // GetRightMove reads MoveIndex + 1, which is the very entry the miss stepped back from, so
        // the next pass presses its destination and is judged right.
        m.press.ClickCol = m.puzzle.RightDestCol;
        m.press.ClickRow = m.puzzle.RightDestRow;
        a.CorrectionMark.clear();
        m_forUser = true;
    }
    a.CorrectionMark.clear();
}

void MoveJudge::GetRightMove()
{
    auto &s = m.puzzle;
    const int next = s.MoveIndex + 1;
    // The row is the screen row from the top, so d3 = 8 gives row 1. An out-of-range or broken
    // entry leaves the old destination in place.
    if (next < 1 || next > PuzzleState::MoveListSize)
        return;
    const auto entry = MoveEntry::parse(s.MoveList[next]);
    if (!entry)
        return;
    s.RightDestCol = qint16(entry->d4);
    s.RightDestRow = qint16(9 - entry->d3);
}

void MoveJudge::endLine()
{
    // LineEnded = -1 is the value judge checks before it draws the end frame.
    m.puzzle.LineEnded = -1;
    // The pass is earned now: stored at once, it survives a window closed before the next press.
    m.scores.storePassIfEarned();
}

void MoveJudge::glideMove(const MoveEntry &e, QChar letter)
{
    // Ranks become screen rows by 9 - rank, as in every other conversion here.
    m.glide.MovePiece(qint16(e.d2), qint16(9 - e.d1), qint16(e.d4), qint16(9 - e.d3), letter);
}

std::optional<MoveEntry> MoveJudge::takeEntry()
{
    auto &s = m.puzzle;
    // MoveIndex never steps past MoveListSize. It does step onto a broken entry, and only
    // dochessmove moves it back.
    if (s.MoveIndex >= PuzzleState::MoveListSize)
        return std::nullopt;
    ++s.MoveIndex;
    return MoveEntry::parse(s.MoveList[s.MoveIndex]);
}

QChar MoveJudge::liftPiece(const MoveEntry &e)
{
    auto &s = m.position;
    const QChar letter = s.Board.at(e.d2, e.d1);
    s.LastDestCol = qint16(e.d4);
    s.LastDestRow = qint16(9 - e.d3);
    // '*' marks the square as empty, the same mark a castling rook leaves behind; processEvents
    // lets the window redraw the square before the glide starts.
    s.Board.at(e.d2, e.d1) = QLatin1Char('*');
    m.view.ShowCBoard();
    m.ui.processEvents();
    return letter;
}

void MoveJudge::dochessmove()
{
    auto &s = m.puzzle;
    auto &board = m.position.Board;
    // The opening press only lets the opponent play its first move; that press is not judged.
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
    // A matching entry counts as castling only when the user's king 'c' stands on the start
    // square.
    if (const Castling *c = userCastling(e); c && board.at(e.d2, e.d1) == QLatin1Char('c')) {
        s.RookPending = 1;
        castling = c;
    }
    const int col = m.press.ClickCol, row = m.press.ClickRow;
    // A press on either end square counts. 9 - row turns the screen row back into a rank, so
    // ClickRow 1 matches rank 8.
    const bool right = (e.d4 == col && e.d3 == 9 - row) || (e.d2 == col && e.d1 == 9 - row);
    const LineMove expected = lineMove(e);
    if (!right) {
        auto &a = m.attempt;
        // Stepping back makes the same entry the expected one again.
        --s.MoveIndex;
        ++a.MissCount;
        m.ui.setText(Label::Count, ScoreKeeper::countText(a.TryCount, a.MissCount));
        m.scores.SayAverage();
        m.events.pressJudged({false, {col, row}, expected, m_forUser});
        m.scores.SetXStatus();
        return;
    }
    m.events.pressJudged({true, {col, row}, expected, m_forUser});
    const QChar letter = liftPiece(e);
    glideMove(e, letter);
    board.at(e.d4, e.d3) = letter;
    m.view.ShowCBoard();
    m.ui.processEvents();
    // The pawn is shown arriving before it becomes a queen on rank 8, which is the same promotion
    // chessMove assumes.
    if (board.at(e.d4, e.d3) == QLatin1Char('p') && e.d3 == 8)
        board.at(e.d4, e.d3) = QLatin1Char('q');
    m.view.ShowCBoard();
    if (s.RookPending == 1 && castling) {
        s.RookPending = 0;
        board.at(castling->rookFromFile, castling->rookFromRank) = QLatin1Char('*');
        m.view.ShowCBoard();
        m.glide.MovePiece(qint16(castling->glideFromX), qint16(castling->glideFromY), qint16(castling->glideToX),
                          qint16(castling->glideToY), QLatin1Char('r'));
        board.at(castling->rookToFile, castling->rookToRank) = QLatin1Char('r');
        m.view.ShowCBoard();
        // One more entry is passed over, so the next takeEntry reads the one after it.
        ++s.MoveIndex;
    }
    s.RookPending = 0;
    m.events.movePlayed({m_forUser ? Mover::ForUser : Mover::User, expected});
    playOpponent();
}

void MoveJudge::playOpponent()
{
    auto &board = m.position.Board;
    const auto entry = takeEntry();
    if (!entry) {
        // The terminator (or anything that is not a move) after the user's move ends the line.
        endLine();
        return;
    }
    const MoveEntry e = *entry;
    const MovePlayed reply{Mover::Opponent, lineMove(e)};
    // Listeners hear about the reply before it glides, and again through movePlayed once it has
    // landed.
    m.events.moveStarted(reply);
    m.ui.processEvents();
    const QChar letter = liftPiece(e);
    board.at(e.d4, e.d3) = letter;
    m.motion.ReplyBusy = -1;
    glideMove(e, letter);
    m.view.ShowCBoard();
    if (e.d3 == 1 && board.at(e.d4, e.d3) == QLatin1Char('P'))
        board.at(e.d4, e.d3) = QLatin1Char('Q');
    // Castling needs the opponent's king 'C' to be the piece that moved.
    if (const Castling *c = opponentCastling(e); c && letter == QLatin1Char('C')) {
        m.motion.ReplyBusy = -1;
        board.at(c->rookFromFile, c->rookFromRank) = QLatin1Char('*');
        m.view.ShowCBoard();
        m.glide.MovePiece(qint16(c->glideFromX), qint16(c->glideFromY), qint16(c->glideToX), qint16(c->glideToY),
                          QLatin1Char('R'));
        board.at(c->rookFromFile, c->rookFromRank) = QLatin1Char('*');
        board.at(c->rookToFile, c->rookToRank) = QLatin1Char('R');
        m.view.ShowCBoard();
        m.motion.ReplyBusy = 0;
        ++m.puzzle.MoveIndex;
    }
    m.events.movePlayed(reply);
}
