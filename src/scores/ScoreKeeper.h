#pragma once

#include <QString>

class CollectionTables;
class DrillListener;
class FileReports;
class UserInterface;
struct AttemptState;
struct PuzzleState;

// Statuses and the pass test: every status change is written to the collection
// file at once; the progress grid and the score labels follow the tables.
// Each status stored and each miss is reported to the drill's listeners.
class ScoreKeeper {
  public:
    ScoreKeeper(UserInterface &ui, CollectionTables &tables, PuzzleState &puzzle, AttemptState &attempt,
                FileReports &reports, DrillListener &events);

    void LoadScores();
    void SaveScoreToFile(const QString &NewScore);
    void CheckForGoodScore();
    // A line finished with no miss and no answer shown passes its puzzle (a replay stores nothing).
    void storePassIfEarned();
    QString Confirm(const QString &InMsg);
    // Turns every puzzle of the collection back to new, in the file at once.
    void resetStatuses();
    void Delay(float WaitTime);

    void SetGameGrid();
    // The grade line in the Pass box (its first GradeShown characters).
    void showGrade();
    // Takes the grade line as read and shows it.
    void setGrade(const QByteArray &grade);
    static constexpr int GradeShown = 64;
    // Shows LastStatus in the status label.
    void SetStatus();
    // A puzzle was set up: its counters, missed flag and status label start from
    // nothing, so a pass is judged only on presses made on it.
    void startAttempt(char storedStatus);
    void SetXStatus();
    void SayAverage();
    // Shows the press counters as they stand, without touching the status label.
    void showCounters();

    // The pass grade read from lblGrade; a text that is not a number counts as 100.
    double passMark() const;
    // AveragePercent of the press counters, halves to even.
    static qint16 percentOf(int tries, int misses);
    // " 3/4": right presses with a leading space when not negative, then the tries.
    static QString countText(int tries, int misses);

  private:
    void showGradeAndGrid();
    void clearCounters();
    UserInterface &m_ui;
    CollectionTables &m_tables;
    PuzzleState &m_puzzle;
    AttemptState &m_attempt;
    FileReports &m_reports;
    DrillListener &m_events;
};
