// What the training history costs: opening the History window over a history of
// N generated attempts, and recording an attempt at a line's end over it.
//   build/bench/history_open N [RUNS]
// prints the median time to build, lay out and draw the window (the first
// open of the run and the median of RUNS opens), the growth of the peak
// resident set over the first open (VmHWM, reset just before it), and the
// median time from a line's end to its row being written. The history's first
// read (done at start for the Books panel's count) is timed on its own.
#include "ProcMemory.h"
#include "history/AttemptLog.h"
#include "history/HistoryStore.h"
#include "historyview/HistoryWindow.h"
#include "platform/UserInterface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFuture>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
// N attempts over the last 120 days across ten collections, written in one transaction.
void generate(const QString &folder, int n)
{
    {
        HistoryStore store(folder);
        store.open();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generate"));
        db.setDatabaseName(QDir(folder).filePath(HistoryStore::fileName()));
        db.open();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO attempts (started, ended, collection, book, puzzle, result, seconds,"
                                 " right_presses, wrong_presses) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 span = 120LL * 24 * 3600 * 1000;
        QRandomGenerator random(7);
        const char *results[] = {"passed", "passed", "passed", "missed", "shown", "left"};
        for (int i = 0; i < n; ++i) {
            const qint64 started = now - span + span * i / std::max(1, n);
            const int seconds = 5 + int(random.bounded(80));
            q.addBindValue(started);
            q.addBindValue(started + seconds * 1000);
            q.addBindValue(QStringLiteral("mates%1").arg(1 + random.bounded(10)));
            q.addBindValue(1 + int(random.bounded(5)));
            q.addBindValue(1 + int(random.bounded(10)));
            q.addBindValue(QLatin1String(results[random.bounded(6)]));
            q.addBindValue(double(seconds));
            q.addBindValue(int(random.bounded(4)));
            q.addBindValue(int(random.bounded(2)));
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("generate"));
}

struct QuietUi : UserInterface {
    void setText(Label, const QString &) override {}
    void setTextColor(Label, QRgb) override {}
    void setTalkVisible(bool) override {}
    void setFinishCaption(const QString &) override {}
    void showBoard(const QImage &) override {}
    void setBoardEnabled(bool) override {}
    void setGridRows(const QVector<QStringList> &) override {}
    void layoutGrid() override {}
    void selectGridCell(int, int) override {}
    void focusGrid() override {}
    void message(const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void announce(const QString &) override {}
    bool confirm(const QString &) override { return false; }
    void playWave(const QString &) override {}
    void processEvents() override {}
    double now() override { return 0; }
    void waitUntil(double) override {}
    void repaintWindow() override {}
};

double openOnce(AttemptLog &log, const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    HistoryWindow window(log, folder);
    window.show();
    window.grab(); // laid out and drawn, charts included
    return timer.nsecsElapsed() / 1e6;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: history_open N [RUNS]\n");
        return 2;
    }
    const int n = QByteArray(argv[1]).toInt();
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 9;
    QTemporaryDir dir;
    generate(dir.path(), n);

    QuietUi ui;
    AttemptLog log(ui, dir.path());
    // Qt's own first-use costs (fonts, styles, the chart classes) are not the history's:
    // one window over an empty history in another folder comes first.
    {
        QTemporaryDir empty;
        AttemptLog warm(ui, empty.path());
        openOnce(warm, empty.path());
    }
    // The same read as the program makes it at start: on a thread of its own, the
    // window's thread held only while the file is opened and its extent taken.
    double held = 0, ahead = 0;
    {
        AttemptLog early(ui, dir.path());
        QElapsedTimer timer;
        timer.start();
        QFuture<void> read = early.readAhead();
        held = timer.nsecsElapsed() / 1e6;
        read.waitForFinished();
        early.index();
        ahead = timer.nsecsElapsed() / 1e6;
    }
    restartPeak();
    const long before = statusKb("VmHWM");
    QElapsedTimer reading;
    reading.start();
    log.index(); // at start, for the Books panel's count of due puzzles
    const double read = reading.nsecsElapsed() / 1e6;
    const double first = openOnce(log, dir.path());
    const long peak = statusKb("VmHWM");
    QVector<double> opens;
    for (int i = 0; i < runs; ++i)
        opens << openOnce(log, dir.path());

    QVector<double> records;
    for (int i = 0; i < 201; ++i) {
        log.puzzleSetUp({QStringLiteral("mates1"), 1, 1 + i % 10, QLatin1Char('x'), false});
        log.pressJudged({true, {}, std::nullopt, false});
        QElapsedTimer timer;
        timer.start();
        log.lineEnded({QStringLiteral("Check Mate!"), {}});
        records << timer.nsecsElapsed() / 1e6;
    }
    std::printf("attempts %d: read at start %.1f ms, first open %.1f ms, median open %.1f ms (%d runs), "
                "peak RSS growth over the read and the first open %.1f MB, median record at line end %.3f ms\n",
                n, read, first, median(opens), runs, (peak - before) / 1024.0, median(records));
    std::printf("read ahead at start: the window's thread held %.1f ms of the read's %.1f ms\n", held, ahead);
    return 0;
}
