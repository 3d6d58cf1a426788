#pragma once

#include "EngineReplies.h"
#include "FenPosition.h"
#include "PuzzleFormats.h"

#include <QObject>
#include <functional>
#include <optional>

#include "UciEngine.h"

struct ProofSettings {
    int depth = 18;
    int moveTimeMs = 60000; // per search; a search stopped at the limit is a failure, not a verdict
    bool blackSide = false; // the collection is played from Black's side
};

// A line that passed: the start position (before the opponent's lead move when
// there is one) and every move in UCI, ending on the user's move.
struct ProvenLine {
    QString startFen;
    bool leadMove = false; // moves[0] is the opponent's, played before the user's first
    QStringList moves;
    char user = 'w'; // the colour that solves
    bool endsInMate = false;
};

struct ProofOutcome {
    bool accepted = false;
    bool failed = false; // the engine failed or ran out of time: no verdict on the puzzle
    QString reason;      // why it was refused, or why it could not be proven
    ProvenLine line;
};

// Proves one puzzle with the engine, step by step through the event loop: every
// move legal, every user move the only answer (or, for an opening line, within
// 50 cp of the best), the defence the strongest, and nothing in the line the
// collection file cannot show.
class PuzzleProof : public QObject {
    Q_OBJECT
  public:
    using Done = std::function<void(const ProofOutcome &)>;
    PuzzleProof(UciEngine &engine, const PuzzleInput &input, const ProofSettings &settings, QObject *parent = nullptr);
    void run(Done done);

    static constexpr int DefenceMargin = 150; // cp: the file's defence against the engine's best
    static constexpr int OpeningMargin = 50;  // cp: an opening move against the engine's best

  private:
    enum class Role { Lead, User, Opponent };
    Role roleOf(int ply) const;
    void refuse(const QString &reason);
    void fail(const QString &reason);
    void finish(const ProofOutcome &outcome);
    // "4.Kb3", "12...Rxa2": a move of the line by its chess number.
    QString moveName(int ply, const QString &san) const;
    QString sanOf(const QString &uci) const { return uciToSan(uci, m_here); }
    QString positionCommand() const;
    void nextPly();
    void onBoard(const BoardReport &board);
    void proveUser(const QString &move);
    void proveOpponent(const QString &move);
    void proveOpeningMove(const QString &move);
    void judgeUser(const QString &move, const EngineScore &own, const std::optional<EngineLine> &other);
    void advance(const QString &move);
    void search(const QStringList &extra, int multipv, std::function<void(const QVector<EngineLine> &)> then);
    bool failed(const UciEngine::Reply &reply);

    UciEngine &m_engine;
    PuzzleInput m_input;
    ProofSettings m_settings;
    Done m_done;
    FenPosition m_start;
    bool m_lead = false;
    bool m_finished = false;
    int m_plies = 0;        // moves of the file that are kept
    QStringList m_played;   // UCI
    FenPosition m_here;     // the position before the move being proven
    QStringList m_legal;    // its legal moves, UCI
    FenPosition m_previous; // the same, one move before
    std::optional<EngineScore> m_bestDefence; // the engine's best for the opponent, before the file's reply
};
