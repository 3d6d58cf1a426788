#pragma once

#include "EngineReplies.h"

#include <optional>

// When is a user move the puzzle's only answer? The importer judges every user
// move by the same rule, and the same constants, as the shipped collections: a
// user who finds another move that wins as surely must never be told it is wrong.
//
// Both scores come from the position the user faces, from the mover's side: the
// file's move, and the best other move (none when the position has one legal
// move, or one press). The file's move is the only answer when:
//   - it mates in 1 and no other move mates in 1;
//   - it mates in 2, and the other move scores below +500 cp and does not mate;
//   - it mates in 3, and the other move scores below +300 cp and does not mate;
//   - otherwise, its win chance beats the other move's by more than 0.42, where
//     win chance = 2 / (1 + exp(-0.00368208 * cp)) - 1, a mate for the mover
//     counting as 1 and being mated as -1;
//   - and always when there is no other move.
// The shipped collections are proven at depth 24 or more; an import proves at
// the depth the user chose.
namespace OnlyAnswer {
inline constexpr int ShippedDepth = 24;
inline constexpr double WinChanceSlope = 0.00368208;
inline constexpr double WinChanceMargin = 0.42;
inline constexpr int MateIn2OtherBelowCp = 500;
inline constexpr int MateIn3OtherBelowCp = 300;

double winChance(int cp);
double winChance(const EngineScore &score);
bool isOnlyAnswer(const EngineScore &move, const std::optional<EngineScore> &other);
} // namespace OnlyAnswer
