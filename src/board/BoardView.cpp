/*
 * Couples BoardRenderer to the window: each call redraws PicBoard from the shared BoardState or
 * the stored colour and then shows it.
 */
#include "BoardView.h"

#include "BoardRenderer.h"
#include "BoardState.h"
#include "Glide.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

BoardView::BoardView(BoardRenderer &board, const BoardState &position, Glide &glide, UserInterface &ui)
    : m_board(board), m_position(position), m_glide(glide), m_ui(ui)
{
}

void BoardView::ShowCBoard()
{
    // Clears the glide stepper's vertical error term, which getnew otherwise carries into the next
    // glide; only BlackMode 1 turns the board.
    m_glide.ErrY = 0;
    m_board.ShowCBoard(m_position.Board, m_position.BlackMode == 1);
    m_ui.showBoard(m_board.PicBoard);
}

void BoardView::DrawRollUpBoard()
{
    m_ui.processEvents();
    m_board.DrawRollUpBoard();
    m_ui.showBoard(m_board.PicBoard);
}

void BoardView::GetBoardColor(const Settings &settings)
{
    m_board.applyColorText(settings.colorText());
    DrawRollUpBoard();
}

void BoardView::showPicBoard()
{
    m_ui.showBoard(m_board.PicBoard);
}
