#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// How an attempt at a puzzle ended. Passed: the line played to its end with no
// miss and no answer shown. Missed: a wrong press, or Finish. Shown: Show me
// before the end. Left: the user went to another puzzle, book or collection, or
// closed the program, after pressing at least once and before the line ended.
// In the order of their initials "pmsl": the history reads a result by its initial's place.
enum class AttemptResult { Passed, Missed, Shown, Left };

QString resultName(AttemptResult result);
std::optional<AttemptResult> resultFromName(const QString &name);

// One attempt at one puzzle, as the history keeps it.
struct Attempt {
    QDateTime started;
    QDateTime ended;
    QString collection; // the file's base name, "mates1"
    int book = 0;
    int puzzle = 0;
    AttemptResult result = AttemptResult::Left;
    double seconds = 0.0;
    int rightPresses = 0;
    int wrongPresses = 0;
};

// A puzzle across collections.
struct PuzzleKey {
    QString collection;
    int book = 0;
    int puzzle = 0;
    bool operator==(const PuzzleKey &o) const
    {
        return book == o.book && puzzle == o.puzzle && collection == o.collection;
    }
    bool operator<(const PuzzleKey &o) const
    {
        if (collection != o.collection)
            return collection < o.collection;
        return book != o.book ? book < o.book : puzzle < o.puzzle;
    }
};
