#include "FocusReturn.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
class FocusReturn : public QObject {
  public:
    FocusReturn(QWidget *window, QWidget *board) : QObject(window), m_window(window), m_board(board)
    {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A dialog's Escape hides it without a close event: either one counts.
        if (event->type() == QEvent::Close || event->type() == QEvent::Hide) {
            // Once the close has run its course: a window that refused it stays in front.
            QTimer::singleShot(0, m_board, [board = m_board, window = QPointer<QWidget>(m_window)] {
                if (!board || !board->window()->isVisible() || (window && window->isVisible()))
                    return;
                board->window()->activateWindow();
                board->setFocus(Qt::ActiveWindowFocusReason);
            });
        }
        return false;
    }

  private:
    QWidget *m_window;
    QPointer<QWidget> m_board;
};
} // namespace

void returnFocusWhenClosed(QWidget *window, QWidget *board)
{
    new FocusReturn(window, board);
}
