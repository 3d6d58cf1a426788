#pragma once

#include <QString>

class Drill;

// Statuses and the pass test: every status change is written to the collection
// file at once; the progress grid and the score labels follow the tables.
class ScoreKeeper {
  public:
    explicit ScoreKeeper(Drill &drill) : m_d(drill) {}

    void LoadScores();
    void SaveScoreToFile(const QString &NewScore);
    void CheckForGoodScore();
    void mnuResetClick();
    QString Confirm(const QString &InMsg);
    void ResetScores();
    void StartAfterReset();
    void Delay(float WaitTime);

    void SetGameGrid();
    // The grade line in the Pass box (its first GradeShown characters).
    void showGrade();
    // Takes the grade line as read and shows it.
    void setGrade(const QByteArray &grade);
    static constexpr int GradeShown = 64;
    // Shows LastStatus in the status label; a miss sounds its cue unless told not to.
    void SetStatus(bool cue = true);
    // A puzzle was set up: its counters, missed flag and status label start from
    // nothing, so a pass is judged only on presses made on it.
    void startAttempt(char storedStatus);
    void SetXStatus();
    void SayAverage();
    // Shows the press counters as they stand, without touching the status label.
    void showCounters();
    // A press on the progress grid; only the row counts.
    void gridPressed(int row);

    // The pass grade read from lblGrade; a text that is not a number counts as 100.
    double passMark() const;
    // AveragePercent of the press counters, halves to even.
    static qint16 percentOf(int tries, int misses);
    // " 3/4": right presses with a leading space when not negative, then the tries.
    static QString countText(int tries, int misses);

  private:
    void showGradeAndGrid();
    void clearCounters();
    Drill &m_d;
};
