/*
 * Builds each component on references to the shared state s, the settings and the UI, and
 * registers the listeners. Otherwise it forwards board, judge and option calls to the component
 * that owns them, and busy() joins the in-progress flags into one test.
 */
#include "Drill.h"

#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

#include <QDir>

Drill::Drill(UserInterface &ui_, Settings &settings_, const PieceSets &sets, QString programFolder)
    : ui(ui_), settings(settings_), board(sets), glide(board, s, s, ui, settings), view(board, s, glide, ui),
      reports(ui), talk(ui, board, s, s, settings), sound(ui, s, settings, std::move(programFolder)),
      history(ui, QDir::currentPath()),
      scores(ui, tables, s, s, reports, events), nav(ui, tables, s, s, reports), catalogue(s),
      judge({ui, s, s, s, s, s, glide, view, board, scores, events}),
      assist({ui, s, s, s, board, view, talk, scores, events}),
      recorder({ui, tables, s, s, s, board, view}),
      options({settings, ui, board, view, glide, s, talk, s})
{
    // Listeners are added after construction, so only events reported from this point on reach the
    // line, talk, sound and history.
    events.add(&line);
    events.add(&talk);
    events.add(&sound);
    events.add(&history);
}

bool Drill::busy() const
{
    // Each flag has its own busy value: AnimationBusy is busy at 1, while ReplyBusy and ResetBusy
    // are busy at -1.
    return judge.judging() || m_assisting || s.AnimationBusy == 1 || s.ReplyBusy == -1 || s.ResetBusy == -1;
}

void Drill::ShowCBoard()
{
    view.ShowCBoard();
}

void Drill::GetBoardColor()
{
    view.GetBoardColor(settings);
}

void Drill::DrawRollUpBoard()
{
    view.DrawRollUpBoard();
}

void Drill::GetChessSet()
{
    board.ChessSet = settings.pieces();
}

void Drill::DrawBox()
{
    judge.DrawBox();
}

void Drill::setFinishCaption(const QString &caption)
{
    MoveJudge::setFinishCaption(s, ui, caption);
}

void Drill::leaveEndedLine()
{
    s.LineEnded = 0;
    if (s.FinishCaption == QLatin1String("&Next"))
        setFinishCaption(QStringLiteral("&Finish for me..."));
}

void Drill::SaveSpeedOption(float SpeedChoice)
{
    options.SaveSpeedOption(SpeedChoice);
}
