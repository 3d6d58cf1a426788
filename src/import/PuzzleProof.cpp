/*
 * Proves one puzzle on one engine, one ply at a time, through asynchronous engine requests. run
 * checks the input and clears the engine's hash, then nextPly asks for the board and the legal
 * moves after the moves played so far. onBoard matches the file's next move and passes it on by
 * role: a lead move is played at once, a user move is searched against every other move, and an
 * opponent move is searched for the best defence that the next user move is checked against.
 * advance records the move and starts the next ply until the last user move has been played.
 * finish reports once through the Done callback, where refuse gives an unaccepted verdict and fail
 * marks the engine as failed.
 */
#include "PuzzleProof.h"

#include "OnlyAnswer.h"
#include "UciEngine.h"

#include <QPointer>

namespace {
// This limit applies to the setup and board commands; searches use the settings' moveTimeMs
// instead.
constexpr int CommandTimeoutMs = 10000;
}

PuzzleProof::PuzzleProof(UciEngine &engine, const PuzzleInput &input, const ProofSettings &settings, QObject *parent)
    : QObject(parent), m_engine(engine), m_input(input), m_settings(settings)
{
}

void PuzzleProof::run(Done done)
{
    m_done = std::move(done);
    if (!m_input.error.isEmpty())
        return refuse(m_input.error);
    QString why;
    const auto start = FenPosition::parse(m_input.fen, &why);
    if (!start)
        return refuse(QStringLiteral("unreadable position: %1").arg(why));
    m_start = *start;
    // The board shows no castling rights: it allows castling exactly where king and rook stand at home.
    if (m_start.castling != m_start.impliedCastling())
        return refuse(QStringLiteral("a castling right the board cannot show (the position gives \"%1\", the board "
                                     "would allow \"%2\")")
                          .arg(m_start.castling, m_start.impliedCastling()));
    // An opening line into a Black-side collection starts with White's move, played by the program.
    m_lead = m_input.leadMove || (m_input.openingLine && m_settings.blackSide);
    // Example without a lead move: four moves take the roles user, opponent, user, opponent, so
    // the trailing reply is cut and three plies are proven.
    m_plies = int(m_input.moves.size());
    // The line ends on the user's move: a reply after it is never played.
    while (m_plies > 0 && roleOf(m_plies - 1) != Role::User)
        --m_plies;
    if (m_plies == 0)
        return refuse(QStringLiteral("no move for the solver"));
    // Each puzzle starts on a cleared hash: its verdict does not depend on the puzzles
    // the engine proved before it, nor so on how many engines share the file.
    QPointer<PuzzleProof> self(this);
    // Every callback holds the proof through a QPointer, so an answer that arrives after the proof
    // was deleted is dropped.
    m_engine.request({QStringLiteral("ucinewgame"), QStringLiteral("isready")}, QStringLiteral("readyok"),
                     CommandTimeoutMs, [self](const UciEngine::Reply &reply) {
                         if (!self || self->failed(reply))
                             return;
                         self->nextPly();
                     });
}

PuzzleProof::Role PuzzleProof::roleOf(int ply) const
{
    // Example with a lead move: ply 0 is the lead, ply 1 the user's, ply 2 the opponent's and ply
    // 3 the user's; without a lead move, every even ply is the user's.
    if (m_lead && ply == 0)
        return Role::Lead;
    const int own = m_lead ? ply - 1 : ply;
    return own % 2 == 0 ? Role::User : Role::Opponent;
}

void PuzzleProof::refuse(const QString &reason)
{
    ProofOutcome outcome;
    outcome.reason = reason;
    finish(outcome);
}

void PuzzleProof::fail(const QString &reason)
{
    ProofOutcome outcome;
    outcome.failed = true;
    outcome.reason = reason;
    finish(outcome);
}

void PuzzleProof::finish(const ProofOutcome &outcome)
{
    if (m_finished)
        return;
    // Only the first outcome is reported; any later refusal or failure is ignored.
    m_finished = true;
    if (m_done)
        m_done(outcome);
}

bool PuzzleProof::failed(const UciEngine::Reply &reply)
{
    if (reply.ok)
        return false;
    fail(reply.error);
    return true;
}

QString PuzzleProof::moveName(int ply, const QString &san) const
{
    const bool blackFirst = m_start.side == 'b';
    // Example: with Black to move at fullmove 20, ply 0 is named "20..." and ply 1 "21."; with
    // White to move at 20, ply 1 is named "20...".
    const int number = m_start.fullmove + (ply + (blackFirst ? 1 : 0)) / 2;
    const bool black = (ply % 2 == 1) != blackFirst;
    return QStringLiteral("%1%2%3").arg(number).arg(black ? QStringLiteral("...") : QStringLiteral(".")).arg(san);
}

QString PuzzleProof::positionCommand() const
{
    QString command = QStringLiteral("position fen ") + m_start.toFen();
    if (!m_played.isEmpty())
        command += QStringLiteral(" moves ") + m_played.join(QLatin1Char(' '));
    return command;
}

