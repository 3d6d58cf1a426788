/*
 * Drives the recorder's piece palette from the keyboard by filtering the board's key presses and
 * turning them into the same pressed signal a mouse click emits. follow runs queued after each
 * board press and starts or drops the mark according to the recorder's PaletteOpen. showMark works
 * out the marked cell's rectangle from the palette's origin and offset and hands it, with a spoken
 * piece name, to the board. Every key action reads that rectangle back from the board to find
 * where to press.
 */
#include "PaletteKeys.h"

#include "BoardWidget.h"
#include "board/BoardSpeech.h"
#include "recorder/Recorder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

namespace {
// The palette picture's layout: six cells 30 pixels wide from 7 pixels in, rows from 9 and 39 pixels down.
constexpr int CellLeft = 7, CellTop = 9, Cell = 30;
// Indexed by m_cell. Row 0 uses the lower-case letter and row 1 its upper-case form, so cell 1 is
// "k" above and "K" below.
constexpr char Codes[] = "pkbrqc";
} // namespace

PaletteKeys::PaletteKeys(Recorder &recorder, BoardWidget *board) : QObject(board), m_recorder(recorder), m_board(board)
{
    // Being the board's child, this filter is deleted with the board.
    board->installEventFilter(this);
    // After the drill has handled the press (a direct connection made earlier), the palette is open or shut.
    connect(board, &BoardWidget::pressed, this, &PaletteKeys::follow, Qt::QueuedConnection);
}

void PaletteKeys::follow()
{
    const bool open = m_recorder.PaletteOpen == 1;
    if (open && !m_marked) {
        // A newly opened palette always starts on the first cell of the upper row.
        m_cell = 0;
        m_row = 0;
        showMark();
    } else if (!open && m_marked) {
        m_marked = false;
        m_board->clearMark();
    }
}

void PaletteKeys::showMark()
{
    m_marked = true;
    const int ox = m_recorder.PaletteX + m_recorder.PaletteDX, oy = m_recorder.PaletteY + m_recorder.PaletteDY;
    // With the origin at 100, 50, cell 2 of row 1 gives a 30 x 30 frame at 167, 89.
    const QRect frame(ox + CellLeft + Cell * m_cell, oy + CellTop + Cell * m_row, Cell, Cell);
    const QChar code = m_row == 0 ? QLatin1Char(Codes[m_cell]) : QChar(QLatin1Char(Codes[m_cell])).toUpper();
    m_board->setMark(
        frame, QCoreApplication::translate("PaletteKeys", "Palette: %1").arg(BoardSpeech::pieceName(code, false)));
}

void PaletteKeys::press(int button, int x, int y)
{
    Q_EMIT m_board->pressed(button, 0, float(x), float(y));
}

bool PaletteKeys::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_recorder.PaletteOpen != 1)
        return false;
    // A key can arrive before the queued follow has run, so the mark is set up here first.
    if (!m_marked)
        follow();
    auto *key = static_cast<QKeyEvent *>(event);
    // Keys with Control, Alt or Meta go on unfiltered, for example to menu shortcuts.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QRect cell = m_board->mark();
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Clamped to the range 0 to 5: Left on the first cell and Right on the last stay put
        // instead of wrapping.
        m_cell = std::clamp(m_cell + (key->key() == Qt::Key_Left ? -1 : 1), 0, 5);
        showMark();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_row = key->key() == Qt::Key_Up ? 0 : 1;
        showMark();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key places once; its repeats are still consumed so the board never sees them.
        if (!key->isAutoRepeat())
            press(1, cell.center().x(), cell.center().y());
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (!key->isAutoRepeat())
            press(2, cell.center().x(), cell.center().y());
        return true;
    case Qt::Key_Escape:
        // A press beside every cell closes the palette; the redraw takes its picture away.
        press(1, m_recorder.PaletteX + m_recorder.PaletteDX, m_recorder.PaletteY + m_recorder.PaletteDY);
        m_recorder.SaveEditMove();
        return true;
    default:
        return false;
    }
}
