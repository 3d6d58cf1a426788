/*
 * Adds History and Review items to the File menu and keeps the Books group box's title showing how
 * many puzzles are due. A HistoryHost, owned by the main window, recounts due puzzles after each
 * logged attempt, once a minute, and once after the whole history has been read in the background.
 * It also listens to the drill, so an open History window follows each puzzle that is set up.
 * wireHistory creates the host, then inserts the two actions before Exit in the menu named mnuEdit
 * and connects them to the host.
 */
#include "HistoryWiring.h"

#include "core/Drill.h"
#include "collections/CollectionTables.h"
#include "historyview/HistoryWindow.h"
#include "layout/WindowPlace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace {
// Owns the History window and keeps the Books caption's count of due puzzles
// and the window's sources on the puzzle set up.
class HistoryHost : public QObject, public DrillListener {
  public:
    // m_caption keeps the box's plain title, so each recount rebuilds the title from it instead of
    // adding to a title that already carries a number.
    HistoryHost(QMainWindow &window, Drill &drill, QGroupBox *books)
        : QObject(&window), m_window(window), m_drill(drill), m_books(books),
          m_caption(books ? books->title() : QString())
    {
        m_watch = drill.history.watch([this](const Attempt &) { showDue(); });
        drill.events.add(this);
        // A puzzle falls due with time as well as with an attempt.
        auto *minute = new QTimer(this);
        connect(minute, &QTimer::timeout, this, &HistoryHost::showDue);
        minute->start(60 * 1000);
        // The first count needs the whole history (a quarter of a second for 100,000
        // attempts): read on a thread of its own once the window is up and drawn.
        QTimer::singleShot(500, this, [this] {
            // The watcher belongs to the host and deletes itself once the read is done. The
            // recount that follows then works on a history that has been read in full.
            auto *read = new QFutureWatcher<void>(this);
            connect(read, &QFutureWatcher<void>::finished, this, [this, read] {
                read->deleteLater();
                showDue();
            });
            read->setFuture(m_drill.history.readAhead());
        });
    }

    void openHistory()
    {
        // Only one History window exists at a time. The QPointer is cleared when the window
        // deletes itself on close, so the next call builds a new window over the main window,
        // pointed at the folder of the history's store file.
        if (!m_history) {
            const QString folder = QFileInfo(m_drill.history.store().path()).absolutePath();
            m_history = new HistoryWindow(m_drill.history, folder, &m_window);
            m_history->setAttribute(Qt::WA_DeleteOnClose);
            placeOver(m_history, &m_window);
        }
        // The sources are refreshed on every open, because puzzles set up while no window existed
        // were skipped by showSources.
        showSources();
        m_history->show();
        m_history->raise();
        m_history->activateWindow();
    }

    void review()
    {
        m_drill.startReview();
        showDue();
    }

    // Without a Books box nothing is shown. Example: with the caption "Books" and 3 puzzles due,
    // the title becomes "Books: 3 due" and the tooltip reads "3 puzzles due…". With 0 due, the
    // plain caption comes back and the tooltip is cleared.
    void showDue()
    {
        if (!m_books)
            return;
        const int due = m_drill.history.schedule().dueCount(m_drill.history.clock());
        m_books->setTitle(due > 0 ? QCoreApplication::translate("HistoryWiring", "%1: %2 due").arg(m_caption).arg(due)
                                  : m_caption);
        m_books->setToolTip(
            due > 0 ? (due == 1 ? QCoreApplication::translate("HistoryWiring",
                                                              "1 puzzle due for review: File > Review due puzzles")
                                : QCoreApplication::translate("HistoryWiring",
                                                              "%1 puzzles due for review: File > Review due puzzles")
                                      .arg(due))
                    : QString());
    }

    void puzzleSetUp(const PuzzleSetUp &) override { showSources(); }

  private:
    void showSources()
    {
        const PuzzleState &on = m_drill.s;
        // A puzzle is identified as book times 100 plus puzzle, so book 2, puzzle 7 gives 207.
        // Nothing is sent before a game name is set.
        if (m_history && !on.GameName.isEmpty())
            m_history->showSources(CollectionTables::fileNameFor(on.GameName), on.BookNo * 100 + on.PuzzleNo);
    }

    QMainWindow &m_window;
    Drill &m_drill;
    QGroupBox *m_books;
    QString m_caption;
    QPointer<HistoryWindow> m_history;
    std::unique_ptr<AttemptLog::Watch> m_watch;
};
} // namespace

void wireHistory(QMainWindow &window, Drill &drill, QGroupBox *books)
{
    auto *host = new HistoryHost(window, drill, books);
    // The File menu is found by its object name. If it is missing, the host still counts due
    // puzzles but no menu items are added.
    QMenu *file = window.menuBar()->findChild<QMenu *>(QStringLiteral("mnuEdit"));
    if (!file)
        return;
    QAction *exit = window.menuBar()->findChild<QAction *>(QStringLiteral("mnuExit"));
    auto *history = new QAction(QCoreApplication::translate("MainWindow", "&History..."), file);
    history->setObjectName(QStringLiteral("mnuHistory"));
    auto *review = new QAction(QCoreApplication::translate("MainWindow", "Review &due puzzles"), file);
    review->setObjectName(QStringLiteral("mnuReview"));
    // If Exit was not found, insertAction with a null action appends, so the items go at the end
    // of the menu.
    file->insertAction(exit, history);
    file->insertAction(exit, review);
    file->insertSeparator(exit);
    QObject::connect(history, &QAction::triggered, host, [host] { host->openHistory(); });
    QObject::connect(review, &QAction::triggered, host, [host] { host->review(); });
}
