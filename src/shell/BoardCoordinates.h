#pragma once

#include <QWidget>

// The files a-h above the board and the ranks 1-8 to its left, in the margin
// outside the squares, turned with the board for the collections played from
// Black's side. It lies beneath its neighbours and takes no presses.
class BoardCoordinates : public QWidget {
    Q_OBJECT
public:
    // Space it takes beside the board: on the left for the ranks, above for the files.
    static constexpr int Left = 7;
    static constexpr int Top = 15;

    explicit BoardCoordinates(QWidget *board);
    void setBlackSide(bool blackSide);
    // Follows the board's place and size.
    void follow();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qreal zoom() const;

    QWidget *m_board;
    bool m_blackSide = false;
};
