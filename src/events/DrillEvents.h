#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

// What happened in the drill, as plain data, for whoever wants to follow it:
// the talk panel and the sound cues today, screen-reader announcements and a
// training history tomorrow. The drill's parts report here instead of calling
// each other, so a listener is added without touching the play.

// A square as the board shows it: column 1..8 from the left, row 1..8 from the top.
struct BoardSquare {
    int column = 0;
    int row = 0;
};

// One move of the stored line, in cells of BoardGrid (file 1..8 from the left,
// rank 1..8 from the bottom of the board as shown), with the letter of the
// piece that moves (lower case the user's side, upper case the opponent's).
struct LineMove {
    int fromFile = 0;
    int fromRank = 0;
    int toFile = 0;
    int toRank = 0;
    QChar piece;
    QString san; // the move in standard algebraic notation, "Nf3", "exd5", "O-O", "Ra8#"
};

enum class Mover {
    User,     // the user pressed one of the move's squares
    ForUser,  // the program plays the user's move: after a miss, or in Finish and Replay
    Opponent, // the reply of the stored line, or White's first move in a Black-side collection
};

// A puzzle stands on the board, ready for its first move. A puzzle can be set
// up again without a press in between (opening a collection does); each set-up
// starts its counters afresh.
struct PuzzleSetUp {
    QString collection; // the file's base name, "mates1"
    int book = 0;
    int puzzle = 0;
    QChar status; // as stored: ' ' passed, 'x' new, 'X' missed
    bool blackSide = false;
};

// A press on a square of the board (the click cue sounds for each).
struct SquarePressed {
    BoardSquare square;
    bool byProgram = false; // a press of Finish, Replay or the continue step, not the user's
};

// A press was judged against the line: right when it is on either square of the expected move.
struct PressJudged {
    bool right = false;
    BoardSquare square;
    std::optional<LineMove> expected;
    bool byProgram = false;
};

struct MovePlayed {
    Mover mover = Mover::User;
    LineMove move;
};

// The line is over and its end is shown; the next press moves on.
struct LineEnded {
    QString endMessage; // "Check Mate!" or "End!"
    BoardSquare lastLanding;
};

// The puzzle is counted as missed: a wrong press, "Show me", or a press of "Finish for me...".
struct MissMarked {
    int book = 0;
    int puzzle = 0;
};

// A status went to the collection file, or is kept to be written when the file
// can take it. Book and puzzle 0 stand for every puzzle of the collection (a reset).
struct StatusStored {
    QString collection;
    int book = 0;
    int puzzle = 0;
    QChar status;
    bool written = true;
};

// The program showed the answer ("Show me") or set out to play it ("Finish for me...").
struct AnswerShown {
    enum class How { ShowMe, Finish };
    How how = How::ShowMe;
    std::optional<LineMove> move; // none when the line holds no move here
};

// A listener of the drill. Every event has an empty default, so a listener
// takes only what it needs. Between replayStarted and replayEnded the line is
// only demonstrated: nothing of it is the user's.
class DrillListener {
  public:
    virtual ~DrillListener() = default;
    virtual void puzzleSetUp(const PuzzleSetUp &) {}
    virtual void squarePressed(const SquarePressed &) {}
    virtual void pressJudged(const PressJudged &) {}
    // A move is about to glide (the opponent's is announced before it moves).
    virtual void moveStarted(const MovePlayed &) {}
    // A move stands on the board, with its castling rook and promotion.
    virtual void movePlayed(const MovePlayed &) {}
    virtual void lineEnded(const LineEnded &) {}
    virtual void missMarked(const MissMarked &) {}
    virtual void statusStored(const StatusStored &) {}
    virtual void answerShown(const AnswerShown &) {}
    virtual void replayStarted() {}
    virtual void replayEnded() {}
};

// Hands every event on to the listeners, in the order they were added. The
// parts of the drill report to this one object.
class DrillEvents : public DrillListener {
  public:
    void add(DrillListener *listener);
    void remove(DrillListener *listener);

    void puzzleSetUp(const PuzzleSetUp &e) override;
    void squarePressed(const SquarePressed &e) override;
    void pressJudged(const PressJudged &e) override;
    void moveStarted(const MovePlayed &e) override;
    void movePlayed(const MovePlayed &e) override;
    void lineEnded(const LineEnded &e) override;
    void missMarked(const MissMarked &e) override;
    void statusStored(const StatusStored &e) override;
    void answerShown(const AnswerShown &e) override;
    void replayStarted() override;
    void replayEnded() override;

  private:
    template <typename Call> void each(Call call);
    std::vector<DrillListener *> m_listeners;
};
