/*
 * Builds the two Qt Charts plots of the History window from a HistorySummary. Each function makes
 * a new QChart with no parent, adds its series and axes, and returns it for the caller to own and
 * delete. days() puts a daily count line and an accuracy line on one time axis; cycles() puts bars
 * of minutes and an accuracy line on one category axis. Both put counts on the left axis and per
 * cent on the right.
 */
#include "HistoryCharts.h"

#include <QCoreApplication>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

namespace {
QChart *newChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QValueAxis *percentAxis()
{
    auto *axis = new QValueAxis;
    axis->setRange(0, 100);
    axis->setLabelFormat(QStringLiteral("%d%%"));
    axis->setTitleText(QCoreApplication::translate("HistoryWindow", "Accuracy"));
    return axis;
}

// A count axis from 0 that ends on a whole number of ticks.
QValueAxis *countAxis(double highest, const QString &title)
{
    auto *axis = new QValueAxis;
    // The floor of 4 keeps a sparse plot from getting a one-unit axis: with highest 2 the range
    // starts as 0..4 before applyNiceNumbers rounds it to tidy ticks.
    axis->setRange(0, std::max(4.0, highest));
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    return axis;
}
} // namespace

QChart *HistoryCharts::days(const HistorySummary &summary)
{
    QChart *chart =
        newChart(QCoreApplication::translate("HistoryWindow", "The last %1 weeks").arg(HistorySummary::Weeks));
    auto *puzzles = new QLineSeries;
    puzzles->setName(QCoreApplication::translate("HistoryWindow", "Puzzles per day"));
    auto *accuracy = new QLineSeries;
    accuracy->setName(QCoreApplication::translate("HistoryWindow", "Accuracy per day"));
    accuracy->setPointsVisible(true);
    int most = 0;
    qsizetype next = 0;
    // Walks every calendar day in the span while next steps through summary.days, which must be in
    // date order; a day absent from it plots a count of 0.
    for (QDate day = summary.firstDay; day <= summary.lastDay; day = day.addDays(1)) {
        // Twelve hours after the day's start, so each point sits mid-day on a time axis that runs
        // from the first day's start to the last day's end.
        const double x = double(day.startOfDay().addSecs(12 * 3600).toMSecsSinceEpoch());
        int count = 0;
        if (next < summary.days.size() && summary.days[next].date == day) {
            const HistoryStore::Day &d = summary.days[next++];
            count = d.attempts;
            // A day whose attempts were all left has nothing judged and gets no accuracy point,
            // not a false 0%.
            if (d.judged > 0)
                accuracy->append(x, 100.0 * d.passed / d.judged);
        }
        most = std::max(most, count);
        puzzles->append(x, count);
    }
    chart->addSeries(puzzles);
    chart->addSeries(accuracy);
    auto *time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("d MMM"));
    // Five ticks over the 28 days fall 7 days apart.
    time->setTickCount(HistorySummary::Weeks + 1);
    time->setRange(summary.firstDay.startOfDay(), summary.lastDay.endOfDay());
    chart->addAxis(time, Qt::AlignBottom);
    QValueAxis *counts = countAxis(most, QCoreApplication::translate("HistoryWindow", "Puzzles"));
    chart->addAxis(counts, Qt::AlignLeft);
    QValueAxis *percent = percentAxis();
    chart->addAxis(percent, Qt::AlignRight);
    // Attached only after both series and axes were added to the chart, as Qt Charts requires.
    puzzles->attachAxis(time);
    puzzles->attachAxis(counts);
    accuracy->attachAxis(time);
    accuracy->attachAxis(percent);
    return chart;
}

QChart *HistoryCharts::cycles(const HistorySummary::Collection &collection)
{
    QChart *chart = newChart(QCoreApplication::translate("HistoryWindow", "Cycles through %1 (%2 puzzles)")
                                 .arg(collection.name)
                                 .arg(collection.size));
    auto *minutes = new QBarSet(QCoreApplication::translate("HistoryWindow", "Minutes"));
    auto *accuracy = new QLineSeries;
    accuracy->setName(QCoreApplication::translate("HistoryWindow", "Accuracy"));
    accuracy->setPointsVisible(true);
    QStringList labels;
    double most = 0;
    for (qsizetype i = 0; i < collection.cycles.size(); ++i) {
        const Cycle &c = collection.cycles[i];
        const bool last = i + 1 == collection.cycles.size();
        // A complete cycle is labelled by its number alone. An incomplete one is either the last,
        // as "3 (12/50 so far)", or one cut short by a reset, as "2 (reset)".
        labels << (c.complete ? QString::number(i + 1)
                              : QCoreApplication::translate("HistoryWindow", "%1 (%2)")
                                    .arg(i + 1)
                                    .arg(last ? QCoreApplication::translate("HistoryWindow", "%1/%2 so far")
                                                    .arg(c.puzzles)
                                                    .arg(collection.size)
                                              : QCoreApplication::translate("HistoryWindow", "reset")));
        minutes->append(c.seconds / 60.0);
        most = std::max(most, c.seconds / 60.0);
        // x is the cycle's index, which is where the category axis puts that cycle's bar.
        accuracy->append(double(i), c.accuracy());
    }
    auto *bars = new QBarSeries;
    bars->append(minutes);
    chart->addSeries(bars);
    chart->addSeries(accuracy);
    auto *axis = new QBarCategoryAxis;
    axis->append(labels);
    axis->setTitleText(QCoreApplication::translate("HistoryWindow", "Cycle"));
    chart->addAxis(axis, Qt::AlignBottom);
    // Example: a longest cycle of 7.2 minutes gives countAxis(8), so the range is 0..8 before nice
    // numbers.
    QValueAxis *time = countAxis(std::ceil(most), QCoreApplication::translate("HistoryWindow", "Minutes"));
    time->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(time, Qt::AlignLeft);
    QValueAxis *percent = percentAxis();
    chart->addAxis(percent, Qt::AlignRight);
    bars->attachAxis(axis);
    bars->attachAxis(time);
    accuracy->attachAxis(axis);
    accuracy->attachAxis(percent);
    return chart;
}
