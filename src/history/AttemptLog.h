#pragma once

#include "Attempt.h"
#include "HistoryStore.h"
#include "HistoryIndex.h"
#include "events/DrillEvents.h"

#include <QFuture>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class UserInterface;

// Follows the drill's events and writes each attempt to the history when it
// ends: at the line's end (passed, missed or shown), or when another puzzle is
// set up or the program closes before that (left, or missed or shown when it
// already was). A puzzle set up and left without a press is no attempt, and
// nothing between replayStarted and replayEnded is the user's. Problems with
// the history file are said once through the user interface.
class AttemptLog : public DrillListener {
  public:
    AttemptLog(UserInterface &ui, const QString &folder);
    ~AttemptLog() override;

    HistoryStore &store() { return m_store; }
    // The history in memory (cycles, hardest puzzles, the review schedule), read on first
    // use, or taken from readAhead()'s read (waiting for it if it is not done).
    const HistoryIndex &index();
    // Starts reading the history on a thread of its own, so that a long history does not
    // hold up the window; the future ends when index() can be had without waiting.
    // Attempts written meanwhile are added to what it read, once each.
    QFuture<void> readAhead();
    const ReviewSchedule &schedule() { return index().schedule(); }
    // The time the log goes by; tests set their own.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTimeUtc(); };

    // Calls recorded after each attempt is written, for as long as the returned
    // watch lives; a watch may outlive the log.
    class Watch;
    [[nodiscard]] std::unique_ptr<Watch> watch(std::function<void(const Attempt &)> recorded);

    // Writes the attempt in progress as ended now (the program is closing).
    void endOpenAttempt();

    void puzzleSetUp(const PuzzleSetUp &e) override;
    void pressJudged(const PressJudged &e) override;
    void lineEnded(const LineEnded &e) override;
    void missMarked(const MissMarked &e) override;
    void statusStored(const StatusStored &e) override;
    void answerShown(const AnswerShown &e) override;
    void replayStarted() override { m_replaying = true; }
    void replayEnded() override { m_replaying = false; }

  private:
    void close(AttemptResult fallback, bool report);
    void report();

    UserInterface &m_ui;
    HistoryStore m_store;
    HistoryIndex m_index;
    bool m_indexRead = false;
    bool m_readingAhead = false;
    QFuture<std::optional<HistoryIndex>> m_reading;
    // Written while m_reading runs, beyond the rows it reads.
    std::vector<std::pair<QString, AttemptStep>> m_laterSteps;
    std::vector<std::pair<QString, qint64>> m_laterResets;
    bool m_open = false;
    bool m_missed = false;
    bool m_shown = false;
    bool m_replaying = false;
    Attempt m_attempt;
    struct Watchers {
        std::map<int, std::function<void(const Attempt &)>> calls;
        int next = 1;
    };
    std::shared_ptr<Watchers> m_watchers = std::make_shared<Watchers>();
};

class AttemptLog::Watch {
  public:
    Watch(std::weak_ptr<Watchers> watchers, int handle) : m_watchers(std::move(watchers)), m_handle(handle) {}
    ~Watch()
    {
        if (const auto watchers = m_watchers.lock())
            watchers->calls.erase(m_handle);
    }

  private:
    std::weak_ptr<Watchers> m_watchers;
    int m_handle;
};
