#pragma once

#include "history/AttemptLog.h"
#include "history/HistorySummary.h"

#include <QWidget>
#include <memory>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class SourcesView;

// File > History...: the plots of the last weeks and of each collection's
// cycles, and the puzzles missed most, all read from the history. It reads
// the history again whenever an attempt is written while it is open.
class HistoryWindow : public QWidget {
    Q_OBJECT
  public:
    // folder: where the collection files are (the number of puzzles of a cycle).
    HistoryWindow(AttemptLog &log, const QString &folder, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Reads the history and shows it.
    void refresh();
    const HistorySummary &summary() const { return m_summary; }
    // Writes the CSV export; the problem, if any.
    std::optional<QString> exportTo(const QString &path);
    // The sources of the collection in use (its file) and of the puzzle on the board (book * 100 + puzzle).
    void showSources(const QString &collectionFile, int place);
    SourcesView *sources() const { return m_sources; }

  private:
    static void showChart(QChartView *view, QChart *chart);
    void showCycles(int index);
    void exportAsked();
    void fillHardest();

    AttemptLog &m_log;
    QString m_folder;
    HistorySummary m_summary;
    std::unique_ptr<AttemptLog::Watch> m_watch;
    bool m_refreshQueued = false;

    QLabel *m_total;
    QLabel *m_empty;
    QWidget *m_content;
    QChartView *m_days;
    QLabel *m_noDays;
    QComboBox *m_collection;
    QChartView *m_cycles;
    QTableWidget *m_hardest;
    QLabel *m_noHardest;
    SourcesView *m_sources;
};
