#pragma once

#include <QStringList>
#include <QTableWidget>
#include <QVector>

// MSFlexGrid1: one row per book, one column per puzzle, each cell the puzzle's
// status; row 0 and column 0 are headings. A press, or Return or Space on the
// current cell, reports the row.
class ProgressGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit ProgressGrid(QWidget *parent = nullptr);
    void setRows(const QVector<QStringList> &rows);
    void applyLayout();
    void selectCell(int row, int column);
    // "Book 2, puzzle 3: missed": the accessible name of a status cell.
    static QString cellName(int book, int puzzle, const QString &status);

Q_SIGNALS:
    void rowPressed(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int BaseWidth = 167, BaseHeight = 88;
    void sizeCells();
};
