#include "BoardWidget.h"

#include <QMouseEvent>
#include <QPainter>

BoardWidget::BoardWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicBoard"));
    setFixedSize(369, 367);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void BoardWidget::setImage(const QImage &image)
{
    m_image = image;
    // Paint at once: glides show their frames from inside a loop.
    repaint();
}

void BoardWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(64, 64, 64));
    if (!m_image.isNull())
        painter.drawImage(0, 0, m_image);
}

void BoardWidget::mousePressEvent(QMouseEvent *event)
{
    int button = 0;
    switch (event->button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::RightButton: button = 2; break;
    case Qt::MiddleButton: button = 4; break;
    default: return;
    }
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (event->modifiers() & Qt::ControlModifier) shift |= 2;
    if (event->modifiers() & Qt::AltModifier) shift |= 4;
    const QPointF at = event->position();
    Q_EMIT pressed(button, shift, float(at.x()), float(at.y()));
}
