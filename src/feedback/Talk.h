#pragma once

#include "events/DrillEvents.h"

#include <QString>
#include <QStringList>
#include <optional>

class BoardRenderer;
class Settings;
class UserInterface;
struct BoardState;
struct FeedbackState;

// The program's voice: the talk panel beside the board (a fresh message with
// Say, a line added with Chat), notices drawn on the board while a long task
// runs, and the "Go" of the status label. Lines are separated by a single CR.
// What the drill does is said by listening to its events; the drill calls Say
// and Chat itself only for its hints and instructions.
class Talk : public DrillListener {
  public:
    Talk(UserInterface &ui, BoardRenderer &board, const BoardState &position, FeedbackState &state,
         const Settings &settings);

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

    void puzzleSetUp(const PuzzleSetUp &e) override;
    void pressJudged(const PressJudged &e) override;
    void moveStarted(const MovePlayed &e) override;
    void movePlayed(const MovePlayed &e) override;
    void lineEnded(const LineEnded &e) override;
    void missMarked(const MissMarked &e) override;
    void answerShown(const AnswerShown &e) override;

    // "Nf3: from g1 to f3" for a move of the line.
    QString moveWithSquares(const LineMove &move) const;

  private:
    // What a screen reader is told: sentences gather while the pieces move and are
    // announced together once the board rests, so one does not cut off the next.
    void speak(const QString &sentence);
    void announce();
    QString colourOf(QChar letter) const;

    QStringList m_spoken;
    // The puzzle just set up: its position is announced with the first rest.
    std::optional<PuzzleSetUp> m_newPuzzle;
    // The user's move named in the panel, kept under the reply's "Ready.".
    QString m_userMove;
    UserInterface &m_ui;
    BoardRenderer &m_board;
    const BoardState &m_position;
    FeedbackState &m_state;
    const Settings &m_settings;
    QString m_text;
};
