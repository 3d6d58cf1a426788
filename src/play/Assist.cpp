#include "Assist.h"

#include "LineNotation.h"
#include "MoveEntry.h"
#include "board/BoardRenderer.h"
#include "board/BoardState.h"
#include "board/BoardView.h"
#include "collections/PuzzleState.h"
#include "feedback/Talk.h"
#include "platform/UserInterface.h"
#include "scores/AttemptState.h"
#include "scores/ScoreKeeper.h"

#include <QCoreApplication>

bool Assist::atLineEnd() const
{
    const auto &s = m.puzzle;
    if (s.LineEnded == -1 || s.MoveIndex >= PuzzleState::MoveListSize)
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
    auto &s = m.puzzle;
    if (s.LineEnded == -1) {
        m.ui.message(
            QCoreApplication::translate("Assist", "It is checkmate. Click anywhere on the board for the next test"));
        m.talk.Say(QCoreApplication::translate("Talk", "Click anywhere on the board for the next test."));
        return;
    }
    const bool inList = s.MoveIndex + 1 <= PuzzleState::MoveListSize;
    const auto entry = inList ? MoveEntry::parse(s.MoveList[s.MoveIndex + 1]) : std::nullopt;
    std::optional<LineMove> move;
    if (entry)
        move = LineNotation::lineMove(m.position.Board, *entry, m.position.BlackMode == 1);
    m.events.answerShown({AnswerShown::How::ShowMe, move});
    if (!entry)
        return; // nothing to show on a broken line, and nothing to store
    m.position.LastDestCol = qint16(entry->d4);
    m.position.LastDestRow = qint16(9 - entry->d3);
    const int x0 = 46 * (m.position.LastDestCol - 1), y0 = 46 * (m.position.LastDestRow - 1);
    m.board.drawOver([&board = m.board.PicBoard, x0, y0] {
        // A dark red: 3:1 or better against white (7.8:1) and the default dark squares (4.7:1).
        const QRgb red = qRgb(170, 0, 0);
        Surface::outline(board, x0 - 1, y0 - 1, x0 + 47, y0 + 47, red);
        Surface::outline(board, x0, y0, x0 + 46, y0 + 46, red);
        Surface::outline(board, x0 + 1, y0 + 1, x0 + 45, y0 + 45, red);
    });
    m.view.showPicBoard();
    m.attempt.AnswerShown = 1;
    m.scores.SetXStatus();
}
