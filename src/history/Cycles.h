#pragma once

#include "Attempt.h"

#include <QVector>

// One pass through a whole collection, as the Woodpecker method counts it: it
// is complete once every puzzle of the collection was attempted (passed,
// missed or shown) since the last cycle or reset. Its accuracy counts the
// first attempt at each puzzle; its time adds every attempt made in it, the
// repeats included. Attempts left before the line ended do not count.
struct Cycle {
    QDateTime started;
    QDateTime ended;
    double seconds = 0.0;
    int puzzles = 0; // attempted in this cycle
    int passed = 0;  // of those, passed at the first attempt
    bool complete = false;
    double accuracy() const { return puzzles ? 100.0 * passed / puzzles : 0.0; }
};

// An attempt as the cycles and the counts need it: small, since the history
// keeps one of these for every attempt it holds.
struct AttemptStep {
    qint64 startedMs = 0; // since 1970, UTC
    qint64 endedMs = 0;
    float seconds = 0;
    qint8 book = 0;
    qint8 puzzle = 0;
    AttemptResult result = AttemptResult::Left;

    static AttemptStep of(const Attempt &a);
};

// The cycles of one collection of `size` puzzles, from its attempts in the
// order they ended and the times it was reset (ms since 1970). The last one is
// the cycle in progress unless it is complete; one cut short by a reset stays incomplete.
QVector<Cycle> cyclesOf(const QVector<AttemptStep> &attempts, const QVector<qint64> &resets, int size);
