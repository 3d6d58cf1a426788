#include "Navigator.h"

#include "core/Drill.h"
#include "platform/UserInterface.h"

using Label = UserInterface::Label;

QString Navigator::cell() const
{
    const auto &s = m_d.s;
    if (s.BookNo < 1 || s.BookNo > 5 || s.PuzzleNo < 1 || s.PuzzleNo > 10)
        return QString();
    return m_d.tables.Scores[s.BookNo][s.PuzzleNo];
}

bool Navigator::isOpen() const
{
    const QString status = cell();
    return status != QLatin1String(" ") && status != QLatin1String("0");
}

char Navigator::storedStatus() const
{
    const QString status = cell();
    return status.size() == 1 ? status.at(0).toLatin1() : 'x';
}

void Navigator::LoadBookRS()
{
    QString title = m_d.s.GameName;
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    m_d.ui.setText(Label::Title, title);
    m_d.tables.ClearSQLArrays();
    QByteArray grade;
    const auto error = m_d.tables.LoadBookArray(m_d.s.GameName, QString::number(m_d.s.BookNo), grade);
    m_d.reportReadResult(error);
    if (error)
        return;
    m_d.scores.setGrade(grade);
}

void Navigator::SetGame()
{
    m_d.DrawRollUpBoard();
    m_d.s.BookNo = 1;
    m_d.s.PuzzleNo = 1;
    OpenGameRecordSet();
    CheckForBookDone();
    CheckForOpenPuzzle();
    LoadChess();
    m_d.scores.SetGameGrid();
}

void Navigator::ActivateGame()
{
    m_d.ui.selectGridCell(m_d.s.BookNo, m_d.s.PuzzleNo);
    m_d.ui.processEvents();
    m_d.talk.Chat(QStringLiteral("Click the square where %1 will move to.").arg(m_d.talk.userSide()));
    m_d.talk.Chat(QString());
    m_d.talk.Chat(QStringLiteral("OR click the piece that will move."));
    m_d.talk.Chat(QString());
    m_d.talk.Chat(QStringLiteral("<- Click on the Show me button to see the answer."));
}

void Navigator::LoadChess()
{
    auto &s = m_d.s;
    m_d.ui.setText(Label::Book, QString::number(s.BookNo));
    m_d.ui.setText(Label::Puzzle, QString::number(s.PuzzleNo));
    const PuzzleRecord &record = m_d.tables.bookPuzzle(s.PuzzleNo);
    m_d.scores.startAttempt(storedStatus());

    const QString buffer = QString::fromLatin1(record.moves()).leftJustified(600, QLatin1Char(' '));
    for (int i = 1; i <= DrillState::MoveListSize; ++i)
        s.MoveList[i] = buffer.mid(5 * i - 5, 4).leftJustified(5, QLatin1Char(' '));

    const QString board = QString::fromLatin1(record.board()).trimmed();
    for (int r = 1; r <= 8; ++r) {
        for (int f = 1; f <= 8; ++f) {
            const int at = 8 * (r - 1) + f - 1;
            s.Board.at(f, r) = at < board.size() ? board[at] : QLatin1Char(' ');
        }
    }
    m_d.ShowCBoard();
}

void Navigator::SetNextPuzzle()
{
    m_d.scores.CheckForGoodScore();
    m_d.s.PuzzleNo = (m_d.s.PuzzleNo == 10) ? 1 : qint16(m_d.s.PuzzleNo + 1);
    m_d.s.MoveIndex = 0;
}

void Navigator::SetPreviousPuzzle()
{
    m_d.scores.CheckForGoodScore();
    m_d.s.PuzzleNo = (m_d.s.PuzzleNo == 1) ? 10 : qint16(m_d.s.PuzzleNo - 1);
    m_d.s.MoveIndex = 0;
}

void Navigator::CheckForOpenPuzzle()
{
    // Passed puzzles and puzzles the book lacks ("0") are stepped over. CheckForBookDone
    // has run first, so some cell of the book stops the search; the bound only
    // guards against a book with no open cell.
    for (int guard = 0; guard < 10 && !isOpen(); ++guard)
        m_d.s.PuzzleNo = (m_d.s.PuzzleNo >= 10) ? 1 : qint16(m_d.s.PuzzleNo + 1);
}

