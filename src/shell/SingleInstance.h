#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One program per data folder: two windows over the same collections would each
// write from their own view of them. The first start locks the folder and listens
// for later starts; a later start asks it to show its window and ends.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Claim {
        First,   // this start holds the folder (or could not lock it: see problem())
        Raised,  // another start holds it and was asked to show its window
        Refused, // another start holds it but did not answer: see problem()
    };

    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);

    // Takes the folder's lock or asks its holder to show its window.
    Claim claim();
    // After a First claim: from now on a later start is heard. Called once the first
    // window is up, so starting a server does not hold it up; a later start that comes
    // before keeps asking for a few seconds.
    void listen();
    // What went wrong, for the user: why the folder could not be locked (First) or
    // why the running program could not be reached (Refused).
    QString problem() const { return m_problem; }
    // When this start locked the folder, in nanoseconds since the epoch; 0 unlocked.
    qint64 lockedAtNs() const { return m_lockedAtNs; }

    // The lock file's name in the folder, and the server's name for a folder.
    static constexpr const char *LockName = ".brennolix.lock";
    static QString serverName(const QString &folder);

  Q_SIGNALS:
    // A later start asked for the window.
    void raiseRequested();

  private:
    bool askRunningToRaise();
    // Whether the lock's holder cannot be running: its lock file is unreadable, or its
    // process is gone from this machine.
    bool holderIsGone() const;

    QString m_folder;
    QLockFile m_lock;
    QLocalServer m_server;
    QString m_problem;
    qint64 m_lockedAtNs = 0;
};
