#pragma once

#include "Attempt.h"

#include <QDateTime>

// SM-2, the spaced-repetition scheduler of SuperMemo 2 (P. A. Wozniak, 1990),
// over the results of a puzzle's attempts. A pass is a perfect answer
// (quality 5: a pass has no wrong press), a miss quality 2, an answer shown
// quality 1. A pass lengthens the interval: 1 day, 6 days, then the last
// interval times the easiness factor, which grows 0.1 with each pass. A miss or
// an answer shown starts the repetitions anew, with the easiness unchanged, and
// makes the puzzle due again at once: SM-2 repeats every item answered below
// quality 4 on the same day.
struct Sm2State {
    int repetitions = 0;
    double easiness = 2.5;
    int intervalDays = 0;
    QDateTime due;
    bool lastFailed = false;
};

int sm2Quality(AttemptResult result);
// The state after an answer of quality 0..5 given at `at`.
Sm2State sm2Review(const Sm2State &state, int quality, const QDateTime &at);
