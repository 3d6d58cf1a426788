/*
 * Fans each drill event out to the registered listeners in the order they were added, so a part of
 * the drill reports once and every listener hears it. add skips a null pointer and a listener
 * already present, and remove drops one. Every event method goes through each, which calls the
 * same method on every listener.
 */
#include "DrillEvents.h"

#include <algorithm>

void DrillEvents::add(DrillListener *listener)
{
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void DrillEvents::remove(DrillListener *listener)
{
    // Erases every occurrence of the listener; one that is not present leaves the list unchanged.
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

template <typename Call> void DrillEvents::each(Call call)
{
    // A listener may add or remove listeners while it is told: go over a copy.
    const std::vector<DrillListener *> listeners = m_listeners;
    // Because of the copy, a listener added during an event first hears the next one, and one
    // removed during it still hears this one.
    for (DrillListener *listener : listeners)
        call(*listener);
}

void DrillEvents::puzzleSetUp(const PuzzleSetUp &e)
{
    each([&](DrillListener &l) { l.puzzleSetUp(e); });
}
void DrillEvents::squarePressed(const SquarePressed &e)
{
    each([&](DrillListener &l) { l.squarePressed(e); });
}
void DrillEvents::pressJudged(const PressJudged &e)
{
    each([&](DrillListener &l) { l.pressJudged(e); });
}
void DrillEvents::moveStarted(const MovePlayed &e)
{
    each([&](DrillListener &l) { l.moveStarted(e); });
}
void DrillEvents::movePlayed(const MovePlayed &e)
{
    each([&](DrillListener &l) { l.movePlayed(e); });
}
void DrillEvents::lineEnded(const LineEnded &e)
{
    each([&](DrillListener &l) { l.lineEnded(e); });
}
void DrillEvents::missMarked(const MissMarked &e)
{
    each([&](DrillListener &l) { l.missMarked(e); });
}
void DrillEvents::statusStored(const StatusStored &e)
{
    each([&](DrillListener &l) { l.statusStored(e); });
}
void DrillEvents::answerShown(const AnswerShown &e)
{
    each([&](DrillListener &l) { l.answerShown(e); });
}
void DrillEvents::replayStarted()
{
    each([](DrillListener &l) { l.replayStarted(); });
}
void DrillEvents::replayEnded()
{
    each([](DrillListener &l) { l.replayEnded(); });
}
