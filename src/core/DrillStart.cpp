// The drill's part of the window's life: the load after the host checks, and every activation.
#include "Drill.h"

#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

void Drill::load()
{
    board.ChessSet = QStringLiteral("Standard");
    GetBoardColor();
    glide.GetDragSpeed();
    GetChessSet();
    talk.GetTalkSetting();
    talk.SetTalkDisplay();
    s.GameName = QStringLiteral("mates1");
    // The first collection ends its lines with its own words too, not a blank line.
    s.EndMessage = Catalogue::endMessageFor(Catalogue::entries()[0]);
    SetGame();
    catalogue.SetBlackMode();
}

void Drill::activate()
{
    sound.GetSoundStatus();
    board.SetBoardSize();
    if (m_activatedOnce) {
        ui.selectGridCell(s.BookNo, s.PuzzleNo);
    } else {
        m_activatedOnce = true;
        ActivateGame();
    }
    talk.SayGo();
    if (s.DragSpeed == 0.0f)
        options.measureSpeed();
    ShowCBoard();
}
