// The review of due puzzles: the drill leaves the collection order and goes from
// one due puzzle to the next, across the collections, until none is due.
#include "Drill.h"

#include "platform/UserInterface.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// Formats a due time in the user's local time but with the C locale, so weekday and month names
// stay English whatever the system language is.
QString whenText(const QDateTime &at)
{
    return QLocale::c().toString(at.toLocalTime(), QStringLiteral("ddd d MMM yyyy, HH:mm"));
}
} // namespace

// Puts a puzzle of a named collection on the board. It returns false before anything changes when
// the name is unknown or the book or puzzle is out of range. It also returns false after the
// switch when the loaded book holds too few puzzles.
bool Drill::openPuzzle(const QString &collection, int book, int puzzle)
{
    const CatalogueEntry *row = nullptr;
    // The first catalogue row whose game name matches is taken.
    for (int i = 0; i < Catalogue::Count && !row; ++i)
        if (collection == QLatin1String(Catalogue::entries()[i].gameName))
            row = &Catalogue::entries()[i];
    if (!row || book < 1 || book > 5 || puzzle < 1 || puzzle > CollectionTables::ShownPerBook)
        return false;
    leaveEndedLine();
    s.GameName = QLatin1String(row->gameName);
    s.EndMessage = Catalogue::endMessageFor(*row);
    s.BlackMode = row->blackSide ? 1 : 0;
    s.OpponentMovesFirst = 0;
    DrawRollUpBoard();
    s.BookNo = qint16(book);
    s.PuzzleNo = qint16(puzzle);
    s.MoveIndex = 0;
    LoadBookRS();
    // BookFill is known only once LoadBookRS has read the book, so this check follows the load; a
    // BookFill of 8 accepts puzzles 1 to 7.
    if (tables.BookFill - 1 < puzzle)
        return false;
    scores.LoadScores();
    LoadChess();
    if (s.BlackMode == 1)
        BlackSideStart();
    ui.selectGridCell(book, puzzle);
    return true;
}

bool Drill::startReview()
{
    if (busy())
        return false;
    const QDateTime now = history.clock();
    // With nothing due the review does not start; the message gives the next due time when the
    // schedule has one.
    if (history.schedule().dueCount(now) == 0) {
        const auto next = history.schedule().nextDue(now);
        ui.message(next ? QCoreApplication::translate("Drill", "Nothing is due for review. The next puzzle is due %1.")
                              .arg(whenText(*next))
                        : QCoreApplication::translate(
                              "Drill", "Nothing is due for review. A puzzle comes up for review once you "
                                       "have attempted it."));
        return false;
    }
    m_reviewing = openNextDue(std::nullopt);
    return m_reviewing;
}

// Opens the first puzzle of the due list that loads and says how many are due. For example, due B,
// A, C after A was just done becomes B, C, A, so B opens with 3 named. Returns false when no due
// puzzle opens.
bool Drill::openNextDue(const std::optional<PuzzleKey> &justDone)
{
    leaveEndedLine();
    // When the just-done puzzle is the only one due it is opened again, since it moves to the back
    // only when others wait.
    QVector<PuzzleKey> due = history.schedule().due(history.clock());
    // A puzzle missed again is due again at once: it waits behind the others.
    if (justDone && due.size() > 1 && due.removeOne(*justDone))
        due.append(*justDone);
    for (const PuzzleKey &next : std::as_const(due)) {
        if (openPuzzle(next.collection, next.book, next.puzzle)) {
            ui.selectGridCell(s.BookNo, s.PuzzleNo);
            const QString side = talk.userSide();
            // The count is the whole due list, including any puzzle before this one that failed to
            // open.
            talk.Say(due.size() == 1
                         ? QCoreApplication::translate("Drill", "Review: 1 puzzle due. Click the square that %1 should "
                                                                "land on.")
                               .arg(side)
                         : QCoreApplication::translate("Drill", "Review: %1 puzzles due. Click the square that %2 "
                                                                "should land on.")
                               .arg(due.size())
                               .arg(side));
            talk.SayGo();
            return true;
        }
    }
    return false;
}

void Drill::continueReview()
{
    // The puzzle on the board goes in as the one just done, so if it is still due it comes after
    // the others.
    if (openNextDue(PuzzleKey{s.GameName, s.BookNo, s.PuzzleNo}))
        return;
    // Nothing more is due: the drill goes on in the collection on the board.
    m_reviewing = false;
    const auto after = history.schedule().nextDue(history.clock());
    ui.message(
        after ? QCoreApplication::translate("Drill", "Review done. The next puzzle is due %1.").arg(whenText(*after))
              : QCoreApplication::translate("Drill", "Review done."));
    ContinueAfterLine();
}
