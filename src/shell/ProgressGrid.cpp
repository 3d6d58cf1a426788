#include "ProgressGrid.h"

#include "layout/PanelColors.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace {
QTableWidgetItem *makeItem(const QString &text, bool heading, const QPalette &palette)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (heading) {
        // Headings stand out like buttons; their text must not follow a dark palette onto the light grey.
        const bool dark = isDarkPalette(palette);
        item->setBackground(dark ? palette.color(QPalette::Button) : QColor(212, 208, 200));
        item->setForeground(dark ? palette.color(QPalette::ButtonText) : QColor(Qt::black));
    }
    return item;
}
QString statusWord(const QString &status)
{
    if (status == QLatin1String(" ") || status.isEmpty())
        return QCoreApplication::translate("ProgressGrid", "passed");
    if (status == QLatin1String("x"))
        return QCoreApplication::translate("ProgressGrid", "new");
    if (status == QLatin1String("X"))
        return QCoreApplication::translate("ProgressGrid", "missed");
    if (status == QLatin1String("0"))
        return QCoreApplication::translate("ProgressGrid", "no such puzzle");
    return QCoreApplication::translate("ProgressGrid", "status %1").arg(status);
}
} // namespace

QString ProgressGrid::cellName(int book, int puzzle, const QString &status)
{
    return tr("Book %1, puzzle %2: %3").arg(book).arg(puzzle).arg(statusWord(status));
}

ProgressGrid::ProgressGrid(QWidget *parent) : QTableWidget(6, 11, parent)
{
    setObjectName(QStringLiteral("MSFlexGrid1"));
    setToolTip(tr("click to change"));
    setAccessibleName(tr("Progress"));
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
    setTabKeyNavigation(false); // Tab leaves the grid for the next control; the arrows move within it
    QFont small = font();
    small.setPixelSize(9);
    small.setBold(false);
    setFont(small);
    setShowGrid(true);
    resize(BaseWidth, BaseHeight);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    applyLayout();
    connect(this, &QTableWidget::cellPressed, this, [this](int row, int) { Q_EMIT rowPressed(row); });
}

void ProgressGrid::applyLayout()
{
    // Headings "On", "1" ... "10", all left-aligned; widths 240 and 220 twips.
    setItem(0, 0,
            makeItem(tr("On", "the grid's heading over the book numbers: keep it to two letters"), true, palette()));
    for (int c = 1; c <= 10; ++c) {
        QTableWidgetItem *heading = makeItem(QString::number(c), true, palette());
        heading->setData(Qt::AccessibleTextRole, tr("Puzzle %1").arg(c));
        setItem(0, c, heading);
    }
    sizeCells();
}

void ProgressGrid::sizeCells()
{
    // The cells grow with the grid when the window does; at 167 x 88 they have their own sizes.
    const qreal zoom = qreal(width()) / BaseWidth;
    auto scaled = [zoom](int pixels) { return qRound(pixels * zoom); };
    setColumnWidth(0, scaled(16));
    for (int c = 1; c <= 10; ++c)
        setColumnWidth(c, scaled(16 + 15 * c) - scaled(16 + 15 * (c - 1)));
    for (int r = 0; r < 6; ++r)
        setRowHeight(r, scaled(14 * (r + 1)) - scaled(14 * r));
}

void ProgressGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    sizeCells();
}

void ProgressGrid::setRows(const QVector<QStringList> &rows)
{
    for (int r = 0; r < rows.size() && r < 5; ++r) {
        for (int c = 0; c < rows[r].size() && c < 11; ++c) {
            QTableWidgetItem *item = makeItem(rows[r][c], c == 0, palette());
            // The cell shows one character (a passed puzzle shows none); a screen reader hears what it means.
            item->setData(Qt::AccessibleTextRole, c == 0 ? tr("Book %1").arg(r + 1) : cellName(r + 1, c, rows[r][c]));
            setItem(r + 1, c, item);
        }
    }
}

void ProgressGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The table view tells assistive technology that every new current cell has the focus.
    // The current cell follows the puzzle while the user plays on the board: a screen
    // reader must stay on the board then, so only a focused grid announces its cell.
    if (hasFocus())
        QTableWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ProgressGrid::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (press && event->modifiers() == Qt::NoModifier && currentRow() >= 0) {
        if (!event->isAutoRepeat())
            Q_EMIT rowPressed(currentRow()); // as a click on the row
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void ProgressGrid::selectCell(int row, int column)
{
    if (row >= 0 && row < rowCount() && column >= 0 && column < columnCount())
        setCurrentCell(row, column);
}
