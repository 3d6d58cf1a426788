#include "HistorySummary.h"

#include "collections/CollectionFile.h"
#include "collections/CollectionTables.h"

#include <QDir>
#include <map>

int drillablePuzzles(const QString &folder, const QString &collection)
{
    CollectionData data;
    if (CollectionIo::read(QDir(folder).filePath(CollectionTables::fileNameFor(collection)), data))
        return 0;
    int count = 0;
    for (const PuzzleRecord &r : std::as_const(data.records))
        count += r.inRange() ? 1 : 0;
    return count;
}

HistorySummary HistorySummary::read(HistoryStore &store, const QString &folder, const QDate &today)
{
    HistorySummary s;
    s.lastDay = today;
    s.firstDay = today.addDays(-7 * Weeks + 1);
    s.days = store.days(s.firstDay);
    s.hardest = store.hardest(HardestShown);

    std::map<QString, QVector<Attempt>> byCollection;
    store.forEachAttempt([&](const Attempt &a) {
        ++s.attempts;
        byCollection[a.collection].append(a);
    });
    std::map<QString, QVector<QDateTime>> resets;
    for (const HistoryStore::Reset &r : store.resets())
        resets[r.collection].append(r.at);
    for (const auto &[name, attempts] : byCollection) {
        const int size = drillablePuzzles(folder, name);
        s.collections.append({name, size, cyclesOf(attempts, resets[name], size)});
    }
    return s;
}