void PuzzleProof::nextPly()
{
    QPointer<PuzzleProof> self(this);
    // "d" prints the position and "go perft 1" lists each legal move; the reply is complete at the
    // "Nodes searched" line.
    m_engine.request({positionCommand(), QStringLiteral("d"), QStringLiteral("go perft 1")},
                     QStringLiteral("Nodes searched"), CommandTimeoutMs, [self](const UciEngine::Reply &reply) {
                         if (!self || self->failed(reply))
                             return;
                         self->onBoard(parseBoard(reply.lines));
                     });
}

void PuzzleProof::onBoard(const BoardReport &board)
{
    const int ply = int(m_played.size());
    QString why;
    const auto here = FenPosition::parse(board.fen, &why);
    if (!here)
        return refuse(QStringLiteral("the engine gave no position"));
    // Once every ply has been played the line is accepted here; whether it ends in mate is
    // recorded for the import to judge.
    if (ply == m_plies) {
        m_bestDefence.reset();
        // Mate: in check with no move left.
        ProofOutcome outcome;
        outcome.accepted = true;
        outcome.line.startFen = m_start.toFen();
        outcome.line.leadMove = m_lead;
        outcome.line.moves = m_played;
        // With a lead move, the user is the side that is not to move at the start.
        outcome.line.user = m_lead ? (m_start.side == 'w' ? 'b' : 'w') : m_start.side;
        outcome.line.endsInMate = board.inCheck && board.legal.isEmpty();
        return finish(outcome);
    }
    // At the first ply only: a recorded en passant right matters only if a pawn can actually
    // capture onto that square, and in that case the puzzle is refused.
    if (ply == 0 && m_start.enPassant != QLatin1String("-")) {
        for (const QString &move : board.legal) {
            if (move.mid(2, 2) == m_start.enPassant && QChar(here->at(move.left(2))).toLower() == QLatin1Char('p') &&
                move[0] != move[2])
                return refuse(QStringLiteral("an en passant right the board cannot show"));
        }
    }
    m_here = *here;
    m_legal = board.legal;
    const QString token = m_input.moves.at(ply);
    QString move;
    if (m_input.uci) {
        if (!board.legal.contains(token))
            return refuse(QStringLiteral("%1 is illegal").arg(moveName(ply, token)));
        move = token;
    } else {
        const auto found = sanToUci(token, *here, &why);
        if (!found)
            return refuse(QStringLiteral("%1: %2").arg(moveName(ply, token), why));
        move = *found;
    }
    const QString name = moveName(ply, sanOf(move));
    const char piece = here->at(move.left(2));
    // A pawn that moves diagonally onto an empty square is making an en passant capture.
    if (QChar(piece).toLower() == QLatin1Char('p') && move[0] != move[2] && here->at(move.mid(2, 2)) == '.')
        return refuse(QStringLiteral("%1 takes en passant, which the board cannot play").arg(name));
    // A five-character move is a promotion, and any promotion other than to a queen is refused.
    if (move.size() == 5 && move[4] != QLatin1Char('q'))
        return refuse(QStringLiteral("%1 is an under-promotion, which the board cannot play").arg(name));
    switch (roleOf(ply)) {
    case Role::Lead:
        return advance(move);
    case Role::User:
        return m_input.openingLine ? proveOpeningMove(move) : proveUser(move);
    case Role::Opponent:
        return m_input.openingLine ? advance(move) : proveOpponent(move);
    }
}

void PuzzleProof::search(const QStringList &extra, int multipv, std::function<void(const QVector<EngineLine> &)> then)
{
    QPointer<PuzzleProof> self(this);
    const int ply = int(m_played.size());
    QString go = QStringLiteral("go depth %1").arg(m_settings.depth);
    if (!extra.isEmpty())
        go += QStringLiteral(" searchmoves ") + extra.join(QLatin1Char(' '));
    // MultiPV is set on every search, and searchmoves restricts the search to the given moves when
    // there are any.
    m_engine.request({QStringLiteral("setoption name MultiPV value %1").arg(multipv), positionCommand(), go},
                     QStringLiteral("bestmove"), m_settings.moveTimeMs,
                     [self, then, ply](const UciEngine::Reply &reply) {
                         if (!self || self->failed(reply))
                             return;
                         const QString name = self->moveName(ply, self->sanOf(self->m_input.moves.at(ply)));
                         // A timeout counts as a failure, not a refusal, so it stops the whole
                         // import.
                         if (reply.timedOut)
                             return self->fail(QStringLiteral("timeout: the engine needed more than %1 s at %2 "
                                                              "(depth %3)")
                                                   .arg(self->m_settings.moveTimeMs / 1000.0)
                                                   .arg(name)
                                                   .arg(self->m_settings.depth));
                         const QVector<EngineLine> lines = parseSearch(reply.lines);
                         if (lines.isEmpty())
                             return self->fail(QStringLiteral("the engine gave no line at %1").arg(name));
                         then(lines);
                     });
}

