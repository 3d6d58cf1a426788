/*
 * Keeps the training history in an SQLite file through one named Qt connection per store. open()
 * runs once and remembers its outcome for every later call. It opens the file, sets aside one that
 * is damaged or belongs to another program and starts anew, leaves one from a newer schema
 * untouched, and migrates an older one step by step. Each reader and writer calls open() first and
 * does nothing when it failed. Messages wait in m_problem until takeProblem() hands them on, and
 * readUpTo opens its own read-only connection for a worker thread.
 */
#include "HistoryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <limits>

namespace {
// Marks the file as ours in its header ('BRNX'): any other database is foreign.
constexpr int ApplicationId = 0x42524E58;

// Step n brings a file of schema version n - 1 to version n. A step is only
// ever added at the end: files in users' hands are at every earlier version.
const QStringList &migrationStep(int to)
{
    // Indexed by the version each step reaches; the empty first entry keeps index and version
    // equal, so migrate runs steps from + 1 up to SchemaVersion.
    static const QVector<QStringList> steps = {
        {}, // version 0: an empty file
        {QStringLiteral("CREATE TABLE attempts ("
                        " id INTEGER PRIMARY KEY,"
                        " started INTEGER NOT NULL," // milliseconds since 1970, UTC
                        " ended INTEGER NOT NULL,"
                        " collection TEXT NOT NULL,"
                        " book INTEGER NOT NULL,"
                        " puzzle INTEGER NOT NULL,"
                        " result TEXT NOT NULL CHECK (result IN ('passed', 'missed', 'shown', 'left')),"
                        " seconds REAL NOT NULL,"
                        " right_presses INTEGER NOT NULL,"
                        " wrong_presses INTEGER NOT NULL)")},
        // Resets end a collection's cycle; the days of the plots are read by the end time.
        {QStringLiteral("CREATE TABLE resets (id INTEGER PRIMARY KEY, at INTEGER NOT NULL, collection TEXT NOT NULL)"),
         QStringLiteral("CREATE INDEX attempts_by_end ON attempts (ended)")},
    };
    return steps.at(to);
}

QDateTime fromMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}
} // namespace

// The address in the connection name keeps two stores alive at once from sharing a Qt connection.
HistoryStore::HistoryStore(const QString &folder)
    : m_path(QDir(folder).filePath(fileName())),
      m_connection(QStringLiteral("history-%1").arg(quintptr(this), 0, 16))
{
}

HistoryStore::~HistoryStore()
{
    close();
}

std::optional<QString> HistoryStore::takeProblem()
{
    return std::exchange(m_problem, std::nullopt);
}

void HistoryStore::close()
{
    // A store that never reached openFile has no connection to close.
    if (!QSqlDatabase::contains(m_connection))
        return;
    // The handle made here is gone by the next line, so removeDatabase finds the connection
    // unused.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool HistoryStore::exec(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    return q.exec(sql);
}

bool HistoryStore::openFile()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    if (db.open())
        return true;
    m_problem = QCoreApplication::translate(
                    "HistoryStore", "The training history %1 cannot be opened: %2. Attempts are not kept this time.")
                    .arg(QDir::toNativeSeparators(m_path), db.lastError().text());
    return false;
}

bool HistoryStore::open()
{
    // Decided once per store: a failed open is not retried, and later calls get the first outcome
    // with no second message.
    if (m_tried)
        return m_usable;
    m_tried = true;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        m_problem =
            QCoreApplication::translate("HistoryStore", "The training history cannot be kept: the SQLite driver of Qt "
                                                        "(Debian's libqt6sql6-sqlite) is not installed.");
        return false;
    }
    if (!openFile())
        return false;
    QString why;
    if (!schemaUsable(why)) {
        // An empty why means a newer program's file, whose message schemaUsable already set.
        if (why.isEmpty())
            return false; // a newer program's file: left as it is
        // With the old file moved or removed, openFile makes a new empty one at the path, and the
        // migration below fills it from version 0.
        setAside(why);
        if (!openFile())
            return false;
    }
    // WAL with NORMAL sync: a commit survives the program being killed, and a
    // write costs no flush to the disk.
    exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.exec(QStringLiteral("PRAGMA user_version"));
    // A new file reads version 0 and runs every step; a file already at SchemaVersion runs none.
    const int version = q.next() ? q.value(0).toInt() : 0;
    if (!migrate(version)) {
        fail(QCoreApplication::translate("HistoryStore", "could not be brought up to date"));
        return false;
    }
    m_usable = true;
    return true;
}

