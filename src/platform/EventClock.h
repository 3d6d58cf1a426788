#pragma once

#include <QElapsedTimer>

// The real clock and waits of the running program: seconds on a monotonic
// clock, and a wait that sleeps in the event dispatcher until a deadline while
// window events (clicks, repaints, menu choices) go on being handled. A wait
// that only polled for events would keep a core busy for its whole length.
class EventClock {
  public:
    EventClock();

    // Seconds since this clock was made; never jumps back.
    double now() const;
    // Handles the window events already queued, then returns.
    void letEventsRun();
    // Handles window events as they come until now() reaches deadline, asleep
    // in between. Returns at once when the deadline has passed.
    void waitUntil(double deadline);

  private:
    QElapsedTimer m_clock;
};
