#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

class QWidget;

// Lets a window of hand-placed controls grow: when the area is resized, every
// control keeps its place, size and font size times one zoom, the largest that
// fits both ways, and the whole stands in the middle of the area. At the size
// the controls were placed for, the zoom is 1 and nothing moves.
class ScaledLayout : public QObject {
  public:
    // Takes the area's size and its controls as they stand now as the layout at zoom 1:
    // the area's children, and the children of its group boxes.
    explicit ScaledLayout(QWidget *area);

    QSize baseSize() const { return m_base; }
    qreal zoom() const { return m_zoom; }
    // Told after the controls were laid out at a new zoom.
    std::function<void(qreal)> zoomChanged;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont;
    };
    void place(QWidget *widget);
    void apply();

    QWidget *m_area;
    QSize m_base;
    QFont m_areaFont;
    std::vector<Placed> m_placed;
    qreal m_zoom = 1.0;
    QPoint m_offset;
};
