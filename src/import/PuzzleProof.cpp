#include "PuzzleProof.h"

#include "UciEngine.h"

#include <QPointer>

namespace {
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
    m_plies = int(m_input.moves.size());
    // The line ends on the user's move: a reply after it is never played.
    while (m_plies > 0 && roleOf(m_plies - 1) != Role::User)
        --m_plies;
    if (m_plies == 0)
        return refuse(QStringLiteral("no move for the solver"));
    checkStart();
}

PuzzleProof::Role PuzzleProof::roleOf(int ply) const
{
    if (m_lead && ply == 0)
        return Role::Lead;
    const int own = m_lead ? ply - 1 : ply;
    return own % 2 == 0 ? Role::User : Role::Opponent;
}

void PuzzleProof::refuse(const QString &reason)
{
    if (m_finished)
        return;
    m_finished = true;
    ProofOutcome outcome;
    outcome.reason = reason;
    if (m_done)
        m_done(outcome);
}

bool PuzzleProof::failed(const UciEngine::Reply &reply)
{
    if (reply.ok)
        return false;
    refuse(reply.error);
    return true;
}

QString PuzzleProof::positionCommand() const
{
    QString command = QStringLiteral("position fen ") + m_start.toFen();
    if (!m_played.isEmpty())
        command += QStringLiteral(" moves ") + m_played.join(QLatin1Char(' '));
    return command;
}

void PuzzleProof::checkStart()
{
    // A position whose side not to move stands in check cannot arise; the engine is not asked about it.
    FenPosition turned = m_start;
    turned.side = m_start.side == 'w' ? 'b' : 'w';
    turned.enPassant = QStringLiteral("-");
    QPointer<PuzzleProof> self(this);
    m_engine.request(
        {QStringLiteral("ucinewgame"), QStringLiteral("position fen ") + turned.toFen(), QStringLiteral("d")},
        QStringLiteral("Checkers:"), CommandTimeoutMs, [self](const UciEngine::Reply &reply) {
            if (!self || self->failed(reply))
                return;
            if (parseBoard(reply.lines).inCheck)
                return self->refuse(QStringLiteral("illegal position: the side not to move is in check"));
            self->nextPly();
        });
}

void PuzzleProof::nextPly()
{
    QPointer<PuzzleProof> self(this);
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
    if (ply == m_plies) {
        m_bestDefence.reset();
        // Mate: in check with no move left.
        ProofOutcome outcome;
        outcome.accepted = true;
        outcome.line.startFen = m_start.toFen();
        outcome.line.leadMove = m_lead;
        outcome.line.moves = m_played;
        outcome.line.user = m_lead ? (m_start.side == 'w' ? 'b' : 'w') : m_start.side;
        outcome.line.endsInMate = board.inCheck && board.legal.isEmpty();
        m_finished = true;
        m_done(outcome);
        return;
    }
    if (ply == 0 && m_start.enPassant != QLatin1String("-")) {
        for (const QString &move : board.legal) {
            if (move.mid(2, 2) == m_start.enPassant && QChar(here->at(move.left(2))).toLower() == QLatin1Char('p') &&
                move[0] != move[2])
                return refuse(QStringLiteral("an en passant right the board cannot show"));
        }
    }
    const QString token = m_input.moves.at(ply);
    const QString name = QStringLiteral("move %1 (%2)").arg(ply + 1).arg(token);
    QString move;
    if (m_input.uci) {
        if (!board.legal.contains(token))
            return refuse(QStringLiteral("%1 is illegal").arg(name));
        move = token;
    } else {
        const auto found = sanToUci(token, *here, board.legal, &why);
        if (!found)
            return refuse(QStringLiteral("move %1: %2").arg(ply + 1).arg(why));
        move = *found;
    }
    const char piece = here->at(move.left(2));
    if (QChar(piece).toLower() == QLatin1Char('p') && move[0] != move[2] && here->at(move.mid(2, 2)) == '.')
        return refuse(QStringLiteral("%1 takes en passant, which the board cannot play").arg(name));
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
    m_engine.request({QStringLiteral("setoption name MultiPV value %1").arg(multipv), positionCommand(), go},
                     QStringLiteral("bestmove"), m_settings.moveTimeMs,
                     [self, then, ply](const UciEngine::Reply &reply) {
                         if (!self || self->failed(reply))
                             return;
                         if (reply.timedOut)
                             return self->refuse(QStringLiteral("the engine needed more than %1 s at move %2")
                                                     .arg(self->m_settings.moveTimeMs / 1000)
                                                     .arg(ply + 1));
                         const QVector<EngineLine> lines = parseSearch(reply.lines);
                         if (lines.isEmpty())
                             return self->refuse(QStringLiteral("the engine gave no line at move %1").arg(ply + 1));
                         then(lines);
                     });
}

