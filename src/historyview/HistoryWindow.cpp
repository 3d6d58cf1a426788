/*
 * Shows the training history in a window: a total, a day plot, a per-collection cycle plot, a
 * table of the hardest puzzles and the sources of imported puzzles. All of it comes from one
 * HistorySummary that refresh() rebuilds from the log's store and index. The constructor builds
 * the widgets once and calls refresh(), and the log's watch callback queues later refreshes. Each
 * plot gets a description in sentences so a screen reader can give its figures, and Export writes
 * the store as CSV through a QSaveFile.
 */
#include "HistoryWindow.h"

#include "HistoryCharts.h"
#include "SourcesView.h"
#include "history/HistoryCsv.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace {
// Centred, wrapped text that stands in for a plot or table when it has nothing to show.
QLabel *note(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(60);
    return label;
}

QChartView *chartView(const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *view = new QChartView(parent);
    view->setObjectName(QLatin1String(name));
    // A plot says nothing to a screen reader: Tab reaches it, and its description gives its figures.
    view->setFocusPolicy(Qt::StrongFocus);
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(230);
    return view;
}
// Rounds to the nearest whole per cent and gives 0 when whole is 0: percent(2, 3) is 67.
int percent(int part, int whole)
{
    return whole > 0 ? qRound(100.0 * part / whole) : 0;
}

// The day plot in words: the weeks in all, then the last day with an attempt.
QString daysInWords(const HistorySummary &summary)
{
    // The description is empty when no day has an attempt, and the plot is hidden then.
    if (summary.days.isEmpty())
        return {};
    // Totals over all days, so accuracy weighs each day by its judged attempts: 9 of 10 one day
    // and 1 of 2 the next read as 10 of 12, 83%, not the two days' mean of 70%.
    int attempts = 0, passed = 0, judged = 0;
    for (const HistoryStore::Day &day : summary.days) {
        attempts += day.attempts;
        passed += day.passed;
        judged += day.judged;
    }
    const HistoryStore::Day &last = summary.days.constLast();
    const QString lastDay = QLocale().toString(last.date, QLocale::ShortFormat);
    // With a single day, the totals and the last day are the same, so one sentence says it.
    if (summary.days.size() == 1)
        return QCoreApplication::translate("HistoryWindow", "On %1: puzzles %2, right %3%.")
            .arg(lastDay)
            .arg(attempts)
            .arg(percent(passed, judged));
    return QCoreApplication::translate("HistoryWindow", "On %1 days: puzzles %2, right %3%. Last, %4: puzzles %5, "
                                                        "right %6%.")
        .arg(summary.days.size())
        .arg(attempts)
        .arg(percent(passed, judged))
        .arg(lastDay)
        .arg(last.attempts)
        .arg(percent(last.passed, last.judged));
}

// The cycle plot in words, a sentence a cycle.
QString cyclesInWords(const HistorySummary::Collection &collection)
{
    QStringList said;
    for (int i = 0; i < collection.cycles.size(); ++i) {
        const Cycle &c = collection.cycles[i];
        // The minutes are at least 1, so a cycle of under half a minute never reads as 0 min.
        QString one = QCoreApplication::translate("HistoryWindow", "Cycle %1: %2 of %3 puzzles, %4 min, right %5%.")
                          .arg(i + 1)
                          .arg(c.puzzles)
                          .arg(collection.size)
                          .arg(qMax(1, qRound(c.seconds / 60.0)))
                          .arg(qRound(c.accuracy()));
        if (!c.complete)
            one += QLatin1Char(' ') + QCoreApplication::translate("HistoryWindow", "In progress.");
        said << one;
    }
    return said.join(QLatin1Char(' '));
}
} // namespace

