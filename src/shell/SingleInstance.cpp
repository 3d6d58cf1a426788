#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char RaiseRequest[] = "raise\n";
constexpr char RaiseAnswer[] = "shown\n";

QString canonical(const QString &folder)
{
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? QDir(folder).absolutePath() : path;
}
} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(canonical(folder)), m_lock(QDir(m_folder).filePath(QLatin1String(LockName)))
{
    // A running program holds its lock however long it runs; only a dead one's is stale.
    m_lock.setStaleLockTime(0);
}

QString SingleInstance::serverName(const QString &folder)
{
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(canonical(folder)), QCryptographicHash::Sha256);
    return QStringLiteral("brennolix-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(24)));
}

SingleInstance::Claim SingleInstance::claim()
{
    // The program that holds the lock may be starting and not yet listening: ask
    // again for a few seconds, and take the lock over if it ends meanwhile.
    const QDeadlineTimer deadline(5000);
    bool cleared = false;
    while (true) {
        if (m_lock.tryLock(0)) {
            struct stat st {};
            if (::stat(QFile::encodeName(m_lock.fileName()).constData(), &st) == 0)
                m_lockedAtNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
            return Claim::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            // A folder we cannot write (read-only media): the collections cannot be written
            // either, so two programs cannot spoil them; go on, and say so.
            m_problem = tr("Cannot lock the folder \"%1\", so a second Brennolix started on it "
                           "would not be noticed.")
                            .arg(m_folder);
            return Claim::First;
        }
        if (askRunningToRaise())
            return Claim::Raised;
        if (!cleared && holderIsGone()) {
            // A lock Qt cannot judge stale: cut short by a power cut, or of a process that is gone.
            cleared = true;
            m_lock.removeStaleLockFile();
            continue;
        }
        if (deadline.hasExpired())
            break;
        QThread::msleep(100);
    }
    qint64 pid = 0;
    QString host, app;
    m_lock.getLockInfo(&pid, &host, &app);
    m_problem = tr("Brennolix is already running with the collections in \"%1\" (process %2 on %3), "
                   "but it does not answer. Close that Brennolix, or end it, and start again. If no "
                   "Brennolix runs there, remove the file \"%4\".")
                    .arg(m_folder)
                    .arg(pid)
                    .arg(host, m_lock.fileName());
    return Claim::Refused;
}

bool SingleInstance::holderIsGone() const
{
    qint64 pid = 0;
    QString host, app;
    if (!m_lock.getLockInfo(&pid, &host, &app))
        return true; // empty or unreadable: no program wrote it whole
    // Only a process of this machine can be asked after.
    return host == QSysInfo::machineHostName() && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

bool SingleInstance::askRunningToRaise()
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(RaiseRequest);
    if (!socket.waitForBytesWritten(1000))
        return false;
    // The answer comes once the running program's event loop took the request.
    QByteArray answer;
    const QDeadlineTimer deadline(3000);
    while (!answer.endsWith('\n') && !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        answer += socket.readAll();
    }
    return answer == RaiseAnswer;
}

void SingleInstance::listen()
{
    if (!m_lock.isLocked() || m_server.isListening())
        return; // a folder we could not lock: nobody to hear
    const QString name = serverName(m_folder);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock: a socket left under this name belongs to a program that died.
    if (!m_server.listen(name)) {
        QLocalServer::removeServer(name);
        if (!m_server.listen(name))
            m_problem = tr("Cannot listen for a second start of Brennolix (%1): one would not "
                           "bring this window forward.")
                            .arg(m_server.errorString());
    }
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                socket->readLine();
                Q_EMIT raiseRequested();
                socket->write(RaiseAnswer);
                socket->flush();
                socket->disconnectFromServer();
            });
        }
    });
}
