#pragma once

#include <QObject>
#include <QProcess>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <functional>

// A UCI engine as a child process, driven without blocking: each request sends
// its commands and is answered, through the event loop, with the lines the
// engine printed up to the one that ends it. A search that runs past its time
// is stopped; an engine that stops answering is killed and every waiting
// request is answered with the failure.
class UciEngine : public QObject {
    Q_OBJECT
  public:
    struct Reply {
        QStringList lines;
        bool ok = true;
        bool timedOut = false; // a search stopped at its time limit
        QString error;
    };
    using Handler = std::function<void(const Reply &)>;

    explicit UciEngine(const QString &program, QObject *parent = nullptr);
    ~UciEngine() override;

    // Stockfish on the path or where Debian installs it; empty when there is none.
    static QString findStockfish();

    // Starts the process and queues the handshake (one thread, a small hash).
    void start();
    // Kills the process; waiting requests are answered with a failure.
    void shutdown();
    bool running() const { return m_process.state() != QProcess::NotRunning; }

    // Sends commands and answers with the lines up to one that starts with endPrefix.
    // A timeout on a search ("bestmove") sends "stop" and waits a little for its answer.
    void request(const QStringList &commands, const QString &endPrefix, int timeoutMs, Handler handler);

  private:
    struct Pending {
        QStringList commands;
        QString endPrefix;
        int timeoutMs;
        Handler handler;
    };
    void sendNext();
    void onOutput();
    void onTimeout();
    void failAll(const QString &why);

    QString m_program;
    QProcess m_process;
    QTimer m_timer;
    QQueue<Pending> m_queue;
    bool m_busy = false;
    Reply m_reply;
    QByteArray m_buffer;
};