void PuzzleProof::proveUser(const QString &move)
{
    QPointer<PuzzleProof> self(this);
    search({}, 2, [self, move](const QVector<EngineLine> &lines) {
        if (lines.size() >= 2 && sameSquares(lines[0].move, lines[1].move)) {
            // Two promotions on the same squares are one press: look wider for a real second move.
            self->search({}, 5, [self, move](const QVector<EngineLine> &wide) { self->judgeUser(move, wide); });
            return;
        }
        self->judgeUser(move, lines);
    });
}

void PuzzleProof::judgeUser(const QString &move, const QVector<EngineLine> &lines)
{
    const int ply = int(m_played.size());
    const EngineLine &best = lines.first();
    const EngineLine *second = nullptr;
    for (const EngineLine &l : lines) {
        if (!sameSquares(l.move, best.move)) {
            second = &l;
            break;
        }
    }
    const QString name = QStringLiteral("move %1 (%2)").arg(ply + 1).arg(m_input.moves.at(ply));
    // The file's reply before this move must have been the opponent's best defence.
    if (m_bestDefence) {
        const EngineScore engineBest = m_bestDefence->negated(); // from the user's side
        const bool shorterMate = engineBest.mate && best.score.mate && best.score.value > 0 && engineBest.value > 0 &&
                                 best.score.value < engineBest.value;
        if (shorterMate || ((!best.score.mate || !engineBest.mate) && best.score.rank() - engineBest.rank() > Margin))
            return refuse(QStringLiteral("move %1: the defence is not the strongest").arg(ply));
    }
    if (!sameSquares(move, best.move)) {
        if (second && sameSquares(move, second->move) && second->score.rank() == best.score.rank())
            return refuse(QStringLiteral("%1: a second answer, %2 is as good").arg(name, best.move));
        return refuse(
            QStringLiteral("%1 is not the engine's best move (%2, %3)").arg(name, best.move, best.score.text()));
    }
    if (best.score.mate && best.score.value > 0) {
        if (second && second->score.mate && second->score.value == best.score.value)
            return refuse(QStringLiteral("%1: a second answer, %2 also mates in %3")
                              .arg(name, second->move)
                              .arg(best.score.value));
    } else {
        if (best.score.rank() < Margin)
            return refuse(QStringLiteral("%1 is not winning (%2)").arg(name, best.score.text()));
        if (second && best.score.rank() - second->score.rank() < Margin)
            return refuse(QStringLiteral("%1: a second answer, %2 is within %3 cp (%4 against %5)")
                              .arg(name, second->move)
                              .arg(Margin)
                              .arg(second->score.text(), best.score.text()));
    }
    m_bestDefence.reset();
    advance(move);
}

void PuzzleProof::proveOpponent(const QString &move)
{
    QPointer<PuzzleProof> self(this);
    search({}, 1, [self, move](const QVector<EngineLine> &lines) {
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
        if (sameSquares(best.move, move))
            return self->advance(move);
        self->search({move}, 1, [self, move, ply, best](const QVector<EngineLine> &own) {
            const int loss = best.score.rank() - own.first().score.rank();
            if (loss > OpeningMargin)
                return self->refuse(QStringLiteral("move %1 (%2) is %3 cp worse than the engine's %4")
                                        .arg(ply + 1)
                                        .arg(self->m_input.moves.at(ply))
                                        .arg(loss)
                                        .arg(best.move));
            self->advance(move);
        });
    });
}

void PuzzleProof::advance(const QString &move)
{
    m_played.append(move);
    nextPly();
}
