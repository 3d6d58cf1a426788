#pragma once

#include "Cycles.h"
#include "HistoryIndex.h"
#include "HistoryStore.h"

#include <QVector>

// What the History window shows, read from the history in one go: attempts and
// accuracy per day over the last weeks, the cycles of each collection and the
// puzzles missed most.
struct HistorySummary {
    static constexpr int Weeks = 4;
    static constexpr int HardestShown = 15;

    int attempts = 0;
    QDate firstDay; // of the days plotted
    QDate lastDay;
    QVector<HistoryStore::Day> days;
    struct Collection {
        QString name;
        int size = 0; // puzzles a cycle goes through
        QVector<Cycle> cycles;
    };
    QVector<Collection> collections; // those with an attempt, by name
    QVector<HistoryIndex::Hard> hardest;

    // folder: where the collection files are, for the number of puzzles in each.
    static HistorySummary read(HistoryStore &store, const HistoryIndex &index, const QString &folder,
                               const QDate &today);
};

// How many puzzles of the collection file in folder can be drilled (books 1-5, puzzles 1-10).
int drillablePuzzles(const QString &folder, const QString &collection);
