#pragma once

#include <QString>

// The attempt at the puzzle on the board: its press counters, whether it was
// missed or its answer shown (it cannot pass then), its status as stored, and
// the flags of a reset or replay in progress. ResetBusy uses -1 for "set".
struct AttemptState {
    qint16 PuzzleMissed = 0;
    // 1 once the program showed or played the answer of the current puzzle: the
    // attempt is then no longer the user's own and cannot pass.
    qint16 AnswerShown = 0;
    QString LastStatus;
    qint16 ResetBusy = 0;
    qint16 TryCount = 0;
    qint16 MissCount = 0;
    qint16 AveragePercent = 0;
    QString CorrectionMark;
    qint16 Replaying = 0;
    qint16 ReplayCount = 0;
};
