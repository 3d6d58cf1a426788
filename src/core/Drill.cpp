#include "Drill.h"

#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

Drill::Drill(UserInterface &ui_, Settings &settings_, const PieceSets &sets, QString programFolder)
    : ui(ui_), settings(settings_), board(sets), glide(*this), talk(*this), sound(*this, std::move(programFolder)),
      scores(*this), nav(*this), catalogue(*this), judge(*this), assist(*this), recorder(*this, sets.palette())
{
}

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
    nav.SetGame();
    catalogue.SetBlackMode();
}

void Drill::activate()
{
    sound.GetSoundStatus();
    board.SetBoardSize();
    nav.ActivateGame();
    talk.SayGo();
    if (s.DragSpeed == 0.0f)
        glide.SetGameSpeed();
    ShowCBoard();
}

bool Drill::busy() const
{
    return judge.judging() || assist.running() || s.AnimationBusy == 1 || s.ReplyBusy == -1 || s.ResetBusy == -1;
}

void Drill::ShowCBoard()
{
    glide.ErrY = 0;
    board.ShowCBoard(s.Board, s.BlackMode == 1);
    ui.showBoard(board.PicBoard);
}

void Drill::GetBoardColor()
{
    board.applyColorText(settings.colorText());
    DrawRollUpBoard();
}

void Drill::DrawRollUpBoard()
{
    ui.processEvents();
    board.DrawRollUpBoard();
    ui.showBoard(board.PicBoard);
}

void Drill::GetChessSet()
{
    board.ChessSet = settings.pieces();
}

void Drill::DrawBox()
{
    talk.Say(s.EndMessage);
    setFinishCaption(QStringLiteral("&Next"));
    talk.Chat(QStringLiteral("Click anywhere on the board for the next test."));
    ui.processEvents();
    board.drawEndFrame(s.LastDestCol, s.LastDestRow);
    ui.showBoard(board.PicBoard);
}

void Drill::setFinishCaption(const QString &caption)
{
    s.FinishCaption = caption;
    ui.setFinishCaption(caption);
}

void Drill::leaveEndedLine()
{
    s.LineEnded = 0;
    if (s.FinishCaption == QLatin1String("&Next"))
        setFinishCaption(QStringLiteral("&Finish for me..."));
}

void Drill::reportReadResult(const std::optional<QString> &error)
{
    report(error, m_readError, m_saveError);
}
void Drill::reportSaveResult(const std::optional<QString> &error)
{
    report(error, m_saveError, m_readError);
}

void Drill::report(const std::optional<QString> &error, QString &standing, const QString &other)
{
    if (!error) {
        standing.clear();
        return;
    }
    const bool shown = *error == standing || !other.isEmpty();
    standing = *error;
    if (!shown)
        ui.message(*error);
}

void Drill::SaveSpeedOption(float SpeedChoice)
{
    settings.saveSpeed(SpeedChoice);
    s.DragSpeed = SpeedChoice;
    DrawRollUpBoard();
    ShowCBoard();
}
