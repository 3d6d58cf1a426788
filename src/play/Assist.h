#pragma once

class Drill;

// Help for a user who is stuck: "Show me" frames the next landing square (and
// counts the puzzle as missed), "Finish for me..." plays the rest of the line,
// "Replay" shows the line again from its start. Finish and Replay drive the
// line through the board's own press handler with a press at (10, 10).
class Assist {
public:
    explicit Assist(Drill &drill) : m_d(drill) {}

    void cmdShowMeClick();
    void cmdAutoFinishClick();
    void cmdReplayClick();
    void ReplayMoves();

    // True when a Finish or Replay loop must stop: the line is over or its terminator reached.
    bool atLineEnd() const;
    bool running() const { return m_running; }

private:
    void simulatePress();
    Drill &m_d;
    bool m_running = false;
};
