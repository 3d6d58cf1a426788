#include "Talk.h"

#include "FeedbackState.h"
#include "board/BoardRenderer.h"
#include "board/BoardState.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

using Label = UserInterface::Label;

Talk::Talk(UserInterface &ui, BoardRenderer &board, const BoardState &position, FeedbackState &state,
           const Settings &settings)
    : m_ui(ui), m_board(board), m_position(position), m_state(state), m_settings(settings)
{
}

void Talk::Say(const QString &Talkx)
{
    m_text = Talkx + QStringLiteral("\r\r");
    m_ui.setText(Label::Talk, m_text);
}

void Talk::Chat(const QString &InMsg)
{
    m_text += InMsg + QLatin1Char('\r');
    m_ui.setText(Label::Talk, m_text);
}

void Talk::BSay(const QString &TextToSay)
{
    m_board.drawNotice(TextToSay);
    m_ui.showBoard(m_board.PicBoard);
    m_ui.processEvents();
}

void Talk::SayGo()
{
    m_ui.setText(Label::Status, QStringLiteral("Go"));
    m_ui.setTextColor(Label::Status, qRgb(0, 255, 0));
}

void Talk::GetTalkSetting()
{
    m_state.TalkFlag = 0;
    // A text that is not a whole number counts as 0, which shows the panel.
    bool ok = false;
    const int value = m_settings.talkText().trimmed().toInt(&ok);
    m_state.TalkFlag = ok ? qint16(value) : 0;
}

void Talk::SetTalkDisplay()
{
    m_ui.setTalkVisible(m_state.TalkFlag != 1);
}

QString Talk::userSide() const
{
    return m_position.BlackMode == 1 ? QStringLiteral("black") : QStringLiteral("white");
}

QString Talk::opponentSide() const
{
    return m_position.BlackMode == 1 ? QStringLiteral("white") : QStringLiteral("black");
}

QString Talk::capitalised(const QString &word)
{
    return word.isEmpty() ? word : word.at(0).toUpper() + word.mid(1);
}

void Talk::pressJudged(const PressJudged &e)
{
    if (e.right)
        Say(QStringLiteral("Good!"));
    else
        Say(QStringLiteral("%1 will not land there.").arg(capitalised(userSide())));
}

void Talk::moveStarted(const MovePlayed &e)
{
    if (e.mover == Mover::Opponent)
        Say(QStringLiteral("%1 moves...").arg(capitalised(opponentSide())));
}

void Talk::movePlayed(const MovePlayed &e)
{
    if (e.mover == Mover::Opponent)
        Say(QStringLiteral("Ready."));
}

void Talk::lineEnded(const LineEnded &e)
{
    Say(e.endMessage);
    Chat(QStringLiteral("Click anywhere on the board for the next test."));
}

void Talk::missMarked(const MissMarked &)
{
    Chat(QStringLiteral("Miss."));
}

void Talk::answerShown(const AnswerShown &e)
{
    if (e.how == AnswerShown::How::ShowMe)
        Say(QStringLiteral("%1 should move here.").arg(capitalised(userSide())));
}
