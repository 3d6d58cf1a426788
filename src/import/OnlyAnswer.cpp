/*
 * Applies the only-answer rule to two engine scores, with mates taken first and a logistic win
 * chance for everything else.
 */
#include "OnlyAnswer.h"

#include <cmath>

double OnlyAnswer::winChance(int cp)
{
    // Maps centipawns onto the range -1 to 1: cp 0 gives 0, and cp 300 gives about 0.50.
    return 2.0 / (1.0 + std::exp(-WinChanceSlope * cp)) - 1.0;
}

double OnlyAnswer::winChance(const EngineScore &score)
{
    if (score.mate)
        return score.value > 0 ? 1.0 : -1.0;
    return winChance(score.value);
}

bool OnlyAnswer::isOnlyAnswer(const EngineScore &move, const std::optional<EngineScore> &other)
{
    if (!other)
        return true;
    const bool mates = move.mate && move.value > 0;
    const bool otherMates = other->mate && other->value > 0;
    // A mate in 1 loses its only-answer status only to a second mate in 1; a second mate in 2 does
    // not count against it.
    if (mates && move.value == 1)
        return !(otherMates && other->value == 1);
    if (mates && (move.value == 2 || move.value == 3)) {
        if (other->mate)
            return !otherMates; // a second mate, however long, wins as well
        return other->value < (move.value == 2 ? MateIn2OtherBelowCp : MateIn3OtherBelowCp);
    }
    return winChance(move) - winChance(*other) > WinChanceMargin;
}
