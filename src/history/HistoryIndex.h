#pragma once

#include "Cycles.h"
#include "ReviewSchedule.h"

#include <QStringList>
#include <map>

// What the history holds, kept in memory from one read of the database and
// brought up to date with each attempt written: every attempt in small form
// per collection (for the cycles), the misses and attempts of each puzzle (the
// hardest puzzles) and the review schedule. The History window and the review
// read this, so a history of 100,000 attempts is read from the disk once.
class HistoryIndex {
  public:
    void add(const QString &collection, const AttemptStep &step);
    void addReset(const QString &collection, qint64 atMs);

    int attempts() const { return m_attempts; }
    const ReviewSchedule &schedule() const { return m_schedule; }
    QStringList collections() const;
    QVector<Cycle> cycles(const QString &collection, int size) const;

    struct Hard {
        PuzzleKey puzzle;
        int misses = 0; // missed or shown
        int attempts = 0; // passed, missed or shown
    };
    // The puzzles missed most often, most misses first, then fewest attempts; none never missed.
    QVector<Hard> hardest(int limit) const;

  private:
    struct Collection {
        QVector<AttemptStep> steps;
        QVector<qint64> resets;
    };
    std::map<QString, Collection> m_collections;
    std::map<PuzzleKey, Hard> m_puzzles;
    ReviewSchedule m_schedule;
    int m_attempts = 0;
};