// False with why set: damaged or foreign. False with why empty: newer, problem set.
bool HistoryStore::schemaUsable(QString &why)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // The schema is read from the file's first pages: a file that is no database,
    // or whose start is damaged, fails here. (A full check of every page would
    // take a fifth of a second over 100,000 attempts at every start.)
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next()) {
        why = QCoreApplication::translate("HistoryStore", "it is damaged or not a database: %1")
                  .arg(q.lastError().databaseText());
        return false;
    }
    const int objects = q.value(0).toInt();
    q.exec(QStringLiteral("PRAGMA application_id"));
    const int id = q.next() ? q.value(0).toInt() : 0;
    // No tables and no id: a file SQLite has just created, taken as new.
    if (id == 0 && objects == 0)
        return true; // new
    // Anything else without our id is foreign, even an empty file another program marked with its
    // own id.
    if (id != ApplicationId) {
        why = QCoreApplication::translate("HistoryStore", "it is another program's database");
        return false;
    }
    q.exec(QStringLiteral("PRAGMA user_version"));
    const int version = q.next() ? q.value(0).toInt() : 0;
    // A newer version is neither read nor set aside; why stays empty so open() leaves the file
    // alone.
    if (version > SchemaVersion) {
        m_problem =
            QCoreApplication::translate(
                "HistoryStore", "The training history %1 was written by a newer Brennolix. It is left as it is, "
                                "and attempts are not kept until that version runs again.")
                .arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    return true;
}

void HistoryStore::setAside(const QString &why)
{
    // The connection is dropped first so the file can be renamed and a new one made at its path.
    close();
    QString target = m_path + QStringLiteral(".bad");
    // No earlier set-aside file is overwritten: with .bad and .bad.2 present, this one becomes
    // .bad.3.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".bad.%1").arg(n);
    const bool moved = QFile::rename(m_path, target);
    // The log belongs with its file; the shared-memory index is rebuilt from them.
    if (QFileInfo::exists(m_path + QStringLiteral("-wal")))
        QFile::rename(m_path + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    // A file that could not be renamed is removed, so the next openFile can start a new history.
    if (!moved)
        QFile::remove(m_path);
    m_problem =
        QCoreApplication::translate("HistoryStore",
                                    "The training history %1 could not be used (%2). %3 A new history was started.")
            .arg(QDir::toNativeSeparators(m_path), why,
                 moved ? QCoreApplication::translate("HistoryStore", "It was kept as %1.")
                             .arg(QDir::toNativeSeparators(target))
                       : QCoreApplication::translate("HistoryStore", "It could not be kept aside and was removed."));
}

bool HistoryStore::migrate(int from)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Each version is a transaction of its own, so a failure in step n rolls that step back and
    // leaves the file at version n - 1.
    for (int to = from + 1; to <= SchemaVersion; ++to) {
        db.transaction();
        bool ok = true;
        for (const QString &sql : migrationStep(to))
            ok = ok && exec(sql);
        // The id and version are set in the same transaction as the step's tables, so they change
        // only together with them.
        ok = ok && exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId)) &&
             exec(QStringLiteral("PRAGMA user_version = %1").arg(to));
        if (!ok || !db.commit()) {
            db.rollback();
            return false;
        }
    }
    return true;
}

void HistoryStore::fail(const QString &what)
{
    // Only the first write failure becomes a message, so a file that keeps failing is reported
    // once, not at every attempt.
    if (m_writeFailed)
        return;
    m_writeFailed = true;
    // The connection's last error explains the failure; an empty one reads as an unknown error.
    const QString error = QSqlDatabase::database(m_connection, false).lastError().text();
    m_problem = QCoreApplication::translate("HistoryStore", "The training history %1 %2: %3")
                    .arg(QDir::toNativeSeparators(m_path), what,
                         error.isEmpty() ? QCoreApplication::translate("HistoryStore", "unknown error") : error);
}

bool HistoryStore::record(const Attempt &a)
{
    if (!open())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO attempts (started, ended, collection, book, puzzle, result, seconds,"
                             " right_presses, wrong_presses) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Times go in as ms since 1970 and the result as its word, the form the table's CHECK accepts.
    q.addBindValue(a.started.toMSecsSinceEpoch());
    q.addBindValue(a.ended.toMSecsSinceEpoch());
    q.addBindValue(a.collection);
    q.addBindValue(a.book);
    q.addBindValue(a.puzzle);
    q.addBindValue(resultName(a.result));
    q.addBindValue(a.seconds);
    q.addBindValue(a.rightPresses);
    q.addBindValue(a.wrongPresses);
    if (q.exec())
        return true;
    fail(QCoreApplication::translate("HistoryStore", "could not take an attempt"));
    return false;
}

// Follows the same path as record: open, insert, and a message only on the first failure.
bool HistoryStore::recordReset(const QString &collection, const QDateTime &at)
{
    if (!open())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO resets (at, collection) VALUES (?, ?)"));
    q.addBindValue(at.toMSecsSinceEpoch());
    q.addBindValue(collection);
    if (q.exec())
        return true;
    fail(QCoreApplication::translate("HistoryStore", "could not take a reset"));
    return false;
}

int HistoryStore::attemptCount()
{
    // No usable history counts as zero attempts.
    if (!open())
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.exec(QStringLiteral("SELECT count(*) FROM attempts"));
    return q.next() ? q.value(0).toInt() : 0;
}

void HistoryStore::forEachAttempt(const std::function<void(const Attempt &)> &visit)
{
    if (!open())
        return;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Forward only: the rows are visited once in id order, the order they were written.
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT started, ended, collection, book, puzzle, result, seconds, right_presses,"
                          " wrong_presses FROM attempts ORDER BY id"));
    // One Attempt is reused for every row, so visit must copy whatever it keeps.
    Attempt a;
    while (q.next()) {
        a.started = fromMs(q.value(0).toLongLong());
        a.ended = fromMs(q.value(1).toLongLong());
        a.collection = q.value(2).toString();
        a.book = q.value(3).toInt();
        a.puzzle = q.value(4).toInt();
        // A result word outside the four known ones is read as Left.
        a.result = resultFromName(q.value(5).toString()).value_or(AttemptResult::Left);
        a.seconds = q.value(6).toDouble();
        a.rightPresses = q.value(7).toInt();
        a.wrongPresses = q.value(8).toInt();
        visit(a);
    }
}

