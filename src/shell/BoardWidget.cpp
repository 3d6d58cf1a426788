#include "BoardWidget.h"

#include "BoardCoordinates.h"
#include "board/BoardSpeech.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A dark ring with a white one inside: one of the two stands out at 3:1 or
// better on any square colour a user can choose (the dark one at 9.4:1 on white
// and 5.7:1 on the default dark squares).
const QColor CursorColor(128, 0, 128);
const QColor CursorInner(255, 255, 255);

void drawFrame(QPainter &painter, const QRect &r, int width, const QColor &color)
{
    painter.fillRect(r.x(), r.y(), r.width(), width, color);
    painter.fillRect(r.x(), r.bottom() - width + 1, r.width(), width, color);
    painter.fillRect(r.x(), r.y(), width, r.height(), color);
    painter.fillRect(r.right() - width + 1, r.y(), width, r.height(), color);
}
// The last move's squares: amber, apart from the cursor's purple and the red of Show me.
const QColor LastMoveColor(255, 160, 0);
bool isSanLetter(QChar c)
{
    return QStringLiteral("KQRBNPnrqkpabcdefghx12345678O0o=+#-").contains(c);
}
} // namespace

BoardWidget::BoardWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicBoard"));
    resize(sizeHint());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_description = BoardSpeech::describe(m_grid, false, false);
    if (parent)
        m_coordinates = new BoardCoordinates(this);
}

void BoardWidget::setImage(const QImage &image)
{
    m_image = image;
    // Paint at once: glides show their frames from inside a loop.
    repaint();
}

void BoardWidget::setImagePart(const QImage &image, const QRect &changed)
{
    m_image = image;
    // A pixel more each way: a stretched picture's smoothing reaches past the changed edge.
    const qreal z = zoom();
    const QRect part = QRectF(changed.x() * z, changed.y() * z, changed.width() * z, changed.height() * z)
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1);
    repaint(part);
}

void BoardWidget::setPosition(const BoardGrid &grid, bool blackSide, bool blackToMove, const QString &news)
{
    // A glide shows every frame with the same position: nothing to say again.
    if (grid.cells == m_grid.cells && blackSide == m_blackSide && blackToMove == m_blackToMove && news == m_news)
        return;
    // The cursor square is announced when it moves, not each time a gliding piece passes it.
    m_grid = grid;
    m_blackSide = blackSide;
    m_blackToMove = blackToMove;
    m_news = news;
    if (m_coordinates)
        m_coordinates->setBlackSide(blackSide);
    QString description = BoardSpeech::describe(grid, blackSide, blackToMove);
    if (!news.isEmpty())
        description = news + QLatin1Char(' ') + description;
    if (description != m_description) {
        m_description = description;
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void BoardWidget::setLastMove(std::optional<std::pair<Square, Square>> squares)
{
    const auto same = [](const auto &a, const auto &b) {
        return a.first.column == b.first.column && a.first.row == b.first.row && a.second.column == b.second.column &&
               a.second.row == b.second.row;
    };
    if (squares.has_value() == m_lastMove.has_value() && (!squares || same(*squares, *m_lastMove)))
        return;
    m_lastMove = squares;
    update();
}

QString BoardWidget::squareText(Square square) const
{
    return BoardSpeech::squareText(m_grid, square, m_blackSide);
}

QRect BoardWidget::squareRect(Square square) const
{
    const int s = BoardGeometry::Square;
    const qreal z = zoom();
    const QPoint topLeft(qRound(s * (square.column - 1) * z), qRound(s * (square.row - 1) * z));
    const QPoint next(qRound(s * square.column * z), qRound(s * square.row * z));
    return QRect(topLeft, next - QPoint(1, 1));
}

void BoardWidget::setMark(const QRect &frame, const QString &name)
{
    m_mark = frame;
    m_markName = name;
    update();
    QAccessibleValueChangeEvent changed(this, name);
    QAccessible::updateAccessibility(&changed);
}

void BoardWidget::clearMark()
{
    m_mark = QRect();
    m_markName.clear();
    update();
}

void BoardWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The picture covers the whole board: the grey is for the moments before there is one.
    if (m_image.isNull())
        painter.fillRect(rect(), QColor(64, 64, 64));
    if (!m_image.isNull()) {
        // A picture drawn at this widget's scale goes to the screen pixel for pixel; until
        // the drill draws at a new scale, the picture it has is stretched over the board.
        const qreal screenRatio = devicePixelRatioF();
        QRectF target(QPointF(0, 0), m_image.deviceIndependentSize() * zoom());
        if (qFuzzyCompare(m_image.devicePixelRatio(), zoom() * screenRatio))
            target.setSize(QSizeF(m_image.size()) / screenRatio);
        else
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Only the part asked for: a glide repaints the squares its piece crosses.
        const QRectF exposed = target.intersected(QRectF(event->rect()));
        const qreal sx = m_image.width() / target.width(), sy = m_image.height() / target.height();
        const QRectF source((exposed.x() - target.x()) * sx, (exposed.y() - target.y()) * sy, exposed.width() * sx,
                            exposed.height() * sy);
        painter.drawImage(exposed, m_image, source);
    }
    if (m_lastMove) {
        // Inside the squares' edges, so the cursor and the end frame stay clear of it.
        const int inset = qRound(5 * zoom());
        painter.setPen(QPen(LastMoveColor, 3 * zoom()));
        painter.setBrush(Qt::NoBrush);
        for (const Square &square : {m_lastMove->first, m_lastMove->second})
            painter.drawRect(squareRect(square).adjusted(inset, inset, -inset, -inset));
    }
    // Over the picture only: the drill's surfaces and the printed board never see it.
    // Only while the board has the focus, so the focus shows in one place at a time.
    const QRect frame = !m_mark.isNull() ? m_mark : m_cursorShown ? squareRect(m_cursor) : QRect();
    if (!frame.isNull() && hasFocus()) {
        const int t = std::max(2, qRound(2 * zoom())), inner = std::max(1, qRound(zoom()));
        drawFrame(painter, frame, t, CursorColor);
        drawFrame(painter, frame.adjusted(t, t, -t, -t), inner, CursorInner);
    }
}

void BoardWidget::mousePressEvent(QMouseEvent *event)
{
    int button = 0;
    switch (event->button()) {
    case Qt::LeftButton:
        button = 1;
        break;
    case Qt::RightButton:
        button = 2;
        break;
    case Qt::MiddleButton:
        button = 4;
        break;
    default:
        return;
    }
    if (m_cursorShown) {
        m_cursorShown = false;
        update();
    }
    m_typed.clear();
    int shift = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event->modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event->modifiers() & Qt::AltModifier)
        shift |= 4;
    // The drill knows the board in its own pixels, whatever size it is shown at.
    const QPointF at = event->position() / zoom();
    Q_EMIT pressed(button, shift, float(at.x()), float(at.y()));
}

void BoardWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QChar typed = event->text().size() == 1 ? event->text().at(0) : QChar();
    Square to = m_cursor;
    switch (event->key()) {
    case Qt::Key_Left:
        to.column = std::max(1, to.column - 1);
        break;
    case Qt::Key_Right:
        to.column = std::min(8, to.column + 1);
        break;
    case Qt::Key_Up:
        to.row = std::max(1, to.row - 1);
        break;
    case Qt::Key_Down:
        to.row = std::min(8, to.row + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_typed.isEmpty()) {
            submitTyped();
            return;
        }
        [[fallthrough]];
    case Qt::Key_Space:
        m_typed.clear();
        if (!event->isAutoRepeat()) // a held key is not a stream of presses
            pressCursor();
        return;
    case Qt::Key_Backspace:
        m_typed.chop(1);
        return;
    case Qt::Key_Escape:
        if (m_typed.isEmpty()) {
            QWidget::keyPressEvent(event);
            return;
        }
        m_typed.clear();
        say(tr("Cleared."));
        return;
    default:
        if (typed.isNull()) {
            QWidget::keyPressEvent(event);
            return;
        }
        if (m_typed.isEmpty()) {
            switch (typed.toLower().unicode()) {
            case 'l':
                say(m_readings.lastMove && !m_readings.lastMove().isEmpty() ? m_readings.lastMove()
                                                                            : tr("No move yet."));
                return;
            case 'm':
                say(m_readings.line && !m_readings.line().isEmpty() ? m_readings.line() : tr("No move yet."));
                return;
            case 'w':
                say(m_description);
                return;
            case 't':
                if (m_readings.talk)
                    say(m_readings.talk());
                return;
            default:
                break;
            }
        }
        if (!isSanLetter(typed)) {
            QWidget::keyPressEvent(event);
            return;
        }
        m_typed += typed;
        // A file letter and a rank digit name a square: pressed at once, as before typed moves.
        if (m_typed.size() == 2 && m_typed[0] >= QLatin1Char('a') && m_typed[0] <= QLatin1Char('h')) {
            if (const auto square = BoardSpeech::screenSquare(m_typed[0], m_typed[1], m_blackSide)) {
                m_typed.clear();
                moveCursor(*square);
                pressCursor();
            }
        }
        return;
    }
    m_typed.clear();
    moveCursor(to);
}

void BoardWidget::submitTyped()
{
    const QString text = m_typed;
    m_typed.clear();
    if (text.size() == 1) {
        const QChar c = text[0];
        if (c >= QLatin1Char('a') && c <= QLatin1Char('h')) {
            say(BoardSpeech::alongLine(m_grid, m_blackSide, c));
            return;
        }
        if (c >= QLatin1Char('1') && c <= QLatin1Char('8')) {
            say(BoardSpeech::alongLine(m_grid, m_blackSide, c));
            return;
        }
        const QString pieces = BoardSpeech::piecesOfKind(m_grid, m_blackSide, c);
        if (!pieces.isEmpty()) {
            say(pieces);
            return;
        }
    }
    Q_EMIT moveTyped(text);
}

void BoardWidget::say(const QString &text) const
{
    if (m_readings.say)
        m_readings.say(text);
}

void BoardWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update(); // the cursor shows only while the board has the focus
}

void BoardWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
    if (m_cursorShown)
        announceCursor();
}

void BoardWidget::moveCursor(Square to)
{
    const bool changed = !m_cursorShown || to.column != m_cursor.column || to.row != m_cursor.row;
    m_cursor = to;
    m_cursorShown = true;
    update();
    if (changed)
        announceCursor();
}

void BoardWidget::pressCursor()
{
    if (!m_cursorShown)
        moveCursor(m_cursor);
    // The square's centre: 46(c - 1) + 1 < x < 46(c - 1) + 47 holds with room on both sides.
    const float x = float(BoardGeometry::Square * (m_cursor.column - 1) + 24);
    const float y = float(BoardGeometry::Square * (m_cursor.row - 1) + 24);
    Q_EMIT pressed(1, 0, x, y);
}

void BoardWidget::announceCursor()
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(this);
    if (!view)
        return;
    // Screen readers speak the square that takes the focus; other clients read the value.
    // The board's children are its 64 squares, row by row from the top left.
    if (hasFocus() && cursorShown()) {
        QAccessibleEvent focus(view->child((m_cursor.row - 1) * 8 + (m_cursor.column - 1)), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
