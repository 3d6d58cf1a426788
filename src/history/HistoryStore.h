#pragma once

#include "Attempt.h"
#include "Cycles.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class QSqlDatabase;

// The training history: `history.sqlite` in the data folder, one row per
// attempt, written when the attempt ends. The file is opened on first use, in
// write-ahead-log mode, so a row is on disk as soon as record() returns and a
// killed program loses at most the attempt it was in. A file that is damaged
// or is some other program's database is moved aside as `history.sqlite.bad`
// and a new history started; problem() says so once. A file from a newer
// program (a higher schema version) is left alone and the history is off.
class HistoryStore {
  public:
    static constexpr int SchemaVersion = 2;
    static QString fileName() { return QStringLiteral("history.sqlite"); }

    explicit HistoryStore(const QString &folder);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    QString path() const { return m_path; }
    // Opens (once) and brings the schema up to date; false when the history cannot be kept.
    bool open();
    // What went wrong with the file, handed out once.
    std::optional<QString> takeProblem();

    bool record(const Attempt &attempt);
    // Every puzzle of the collection was set back to new: a cycle ends there.
    bool recordReset(const QString &collection, const QDateTime &at);

    int attemptCount();
    // Every attempt in the order they ended.
    void forEachAttempt(const std::function<void(const Attempt &)> &visit);
    // The same in small form, read faster.
    void forEachStep(const std::function<void(const QString &collection, const AttemptStep &)> &visit);
    struct Reset {
        QString collection;
        QDateTime at;
    };
    QVector<Reset> resets();

    // The last attempt's and the last reset's row: what a read started now sees.
    struct Extent {
        qint64 attempts = 0;
        qint64 resets = 0;
    };
    Extent extent();
    // Reads the file at path on a connection of its own, so from any thread: every
    // attempt up to upTo in small form, then every reset up to upTo (as ms since the
    // epoch). False when the file cannot be read; the caller then has part or none.
    static bool readUpTo(const QString &path, const Extent &upTo,
                         const std::function<void(const QString &collection, const AttemptStep &)> &step,
                         const std::function<void(const QString &collection, qint64 atMs)> &reset);

    struct Day {
        QDate date;
        int attempts = 0;
        int passed = 0; // of the attempts that were passed, missed or shown
        int judged = 0;
    };
    // Attempts ended on each local day from `from` on, days without one left out.
    QVector<Day> days(const QDate &from);


  private:
    static bool readSteps(const QSqlDatabase &db, qint64 upTo,
                          const std::function<void(const QString &, const AttemptStep &)> &visit);
    bool openFile();
    bool schemaUsable(QString &why);
    bool migrate(int from);
    void setAside(const QString &why);
    bool exec(const QString &sql);
    void close();
    void fail(const QString &what);

    QString m_path;
    QString m_connection;
    bool m_tried = false;
    bool m_usable = false;
    bool m_writeFailed = false;
    std::optional<QString> m_problem;
};
