/*
 * Runs a UCI engine as a child process and answers queued requests one at a time. request enqueues
 * and sendNext writes the head's commands and arms a single-shot timer, with m_busy marking a
 * request in flight. onOutput splits stdout into lines and collects them into m_reply until one
 * starts with the head's endPrefix; it then dequeues, calls the handler and sends the next
 * request. onTimeout gives a search a "stop" and a grace period, and kills the engine otherwise.
 * Process failure, exit, shutdown and timeouts all go through failAll, which answers every waiting
 * request with ok false.
 */
#include "UciEngine.h"

#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace {
constexpr int StopGraceMs = 5000;
}

UciEngine::UciEngine(const QString &program, QObject *parent) : QObject(parent), m_program(program)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &UciEngine::onTimeout);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &UciEngine::onOutput);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        // Only a failed start and a crash fail the queue here; other process errors are left to
        // the timeout.
        if (e == QProcess::FailedToStart)
            failAll(QStringLiteral("the engine \"%1\" could not be started").arg(m_program));
        else if (e == QProcess::Crashed)
            failAll(QStringLiteral("the engine stopped"));
    });
    // After a crash both signals fire; the second failAll finds the queue already empty and
    // answers nothing.
    connect(&m_process, &QProcess::finished, this, [this] { failAll(QStringLiteral("the engine stopped")); });
}

UciEngine::~UciEngine()
{
    // Keeps the kill below from running failAll and calling handlers while this object is being
    // destroyed.
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QString UciEngine::findStockfish()
{
    // Without extra paths this searches PATH; the second call looks only in /usr/games.
    QString found = QStandardPaths::findExecutable(QStringLiteral("stockfish"));
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(QStringLiteral("stockfish"), {QStringLiteral("/usr/games")});
    return found;
}

void UciEngine::start()
{
    // Drops any partial line left from an earlier process so it cannot join the new engine's first
    // line.
    m_buffer.clear();
    m_process.setProgram(m_program);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
#ifdef Q_OS_LINUX
    // The engine dies with the program, however the program ends: a killed import
    // must not leave a search running on the user's machine. Checked again after the
    // request, in case the program died before the child could make it.
    const pid_t parent = ::getpid();
    m_process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(1);
    });
#endif
    m_process.start(QIODevice::ReadWrite);
    // The handler is empty, and the queue is FIFO, so later requests go out only after the
    // handshake. If uciok does not arrive within 10 s, the engine is killed and those requests
    // fail.
    request({QStringLiteral("uci")}, QStringLiteral("uciok"), 10000, {});
    request({QStringLiteral("setoption name Threads value 1"), QStringLiteral("setoption name Hash value 16"),
             QStringLiteral("isready")},
            QStringLiteral("readyok"), 10000, {});
}

void UciEngine::shutdown()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    // Any request still queued is answered with a failure.
    failAll(QStringLiteral("the engine was stopped"));
}

void UciEngine::request(const QStringList &commands, const QString &endPrefix, int timeoutMs, Handler handler)
{
    m_queue.enqueue({commands, endPrefix, timeoutMs, std::move(handler)});
    // While a request is in flight, this one waits until onOutput dequeues the current one.
    if (!m_busy)
        sendNext();
}

void UciEngine::sendNext()
{
    if (m_busy || m_queue.isEmpty())
        return;
    // A deferred failAll fails this request and every other one queued behind it.
    if (m_process.state() == QProcess::NotRunning) {
        // Answered later, from the event loop, like every other reply.
        QTimer::singleShot(0, this, [this] { failAll(QStringLiteral("the engine is not running")); });
        return;
    }
    m_busy = true;
    m_reply = Reply();
    // The request stays at the head of the queue until its ending line arrives; onOutput dequeues
    // it.
    const Pending &next = m_queue.head();
    for (const QString &command : next.commands)
        m_process.write(command.toUtf8() + '\n');
    m_timer.start(next.timeoutMs);
}

void UciEngine::onOutput()
{
    m_buffer += m_process.readAllStandardOutput();
    int end;
    // A line split across reads stays in m_buffer until its newline arrives.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        QString line = QString::fromUtf8(m_buffer.left(end)).trimmed();
        m_buffer.remove(0, end + 1);
        // Output with no request in flight is discarded.
        if (!m_busy || m_queue.isEmpty())
            continue;
        // The ending line itself is part of the reply, so a search reply ends with its "bestmove"
        // line.
        m_reply.lines.append(line);
        if (line.startsWith(m_queue.head().endPrefix)) {
            m_timer.stop();
            Pending done = m_queue.dequeue();
            // Copied, and m_busy is cleared, before the handler runs. A request made inside the
            // handler is sent at once and resets m_reply. The sendNext below then returns, because
            // m_busy is set again.
            Reply reply = m_reply;
            m_busy = false;
            if (done.handler)
                done.handler(reply);
            sendNext();
        }
    }
}

void UciEngine::onTimeout()
{
    // Guards against a timeout left over from a request already answered or failed.
    if (!m_busy || m_queue.isEmpty())
        return;
    // The first timeout of a search only marks the reply and asks for a bestmove within
    // StopGraceMs. That reply then completes normally with timedOut set. A second timeout, or a
    // timeout on any other request, kills the engine.
    if (m_queue.head().endPrefix == QLatin1String("bestmove") && !m_reply.timedOut) {
        m_reply.timedOut = true;
        m_process.write("stop\n");
        m_timer.start(StopGraceMs);
        return;
    }
    m_process.kill();
    failAll(QStringLiteral("the engine did not answer"));
}

void UciEngine::failAll(const QString &why)
{
    m_timer.stop();
    m_busy = false;
    // Swapped out first, so requests made by handlers during the loop land in the fresh queue and
    // are not failed or lost here.
    QQueue<Pending> waiting;
    waiting.swap(m_queue);
    for (const Pending &p : std::as_const(waiting)) {
        if (!p.handler)
            continue;
        Reply reply;
        reply.ok = false;
        reply.error = why;
        p.handler(reply);
    }
}
