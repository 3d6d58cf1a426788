/*
 * Turns the drill's events into history rows: puzzleSetUp opens an attempt, presses, misses and
 * shown answers mark it, and close() picks its result and writes it. A written attempt then goes
 * to the index and to each watcher. It goes into the index directly once index() has run, or into
 * the later lists while readAhead's thread reads.
 */
#include "AttemptLog.h"

#include "platform/UserInterface.h"

#include <QtConcurrent>

#include <utility>

AttemptLog::AttemptLog(UserInterface &ui, const QString &folder) : m_ui(ui), m_store(folder) {}

AttemptLog::~AttemptLog()
{
    if (m_readingAhead)
        m_reading.waitForFinished();
    // No message and no watcher while the program goes away: the attempt is written or it is not.
    m_watchers->calls.clear();
    close(AttemptResult::Left, false);
}

const HistoryIndex &AttemptLog::index()
{
    if (m_indexRead)
        return m_index;
    m_indexRead = true;
    std::optional<HistoryIndex> read;
    // The background result is taken once; emptying m_reading drops the future's copy of what it
    // read.
    if (std::exchange(m_readingAhead, false)) {
        read = m_reading.result(); // waits for it
        m_reading = {};
    }
    if (read) {
        m_index = std::move(*read);
        // Rows written after the read's extent are missing from it; they are added here in the
        // order they were written, each once.
        for (const auto &[collection, step] : m_laterSteps)
            m_index.add(collection, step);
        for (const auto &[collection, at] : m_laterResets)
            m_index.addReset(collection, at);
    } else {
        // Not read ahead, or that read failed: read here, where a problem is said.
        m_store.forEachStep([this](const QString &collection, const AttemptStep &a) { m_index.add(collection, a); });
        for (const HistoryStore::Reset &r : m_store.resets())
            m_index.addReset(r.collection, r.at.toMSecsSinceEpoch());
    }
    // Cleared on both paths: a direct read already found those rows in the file, so adding them as
    // well would count them twice.
    m_laterSteps.clear();
    m_laterResets.clear();
    report();
    return m_index;
}

QFuture<void> AttemptLog::readAhead()
{
    // No read when the index is already in memory or the history cannot be opened; callers still
    // get a future to wait on.
    if (m_indexRead || !m_store.open())
        return QtFuture::makeReadyFuture();
    if (!std::exchange(m_readingAhead, true)) {
        // The extent is fixed at this call, so the thread reads exactly the rows present now;
        // later ones go to the later lists.
        m_reading = QtConcurrent::run([path = m_store.path(), upTo = m_store.extent()] {
            HistoryIndex read;
            const bool whole = HistoryStore::readUpTo(
                path, upTo, [&read](const QString &collection, const AttemptStep &step) { read.add(collection, step); },
                [&read](const QString &collection, qint64 at) { read.addReset(collection, at); });
            return whole ? std::optional<HistoryIndex>(std::move(read)) : std::nullopt;
        });
    }
    return QFuture<void>(m_reading);
}

std::unique_ptr<AttemptLog::Watch> AttemptLog::watch(std::function<void(const Attempt &)> recorded)
{
    const int handle = m_watchers->next++;
    m_watchers->calls[handle] = std::move(recorded);
    return std::make_unique<Watch>(m_watchers, handle);
}

void AttemptLog::endOpenAttempt()
{
    close(AttemptResult::Left, true);
}

void AttemptLog::puzzleSetUp(const PuzzleSetUp &e)
{
    if (m_replaying)
        return;
    // An attempt still open on the previous puzzle is written first, as left unless it was missed
    // or shown.
    close(AttemptResult::Left, true);
    m_attempt = Attempt();
    m_attempt.collection = e.collection;
    m_attempt.book = e.book;
    m_attempt.puzzle = e.puzzle;
    m_attempt.started = clock();
    m_missed = m_shown = false;
    m_open = true;
}

void AttemptLog::pressJudged(const PressJudged &e)
{
    if (m_replaying || e.byProgram || !m_open)
        return;
    ++(e.right ? m_attempt.rightPresses : m_attempt.wrongPresses);
}

void AttemptLog::missMarked(const MissMarked &)
{
    if (!m_replaying)
        m_missed = true;
}

void AttemptLog::answerShown(const AnswerShown &)
{
    if (!m_replaying)
        m_shown = true;
}

void AttemptLog::lineEnded(const LineEnded &)
{
    if (!m_replaying)
        close(AttemptResult::Passed, true);
}

void AttemptLog::statusStored(const StatusStored &e)
{
    // Only a status stored for book 0, puzzle 0 counts as a reset of the collection.
    if (m_replaying || e.book != 0 || e.puzzle != 0)
        return;
    const QDateTime at = clock();
    // A reset the file did not take is kept out of memory too, so the index keeps matching the
    // file.
    if (m_store.recordReset(e.collection, at)) {
        if (m_indexRead)
            m_index.addReset(e.collection, at.toMSecsSinceEpoch());
        else if (m_readingAhead)
            m_laterResets.emplace_back(e.collection, at.toMSecsSinceEpoch());
    }
    report();
}

void AttemptLog::close(AttemptResult fallback, bool reportProblems)
{
    if (!m_open)
        return;
    m_open = false;
    Attempt &a = m_attempt;
    // Shown outranks missed, which outranks the fallback: a line played to its end after Show me
    // is Shown, not Passed.
    a.result = m_shown ? AttemptResult::Shown : m_missed ? AttemptResult::Missed : fallback;
    if (a.result == AttemptResult::Left && a.rightPresses + a.wrongPresses == 0)
        return; // only looked at
    a.ended = clock();
    // A negative span (a clock set back) counts as 0; e.g. 1500 ms gives 1.5 seconds.
    a.seconds = std::max<qint64>(0, a.started.msecsTo(a.ended)) / 1000.0;
    const bool written = m_store.record(a);
    if (reportProblems)
        report();
    if (!written)
        return;
    if (m_indexRead)
        m_index.add(a.collection, AttemptStep::of(a));
    else if (m_readingAhead)
        m_laterSteps.emplace_back(a.collection, AttemptStep::of(a));
    const auto calls = m_watchers->calls; // a watcher may end its watch
    for (const auto &[handle, recorded] : calls)
        recorded(a);
}

void AttemptLog::report()
{
    if (const auto problem = m_store.takeProblem())
        m_ui.message(*problem);
}