HistoryWindow::HistoryWindow(AttemptLog &log, const QString &folder, QWidget *parent)
    : QWidget(parent, Qt::Window), m_log(log), m_folder(folder)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QCoreApplication::translate("HistoryWindow", "History"));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("lblTotal"));
    auto *exportButton = new QPushButton(QCoreApplication::translate("HistoryWindow", "&Export CSV..."), this);
    exportButton->setObjectName(QStringLiteral("cmdExport"));
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportAsked);
    top->addWidget(m_total, 1);
    top->addWidget(exportButton);
    layout->addLayout(top);

    // Shown instead of m_content while the history has no attempt; refresh() switches between the
    // two.
    m_empty = note("lblEmpty",
                   QCoreApplication::translate(
                       "HistoryWindow", "No attempts yet. Choose a collection in the Books panel and solve a puzzle: "
                                        "every attempt is kept here with its result and its time, and the plots "
                                        "and the hardest puzzles fill in as you train."),
                   this);
    layout->addWidget(m_empty);

    m_content = new QWidget(this);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    m_days = chartView("chartDays", QCoreApplication::translate("HistoryWindow", "Puzzles and accuracy by day"),
                       m_content);
    m_noDays = note("lblNoDays",
                    QCoreApplication::translate(
                        "HistoryWindow", "No attempt in the last %1 weeks. Solve a puzzle today and this plot starts.")
                        .arg(HistorySummary::Weeks),
                    m_content);
    content->addWidget(m_days, 1);
    content->addWidget(m_noDays);

    auto *pick = new QHBoxLayout;
    auto *collectionLabel = new QLabel(QCoreApplication::translate("HistoryWindow", "&Cycles of:"), m_content);
    m_collection = new QComboBox(m_content);
    m_collection->setObjectName(QStringLiteral("cboCollection"));
    collectionLabel->setBuddy(m_collection);
    pick->addWidget(collectionLabel);
    pick->addWidget(m_collection, 1);
    content->addLayout(pick);
    m_cycles = chartView("chartCycles", QCoreApplication::translate("HistoryWindow", "Cycles"), m_content);
    content->addWidget(m_cycles, 1);
    // Follows the user's choice. refresh() blocks this signal while it refills the box and then
    // calls showCycles itself.
    connect(m_collection, &QComboBox::currentIndexChanged, this, &HistoryWindow::showCycles);

    content->addWidget(
        new QLabel(QCoreApplication::translate("HistoryWindow", "Hardest puzzles (most misses)"), m_content));
    m_hardest = new QTableWidget(0, 5, m_content);
    m_hardest->setObjectName(QStringLiteral("tblHardest"));
    m_hardest->setAccessibleName(QCoreApplication::translate("HistoryWindow", "Hardest puzzles (most misses)"));
    m_hardest->setHorizontalHeaderLabels({QCoreApplication::translate("HistoryWindow", "Collection"),
                                          QCoreApplication::translate("HistoryWindow", "Book"),
                                          QCoreApplication::translate("HistoryWindow", "Puzzle"),
                                          QCoreApplication::translate("HistoryWindow", "Misses"),
                                          QCoreApplication::translate("HistoryWindow", "Attempts")});
    m_hardest->verticalHeader()->hide();
    m_hardest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_hardest->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_hardest->setMinimumHeight(120);
    m_noHardest = note("lblNoHardest",
                       QCoreApplication::translate(
                           "HistoryWindow", "No puzzle missed yet. A puzzle you miss, or whose answer you ask to see, "
                                            "is listed here, the most missed first."),
                       m_content);
    content->addWidget(m_hardest);
    content->addWidget(m_noHardest);
    layout->addWidget(m_content, 1);
    // Shown with or without attempts: an import can come before the first one.
    auto *sourcesLabel = new QLabel(QCoreApplication::translate("HistoryWindow", "&Sources of imported puzzles"), this);
    m_sources = new SourcesView(this);
    sourcesLabel->setBuddy(m_sources);
    layout->addWidget(sourcesLabel);
    layout->addWidget(m_sources);
    resize(760, 820);

    // Runs for each attempt the log reports. The attempt itself is not used, because the summary
    // is rebuilt as a whole. std::exchange sets the flag and returns its old value, so an event
    // arriving while a refresh is already queued relies on that queued refresh.
    m_watch = m_log.watch([this](const Attempt &) {
        // Several events can end in one step; one read does for them all.
        if (std::exchange(m_refreshQueued, true))
            return;
        // A zero-time single shot runs once control returns to the event loop, after the other
        // events of this step.
        QTimer::singleShot(0, this, [this] {
            // Cleared before refresh(), so an attempt reported during the read queues another
            // refresh.
            m_refreshQueued = false;
            refresh();
        });
    });
    // The first fill; later ones come through the watch.
    refresh();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::showChart(QChartView *view, QChart *chart)
{
    // A view only lets go of the chart it showed: it is ours to delete.
    QChart *old = view->chart();
    view->setChart(chart);
    // Deleted only after the view holds the new chart, so the view never points at freed memory.
    delete old;
}

