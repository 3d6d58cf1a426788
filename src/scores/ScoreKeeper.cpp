/*
 * Keeps the score of the current attempt and each puzzle's stored status, reading and writing them
 * through CollectionTables and showing them in the UI labels and grid. Press counters live in the
 * shared AttemptState. SayAverage turns them into a percent, which CheckForGoodScore and the
 * labels compare with passMark, read from the puzzle's grade text. SaveScoreToFile is the write
 * path for one puzzle's status: it records LastStatus first, skips the write during a replay,
 * reports the result and notifies listeners. startAttempt runs when a puzzle is set up, so a pass
 * is judged only on that puzzle's presses.
 */
#include "ScoreKeeper.h"

#include "AttemptState.h"
#include "collections/CollectionTables.h"
#include "collections/FileReports.h"
#include "collections/PuzzleState.h"
#include "events/DrillEvents.h"
#include "platform/TextNumber.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>

using Label = UserInterface::Label;

namespace {
const QRgb Green = qRgb(0, 255, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Red = qRgb(255, 0, 0);

// True when the text, with its spaces dropped, begins with a digit, allowing one sign and then one
// point before it: "+.5" and " 80" pass, while "abc" and an empty text fail.
bool startsWithNumber(const QString &text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    int i = 0;
    if (i < compact.size() && (compact[i] == QLatin1Char('+') || compact[i] == QLatin1Char('-')))
        ++i;
    if (i < compact.size() && compact[i] == QLatin1Char('.'))
        ++i;
    return i < compact.size() && compact[i].isDigit();
}
} // namespace

ScoreKeeper::ScoreKeeper(UserInterface &ui, CollectionTables &tables, PuzzleState &puzzle, AttemptState &attempt,
                         FileReports &reports, DrillListener &events)
    : m_ui(ui), m_tables(tables), m_puzzle(puzzle), m_attempt(attempt), m_reports(reports), m_events(events)
{
}

double ScoreKeeper::passMark() const
{
    const QString &grade = m_puzzle.GradeText;
    // A grade that does not start as a number gives 100, so only a perfect average passes.
    return startsWithNumber(grade) ? textToNumber(grade) : 100.0;
}

qint16 ScoreKeeper::percentOf(int tries, int misses)
{
    // With no presses the percent is 0, which also avoids dividing by zero.
    if (tries == 0)
        return 0;
    // Example: 4 tries with 1 miss gives 75; 8 tries with 1 miss gives 87.5, which rounds to the
    // even 88.
    return qint16(roundHalfEven(double(tries - misses) * 100.0 / double(tries)));
}

QString ScoreKeeper::countText(int tries, int misses)
{
    const int right = tries - misses;
    return (right >= 0 ? QStringLiteral(" ") : QString()) + QString::number(right) + QLatin1Char('/') +
           QString::number(tries);
}

void ScoreKeeper::showGrade()
{
    // The Pass box holds a few characters; a huge first line is kept whole for the
    // rewrite but only its start is shown, so laying it out costs nothing.
    m_ui.setText(Label::Grade, m_puzzle.GradeText.left(GradeShown));
}

void ScoreKeeper::setGrade(const QByteArray &grade)
{
    // Every read of the file brings its grade line; a huge one is not copied again
    // while it stays the same.
    if (m_puzzle.GradeText != QLatin1String(grade))
        m_puzzle.GradeText = QString::fromLatin1(grade);
    showGrade();
}

void ScoreKeeper::showGradeAndGrid()
{
    showGrade();
    QVector<QStringList> rows;
    // Only rows 1..5 and columns 1..10 of Scores are shown, so index 0 in either dimension is
    // never displayed; each row is labelled with its row number.
    for (int b = 1; b <= 5; ++b) {
        QStringList row{QStringLiteral(" ") + QString::number(b)};
        for (int p = 1; p <= 10; ++p)
            row << m_tables.Scores[b][p];
        rows << row;
    }
    m_ui.setGridRows(rows);
}

void ScoreKeeper::LoadScores()
{
    QByteArray grade;
    const auto error = m_tables.LoadScores(grade);
    m_reports.reportReadResult(error);
    // On a read error the previous grade text is kept, but the grid is still redrawn from the
    // tables.
    if (!error && m_puzzle.GradeText != QLatin1String(grade))
        m_puzzle.GradeText = QString::fromLatin1(grade);
    showGradeAndGrid();
    m_ui.processEvents();
    SetGameGrid();
}

void ScoreKeeper::SaveScoreToFile(const QString &NewScore)
{
    const QString trimmed = NewScore.trimmed();
    // LastStatus changes even during a replay, though nothing is written then; a blank status
    // becomes one space, which SetStatus shows as Done.
    m_attempt.LastStatus = trimmed.isEmpty() ? QStringLiteral(" ") : trimmed;
    m_tables.CollectionFile = CollectionTables::fileNameFor(m_puzzle.GameName);
    // A replay only demonstrates the line: it never writes a status.
    if (m_attempt.Replaying == 1)
        return;
    // Only the first character is stored; an empty NewScore stores no status and instead rewrites
    // every record unchanged with the current grade line.
    const char mark = NewScore.isEmpty() ? '\0' : NewScore.at(0).toLatin1();
    const QByteArray grade = m_puzzle.GradeText.toLatin1();
    const auto error = mark == '\0' ? m_tables.rewrite(grade, [](PuzzleRecord &) {})
                                    : m_tables.setStatus(grade, m_puzzle.BookNo, m_puzzle.PuzzleNo, mark);
    m_reports.reportSaveResult(error);
    if (mark != '\0')
        m_events.statusStored({m_puzzle.GameName, m_puzzle.BookNo, m_puzzle.PuzzleNo, QLatin1Char(mark), !error});
    // The grid shows a status the moment it is stored (or kept to be stored).
    showGradeAndGrid();
}

void ScoreKeeper::CheckForGoodScore()
{
    // This test does not look at PuzzleMissed, only at a shown answer and the average; the
    // counters are cleared whether or not the puzzle passes.
    if (m_attempt.AnswerShown == 0 && m_attempt.AveragePercent >= passMark())
        SaveScoreToFile(QStringLiteral(" "));
    clearCounters();
}

void ScoreKeeper::storePassIfEarned()
{
    // The average is ignored here: any miss or shown answer blocks the pass.
    if (m_attempt.PuzzleMissed == 0 && m_attempt.AnswerShown == 0)
        SaveScoreToFile(QStringLiteral(" "));
}

void ScoreKeeper::clearCounters()
{
    m_attempt.TryCount = 0;
    m_attempt.AveragePercent = 0;
    m_attempt.MissCount = 0;
    m_ui.setText(Label::Average, QStringLiteral("0"));
    m_ui.setText(Label::Count, QStringLiteral("0"));
}

void ScoreKeeper::startAttempt(char storedStatus)
{
    clearCounters();
    m_attempt.PuzzleMissed = 0;
    m_attempt.AnswerShown = 0;
    const QString status = QString(QLatin1Char(storedStatus)).trimmed();
    m_attempt.LastStatus = status.isEmpty() ? QStringLiteral(" ") : status;
    SetStatus();
    // SetStatus has just copied LastStatus into CorrectionMark, so it has to be cleared after that
    // call to start empty.
    m_attempt.CorrectionMark.clear();
}

QString ScoreKeeper::Confirm(const QString &InMsg)
{
    return m_ui.confirm(InMsg) ? QStringLiteral("Yes") : QStringLiteral("No");
}

void ScoreKeeper::resetStatuses()
{
    m_reports.reportSaveResult(m_tables.setStatus(m_puzzle.GradeText.toLatin1(), 0, 0, 'x'));
    // The flag sent to listeners comes from whether the file still has pending writes, not from
    // setStatus's returned error.
    m_events.statusStored({m_puzzle.GameName, 0, 0, QLatin1Char('x'), !m_tables.hasPending(m_tables.CollectionFile)});
}

void ScoreKeeper::Delay(float WaitTime)
{
    m_ui.waitUntil(m_ui.now() + double(WaitTime));
}

void ScoreKeeper::SetGameGrid()
{
    m_ui.layoutGrid();
}

void ScoreKeeper::SetStatus()
{
    m_attempt.CorrectionMark = m_attempt.LastStatus;
    // CorrectionMark follows LastStatus even during a replay; a status other than " ", "x" or "X"
    // leaves the label as it was.
    if (m_attempt.Replaying == 1)
        return;
    const QString &status = m_attempt.LastStatus;
    if (status == QLatin1String(" ")) {
        m_ui.setText(Label::Status, QCoreApplication::translate("Score", "Done"));
        m_ui.setTextColor(Label::Status, Green);
    } else if (status == QLatin1String("x")) {
        m_ui.setText(Label::Status, QCoreApplication::translate("Score", "new"));
        m_ui.setTextColor(Label::Status, Yellow);
    } else if (status == QLatin1String("X")) {
        m_ui.setText(Label::Status, QCoreApplication::translate("Score", "Miss"));
        m_ui.setTextColor(Label::Status, Red);
    }
}

void ScoreKeeper::SetXStatus()
{
    // This is set before saving, so storePassIfEarned can no longer pass this puzzle.
    m_attempt.PuzzleMissed = 1;
    SaveScoreToFile(QStringLiteral("X"));
    m_events.missMarked({m_puzzle.BookNo, m_puzzle.PuzzleNo});
    m_ui.processEvents();
    SetStatus();
}

void ScoreKeeper::SayAverage()
{
    m_attempt.AveragePercent = percentOf(m_attempt.TryCount, m_attempt.MissCount);
    m_ui.setText(Label::Average, QString::number(m_attempt.AveragePercent));
    const bool reached = m_attempt.AveragePercent >= passMark();
    m_ui.setTextColor(Label::Average, reached ? Green : Red);
    // Only reaching the mark touches the status label; falling below it recolors the average and
    // nothing else.
    if (reached) {
        m_ui.setTextColor(Label::Status, Green);
        m_ui.setText(Label::Status, QCoreApplication::translate("Score", "Go"));
    }
}

void ScoreKeeper::showCounters()
{
    const auto &s = m_attempt;
    // With no tries both labels show a plain 0, and the average keeps its previous color.
    if (s.TryCount == 0) {
        m_ui.setText(Label::Average, QStringLiteral("0"));
        m_ui.setText(Label::Count, QStringLiteral("0"));
        return;
    }
    m_ui.setText(Label::Average, QString::number(s.AveragePercent));
    m_ui.setTextColor(Label::Average, s.AveragePercent >= passMark() ? Green : Red);
    m_ui.setText(Label::Count, countText(s.TryCount, s.MissCount));
}
