#include "EventClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

EventClock::EventClock()
{
    m_clock.start();
}

double EventClock::now() const
{
    return double(m_clock.nsecsElapsed()) / 1e9;
}

void EventClock::letEventsRun()
{
    QCoreApplication::processEvents();
}

void EventClock::waitUntil(double deadline)
{
    double left = deadline - now();
    if (left <= 0.0)
        return;
    // A nested loop that a precise single-shot timer ends: the dispatcher blocks
    // in poll() until an event or the timer is due, so the wait costs no CPU.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (left > 0.0) {
        // Rounded up: the timer works in whole milliseconds and must not end the wait early.
        timer.start(int(std::ceil(left * 1000.0)));
        // A handler inside may quit this loop early (or the program may be ending,
        // when exec returns at once); the deadline alone decides when the wait is over.
        if (loop.exec() != 0)
            return;
        left = deadline - now();
    }
}
