#pragma once

#include "history/HistorySummary.h"

class QChart;

// The plots of the History window, drawn by Qt Charts from a summary of the history.
namespace HistoryCharts {
// Puzzles attempted each day of the summary's weeks (left axis) and the
// accuracy of the days with an attempt (right axis, per cent).
QChart *days(const HistorySummary &summary);
// The time (minutes) and accuracy of each cycle of one collection; the cycle in progress is marked.
QChart *cycles(const HistorySummary::Collection &collection);
} // namespace HistoryCharts
