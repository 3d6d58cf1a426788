// The drill's press handler, and the buttons that drive the line through it: Forward and
// Back (the continue press at a line's end), Show me, Finish for me and Replay.
#include "Drill.h"

#include "board/BoardGrid.h"
#include "play/LineNotation.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>

void Drill::PicBoardMouseDown(int Button, int /*Shift*/, float X, float Y)
{
    s.LastButton = qint16(Button);
    if (recorder.PaletteOpen == 1) {
        recorder.pickFromPalette(X, Y);
        return;
    }
    const bool play = s.EditMode != 1 && s.RecordMode != 1;
    if (play) {
        if (s.AnimationBusy == 1 || s.ReplyBusy == -1 || s.ResetBusy == -1 || judge.judging())
            return;
        if (s.LineEnded == -1) {
            // Presses during the step to the next puzzle are dropped like those during a judgement.
            judge.setJudging(true);
            ContinueAfterLine();
            judge.setJudging(false);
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
    events.squarePressed({{square->column, square->row}, m_assisting});
    if (!play) {
        recorder.boardPress(X, Y); // edit and record modes place and move pieces
        return;
    }
    judge.judgePress(m_assisting);
}

void Drill::typedMove(const QString &text)
{
    if (busy() || s.EditMode == 1 || s.RecordMode == 1 || recorder.PaletteOpen == 1)
        return;
    const auto refuse = [this](const QString &why) {
        talk.Chat(why);
        ui.announce(why);
    };
    if (s.LineEnded == -1 || s.OpponentMovesFirst == 1) {
        refuse(QCoreApplication::translate("Drill", "No move is due: press the board to go on."));
        return;
    }
    const auto entry = s.MoveIndex + 1 <= PuzzleState::MoveListSize ? MoveEntry::parse(s.MoveList[s.MoveIndex + 1])
                                                                    : std::nullopt;
    const bool blackSide = s.BlackMode == 1;
    const chess::Position here = LineNotation::position(s.Board, blackSide, QLatin1Char('p'));
    QString why;
    const auto move = here.parseMove(text, &why);
    if (!move) {
        refuse(QCoreApplication::translate("Drill", "%1. Type a move such as Nf3, or a square such as e4.")
                   .arg(Talk::capitalised(why)));
        return;
    }
    // Judged as the press it stands for: the expected move's own square when it is that move,
    // else a square of the typed move that is not one of the expected move's.
    int pressed = move->to;
    if (entry) {
        const chess::Move expected = LineNotation::chessMove(s.Board, *entry, blackSide);
        if (move->from == expected.from && move->to == expected.to)
            pressed = expected.to;
        else if (move->to == expected.from || move->to == expected.to)
            pressed = move->from;
    }
    const int file = chess::fileOf(pressed) + 1, rank = chess::rankOf(pressed) + 1;
    const int column = blackSide ? 9 - file : file, row = blackSide ? rank : 9 - rank;
    const int centre = BoardGeometry::Square / 2 + 1;
    PicBoardMouseDown(1, 0, float(BoardGeometry::Square * (column - 1) + centre),
                      float(BoardGeometry::Square * (row - 1) + centre));
}

void Drill::simulatePress()
{
    PicBoardMouseDown(1, 1, 10.0f, 10.0f);
}

void Drill::cmdShowMeClick()
{
    if (busy())
        return;
    assist.cmdShowMeClick();
}

void Drill::cmdAutoFinishClick()
{
    if (busy())
        return;
    if (s.FinishCaption == QLatin1String("&Next")) {
        setFinishCaption(QStringLiteral("&Finish for me..."));
        cmdNextClick();
        return;
    }
    ui.setBoardEnabled(false);
    m_assisting = true;
    // The program plays the answer: whatever the presses land on, this attempt is not the user's.
    s.AnswerShown = 1;
    events.answerShown({AnswerShown::How::Finish, std::nullopt});
    for (int i = 0; i < 140 && !assist.atLineEnd(); ++i)
        simulatePress();
    m_assisting = false;
    ui.setBoardEnabled(true);
}

void Drill::cmdReplayClick()
{
    if (s.Replaying == 1 || busy())
        return;
    s.Replaying = 1;
    m_assisting = true;
    events.replayStarted();
    s.ReplayCount = s.MoveIndex;
    const qint16 puzzle = s.PuzzleNo;
    // A replay is a demonstration: the counters and the attempt's flags come back afterwards.
    const qint16 tries = s.TryCount, misses = s.MissCount, average = s.AveragePercent, missed = s.PuzzleMissed,
                 shown = s.AnswerShown;
    const bool ended = s.LineEnded == -1;
    // Replay the finished line in place; its end shows "&Next" again and waits for the continue press.
    leaveEndedLine();
    s.MoveIndex = 0;
    LoadChess();
    ShowCBoard();
    if (s.BlackMode == 1) {
        // The line's first entry is White's move: play it before the user's entries are replayed.
        s.OpponentMovesFirst = 1;
        catalogue.SetBlackMode();
        judge.dochessmove();
        ShowCBoard();
    }
    ReplayMoves();
    if (ended && s.LineEnded != -1) {
        // A line that ended on a blank entry ends again only when pressed: show its end as before.
        s.LineEnded = -1;
        DrawBox();
    }
    s.LastStatus = QStringLiteral(" ");
    s.Replaying = 0;
    events.replayEnded();
    scores.SetStatus();
    s.PuzzleNo = puzzle;
    s.TryCount = tries;
    s.MissCount = misses;
    s.AveragePercent = average;
    s.PuzzleMissed = missed;
    s.AnswerShown = shown;
    scores.showCounters();
    m_assisting = false;
}

void Drill::ReplayMoves()
{
    ui.setBoardEnabled(false);
    // Each press plays a user move and its reply (more entries with a castling),
    // so the replay counts entries, not presses: it stops exactly where the user
    // was, and the rest of the line stays the user's to play.
    for (int i = 0; i < DrillState::MoveListSize && s.MoveIndex < s.ReplayCount; ++i) {
        if (assist.atLineEnd()) {
            s.LineEnded = -1;
            break;
        }
        simulatePress();
    }
    ui.setBoardEnabled(true);
}

void Drill::step(bool forward)
{
    if (busy())
        return;
    if (s.LineEnded == -1) {
        simulatePress();
        return;
    }
    forward ? SetNextPuzzle() : SetPreviousPuzzle();
    if (!nav.isOpen()) {
        CheckForBookDone();
        forward ? nav.CheckForOpenPuzzle() : nav.CheckForOpenLeftPuzzle();
    }
    s.MoveIndex = 0;
    LoadChess();
    ShowCBoard();
    showNewPuzzle();
}

void Drill::cmdNextClick()
{
    step(true);
}

void Drill::cmdBackClick()
{
    step(false);
}

void Drill::stepBack()
{
    if (busy())
        return;
    if (s.LineEnded == -1)
        leaveEndedLine();
    step(false);
}
