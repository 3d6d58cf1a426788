#pragma once

#include <QString>

class Drill;

// The program's voice: the talk panel beside the board (a fresh message with
// Say, a line added with Chat), notices drawn on the board while a long task
// runs, and the "Go" of the status label. Lines are separated by a single CR.
class Talk {
  public:
    explicit Talk(Drill &drill) : m_d(drill) {}

    void Say(const QString &Talkx);
    void Chat(const QString &InMsg);
    void BSay(const QString &TextToSay);
    void SayGo();
    void GetTalkSetting();
    void SetTalkDisplay();

    const QString &text() const { return m_text; }

    // The colour the user plays, "white" or "black" (Black's side in the four
    // collections played from it), and the opponent's, for the texts that name them.
    QString userSide() const;
    QString opponentSide() const;
    static QString capitalised(const QString &word);

  private:
    Drill &m_d;
    QString m_text;
};
