#pragma once

#include <QStringList>
#include <QTableWidget>
#include <QVector>

// MSFlexGrid1: one row per book, one column per puzzle, each cell the puzzle's
// status; row 0 and column 0 are headings. A press reports the row pressed.
class ProgressGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ProgressGrid(QWidget *parent = nullptr);
    void setRows(const QVector<QStringList> &rows);
    void applyLayout();
    void selectCell(int row, int column);

Q_SIGNALS:
    void rowPressed(int row);
};
