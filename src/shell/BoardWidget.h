#pragma once

#include "board/BoardGrid.h"

#include <QImage>
#include <functional>
#include <optional>
#include <QWidget>

// PicBoard: shows the board picture the drill composed and reports presses
// with their button (1 left, 2 right, 4 middle) and pixel position. From the
// keyboard, a square cursor moves with the arrows; Space or Return, or typing
// a square's name ("e4"), reports a left press at that square's centre, so a
// key goes through exactly the same handling as the mouse. A move typed in SAN
// ("Nf3", "exd5", "O-O") and Return is reported as typed. Keys that read aloud:
// L the last move, M the moves so far, W the whole position, T the talk panel;
// a piece letter and Return lists those pieces of both colours ("N": the
// knights), a file letter or a rank digit and Return reads that file or rank.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    using Square = BoardGeometry::ScreenSquare;

    explicit BoardWidget(QWidget *parent = nullptr);
    // The picture is shown to fill the widget: at the default size one board pixel
    // to a pixel; in a larger window it grows with it, and a picture drawn at the
    // widget's scale (zoom() times the screen's pixel ratio) is shown pixel for pixel.
    void setImage(const QImage &image);
    // A picture that differs from the one shown only inside `changed` (board pixels):
    // only that part is painted again, so a glide's frame costs its two squares, not the board.
    void setImagePart(const QImage &image, const QRect &changed);
    // Widget pixels per board pixel.
    qreal zoom() const { return qreal(width()) / BoardGeometry::Width; }
    const QImage &image() const { return m_image; }

    // The position the picture shows: names the squares and describes the board,
    // after `news` (the last move, the line) when there is any.
    void setPosition(const BoardGrid &grid, bool blackSide, bool blackToMove, const QString &news = {});
    // The last move's two squares, marked on the picture; none before the first move.
    void setLastMove(std::optional<std::pair<Square, Square>> squares);

    // What the reading keys say and where it is said.
    struct Readings {
        std::function<QString()> lastMove, line, talk;
        std::function<void(const QString &)> say;
    };
    void setReadings(Readings readings) { m_readings = std::move(readings); }
    // The text typed so far, before its Return.
    const QString &typed() const { return m_typed; }
    const QString &description() const { return m_description; }
    bool blackSide() const { return m_blackSide; }

    Square cursor() const { return m_cursor; }
    bool cursorShown() const { return m_cursorShown; }
    // "e4, white pawn" for the cursor's square (or any square).
    QString squareText(Square square) const;
    QString cursorText() const { return squareText(m_cursor); }
    // A square's place on the widget.
    QRect squareRect(Square square) const;

    // A frame and a spoken name for a choice drawn over the board (the recorder's
    // piece palette): while set, it shows in the cursor's place and is the board's value.
    void setMark(const QRect &frame, const QString &name);
    void clearMark();
    QRect mark() const { return m_mark; }
    const QString &markName() const { return m_markName; }

Q_SIGNALS:
    void pressed(int button, int shift, float x, float y);
    void moveTyped(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QSize sizeHint() const override { return QSize(BoardGeometry::Width, BoardGeometry::Height); }
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void moveCursor(Square to);
    void pressCursor();
    void announceCursor();
    // Return after typed text: a reading, or a move for the drill.
    void submitTyped();
    void say(const QString &text) const;

    QImage m_image;
    BoardGrid m_grid;
    bool m_blackSide = false;
    bool m_blackToMove = false;
    QString m_news;
    QString m_description;
    Square m_cursor{1, 8}; // the bottom-left square, where a user's first rank starts
    bool m_cursorShown = false;
    QString m_typed; // keys typed since the last press or Return
    std::optional<std::pair<Square, Square>> m_lastMove;
    Readings m_readings;
    class BoardCoordinates *m_coordinates = nullptr;
    QRect m_mark;
    QString m_markName;
};
