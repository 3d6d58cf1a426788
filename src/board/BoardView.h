#pragma once

class BoardRenderer;
class Glide;
class Settings;
class UserInterface;
struct BoardState;

// Puts the board on the screen: the position drawn afresh, or the bare squares
// repainted in the stored colour. The parts that change the position call it
// after each change; it knows nothing of what the position means.
class BoardView {
  public:
    BoardView(BoardRenderer &board, const BoardState &position, Glide &glide, UserInterface &ui);

    // Draws BoardGrid and shows it.
    void ShowCBoard();
    // Repaints the squares (window events run first) and shows them.
    void DrawRollUpBoard();
    // Reads the stored board colour and repaints the squares with it.
    void GetBoardColor(const Settings &settings);
    // Shows PicBoard as it stands, after a part drew straight onto it.
    void showPicBoard();

  private:
    BoardRenderer &m_board;
    const BoardState &m_position;
    Glide &m_glide;
    UserInterface &m_ui;
};
