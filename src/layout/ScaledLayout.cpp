/*
 * Scales hand-placed controls with their area. The constructor records each control's geometry,
 * font and whether it set its own font, as the layout at zoom 1. Each resize of the area reaches
 * apply through the event filter. apply picks one zoom from the tighter of the width and height
 * ratios, never below 1, and a centring offset. It then recomputes every font and rectangle from
 * the recorded originals, so rounding never accumulates over repeated resizes.
 */
#include "ScaledLayout.h"

#include <QEvent>
#include <QGroupBox>
#include <QWidget>
#include <algorithm>

namespace {
QFont scaled(QFont font, qreal zoom)
{
    // Example: 11 px at zoom 1.5 gives 16.5, rounded to 17; the minimum of 1 keeps a tiny font
    // from vanishing. A font with neither a pixel nor a point size is left unchanged.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * zoom)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

QRect scaled(const QRect &r, qreal zoom, QPoint offset)
{
    // Both edges are scaled, so controls that met at zoom 1 still meet.
    const QPoint topLeft(qRound(r.left() * zoom), qRound(r.top() * zoom));
    // Example at zoom 1.5: left 10, width 15 gives left 15, end 38 (37.5 rounded), width 23. A
    // neighbour starting at 25 also starts at 38.
    const QPoint end(qRound((r.left() + r.width()) * zoom), qRound((r.top() + r.height()) * zoom));
    return QRect(topLeft + offset, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}
} // namespace

// Whatever size the area has at this moment becomes the base for every zoom. The object is
// parented to the area, so it lives as long as the area does.
ScaledLayout::ScaledLayout(QWidget *area) : QObject(area), m_area(area), m_base(area->size()), m_areaFont(area->font())
{
    for (QWidget *child : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        place(child);
        if (qobject_cast<QGroupBox *>(child)) {
            for (QWidget *inner : child->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                place(inner);
        }
    }
    area->installEventFilter(this);
}

void ScaledLayout::place(QWidget *widget)
{
    // Windows among the children are skipped. Only controls whose font was set explicitly get
    // their own font scaled; the rest inherit the area's scaled font.
    if (!widget->isWindow())
        m_placed.push_back({widget, widget->geometry(), widget->font(), widget->testAttribute(Qt::WA_SetFont)});
}

bool ScaledLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        apply();
    // The resize still reaches the area: nothing is filtered out.
    return QObject::eventFilter(watched, event);
}

void ScaledLayout::apply()
{
    const QSize area = m_area->size();
    // Example: base 400x300 in an 800x450 area gives ratios 2 and 1.5, so zoom 1.5. The scaled
    // base is 600x450, so the offset is (100, 0). An area smaller than the base keeps zoom 1.
    const qreal zoom = std::max(1.0, std::min(qreal(area.width()) / m_base.width(), qreal(area.height()) / m_base.height()));
    const QPoint offset((area.width() - qRound(m_base.width() * zoom)) / 2,
                        (area.height() - qRound(m_base.height() * zoom)) / 2);
    if (zoom == m_zoom && offset == m_offset)
        return;
    const bool zoomed = zoom != m_zoom;
    m_zoom = zoom;
    m_offset = offset;
    if (zoomed)
        m_area->setFont(scaled(m_areaFont, zoom));
    for (const Placed &p : m_placed) {
        // The QPointer is null once a recorded control has been deleted.
        if (!p.widget)
            continue;
        if (zoomed && p.ownFont)
            p.widget->setFont(scaled(p.font, zoom));
        // Only the area's own children move with the centring; those in a box keep to it.
        const bool inArea = p.widget->parentWidget() == m_area;
        p.widget->setGeometry(scaled(p.geometry, zoom, inArea ? offset : QPoint()));
    }
    // Told only after every control has been placed at the new zoom; a pure re-centring does not
    // call it.
    if (zoomed && zoomChanged)
        zoomChanged(zoom);
}
