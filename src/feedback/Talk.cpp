#include "Talk.h"

#include "core/Drill.h"
#include "platform/SettingsStore.h"
#include "platform/TextNumber.h"
#include "platform/UserInterface.h"

using Label = UserInterface::Label;

void Talk::Say(const QString &Talkx)
{
    m_text = Talkx + QStringLiteral("\r\r");
    m_d.ui.setText(Label::Talk, m_text);
}

void Talk::Chat(const QString &InMsg)
{
    m_text += InMsg + QLatin1Char('\r');
    m_d.ui.setText(Label::Talk, m_text);
}

void Talk::BSay(const QString &TextToSay)
{
    m_d.board.drawNotice(TextToSay);
    m_d.ui.showBoard(m_d.board.PicBoard);
    m_d.ui.processEvents();
}

void Talk::SayGo()
{
    m_d.ui.setText(Label::Status, QStringLiteral("Go"));
    m_d.ui.setTextColor(Label::Status, qRgb(0, 255, 0));
}

void Talk::GetTalkSetting()
{
    m_d.s.TalkFlag = 0;
    // A text that is not a whole number counts as 0, which shows the panel.
    bool ok = false;
    const int value = m_d.settings.talkText().trimmed().toInt(&ok);
    m_d.s.TalkFlag = ok ? qint16(value) : 0;
}

void Talk::SetTalkDisplay()
{
    m_d.ui.setTalkVisible(m_d.s.TalkFlag != 1);
}

QString Talk::userSide() const
{
    return m_d.s.BlackMode == 1 ? QStringLiteral("black") : QStringLiteral("white");
}

QString Talk::opponentSide() const
{
    return m_d.s.BlackMode == 1 ? QStringLiteral("white") : QStringLiteral("black");
}

QString Talk::capitalised(const QString &word)
{
    return word.isEmpty() ? word : word.at(0).toUpper() + word.mid(1);
}
