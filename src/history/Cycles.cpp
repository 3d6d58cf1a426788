#include "Cycles.h"

#include <QSet>

QVector<Cycle> cyclesOf(const QVector<Attempt> &attempts, const QVector<QDateTime> &resets, int size)
{
    QVector<Cycle> cycles;
    Cycle current;
    QSet<QPair<int, int>> seen;
    auto closeCurrent = [&](bool complete) {
        if (current.puzzles == 0)
            return;
        current.complete = complete;
        cycles.append(current);
        current = Cycle();
        seen.clear();
    };
    qsizetype nextReset = 0;
    for (const Attempt &a : attempts) {
        if (a.result == AttemptResult::Left)
            continue;
        while (nextReset < resets.size() && resets[nextReset] <= a.started) {
            closeCurrent(false);
            ++nextReset;
        }
        if (current.puzzles == 0)
            current.started = a.started;
        current.ended = a.ended;
        current.seconds += a.seconds;
        const QPair<int, int> key(a.book, a.puzzle);
        if (!seen.contains(key)) {
            seen.insert(key);
            ++current.puzzles;
            if (a.result == AttemptResult::Passed)
                ++current.passed;
        }
        if (size > 0 && current.puzzles >= size)
            closeCurrent(true);
    }
    closeCurrent(false);
    return cycles;
}
