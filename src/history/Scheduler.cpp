/*
 * Maps attempt results to SM-2 qualities and applies one SM-2 review step to a puzzle's state.
 */
#include "Scheduler.h"

#include <algorithm>
#include <cmath>

int sm2Quality(AttemptResult result)
{
    switch (result) {
    case AttemptResult::Passed:
        return 5;
    case AttemptResult::Missed:
        return 2;
    case AttemptResult::Shown:
        return 1;
    case AttemptResult::Left:
        break;
    }
    return -1;
}

Sm2State sm2Review(const Sm2State &state, int quality, const QDateTime &at)
{
    Sm2State next = state;
    if (quality < 3) {
        next.repetitions = 0;
        next.intervalDays = 0;
        next.due = at;
        next.lastFailed = true;
        return next;
    }
    // The interval uses the easiness from before this pass. From the default 2.5, passes give 1
    // day (easiness 2.6), then 6 (2.7), then lround(6 × 2.7) = 16 days.
    if (state.repetitions == 0)
        next.intervalDays = 1;
    else if (state.repetitions == 1)
        next.intervalDays = 6;
    else
        next.intervalDays = int(std::lround(state.intervalDays * state.easiness));
    ++next.repetitions;
    const int fromBest = 5 - quality;
    // Quality 5 adds exactly 0.1; the floor of 1.3 keeps each new interval at least as long as the
    // last.
    next.easiness = std::max(1.3, state.easiness + (0.1 - fromBest * (0.08 + fromBest * 0.02)));
    next.due = at.addDays(next.intervalDays);
    next.lastFailed = false;
    return next;
}
