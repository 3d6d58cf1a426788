/*
 * Speaks for the drill in two channels. In the talk panel, Say starts a new text and Chat appends
 * a line; for the screen reader, sentences gathered by speak go out together through announce. The
 * handlers share m_userMove, kept from the judged press until the opponent's reply or the line's
 * end. They also share m_newPuzzle, kept from set-up until the first announce adds the book, the
 * puzzle and the position. A Black-side puzzle is announced only after White's first move reaches
 * movePlayed.
 */
#include "Talk.h"

#include "FeedbackState.h"
#include "board/BoardRenderer.h"
#include "board/BoardSpeech.h"
#include "board/BoardState.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>

using Label = UserInterface::Label;

Talk::Talk(UserInterface &ui, BoardRenderer &board, const BoardState &position, FeedbackState &state,
           const Settings &settings)
    : m_ui(ui), m_board(board), m_position(position), m_state(state), m_settings(settings)
{
}

void Talk::Say(const QString &Talkx)
{
    // Two CRs leave an empty line between the message and the lines Chat adds under it.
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
    // Processing events lets the drawn board reach the screen before the caller goes on.
    m_ui.processEvents();
}

void Talk::SayGo()
{
    m_ui.setText(Label::Status, QCoreApplication::translate("Score", "Go"));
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
    return m_position.BlackMode == 1 ? QCoreApplication::translate("Talk", "black")
                                     : QCoreApplication::translate("Talk", "white");
}

QString Talk::opponentSide() const
{
    return m_position.BlackMode == 1 ? QCoreApplication::translate("Talk", "white")
                                     : QCoreApplication::translate("Talk", "black");
}

QString Talk::capitalised(const QString &word)
{
    return word.isEmpty() ? word : word.at(0).toUpper() + word.mid(1);
}

QString Talk::colourOf(QChar letter) const
{
    return capitalised(letter.isLower() ? userSide() : opponentSide());
}

QString Talk::moveWithSquares(const LineMove &move) const
{
    const bool blackSide = m_position.BlackMode == 1;
    // Each square is handed over with 9 minus its rank, so rank 1 becomes 8 and rank 8 becomes 1:
    // the count from the bottom turns into one from the top, as BoardSquare counts rows.
    return QCoreApplication::translate("Talk", "%1: from %2 to %3")
        .arg(move.san, BoardSpeech::squareName({move.fromFile, 9 - move.fromRank}, blackSide),
             BoardSpeech::squareName({move.toFile, 9 - move.toRank}, blackSide));
}

void Talk::speak(const QString &sentence)
{
    m_spoken << sentence;
}

void Talk::announce()
{
    // A pending set-up is told first with its book and puzzle and last with the position, around
    // whatever the moves added. It is then dropped so it is told only once.
    if (m_newPuzzle) {
        const bool blackSide = m_position.BlackMode == 1;
        m_spoken.prepend(
            QCoreApplication::translate("Talk", "Book %1, puzzle %2.").arg(m_newPuzzle->book).arg(m_newPuzzle->puzzle));
        // The user is to move once the puzzle rests: Black in the collections played from Black's side.
        m_spoken << BoardSpeech::describe(m_position.Board, blackSide, blackSide);
        m_newPuzzle.reset();
    }
    if (m_spoken.isEmpty())
        return;
    m_ui.announce(m_spoken.join(QLatin1Char(' ')));
    m_spoken.clear();
}

void Talk::puzzleSetUp(const PuzzleSetUp &e)
{
    m_spoken.clear();
    m_userMove.clear();
    // The set-up is kept for announce. From White's side it is told at once; from Black's side it
    // waits until White's first move reaches movePlayed.
    m_newPuzzle = e;
    // From Black's side White's first move follows at once; the position is told after it.
    if (!e.blackSide)
        announce();
}

void Talk::pressJudged(const PressJudged &e)
{
    if (e.right) {
        Say(QCoreApplication::translate("Talk", "Good!"));
        if (!e.expected)
            return;
        // A press the program made names the colour that plays, and the user's own right press is
        // confirmed as "Right:". The text stays in m_userMove so it can be chatted again under the
        // reply's "Ready.".
        m_userMove =
            e.byProgram
                ? QCoreApplication::translate("Talk", "%1 plays %2.").arg(colourOf(e.expected->piece), e.expected->san)
                : QCoreApplication::translate("Talk", "Right: %1").arg(e.expected->san);
        Chat(m_userMove);
        // After a miss the move was named already.
        if (!(e.byProgram && !m_spoken.isEmpty()))
            speak(m_userMove);
        return;
    }
    Say(QCoreApplication::translate("Talk", "%1 will not land there.").arg(capitalised(userSide())));
    speak(QCoreApplication::translate("Talk", "%1 will not land there.").arg(capitalised(userSide())));
    if (e.expected) {
        Chat(QCoreApplication::translate("Talk", "The move is %1.").arg(e.expected->san));
        speak(QCoreApplication::translate("Talk", "The move is %1.").arg(e.expected->san));
    }
}

void Talk::moveStarted(const MovePlayed &e)
{
    if (e.mover == Mover::Opponent)
        Say(QCoreApplication::translate("Talk", "%1 moves...").arg(capitalised(opponentSide())));
}

void Talk::movePlayed(const MovePlayed &e)
{
    if (e.mover != Mover::Opponent)
        return;
    // Say replaces the panel, so the user's move is chatted again under "Ready." before the reply.
    // "plays" is chosen only when no user move came yet and the set-up is still pending, which is
    // White's first move from Black's side.
    Say(QCoreApplication::translate("Talk", "Ready."));
    // The opponent's move before any of the user's is the line's first: White's, from Black's side.
    const QString reply =
        m_userMove.isEmpty() && m_newPuzzle
            ? QCoreApplication::translate("Talk", "%1 plays %2.").arg(colourOf(e.move.piece), e.move.san)
            : QCoreApplication::translate("Talk", "%1 replies %2.").arg(colourOf(e.move.piece), e.move.san);
    if (!m_userMove.isEmpty())
        Chat(m_userMove);
    Chat(reply);
    // Cleared so the next reply does not repeat this move.
    m_userMove.clear();
    speak(reply);
    announce();
}

void Talk::lineEnded(const LineEnded &e)
{
    Say(e.endMessage);
    if (!m_userMove.isEmpty())
        Chat(m_userMove);
    m_userMove.clear();
    Chat(QCoreApplication::translate("Talk", "Click anywhere on the board for the next test."));
    speak(e.endMessage);
    speak(QCoreApplication::translate("Talk", "Click anywhere on the board for the next test."));
    announce();
}

void Talk::missMarked(const MissMarked &)
{
    Chat(QCoreApplication::translate("Talk", "Miss."));
    // Said with the wrong press it follows; Show me and Finish say enough of their own.
    if (!m_spoken.isEmpty())
        speak(QCoreApplication::translate("Talk", "Miss."));
}

void Talk::answerShown(const AnswerShown &e)
{
    // Only Show me is told here, naming the move with its from and to squares; Finish is not.
    if (e.how != AnswerShown::How::ShowMe)
        return;
    const QString should = QCoreApplication::translate("Talk", "%1 should move here.").arg(capitalised(userSide()));
    Say(should);
    speak(should);
    if (e.move) {
        const QString named = QCoreApplication::translate("Talk", "The move is %1.").arg(moveWithSquares(*e.move));
        Chat(named);
        speak(named);
    }
    announce();
}
