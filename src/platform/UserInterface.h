#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QVector>

// The one window the core talks to. The core never touches a widget: every
// caption, colour, message and sound goes through this interface, so tests can
// drive the whole drill with a recording fake and a clock they advance by hand.
class UserInterface {
public:
    // The labels and frame captions of the main window the core writes to.
    enum class Label { Status, Average, Count, Grade, Book, Puzzle, Talk, Title };

    virtual ~UserInterface() = default;

    virtual void setText(Label label, const QString &text) = 0;
    virtual void setTextColor(Label label, QRgb color) = 0;
    virtual void setTalkVisible(bool visible) = 0;
    // Caption of the tall "Finish for me" button, which becomes "&Next" at a line's end.
    virtual void setFinishCaption(const QString &caption) = 0;

    // Shows the board picture (the PicBoard surface) as it now stands.
    virtual void showBoard(const QImage &board) = 0;
    // The same picture, changed only inside `changed` (board pixels) since the last one shown,
    // with the same position: a glide's frame. A window may repaint just that part.
    virtual void showBoardPart(const QImage &board, const QRect &changed)
    {
        Q_UNUSED(changed);
        showBoard(board);
    }
    virtual void setBoardEnabled(bool enabled) = 0;

    // Progress grid: five rows of eleven cells (book number, then ten statuses).
    virtual void setGridRows(const QVector<QStringList> &rows) = 0;
    virtual void layoutGrid() = 0;
    virtual void selectGridCell(int row, int column) = 0;
    virtual void focusGrid() = 0;

    virtual void message(const QString &text) = 0;
    // Tells a screen reader what just happened, wherever the focus is.
    virtual void announce(const QString &text) = 0;
    // Yes/No question with No as the default; true for Yes.
    virtual bool confirm(const QString &text) = 0;

    // Fire and forget; a new sound cuts off the one playing.
    virtual void playWave(const QString &path) = 0;

    // Lets queued window events run; handlers of other controls may run inside.
    virtual void processEvents() = 0;
    // Seconds on a clock that never jumps back.
    virtual double now() = 0;
    // Lets window events run as they come until now() reaches deadline, sleeping
    // in between rather than polling; returns at once if the deadline has passed.
    virtual void waitUntil(double deadline) = 0;
    virtual void repaintWindow() = 0;
};
