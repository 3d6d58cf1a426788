/*
 * Records the moves played since the last puzzle set-up, each with the colour that moved, and
 * turns them into the last-move sentence or a numbered SAN line. puzzleSetUp clears the record and
 * notes the side; movePlayed appends to it.
 */
#include "PlayedLine.h"

#include <QCoreApplication>

void PlayedLine::puzzleSetUp(const PuzzleSetUp &e)
{
    m_blackSide = e.blackSide;
    m_moves.clear();
}

void PlayedLine::movePlayed(const MovePlayed &e)
{
    m_moves.append({colourOf(e.move.piece) == QLatin1String("White"), e.move});
}

std::optional<PlayedLine::Played> PlayedLine::last() const
{
    if (m_moves.isEmpty())
        return std::nullopt;
    return m_moves.last();
}

QString PlayedLine::colourOf(QChar letter) const
{
    const bool user = letter.isLower();
    // The colour is White when exactly one of "lower case" and "Black side" holds, so a lower-case
    // letter in a Black-side collection is Black.
    return user != m_blackSide ? QStringLiteral("White") : QStringLiteral("Black");
}

QString PlayedLine::lastMoveText() const
{
    if (m_moves.isEmpty())
        return {};
    const Played &p = m_moves.last();
    return (p.white ? QCoreApplication::translate("Talk", "Last move: White %1.")
                    : QCoreApplication::translate("Talk", "Last move: Black %1."))
        .arg(p.move.san);
}

QString PlayedLine::lineText() const
{
    QStringList words;
    int number = 1;
    for (qsizetype i = 0; i < m_moves.size(); ++i) {
        const Played &p = m_moves[i];
        // Only White's moves and a first move by Black get a number, and the number rises after
        // each Black move: Kh8 then Qg7# reads "1... Kh8 2. Qg7#".
        if (p.white)
            words << QStringLiteral("%1.").arg(number);
        else if (i == 0)
            words << QStringLiteral("%1...").arg(number);
        words << p.move.san;
        if (!p.white)
            ++number;
    }
    return words.join(QLatin1Char(' '));
}
