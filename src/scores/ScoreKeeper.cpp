#include "ScoreKeeper.h"

#include "core/Drill.h"
#include "platform/TextNumber.h"
#include "platform/UserInterface.h"

using Label = UserInterface::Label;

namespace {
const QRgb Green = qRgb(0, 255, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Red = qRgb(255, 0, 0);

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

double ScoreKeeper::passMark() const
{
    const QString &grade = m_d.s.GradeText;
    return startsWithNumber(grade) ? textToNumber(grade) : 100.0;
}

qint16 ScoreKeeper::percentOf(int tries, int misses)
{
    if (tries == 0)
        return 0;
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
    m_d.ui.setText(Label::Grade, m_d.s.GradeText.left(GradeShown));
}

void ScoreKeeper::setGrade(const QByteArray &grade)
{
    // Every read of the file brings its grade line; a huge one is not copied again
    // while it stays the same.
    if (m_d.s.GradeText != QLatin1String(grade))
        m_d.s.GradeText = QString::fromLatin1(grade);
    showGrade();
}

void ScoreKeeper::showGradeAndGrid()
{
    showGrade();
    QVector<QStringList> rows;
    for (int b = 1; b <= 5; ++b) {
        QStringList row{QStringLiteral(" ") + QString::number(b)};
        for (int p = 1; p <= 10; ++p)
            row << m_d.tables.Scores[b][p];
        rows << row;
    }
    m_d.ui.setGridRows(rows);
}

void ScoreKeeper::LoadScores()
{
    QByteArray grade;
    const auto error = m_d.tables.LoadScores(grade);
    m_d.reportReadResult(error);
    if (!error && m_d.s.GradeText != QLatin1String(grade))
        m_d.s.GradeText = QString::fromLatin1(grade);
    showGradeAndGrid();
    m_d.ui.processEvents();
    SetGameGrid();
}

void ScoreKeeper::SaveScoreToFile(const QString &NewScore)
{
    const QString trimmed = NewScore.trimmed();
    m_d.s.LastStatus = trimmed.isEmpty() ? QStringLiteral(" ") : trimmed;
    m_d.tables.CollectionFile = CollectionTables::fileNameFor(m_d.s.GameName);
    // A replay only demonstrates the line: it never writes a status.
    if (m_d.s.Replaying == 1)
        return;
    const char mark = NewScore.isEmpty() ? '\0' : NewScore.at(0).toLatin1();
    const QByteArray grade = m_d.s.GradeText.toLatin1();
    const auto error = mark == '\0' ? m_d.tables.rewrite(grade, [](PuzzleRecord &) {})
                                    : m_d.tables.setStatus(grade, m_d.s.BookNo, m_d.s.PuzzleNo, mark);
    m_d.reportSaveResult(error);
    // The grid shows a status the moment it is stored (or kept to be stored).
    showGradeAndGrid();
}

void ScoreKeeper::CheckForGoodScore()
{
    if (m_d.s.AnswerShown == 0 && m_d.s.AveragePercent >= passMark())
        SaveScoreToFile(QStringLiteral(" "));
    clearCounters();
}

void ScoreKeeper::clearCounters()
{
    m_d.s.TryCount = 0;
    m_d.s.AveragePercent = 0;
    m_d.s.MissCount = 0;
    m_d.ui.setText(Label::Average, QStringLiteral("0"));
    m_d.ui.setText(Label::Count, QStringLiteral("0"));
}

void ScoreKeeper::startAttempt(char storedStatus)
{
    clearCounters();
    m_d.s.PuzzleMissed = 0;
    m_d.s.AnswerShown = 0;
    const QString status = QString(QLatin1Char(storedStatus)).trimmed();
    m_d.s.LastStatus = status.isEmpty() ? QStringLiteral(" ") : status;
    SetStatus(false);
    m_d.s.CorrectionMark.clear();
}

QString ScoreKeeper::Confirm(const QString &InMsg)
{
    return m_d.ui.confirm(InMsg) ? QStringLiteral("Yes") : QStringLiteral("No");
}

void ScoreKeeper::mnuResetClick()
{
    // A reset that is already pausing still asks; ResetScores then ignores the answer.
    if (m_d.busy() && m_d.s.ResetBusy != -1)
        return;
    if (Confirm(QStringLiteral("Reset?")) == QLatin1String("No")) {
        m_d.ui.message(QStringLiteral("Reset Cancelled"));
        return;
    }
    ResetScores();
}

void ScoreKeeper::ResetScores()
{
    if (m_d.s.ResetBusy == -1)
        return;
    m_d.s.ResetBusy = -1;
    m_d.talk.BSay(QStringLiteral("Re-setting all moves. Please wait..."));
    m_d.reportSaveResult(m_d.tables.setStatus(m_d.s.GradeText.toLatin1(), 0, 0, 'x'));
    StartAfterReset();
}

void ScoreKeeper::StartAfterReset()
{
    m_d.ui.processEvents();
    Delay(1.0f);
    m_d.ui.processEvents();
    Delay(1.0f);
    m_d.s.MoveIndex = 0;
    // A line finished before the reset must not carry over: the first press after
    // it is judged against puzzle 1, never taken as the continue press.
    m_d.leaveEndedLine();
    m_d.nav.SetGame();
    m_d.nav.ActivateGame();
    m_d.nav.LoadChess();
    LoadScores();
    m_d.ui.repaintWindow();
    m_d.s.ResetBusy = 0;
}

void ScoreKeeper::Delay(float WaitTime)
{
    m_d.ui.waitUntil(m_d.ui.now() + double(WaitTime));
}

void ScoreKeeper::SetGameGrid()
{
    m_d.ui.layoutGrid();
}

void ScoreKeeper::SetStatus(bool cue)
{
    m_d.s.CorrectionMark = m_d.s.LastStatus;
    if (m_d.s.Replaying == 1)
        return;
    const QString &status = m_d.s.LastStatus;
    if (status == QLatin1String(" ")) {
        m_d.ui.setText(Label::Status, QStringLiteral("Done"));
        m_d.ui.setTextColor(Label::Status, Green);
    } else if (status == QLatin1String("x")) {
        m_d.ui.setText(Label::Status, QStringLiteral("new"));
        m_d.ui.setTextColor(Label::Status, Yellow);
    } else if (status == QLatin1String("X")) {
        m_d.ui.setText(Label::Status, QStringLiteral("Miss"));
        m_d.ui.setTextColor(Label::Status, Red);
        if (cue)
            m_d.sound.PlayMissSound();
    }
}

void ScoreKeeper::SetXStatus()
{
    m_d.s.PuzzleMissed = 1;
    SaveScoreToFile(QStringLiteral("X"));
    m_d.talk.Chat(QStringLiteral("Miss."));
    m_d.ui.processEvents();
    SetStatus();
}

void ScoreKeeper::SayAverage()
{
    m_d.s.AveragePercent = percentOf(m_d.s.TryCount, m_d.s.MissCount);
    m_d.ui.setText(Label::Average, QString::number(m_d.s.AveragePercent));
    const bool reached = m_d.s.AveragePercent >= passMark();
    m_d.ui.setTextColor(Label::Average, reached ? Green : Red);
    if (reached) {
        m_d.ui.setTextColor(Label::Status, Green);
        m_d.ui.setText(Label::Status, QStringLiteral("Go"));
    }
}

void ScoreKeeper::gridPressed(int row)
{
    // The heading row cannot become the current row.
    if (row < 1 || row > 5 || m_d.busy())
        return;
    const qint16 previousBook = m_d.s.BookNo, previousPuzzle = m_d.s.PuzzleNo;
    m_d.leaveEndedLine();
    m_d.s.BookNo = qint16(row);
    m_d.s.PuzzleNo = 0;
    m_d.nav.LoadBookRS();
    if (m_d.tables.BookFill == 1) {
        m_d.ui.message(QStringLiteral("No puzzles. Load a different book"));
        // Back to what the board shows, so nothing is set up from the empty book.
        m_d.s.BookNo = previousBook;
        m_d.s.PuzzleNo = previousPuzzle;
        m_d.nav.LoadBookRS();
        m_d.ui.selectGridCell(m_d.s.BookNo, m_d.s.PuzzleNo);
        return;
    }
    m_d.nav.SetNextPuzzle();
    m_d.nav.CheckForBookDone();
    m_d.nav.CheckForOpenPuzzle();
    m_d.nav.LoadChess();
    if (m_d.s.BlackMode == 1)
        m_d.nav.BlackSideStart();
    m_d.ui.selectGridCell(m_d.s.BookNo, m_d.s.PuzzleNo);
}

void ScoreKeeper::showCounters()
{
    const auto &s = m_d.s;
    if (s.TryCount == 0) {
        m_d.ui.setText(Label::Average, QStringLiteral("0"));
        m_d.ui.setText(Label::Count, QStringLiteral("0"));
        return;
    }
    m_d.ui.setText(Label::Average, QString::number(s.AveragePercent));
    m_d.ui.setTextColor(Label::Average, s.AveragePercent >= passMark() ? Green : Red);
    m_d.ui.setText(Label::Count, countText(s.TryCount, s.MissCount));
}