void Navigator::CheckForOpenLeftPuzzle()
{
    for (int guard = 0; guard < 10 && !isOpen(); ++guard)
        m_d.s.PuzzleNo = (m_d.s.PuzzleNo <= 1) ? 10 : qint16(m_d.s.PuzzleNo - 1);
}

void Navigator::CheckForBookDone()
{
    m_d.ui.processEvents();
    m_d.scores.LoadScores();
    m_d.ui.processEvents();
    const int book = m_d.s.BookNo;
    if (book < 1 || book > 5)
        return;
    // Done: no open puzzle among the first five, and some of them passed. A book
    // with no record there (an empty or unreadable file) is not done: it has nothing to pass.
    bool anyPassed = false;
    for (int p = 1; p <= 5; ++p) {
        const QString &status = m_d.tables.Scores[book][p];
        if (status != QLatin1String(" ") && status != QLatin1String("0"))
            return;
        anyPassed = anyPassed || status == QLatin1String(" ");
    }
    if (anyPassed)
        CheckForAllDone();
}

void Navigator::CheckForAllDone()
{
    for (int b = 1; b <= 5; ++b) {
        for (int p = 1; p <= 10; ++p) {
            const QString &cell = m_d.tables.Scores[b][p];
            if (cell == QLatin1String(" ") || cell == QLatin1String("0"))
                continue;
            const qint16 previousBook = m_d.s.BookNo;
            m_d.s.BookNo = qint16(b);
            m_d.s.PuzzleNo = 1;
            QByteArray grade;
            m_d.tables.ClearSQLArrays();
            if (auto error = m_d.tables.LoadBookArray(m_d.s.GameName, QString::number(b), grade)) {
                // Keep the puzzle that was showing; no status is touched.
                m_d.reportReadResult(error);
                m_d.s.BookNo = previousBook;
                LoadBookRS();
                return;
            }
            m_d.scores.setGrade(grade);
            m_d.s.MoveIndex = 0;
            return;
        }
    }
    bool anyPassed = false;
    for (int b = 1; b <= 5; ++b)
        for (int p = 1; p <= 10; ++p)
            anyPassed = anyPassed || m_d.tables.Scores[b][p] == QLatin1String(" ");
    if (anyPassed) // every puzzle is passed; a collection with no puzzle has nothing to reset
        m_d.scores.ResetScores();
}

void Navigator::step(bool forward)
{
    if (m_d.busy())
        return;
    auto &s = m_d.s;
    if (s.LineEnded == -1) {
        m_d.judge.PicBoardMouseDown(1, 1, 10.0f, 10.0f);
        return;
    }
    forward ? SetNextPuzzle() : SetPreviousPuzzle();
    if (!isOpen()) {
        CheckForBookDone();
        forward ? CheckForOpenPuzzle() : CheckForOpenLeftPuzzle();
    }
    s.MoveIndex = 0;
    LoadChess();
    m_d.ShowCBoard();
    showNewPuzzle();
}

void Navigator::cmdNextClick()
{
    step(true);
}
void Navigator::cmdBackClick()
{
    step(false);
}

void Navigator::ContinueAfterLine()
{
    auto &s = m_d.s;
    if (s.FinishCaption == QLatin1String("&Next"))
        m_d.setFinishCaption(QStringLiteral("&Finish for me..."));
    m_d.talk.Say(QStringLiteral("Click on the square that %1 should land on.").arg(m_d.talk.userSide()));
    s.LineEnded = 0;
    if (s.PuzzleMissed == 0 && s.AnswerShown == 0)
        m_d.scores.SaveScoreToFile(QStringLiteral(" "));
    SetNextPuzzle();
    if (!isOpen()) {
        CheckForBookDone();
        CheckForOpenPuzzle();
    }
    LoadChess();
    m_d.ui.processEvents();
    m_d.scores.LoadScores();
    showNewPuzzle();
}

void Navigator::showNewPuzzle()
{
    auto &s = m_d.s;
    m_d.ui.selectGridCell(s.BookNo, s.PuzzleNo);
    m_d.ui.focusGrid();
    m_d.talk.SayGo();
    if (s.BlackMode == 1) {
        BlackSideStart();
        m_d.ShowCBoard();
        m_d.talk.SayGo();
    }
}

void Navigator::BlackSideStart()
{
    m_d.s.OpponentMovesFirst = 1;
    m_d.catalogue.SetBlackMode();
    m_d.judge.dochessmove();
}