void HistoryWindow::refresh()
{
    // Rebuilds everything on each call: the days from the store, the totals, cycles and hardest
    // puzzles from the index, and each collection's size from its file in m_folder.
    m_summary = HistorySummary::read(m_log.store(), m_log.index(), m_folder, QDate::currentDate());
    const bool any = m_summary.attempts > 0;
    m_total->setText(
        any ? (m_summary.attempts == 1 ? tr("1 attempt kept") : tr("%1 attempts kept").arg(m_summary.attempts))
            : QString());
    m_empty->setVisible(!any);
    m_content->setVisible(any);

    showChart(m_days, HistoryCharts::days(m_summary));
    m_days->setAccessibleDescription(daysInWords(m_summary));
    // The day chart is built even when it is empty, then hidden in favour of the lblNoDays note.
    m_days->setVisible(!m_summary.days.isEmpty());
    m_noDays->setVisible(m_summary.days.isEmpty());

    // The shown collection is kept across refreshes by its name, because the list is rebuilt and a
    // new collection can shift the indexes.
    const QString shown = m_collection->currentText();
    {
        // Blocked so that clearing and refilling the box do not call showCycles on a half-filled
        // list.
        const QSignalBlocker quiet(m_collection);
        m_collection->clear();
        for (const HistorySummary::Collection &c : std::as_const(m_summary.collections))
            m_collection->addItem(c.name);
        // When the name is gone, or on the first refresh, findText gives -1 and the first
        // collection is chosen; with no collections the index stays -1.
        m_collection->setCurrentIndex(std::max(0, m_collection->findText(shown)));
    }
    // Called directly because the signal was blocked; an index of -1 hides the cycle plot.
    showCycles(m_collection->currentIndex());
    fillHardest();
}

void HistoryWindow::showCycles(int index)
{
    if (index < 0 || index >= m_summary.collections.size()) {
        m_cycles->hide();
        return;
    }
    showChart(m_cycles, HistoryCharts::cycles(m_summary.collections[index]));
    m_cycles->setAccessibleDescription(cyclesInWords(m_summary.collections[index]));
    m_cycles->show();
}

void HistoryWindow::fillHardest()
{
    const auto &hardest = m_summary.hardest;
    // setRowCount drops rows past the new count, and each remaining cell gets a new item that the
    // table owns.
    m_hardest->setRowCount(int(hardest.size()));
    for (int row = 0; row < hardest.size(); ++row) {
        const HistoryIndex::Hard &h = hardest[row];
        const QStringList cells = {h.puzzle.collection, QString::number(h.puzzle.book),
                                   QString::number(h.puzzle.puzzle), QString::number(h.misses),
                                   QString::number(h.attempts)};
        for (int column = 0; column < cells.size(); ++column)
            m_hardest->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_hardest->setVisible(!hardest.isEmpty());
    m_noHardest->setVisible(hardest.isEmpty());
}

void HistoryWindow::showSources(const QString &collectionFile, int place)
{
    m_sources->showSources(collectionFile, place);
}

std::optional<QString> HistoryWindow::exportTo(const QString &path)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // export leaves any existing file at path as it was.
    QSaveFile file(path);
    // The checks short-circuit: a failed open skips the writing, and a failed write skips
    // commit(), so the QSaveFile destructor discards the partial file.
    if (!file.open(QIODevice::WriteOnly) || !writeHistoryCsv(m_log.store(), file) || !file.commit())
        return QCoreApplication::translate("HistoryWindow", "The history could not be written to %1: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    // No value means success; a value is the message for the user.
    return std::nullopt;
}

void HistoryWindow::exportAsked()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QCoreApplication::translate("HistoryWindow", "Export history"),
                                     QDir::home().filePath(QStringLiteral("brennolix-history.csv")),
                                     QCoreApplication::translate("HistoryWindow", "CSV files (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    if (const auto problem = exportTo(path))
        QMessageBox::warning(this, QStringLiteral("Brennolix"), *problem);
}
