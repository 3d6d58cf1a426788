/*
 * Gathers what the History window shows into one HistorySummary: totals and hardest puzzles from
 * the index, per-day counts from the store, and each collection's cycles measured against its
 * drillable puzzles.
 */
#include "HistorySummary.h"

#include "collections/CollectionFile.h"
#include "collections/CollectionTables.h"

#include <QDir>

int drillablePuzzles(const QString &folder, const QString &collection)
{
    CollectionData data;
    if (CollectionIo::read(QDir(folder).filePath(CollectionTables::fileNameFor(collection)), data))
        return 0;
    // Only records whose inRange() holds count toward the size that cycles are measured against.
    int count = 0;
    for (const PuzzleRecord &r : std::as_const(data.records))
        count += r.inRange() ? 1 : 0;
    return count;
}

HistorySummary HistorySummary::read(HistoryStore &store, const HistoryIndex &index, const QString &folder,
                                    const QDate &today)
{
    HistorySummary s;
    s.attempts = index.attempts();
    s.lastDay = today;
    // With Weeks = 4 this is today minus 27 days, so the span is 28 days counting today.
    s.firstDay = today.addDays(-7 * Weeks + 1);
    s.days = store.days(s.firstDay);
    s.hardest = index.hardest(HardestShown);
    for (const QString &name : index.collections()) {
        const int size = drillablePuzzles(folder, name);
        s.collections.append({name, size, index.cycles(name, size)});
    }
    return s;
}
