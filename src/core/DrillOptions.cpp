/*
 * Gives the options dialogs read and write access to the board, glide and talk state held in
 * Parts. Getters and setters touch only the state in memory. The Save calls write to the settings
 * first and then refresh what depends on it. A chess set given to setChessSet is not stored until
 * SaveSetOption follows.
 */
#include "DrillOptions.h"

#include "board/BoardRenderer.h"
#include "board/BoardView.h"
#include "board/Glide.h"
#include "feedback/FeedbackState.h"
#include "feedback/Talk.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>

quint32 DrillOptions::boardColor() const
{
    return m.board.BoardColor;
}

void DrillOptions::SaveBoardColor(int NewColor)
{
    m.settings.saveColor(NewColor);
    // The colour is read back from the settings rather than taken from NewColor, so the board
    // draws what was stored.
    m.view.GetBoardColor(m.settings);
    m.view.DrawRollUpBoard();
    m.view.ShowCBoard();
}

QString DrillOptions::chessSet() const
{
    return m.board.ChessSet;
}

void DrillOptions::setChessSet(const QString &name)
{
    m.board.ChessSet = name;
}

void DrillOptions::SaveSetOption()
{
    m.settings.savePieces(m.board.ChessSet);
}

void DrillOptions::applyChessSet(const QString &name)
{
    setChessSet(name);
    SaveSetOption();
    m.view.ShowCBoard();
}

bool DrillOptions::talkHidden() const
{
    return m.feedback.TalkFlag == 1;
}

void DrillOptions::SaveTalkSetting(bool hidden)
{
    const QString flag = hidden ? QStringLiteral("1") : QStringLiteral("0");
    m.settings.saveTalk(flag);
    // TalkFlag follows the stored string: hidden gives "1", so TalkFlag is 1 and talkHidden()
    // returns true.
    m.feedback.TalkFlag = qint16(flag.toInt());
}

void DrillOptions::SetTalkDisplay()
{
    m.talk.SetTalkDisplay();
}

float DrillOptions::pause() const
{
    return m.motion.Pausetime;
}

void DrillOptions::setPause(float pause)
{
    m.motion.Pausetime = pause;
}

void DrillOptions::SaveSpeedOption(float SpeedChoice)
{
    m.settings.saveSpeed(SpeedChoice);
    m.motion.DragSpeed = SpeedChoice;
    m.view.DrawRollUpBoard();
    m.view.ShowCBoard();
}

void DrillOptions::measureSpeed()
{
    m.talk.BSay(QCoreApplication::translate("Drill", "Setting piece move speed..."));
    // Storing the pause redraws the board, which takes the measuring rook away.
    SaveSpeedOption(m.glide.SetGameSpeed());
}

void DrillOptions::processEvents()
{
    m.ui.processEvents();
}
