/*
 * Draws the talk panel's text by hand rather than through a QLabel. setText stores the text, asks
 * for a repaint and tells assistive technology that the name changed. paintEvent turns each CR
 * into a line break, wraps the text and, when it is taller than the panel, starts it above the top
 * so that its last lines fill the panel.
 */
#include "TalkLabel.h"

#include "layout/PanelColors.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>

TalkLabel::TalkLabel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("lblTalk"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setPanelColors(this, QColor(192, 192, 192), QColor(0, 0, 0), QPalette::Base, QPalette::Text);
}

void TalkLabel::setText(const QString &text)
{
    // The same text returns early, so nothing is repainted and a screen reader hears nothing
    // again.
    if (text == m_text)
        return;
    m_text = text;
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString TalkLabel::spokenText() const
{
    QString spoken = m_text;
    spoken.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return spoken;
}

void TalkLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect().adjusted(3, 2, -3, -2);
    QString shown = m_text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Measured in a box 100000 pixels tall, so the height is that of the whole wrapped text and
    // not cut at the panel.
    const QRect needed = painter.boundingRect(area.x(), 0, area.width(), 100000, flags, shown);
    QRect target = area;
    // With a panel 50 pixels tall and text 80 tall, the text starts about 30 pixels above the
    // panel and the clip hides its oldest lines.
    if (needed.height() > area.height()) // keep the bottom, where the newest lines are
        target.setTop(area.bottom() - needed.height());
    painter.setClipRect(area);
    target.setHeight(std::max(area.height(), needed.height()));
    painter.drawText(target, flags, shown);
}
