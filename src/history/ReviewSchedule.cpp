/*
 * Folds each attempt's result into a per-puzzle SM-2 state, kept in a map by PuzzleKey, and
 * answers which puzzles are due, how many are due and when the next falls due. Attempts must be
 * added oldest first, because each review builds on the state the previous one left.
 */
#include "ReviewSchedule.h"

#include <algorithm>

void ReviewSchedule::add(const Attempt &attempt)
{
    add(attempt.collection, AttemptStep::of(attempt));
}

void ReviewSchedule::add(const QString &collection, const AttemptStep &step)
{
    const int quality = sm2Quality(step.result);
    // A result with no quality (a puzzle left) changes nothing and creates no entry, so every
    // stored state has been reviewed and has a due time.
    if (quality < 0)
        return;
    Sm2State &state = m_states[{collection, step.book, step.puzzle}];
    state = sm2Review(state, quality, QDateTime::fromMSecsSinceEpoch(step.endedMs, Qt::UTC));
}

QVector<PuzzleKey> ReviewSchedule::due(const QDateTime &now) const
{
    QVector<std::pair<PuzzleKey, const Sm2State *>> found;
    for (const auto &[key, state] : m_states)
        if (state.due <= now)
            found.append({key, &state});
    // Missed or shown puzzles come first, since their due time is the moment of the miss; within
    // each group the earliest due leads, and stable_sort keeps map key order for ties.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        if (a.second->lastFailed != b.second->lastFailed)
            return a.second->lastFailed;
        return a.second->due < b.second->due;
    });
    QVector<PuzzleKey> out;
    out.reserve(found.size());
    for (const auto &f : found)
        out.append(f.first);
    return out;
}

int ReviewSchedule::dueCount(const QDateTime &now) const
{
    return int(std::count_if(m_states.begin(), m_states.end(), [&](const auto &s) { return s.second.due <= now; }));
}

std::optional<QDateTime> ReviewSchedule::nextDue(const QDateTime &now) const
{
    std::optional<QDateTime> next;
    for (const auto &[key, state] : m_states)
        if (state.due > now && (!next || state.due < *next))
            next = state.due;
    return next;
}

const Sm2State *ReviewSchedule::stateOf(const PuzzleKey &key) const
{
    const auto it = m_states.find(key);
    // The pointer is into the map: it stays valid as other puzzles are added and dangles after
    // clear().
    return it == m_states.end() ? nullptr : &it->second;
}
