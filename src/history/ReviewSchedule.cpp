#include "ReviewSchedule.h"

#include <algorithm>

void ReviewSchedule::add(const Attempt &attempt)
{
    const int quality = sm2Quality(attempt.result);
    if (quality < 0)
        return;
    Sm2State &state = m_states[{attempt.collection, attempt.book, attempt.puzzle}];
    state = sm2Review(state, quality, attempt.ended);
}

QVector<PuzzleKey> ReviewSchedule::due(const QDateTime &now) const
{
    QVector<std::pair<PuzzleKey, const Sm2State *>> found;
    for (const auto &[key, state] : m_states)
        if (state.due <= now)
            found.append({key, &state});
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
    return it == m_states.end() ? nullptr : &it->second;
}
