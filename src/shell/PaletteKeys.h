#pragma once

#include <QObject>

class BoardWidget;
class Recorder;

// The recorder's piece palette from the keyboard. While the palette is open on
// the board, the arrows choose one of its twelve pieces (a frame marks it and a
// screen reader hears "Palette: black knight"), Return or Space places it as a
// click on it would, Delete empties the square as a right click would, and
// Escape closes the palette without a change. Each of these goes through the
// board's press, so keys and the mouse do exactly the same.
class PaletteKeys : public QObject {
  public:
    PaletteKeys(Recorder &recorder, BoardWidget *board);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The palette's state may have changed with a press: mark its piece, or drop the mark.
    void follow();
    void showMark();
    void press(int button, int x, int y);

    Recorder &m_recorder;
    BoardWidget *m_board;
    bool m_marked = false;
    int m_cell = 0; // 0..5 along the row: pawn, knight, bishop, rook, queen, king
    int m_row = 0;  // 0 the white pieces (upper row), 1 the black ones
};
