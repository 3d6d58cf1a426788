// The drill's way through a collection: opening it, setting puzzles up, moving
// on after a line, the progress grid's rows and the reset.
#include "Drill.h"

#include "platform/UserInterface.h"

#include <QCoreApplication>

void Drill::LoadBookRS()
{
    if (const auto grade = nav.LoadBookRS())
        scores.setGrade(*grade);
}

void Drill::SetGame()
{
    DrawRollUpBoard();
    s.BookNo = 1;
    s.PuzzleNo = 1;
    LoadBookRS();
    CheckForBookDone();
    nav.CheckForOpenPuzzle();
    LoadChess();
    scores.SetGameGrid();
}

void Drill::ActivateGame()
{
    ui.selectGridCell(s.BookNo, s.PuzzleNo);
    ui.processEvents();
    talk.Chat(QCoreApplication::translate("Drill", "Click the square where %1 will move to.").arg(talk.userSide()));
    talk.Chat(QString());
    talk.Chat(QCoreApplication::translate("Drill", "OR click the piece that will move."));
    talk.Chat(QString());
    talk.Chat(QCoreApplication::translate("Drill", "<- Click on the Show me button to see the answer."));
}

void Drill::LoadChess()
{
    nav.showNumbers();
    const char status = nav.storedStatus();
    scores.startAttempt(status);
    nav.placePuzzle();
    ShowCBoard();
    events.puzzleSetUp({s.GameName, s.BookNo, s.PuzzleNo, QLatin1Char(status), s.BlackMode == 1});
}

void Drill::SetNextPuzzle()
{
    scores.CheckForGoodScore();
    nav.stepForward();
}

void Drill::SetPreviousPuzzle()
{
    scores.CheckForGoodScore();
    nav.stepBack();
}

void Drill::CheckForBookDone()
{
    ui.processEvents();
    scores.LoadScores();
    ui.processEvents();
    if (nav.bookDone())
        CheckForAllDone();
}

void Drill::CheckForAllDone()
{
    if (const auto open = nav.firstOpenPuzzle()) {
        const qint16 previousBook = s.BookNo;
        s.BookNo = qint16(open->first);
        s.PuzzleNo = 1;
        QByteArray grade;
        if (auto error = nav.loadBook(open->first, grade)) {
            // Keep the puzzle that was showing; no status is touched.
            reports.reportReadResult(error);
            s.BookNo = previousBook;
            LoadBookRS();
            return;
        }
        scores.setGrade(grade);
        s.MoveIndex = 0;
        return;
    }
    if (nav.anyPassed()) // every puzzle is passed; a collection with no puzzle has nothing to reset
        ResetScores();
}

void Drill::ContinueAfterLine()
{
    if (m_reviewing)
        return continueReview();
    if (s.FinishCaption == QLatin1String("&Next"))
        setFinishCaption(QStringLiteral("&Finish for me..."));
    talk.Say(QCoreApplication::translate("Drill", "Click on the square that %1 should land on.").arg(talk.userSide()));
    // The pass was stored when the line ended: this press only moves on.
    s.LineEnded = 0;
    SetNextPuzzle();
    if (!nav.isOpen()) {
        CheckForBookDone();
        nav.CheckForOpenPuzzle();
    }
    LoadChess();
    ui.processEvents();
    scores.LoadScores();
    showNewPuzzle();
}

void Drill::showNewPuzzle()
{
    ui.selectGridCell(s.BookNo, s.PuzzleNo);
    ui.focusGrid();
    talk.SayGo();
    if (s.BlackMode == 1) {
        BlackSideStart();
        ShowCBoard();
        talk.SayGo();
    }
}

void Drill::BlackSideStart()
{
    s.OpponentMovesFirst = 1;
    catalogue.SetBlackMode();
    judge.dochessmove();
}

void Drill::cmdSetBookClick(int index)
{
    if (busy())
        return;
    m_reviewing = false;
    leaveEndedLine();
    const QString caption = Catalogue::buttonCaption(index).trimmed();
    s.BlackMode = 0;
    s.OpponentMovesFirst = 0;
    const CatalogueEntry *row = Catalogue::byCaption(caption);
    if (!row)
        return;
    s.GameName = QLatin1String(row->gameName);
    s.EndMessage = Catalogue::endMessageFor(*row);
    if (row->blackSide) {
        s.OpponentMovesFirst = 1;
        s.BlackMode = 1;
    }
    ChangeBook();
    if (row->blackSide) {
        catalogue.SetBlackMode();
        judge.dochessmove();
    }
}

void Drill::ChangeBook()
{
    s.MoveIndex = 0;
    SetGame();
    ActivateGame();
    LoadChess();
    scores.LoadScores();
    ui.repaintWindow();
    s.ResetBusy = 0;
}

void Drill::gridPressed(int row)
{
    // The heading row cannot become the current row.
    if (row < 1 || row > 5 || busy())
        return;
    m_reviewing = false;
    const qint16 previousBook = s.BookNo, previousPuzzle = s.PuzzleNo;
    leaveEndedLine();
    s.BookNo = qint16(row);
    s.PuzzleNo = 0;
    LoadBookRS();
    if (tables.BookFill == 1) {
        ui.message(QCoreApplication::translate("Drill", "No puzzles. Load a different book"));
        // Back to what the board shows, so nothing is set up from the empty book.
        s.BookNo = previousBook;
        s.PuzzleNo = previousPuzzle;
        LoadBookRS();
        ui.selectGridCell(s.BookNo, s.PuzzleNo);
        return;
    }
    SetNextPuzzle();
    CheckForBookDone();
    nav.CheckForOpenPuzzle();
    LoadChess();
    if (s.BlackMode == 1)
        BlackSideStart();
    ui.selectGridCell(s.BookNo, s.PuzzleNo);
}

void Drill::mnuResetClick()
{
    // A reset that is already pausing still asks; ResetScores then ignores the answer.
    if (busy() && s.ResetBusy != -1)
        return;
    if (scores.Confirm(QCoreApplication::translate("Drill", "Reset?")) == QLatin1String("No")) {
        ui.message(QCoreApplication::translate("Drill", "Reset Cancelled"));
        return;
    }
    ResetScores();
}

void Drill::ResetScores()
{
    if (s.ResetBusy == -1)
        return;
    s.ResetBusy = -1;
    talk.BSay(QCoreApplication::translate("Drill", "Re-setting all moves. Please wait..."));
    scores.resetStatuses();
    StartAfterReset();
}

void Drill::StartAfterReset()
{
    ui.processEvents();
    scores.Delay(1.0f);
    ui.processEvents();
    scores.Delay(1.0f);
    // A line finished before the reset must not carry over: the first press after
    // it is judged against puzzle 1, never taken as the continue press.
    leaveEndedLine();
    ChangeBook();
}