QVector<HistoryStore::Reset> HistoryStore::resets()
{
    QVector<Reset> out;
    if (!open())
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.exec(QStringLiteral("SELECT collection, at FROM resets ORDER BY id"));
    while (q.next())
        out.append({q.value(0).toString(), fromMs(q.value(1).toLongLong())});
    return out;
}

QVector<HistoryStore::Day> HistoryStore::days(const QDate &from)
{
    QVector<Day> out;
    if (!open())
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Groups by the local calendar day of each attempt's end. Per day it counts all attempts, the
    // passed ones (result = 'passed' is 1 or 0) and all but left.
    q.prepare(QStringLiteral("SELECT date(ended / 1000, 'unixepoch', 'localtime') AS day, count(*),"
                             " sum(result = 'passed'), sum(result <> 'left')"
                             " FROM attempts WHERE ended >= ? GROUP BY day ORDER BY day"));
    // Local midnight of from, in ms like ended, so the first day is counted whole.
    q.addBindValue(from.startOfDay().toMSecsSinceEpoch());
    q.exec();
    while (q.next())
        out.append({QDate::fromString(q.value(0).toString(), Qt::ISODate), q.value(1).toInt(), q.value(2).toInt(),
                    q.value(3).toInt()});
    return out;
}

void HistoryStore::forEachStep(const std::function<void(const QString &, const AttemptStep &)> &visit)
{
    if (!open())
        return;
    // No upper id: every attempt row is read.
    readSteps(QSqlDatabase::database(m_connection, false), std::numeric_limits<qint64>::max(), visit);
}

HistoryStore::Extent HistoryStore::extent()
{
    Extent out;
    if (!open())
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // coalesce gives 0 for an empty table, so a read up to that id takes no rows from it.
    if (q.exec(QStringLiteral("SELECT (SELECT coalesce(max(id), 0) FROM attempts),"
                              " (SELECT coalesce(max(id), 0) FROM resets)")) &&
        q.next()) {
        out.attempts = q.value(0).toLongLong();
        out.resets = q.value(1).toLongLong();
    }
    return out;
}

bool HistoryStore::readUpTo(const QString &path, const Extent &upTo,
                            const std::function<void(const QString &, const AttemptStep &)> &step,
                            const std::function<void(const QString &, qint64)> &reset)
{
    // A connection belongs to the thread that opened it: this one is made, used and
    // dropped here. Read only, so that it can never change what the window's
    // connection writes.
    static std::atomic<int> reads{0};
    // The counter gives each read its own connection name, even with reads on several threads at
    // once.
    const QString name = QStringLiteral("history-read-%1").arg(++reads);
    bool read = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            // One transaction: the attempts and the resets from the same moment of the file.
            db.transaction();
            read = readSteps(db, upTo.attempts, step);
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT collection, at FROM resets WHERE id <= ? ORDER BY id"));
            q.addBindValue(upTo.resets);
            // A failure of either query makes the whole read false; AttemptLog::index() then reads
            // again on the window's connection.
            if (read && q.exec()) {
                while (q.next())
                    reset(q.value(0).toString(), q.value(1).toLongLong());
            } else {
                read = false;
            }
            q.finish();
            // Rollback only ends the read transaction; nothing was written.
            db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return read;
}

bool HistoryStore::readSteps(const QSqlDatabase &db, qint64 upTo,
                             const std::function<void(const QString &, const AttemptStep &)> &visit)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The result as its place in the list of AttemptResult, with no text to make for each row.
    q.prepare(QStringLiteral("SELECT collection, book, puzzle, instr('pmsl', substr(result, 1, 1)) - 1, started, ended,"
                             " seconds FROM attempts WHERE id <= ? ORDER BY id"));
    q.addBindValue(upTo);
    // A failed query returns false before any row is visited; forEachStep does not look at that
    // result.
    if (!q.exec())
        return false;
    while (q.next()) {
        const QString collection = q.value(0).toString();
        // instr gives 0 for an initial not in the list, so -1 here, which is read as Left; e.g.
        // 'shown' gives 3 - 1 = 2, Shown.
        const int result = q.value(3).toInt();
        visit(collection, {q.value(4).toLongLong(), q.value(5).toLongLong(), q.value(6).toFloat(),
                           qint8(q.value(1).toInt()), qint8(q.value(2).toInt()),
                           result >= 0 ? AttemptResult(result) : AttemptResult::Left});
    }
    return true;
}
