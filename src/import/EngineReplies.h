#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A score as the engine prints it, from the side to move's view.
struct EngineScore {
    bool mate = false;
    int value = 0; // centipawns, or moves to mate (negative: being mated)

    // One scale for comparing: any mate beyond any centipawn figure, a shorter mate higher.
    int rank() const;
    EngineScore negated() const { return {mate, -value}; }
    QString text() const;
};

struct EngineLine {
    EngineScore score;
    QString move; // the first move of the line, UCI
};

// The last full-depth line of each multipv number, best first.
QVector<EngineLine> parseSearch(const QStringList &lines);
// The "Fen:" and "Checkers:" of a "d", and the moves a "go perft 1" listed.
struct BoardReport {
    QString fen;
    bool inCheck = false;
    QStringList legal;
};
BoardReport parseBoard(const QStringList &lines);
// Same two squares: the program takes a press, so promotions to different pieces are one answer.
inline bool sameSquares(const QString &a, const QString &b)
{
    return a.left(4) == b.left(4);
}
