#include "ProgressGrid.h"

#include <QHeaderView>

namespace {
QTableWidgetItem *makeItem(const QString &text, bool heading)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (heading)
        item->setBackground(QColor(212, 208, 200));
    return item;
}
} // namespace

ProgressGrid::ProgressGrid(QWidget *parent) : QTableWidget(6, 11, parent)
{
    setObjectName(QStringLiteral("MSFlexGrid1"));
    setToolTip(QStringLiteral("click to change"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setMinimumSectionSize(4);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    QFont small = font();
    small.setPixelSize(9);
    small.setBold(false);
    setFont(small);
    setShowGrid(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    applyLayout();
    connect(this, &QTableWidget::cellPressed, this, [this](int row, int) { Q_EMIT rowPressed(row); });
}

void ProgressGrid::applyLayout()
{
    // Headings "On", "1" ... "10", all left-aligned; widths 240 and 220 twips.
    setItem(0, 0, makeItem(QStringLiteral("On"), true));
    for (int c = 1; c <= 10; ++c)
        setItem(0, c, makeItem(QString::number(c), true));
    setColumnWidth(0, 16);
    for (int c = 1; c <= 10; ++c)
        setColumnWidth(c, 15);
    for (int r = 0; r < 6; ++r)
        setRowHeight(r, 14);
    setFixedSize(167, 88);
}

void ProgressGrid::setRows(const QVector<QStringList> &rows)
{
    for (int r = 0; r < rows.size() && r < 5; ++r) {
        for (int c = 0; c < rows[r].size() && c < 11; ++c)
            setItem(r + 1, c, makeItem(rows[r][c], c == 0));
    }
}

void ProgressGrid::selectCell(int row, int column)
{
    if (row >= 0 && row < rowCount() && column >= 0 && column < columnCount())
        setCurrentCell(row, column);
}
