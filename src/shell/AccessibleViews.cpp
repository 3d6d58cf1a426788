/*
 * Gives screen readers a view of the board, its squares and the talk panel through a Qt
 * accessibility factory. installAccessibleViews registers makeView once. Qt then asks makeView by
 * class name, and it builds a board view, defers to announcerView, or builds a talk view,
 * returning null otherwise. The board view owns 64 square views registered in Qt's cache; each
 * square reads its name, rectangle and focus from the board through a guarded pointer. Indices run
 * 0..63 row by row, while BoardWidget::Square counts columns and rows from 1.
 */
#include "AccessibleViews.h"

#include "Announcer.h"
#include "BoardWidget.h"
#include "TalkLabel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QVector>

namespace {
using Square = BoardWidget::Square;

// Index 12 gives column 5, row 2, and indexOf maps that back to 12.
Square squareAt(int index)
{
    return Square{index % 8 + 1, index / 8 + 1};
}
int indexOf(Square s)
{
    return (s.row - 1) * 8 + (s.column - 1);
}

// One square of the board, named like "e4, white pawn"; the cursor square has the focus.
class SquareAccessible : public QAccessibleInterface {
  public:
    SquareAccessible(BoardWidget *board, int index) : m_board(board), m_index(index) {}

    // QPointer becomes null when the board is deleted; from then on the square is invalid and
    // every getter returns an empty value.
    bool isValid() const override { return !m_board.isNull(); }
    // No QObject backs a square, so Qt reaches it only through the board's child list.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_board ? m_board->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_board); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_board || t != QAccessible::Name)
            return {};
        return m_board->squareText(squareAt(m_index));
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_board)
            return {};
        const QRect local = m_board->squareRect(squareAt(m_index));
        return QRect(m_board->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_board)
            return s;
        s.focusable = true;
        const Square c = m_board->cursor();
        // Only the cursor square reports focus, and only while the board has focus and shows its
        // cursor.
        s.focused = m_board->hasFocus() && m_board->cursorShown() && indexOf(c) == m_index;
        s.invisible = !m_board->isVisible();
        return s;
    }

  private:
    QPointer<BoardWidget> m_board;
    int m_index;
};

class BoardAccessible : public QAccessibleWidget {
  public:
    explicit BoardAccessible(BoardWidget *board) : QAccessibleWidget(board, QAccessible::Canvas)
    {
        // Each square is created once here, so child() returns the same interface for the board's
        // whole life.
        m_squares.reserve(64);
        for (int i = 0; i < 64; ++i) {
            auto *square = new SquareAccessible(board, i);
            QAccessible::registerAccessibleInterface(square); // the cache owns it from here
            m_squares << square;
        }
    }
    ~BoardAccessible() override
    {
        // Deleting by unique id takes each square out of Qt's cache and frees it there.
        for (QAccessibleInterface *square : std::as_const(m_squares))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(square));
    }

    BoardWidget *board() const { return static_cast<BoardWidget *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return QCoreApplication::translate("BoardWidget", "Board");
        case QAccessible::Description:
            return board()->description();
        case QAccessible::Value:
            // The value is the mark's name when one is set, otherwise the cursor square's text.
            return board()->markName().isEmpty() ? board()->cursorText() : board()->markName();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return int(m_squares.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < m_squares.size() ? m_squares.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(m_squares.indexOf(const_cast<QAccessibleInterface *>(child)));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt gives screen coordinates, which are mapped into the board first; a point off the
        // squares gives no square and so null.
        const QPoint local = board()->mapFromGlobal(QPoint(x, y));
        if (const auto square = BoardGeometry::pointToSquare(float(local.x()), float(local.y())))
            return child(indexOf(*square));
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // The same condition as a square's focused flag, so the focused child and the flag agree.
        if (board()->hasFocus() && board()->cursorShown())
            return child(indexOf(board()->cursor()));
        return nullptr;
    }

  private:
    QVector<QAccessibleInterface *> m_squares;
};

// The talk panel reads as a label whose name is the whole panel text.
class TalkAccessible : public QAccessibleWidget {
  public:
    explicit TalkAccessible(TalkLabel *talk) : QAccessibleWidget(talk, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<TalkLabel *>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *makeView(const QString &className, QObject *object)
{
    // The class name Qt passes decides which cast is made.
    if (className == QLatin1String("BoardWidget"))
        return new BoardAccessible(static_cast<BoardWidget *>(object));
    if (className == QLatin1String("Announcer"))
        return announcerView(object);
    if (className == QLatin1String("TalkLabel"))
        return new TalkAccessible(static_cast<TalkLabel *>(object));
    return nullptr;
}
} // namespace

void installAccessibleViews()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(makeView);
}