void PuzzleProof::proveUser(const QString &move)
{
    // The file's move is searched on its own, so a key the engine's first line misses is still found;
    // then the best of every other move (promotions on the same squares are the same press).
    QStringList others;
    // Moves between the same squares as the file's move are left out, so a promotion to another
    // piece does not count as a rival.
    for (const QString &m : std::as_const(m_legal)) {
        if (!sameSquares(m, move))
            others.append(m);
    }
    QPointer<PuzzleProof> self(this);
    search({move}, 1, [self, move, others](const QVector<EngineLine> &own) {
        const EngineScore score = own.first().score;
        // When no other move exists, the file's move is judged alone.
        if (others.isEmpty())
            return self->judgeUser(move, score, std::nullopt);
        self->search(others, 1, [self, move, score](const QVector<EngineLine> &other) {
            self->judgeUser(move, score, other.first());
        });
    });
}

void PuzzleProof::judgeUser(const QString &move, const EngineScore &own, const std::optional<EngineLine> &other)
{
    const int ply = int(m_played.size());
    EngineScore best = own;
    // best is whichever of the two scores has the higher rank for the user.
    if (other && other->score.rank() > own.rank())
        best = other->score;
    // The file's reply before this move must have been the opponent's best defence.
    if (m_bestDefence) {
        const EngineScore engineBest = m_bestDefence->negated(); // from the user's side
        // Example: if the best defence left the user mate in 5, but after the file's reply the
        // user mates in 3, the reply shortened the mate and was not the strongest defence.
        const bool shorterMate =
            engineBest.mate && best.mate && best.value > 0 && engineBest.value > 0 && best.value < engineBest.value;
        // Unless both scores are mates, a gain in rank larger than DefenceMargin also refutes the
        // reply.
        if (shorterMate || ((!best.mate || !engineBest.mate) && best.rank() - engineBest.rank() > DefenceMargin))
            return refuse(QStringLiteral("%1 is not the strongest defence")
                              .arg(moveName(ply - 1, uciToSan(m_played.last(), m_previous))));
    }
    if (!OnlyAnswer::isOnlyAnswer(own, other ? std::optional(other->score) : std::nullopt)) {
        // A score of mate in 1 is the move that mates.
        const auto named = [&](const QString &uci, const EngineScore &score) {
            const bool mates = score.mate && score.value == 1;
            QString san = sanOf(uci);
            if (mates && san.endsWith(QLatin1Char('+')))
                san.back() = QLatin1Char('#');
            return moveName(ply, san);
        };
        const QString name = named(move, own);
        const QString rival = named(other->move, other->score);
        if (other->score.rank() > own.rank())
            return refuse(QStringLiteral("%1 (%2) is not the best move: %3 (%4) is stronger")
                              .arg(name, own.text(), rival, other->score.text()));
        return refuse(QStringLiteral("%1 (%2) is not the only answer: %3 (%4) wins as well")
                          .arg(name, own.text(), rival, other->score.text()));
    }
    // Each defence is judged only once; the next opponent move sets a new one.
    m_bestDefence.reset();
    advance(move);
}

void PuzzleProof::proveOpponent(const QString &move)
{
    QPointer<PuzzleProof> self(this);
    search({}, 1, [self, move](const QVector<EngineLine> &lines) {
        // The opponent's move is always played; the score of the engine's best move is kept and
        // checked at the next user ply.
        self->m_bestDefence = lines.first().score;
        self->advance(move);
    });
}

void PuzzleProof::proveOpeningMove(const QString &move)
{
    QPointer<PuzzleProof> self(this);
    const int ply = int(m_played.size());
    search({}, 1, [self, move, ply](const QVector<EngineLine> &lines) {
        const EngineLine best = lines.first();
        // When the engine's best move uses the same squares, the move passes without a second
        // search.
        if (sameSquares(best.move, move))
            return self->advance(move);
        self->search({move}, 1, [self, move, ply, best](const QVector<EngineLine> &own) {
            // Example: if the best move has rank 40 and the file's move rank -20, the loss is 60,
            // and the move is refused when that exceeds OpeningMargin.
            const int loss = best.score.rank() - own.first().score.rank();
            if (loss > OpeningMargin)
                return self->refuse(QStringLiteral("%1 is %2 cp worse than the engine's %3")
                                        .arg(self->moveName(ply, self->sanOf(move)))
                                        .arg(loss)
                                        .arg(self->sanOf(best.move)));
            self->advance(move);
        });
    });
}

void PuzzleProof::advance(const QString &move)
{
    // m_previous keeps the position before this move, which judgeUser needs to name the opponent's
    // reply in SAN.
    m_previous = m_here;
    m_played.append(move);
    nextPly();
}
