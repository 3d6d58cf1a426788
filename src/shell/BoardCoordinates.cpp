/*
 * Draws the file letters above the board and the rank digits to its left as a separate widget in
 * the board's parent. The constructor watches the board's move and resize events, and each one
 * calls follow(), which sets this widget's rectangle to the board's rectangle widened leftwards
 * and upwards by Left and Top times zoom(). paintEvent then writes one character per scaled square
 * into those two strips, in reverse order after setBlackSide(true).
 */
#include "BoardCoordinates.h"

#include "board/BoardGrid.h"

#include <QEvent>
#include <QPainter>

// It is parented to the board's parent rather than the board so its rectangle can reach outside
// the board; the board must therefore have a parent.
BoardCoordinates::BoardCoordinates(QWidget *board) : QWidget(board->parentWidget()), m_board(board)
{
    setObjectName(QStringLiteral("boardCoordinates"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    board->installEventFilter(this);
    follow();
    // The rectangle covers the board too, so it is lowered beneath the board to keep the squares
    // on top.
    lower();
}

void BoardCoordinates::setBlackSide(bool blackSide)
{
    if (blackSide == m_blackSide)
        return;
    m_blackSide = blackSide;
    update();
}

qreal BoardCoordinates::zoom() const
{
    return qreal(m_board->width()) / BoardGeometry::Width;
}

void BoardCoordinates::follow()
{
    // The margin and its letters grow with the board when the window does.
    const QRect b = m_board->geometry();
    const int left = qRound(Left * zoom()), top = qRound(Top * zoom());
    // At zoom 2 the margins are 14 and 30 pixels: the widget starts that far left of and above the
    // board and adds them to its size, so the board fills its bottom-right corner.
    setGeometry(b.x() - left, b.y() - top, b.width() + left, b.height() + top);
}

bool BoardCoordinates::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_board && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        follow();
    return QWidget::eventFilter(watched, event);
}

void BoardCoordinates::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont small = font();
    small.setBold(false);
    small.setPixelSize(qRound(10 * zoom()));
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    // The squares scale with the board widget when the window grows.
    const qreal square = BoardGeometry::Square * zoom();
    // The margins are read back as size differences, so they match the rounding follow() used.
    const qreal left = width() - m_board->width(), top = height() - m_board->height();
    for (int i = 0; i < 8; ++i) {
        // For i = 0 this gives 'a' and '8' from White's side, and 'h' and '1' from Black's.
        const QChar file = QLatin1Char(char(m_blackSide ? 'h' - i : 'a' + i));
        const QChar rank = QLatin1Char(char(m_blackSide ? '1' + i : '8' - i));
        painter.drawText(QRectF(left + i * square, 0, square, top), Qt::AlignCenter, QString(file));
        painter.drawText(QRectF(0, top + i * square, left, square), Qt::AlignCenter, QString(rank));
    }
}
