#include "BoardCoordinates.h"

#include "board/BoardGrid.h"

#include <QEvent>
#include <QPainter>

BoardCoordinates::BoardCoordinates(QWidget *board) : QWidget(board->parentWidget()), m_board(board)
{
    setObjectName(QStringLiteral("boardCoordinates"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    board->installEventFilter(this);
    follow();
    lower();
}

void BoardCoordinates::setBlackSide(bool blackSide)
{
    if (blackSide == m_blackSide)
        return;
    m_blackSide = blackSide;
    update();
}

void BoardCoordinates::follow()
{
    const QRect b = m_board->geometry();
    setGeometry(b.x() - Left, b.y() - Top, b.width() + Left, b.height() + Top);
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
    small.setPixelSize(10);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    // The squares scale with the board widget when the window grows.
    const qreal square = m_board->width() * qreal(BoardGeometry::Square) / qreal(BoardGeometry::Width);
    for (int i = 0; i < 8; ++i) {
        const QChar file = QLatin1Char(char(m_blackSide ? 'h' - i : 'a' + i));
        const QChar rank = QLatin1Char(char(m_blackSide ? '1' + i : '8' - i));
        painter.drawText(QRectF(Left + i * square, 0, square, Top), Qt::AlignCenter, QString(file));
        painter.drawText(QRectF(0, Top + i * square, Left, square), Qt::AlignCenter, QString(rank));
    }
}
