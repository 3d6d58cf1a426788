#pragma once

#include "Attempt.h"
#include "Cycles.h"
#include "Scheduler.h"

#include <QVector>
#include <map>

// Where every attempted puzzle stands in the spaced repetition, across the
// collections: built from the history and kept up with each attempt.
class ReviewSchedule {
  public:
    void add(const Attempt &attempt);
    void add(const QString &collection, const AttemptStep &step);
    void clear() { m_states.clear(); }

    // The puzzles due at `now`: the ones last missed first, then the longest due.
    QVector<PuzzleKey> due(const QDateTime &now) const;
    int dueCount(const QDateTime &now) const;
    // When the next puzzle falls due after `now`; none when nothing was attempted.
    std::optional<QDateTime> nextDue(const QDateTime &now) const;
    const Sm2State *stateOf(const PuzzleKey &key) const;

  private:
    std::map<PuzzleKey, Sm2State> m_states;
};
