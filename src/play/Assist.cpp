#include "Assist.h"

#include "core/Drill.h"
#include "platform/UserInterface.h"

using Label = UserInterface::Label;

void Assist::simulatePress()
{
    m_d.judge.PicBoardMouseDown(1, 1, 10.0f, 10.0f);
}

bool Assist::atLineEnd() const
{
    const auto &s = m_d.s;
    if (s.LineEnded == -1 || s.MoveIndex >= DrillState::MoveListSize)
        return true;
    // Before the first move the index rests on 0, which is not an entry of the line. A blank
    // entry where the user's move is due is met by the next press, which ends the line.
    if (s.MoveIndex < 1)
        return false;
    const QString current = s.MoveList[s.MoveIndex].trimmed();
    return current == QLatin1String("0") || current.isEmpty();
}

void Assist::cmdShowMeClick()
{
    if (m_d.busy())
        return;
    auto &s = m_d.s;
    if (s.LineEnded == -1) {
        m_d.ui.message(QStringLiteral("It is checkmate. Click anywhere on the board for the next test"));
        m_d.talk.Say(QStringLiteral("Click anywhere on the board for the next test."));
        return;
    }
    m_d.talk.Say(QStringLiteral("%1 should move here.").arg(Talk::capitalised(m_d.talk.userSide())));
    if (s.MoveIndex + 1 > DrillState::MoveListSize)
        return;
    const auto entry = MoveEntry::parse(s.MoveList[s.MoveIndex + 1]);
    if (!entry)
        return; // nothing to show on a broken line, and nothing to store
    s.LastDestCol = qint16(entry->d4);
    s.LastDestRow = qint16(9 - entry->d3);
    const int x0 = 46 * (s.LastDestCol - 1), y0 = 46 * (s.LastDestRow - 1);
    const QRgb red = qRgb(255, 0, 0);
    QImage &board = m_d.board.PicBoard;
    Surface::outline(board, x0 - 1, y0 - 1, x0 + 47, y0 + 47, red);
    Surface::outline(board, x0, y0, x0 + 46, y0 + 46, red);
    Surface::outline(board, x0 + 1, y0 + 1, x0 + 45, y0 + 45, red);
    m_d.ui.showBoard(board);
    s.AnswerShown = 1;
    m_d.scores.SetXStatus();
}

void Assist::cmdAutoFinishClick()
{
    if (m_d.busy())
        return;
    if (m_d.s.FinishCaption == QLatin1String("&Next")) {
        m_d.setFinishCaption(QStringLiteral("&Finish for me..."));
        m_d.nav.cmdNextClick();
        return;
    }
    m_d.ui.setBoardEnabled(false);
    m_running = true;
    // The program plays the answer: whatever the presses land on, this attempt is not the user's.
    m_d.s.AnswerShown = 1;
    for (int i = 0; i < 140 && !atLineEnd(); ++i)
        simulatePress();
    m_running = false;
    m_d.ui.setBoardEnabled(true);
}

void Assist::cmdReplayClick()
{
    auto &s = m_d.s;
    if (s.Replaying == 1 || m_d.busy())
        return;
    s.Replaying = 1;
    m_running = true;
    s.ReplayCount = s.MoveIndex;
    const qint16 puzzle = s.PuzzleNo;
    // A replay is a demonstration: the counters and the attempt's flags come back afterwards.
    const qint16 tries = s.TryCount, misses = s.MissCount, average = s.AveragePercent, missed = s.PuzzleMissed,
                 shown = s.AnswerShown;
    const bool ended = s.LineEnded == -1;
    // Replay the finished line in place; its end shows "&Next" again and waits for the continue press.
    m_d.leaveEndedLine();
    s.MoveIndex = 0;
    m_d.nav.LoadChess();
    m_d.ShowCBoard();
    if (s.BlackMode == 1) {
        // The line's first entry is White's move: play it before the user's entries are replayed.
        s.OpponentMovesFirst = 1;
        m_d.catalogue.SetBlackMode();
        m_d.judge.dochessmove();
        m_d.ShowCBoard();
    }
    ReplayMoves();
    if (ended && s.LineEnded != -1) {
        // A line that ended on a blank entry ends again only when pressed: show its end as before.
        s.LineEnded = -1;
        m_d.DrawBox();
    }
    s.LastStatus = QStringLiteral(" ");
    s.Replaying = 0;
    m_d.scores.SetStatus();
    s.PuzzleNo = puzzle;
    s.TryCount = tries;
    s.MissCount = misses;
    s.AveragePercent = average;
    s.PuzzleMissed = missed;
    s.AnswerShown = shown;
    m_d.scores.showCounters();
    m_running = false;
}

void Assist::ReplayMoves()
{
    auto &s = m_d.s;
    m_d.ui.setBoardEnabled(false);
    // Each press plays a user move and its reply (more entries with a castling),
    // so the replay counts entries, not presses: it stops exactly where the user
    // was, and the rest of the line stays the user's to play.
    for (int i = 0; i < DrillState::MoveListSize && s.MoveIndex < s.ReplayCount; ++i) {
        if (atLineEnd()) {
            s.LineEnded = -1;
            break;
        }
        simulatePress();
    }
    m_d.ui.setBoardEnabled(true);
}
