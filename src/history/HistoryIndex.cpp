/*
 * Updates the in-memory views one step at a time. Each step goes to its collection's list and to
 * the review schedule, and each step not left counts toward its puzzle's attempts and misses.
 */
#include "HistoryIndex.h"

#include <algorithm>

void HistoryIndex::add(const QString &collection, const AttemptStep &step)
{
    ++m_attempts;
    m_collections[collection].steps.append(step);
    m_schedule.add(collection, step);
    // Left steps stay in the collection's list, where cyclesOf skips them itself.
    if (step.result == AttemptResult::Left)
        return;
    const PuzzleKey key{collection, step.book, step.puzzle};
    Hard &counts = m_puzzles[key];
    counts.puzzle = key;
    ++counts.attempts;
    if (step.result != AttemptResult::Passed)
        ++counts.misses;
}

void HistoryIndex::addReset(const QString &collection, qint64 atMs)
{
    m_collections[collection].resets.append(atMs);
}

QStringList HistoryIndex::collections() const
{
    QStringList names;
    // A collection known only by its resets is not listed.
    for (const auto &[name, collection] : m_collections)
        if (!collection.steps.isEmpty())
            names << name;
    return names;
}

QVector<Cycle> HistoryIndex::cycles(const QString &collection, int size) const
{
    const auto it = m_collections.find(collection);
    return it == m_collections.end() ? QVector<Cycle>() : cyclesOf(it->second.steps, it->second.resets, size);
}

QVector<HistoryIndex::Hard> HistoryIndex::hardest(int limit) const
{
    QVector<Hard> missed;
    for (const auto &[key, counts] : m_puzzles)
        if (counts.misses > 0)
            missed.append(counts);
    // Stable, so ties keep PuzzleKey order: collection, then book, then puzzle.
    std::stable_sort(missed.begin(), missed.end(), [](const Hard &a, const Hard &b) {
        return a.misses != b.misses ? a.misses > b.misses : a.attempts < b.attempts;
    });
    if (missed.size() > limit)
        missed.resize(limit);
    return missed;
}
