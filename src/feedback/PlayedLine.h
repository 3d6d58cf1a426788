#pragma once

#include "events/DrillEvents.h"

#include <QString>
#include <QStringList>
#include <optional>

// The moves played on the board since the puzzle was set up, in SAN, so the
// last move can be marked and said and the whole line read back.
class PlayedLine : public DrillListener {
  public:
    struct Played {
        bool white = true; // the colour that moved
        LineMove move;
    };

    void puzzleSetUp(const PuzzleSetUp &e) override;
    void movePlayed(const MovePlayed &e) override;

    const QList<Played> &moves() const { return m_moves; }
    std::optional<Played> last() const;
    // "Last move: Black Ra5."; empty before the first move.
    QString lastMoveText() const;
    // "1. Nf4+ Nxf4 2. Bf7+ Ng6 3. Bxg6#"; "1... Kh8 2. Qg7#" when Black moved first.
    QString lineText() const;
    // "White" or "Black" for a grid letter (lower case is the user's side).
    QString colourOf(QChar letter) const;

  private:
    bool m_blackSide = false;
    QList<Played> m_moves;
};
