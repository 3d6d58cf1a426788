/*
 * Walks one collection's attempts in order and counts each book and puzzle once per cycle. A cycle
 * closes when it reaches size puzzles, or when a reset comes before the next attempt.
 */
#include "Cycles.h"

#include <QSet>

AttemptStep AttemptStep::of(const Attempt &a)
{
    return {a.started.toMSecsSinceEpoch(), a.ended.toMSecsSinceEpoch(), float(a.seconds), qint8(a.book),
            qint8(a.puzzle), a.result};
}

QVector<Cycle> cyclesOf(const QVector<AttemptStep> &attempts, const QVector<qint64> &resets, int size)
{
    QVector<Cycle> cycles;
    Cycle current;
    QSet<QPair<int, int>> seen;
    qint64 startedMs = 0, endedMs = 0;
    // Closing an empty cycle does nothing, so two resets in a row leave no empty cycle behind.
    auto closeCurrent = [&](bool complete) {
        if (current.puzzles == 0)
            return;
        current.complete = complete;
        current.started = QDateTime::fromMSecsSinceEpoch(startedMs, Qt::UTC);
        current.ended = QDateTime::fromMSecsSinceEpoch(endedMs, Qt::UTC);
        cycles.append(current);
        current = Cycle();
        seen.clear();
    };
    qsizetype nextReset = 0;
    for (const AttemptStep &a : attempts) {
        if (a.result == AttemptResult::Left)
            continue;
        // A reset at or before an attempt's start ends the cycle it cut into as incomplete.
        while (nextReset < resets.size() && resets[nextReset] <= a.startedMs) {
            closeCurrent(false);
            ++nextReset;
        }
        if (current.puzzles == 0)
            startedMs = a.startedMs;
        endedMs = a.endedMs;
        current.seconds += a.seconds;
        const QPair<int, int> key(a.book, a.puzzle);
        if (!seen.contains(key)) {
            seen.insert(key);
            ++current.puzzles;
            if (a.result == AttemptResult::Passed)
                ++current.passed;
        }
        // A size of 0 or less never completes a cycle.
        if (size > 0 && current.puzzles >= size)
            closeCurrent(true);
    }
    closeCurrent(false);
    return cycles;
}
