/*
 * Moves the drill between the puzzles of a collection, reading everything from CollectionTables.
 * Books come in through its loads, and each puzzle's line and board are copied from bookPuzzle
 * into PuzzleState and BoardState. The searches test the Scores cells: " " is passed, "0" has no
 * record, and anything else is open. Read errors from LoadBookRS go to FileReports; loadBook only
 * returns them.
 */
#include "Navigator.h"

#include "CollectionTables.h"
#include "FileReports.h"
#include "PuzzleState.h"
#include "board/BoardState.h"
#include "platform/UserInterface.h"

using Label = UserInterface::Label;

Navigator::Navigator(UserInterface &ui, CollectionTables &tables, PuzzleState &puzzle, BoardState &position,
                     FileReports &reports)
    : m_ui(ui), m_tables(tables), m_puzzle(puzzle), m_position(position), m_reports(reports)
{
}

QString Navigator::cell() const
{
    // A book outside 1-5 or a puzzle outside 1-10 gives an empty text, which isOpen counts as open
    // and storedStatus turns into 'x'.
    const auto &s = m_puzzle;
    if (s.BookNo < 1 || s.BookNo > 5 || s.PuzzleNo < 1 || s.PuzzleNo > 10)
        return QString();
    return m_tables.Scores[s.BookNo][s.PuzzleNo];
}

bool Navigator::isOpen() const
{
    const QString status = cell();
    return status != QLatin1String(" ") && status != QLatin1String("0");
}

char Navigator::storedStatus() const
{
    const QString status = cell();
    // Scores cells hold one character or "0"; only the empty text of an out-of-range puzzle gives
    // 'x'.
    return status.size() == 1 ? status.at(0).toLatin1() : 'x';
}

std::optional<QByteArray> Navigator::LoadBookRS()
{
    QString title = m_puzzle.GameName;
    // Only the first letter of the collection's name is raised, for the title.
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    m_ui.setText(Label::Title, title);
    // BookPuzzles must be back to just its blank index 0, because LoadBookArray appends after
    // whatever is there.
    m_tables.ClearSQLArrays();
    QByteArray grade;
    const auto error = m_tables.LoadBookArray(m_puzzle.GameName, QString::number(m_puzzle.BookNo), grade);
    m_reports.reportReadResult(error);
    if (error)
        return std::nullopt;
    return grade;
}

std::optional<QString> Navigator::loadBook(int book, QByteArray &grade)
{
    m_tables.ClearSQLArrays();
    return m_tables.LoadBookArray(m_puzzle.GameName, QString::number(book), grade);
}

void Navigator::showNumbers()
{
    m_ui.setText(Label::Book, QString::number(m_puzzle.BookNo));
    m_ui.setText(Label::Puzzle, QString::number(m_puzzle.PuzzleNo));
}

void Navigator::placePuzzle()
{
    auto &s = m_puzzle;
    const PuzzleRecord &record = m_tables.bookPuzzle(s.PuzzleNo);
    // Each cell takes 4 characters starting at 5i-5, padded to 5: cell 2 reads characters 5-8.
    // From cell 103 on, the reads fall in the padding past the 512-character field, so those cells
    // are blank.
    const QString buffer = QString::fromLatin1(record.moves()).leftJustified(600, QLatin1Char(' '));
    for (int i = 1; i <= PuzzleState::MoveListSize; ++i)
        s.MoveList[i] = buffer.mid(5 * i - 5, 4).leftJustified(5, QLatin1Char(' '));

    const QString board = QString::fromLatin1(record.board()).trimmed();
    for (int r = 1; r <= 8; ++r) {
        for (int f = 1; f <= 8; ++f) {
            // File f and rank r read character 8(r-1)+f-1, so f=1, r=2 reads index 8; cells past
            // the trimmed text become spaces.
            const int at = 8 * (r - 1) + f - 1;
            m_position.Board.at(f, r) = at < board.size() ? board[at] : QLatin1Char(' ');
        }
    }
}

void Navigator::stepForward()
{
    // Wraps 10 to 1, and the line restarts at its first move.
    m_puzzle.PuzzleNo = (m_puzzle.PuzzleNo == 10) ? 1 : qint16(m_puzzle.PuzzleNo + 1);
    m_puzzle.MoveIndex = 0;
}

void Navigator::stepBack()
{
    m_puzzle.PuzzleNo = (m_puzzle.PuzzleNo == 1) ? 10 : qint16(m_puzzle.PuzzleNo - 1);
    m_puzzle.MoveIndex = 0;
}

void Navigator::CheckForOpenPuzzle()
{
    // Passed puzzles and puzzles the book lacks ("0") are stepped over. The book
    // was checked for being done first, so some cell of it stops the search; the
    // bound only guards against a book with no open cell.
    for (int guard = 0; guard < 10 && !isOpen(); ++guard)
        m_puzzle.PuzzleNo = (m_puzzle.PuzzleNo >= 10) ? 1 : qint16(m_puzzle.PuzzleNo + 1);
}

void Navigator::CheckForOpenLeftPuzzle()
{
    // The same search as CheckForOpenPuzzle, stepping backwards and wrapping 1 to 10; ten
    // fruitless steps bring PuzzleNo back to where it began.
    for (int guard = 0; guard < 10 && !isOpen(); ++guard)
        m_puzzle.PuzzleNo = (m_puzzle.PuzzleNo <= 1) ? 10 : qint16(m_puzzle.PuzzleNo - 1);
}

bool Navigator::bookDone() const
{
    const int book = m_puzzle.BookNo;
    if (book < 1 || book > 5)
        return false;
    // Done: no open puzzle among the first five, and some of them passed. A book
    // with no record there (an empty or unreadable file) is not done: it has nothing to pass.
    bool passed = false;
    // Only puzzles 1-5 count. Example: " ", "0", " ", "0", "0" is done, while five "0" cells, or
    // any open one, are not.
    for (int p = 1; p <= 5; ++p) {
        const QString &status = m_tables.Scores[book][p];
        if (status != QLatin1String(" ") && status != QLatin1String("0"))
            return false;
        passed = passed || status == QLatin1String(" ");
    }
    return passed;
}

std::optional<std::pair<int, int>> Navigator::firstOpenPuzzle() const
{
    // Book by book, so (1,10) comes before (2,1); "0" cells are skipped like passed ones.
    for (int b = 1; b <= 5; ++b) {
        for (int p = 1; p <= 10; ++p) {
            const QString &status = m_tables.Scores[b][p];
            if (status != QLatin1String(" ") && status != QLatin1String("0"))
                return std::make_pair(b, p);
        }
    }
    return std::nullopt;
}

bool Navigator::anyPassed() const
{
    // True at the first passed cell of books 1-5, puzzles 1-10.
    for (int b = 1; b <= 5; ++b)
        for (int p = 1; p <= 10; ++p)
            if (m_tables.Scores[b][p] == QLatin1String(" "))
                return true;
    return false;
}
