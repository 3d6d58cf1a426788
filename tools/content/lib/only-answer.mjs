// When is a user move the puzzle's only answer? One rule for the whole pipeline (and, with the same
// constants, for the program's importer): a user who finds another move that wins as surely must never be
// told it is wrong.
//
// From a search at depth >= ONLY_ANSWER_DEPTH with two lines, in the position the user faces, the stored
// move (the engine's first line) is the only answer when:
//   - it mates in 1 and no other move mates in 1;
//   - it mates in 2, and the second move scores below +500 cp and does not mate;
//   - it mates in 3, and the second move scores below +300 cp and does not mate;
//   - otherwise, its win chance beats the second move's by more than 0.42, where
//     win chance = 2 / (1 + exp(-0.00368208 * cp)) - 1, a mate for the mover counting as 1 and being
//     mated as -1;
//   - and always when there is no second move.
// The margin is the one public puzzle generators use; it refuses about a third of the lines a 150 cp gap
// lets through.
//
// Draw studies have their own rule: the stored move is the only one that holds the draw. It must keep the
// score at DRAW_HOLD_CP or better, and the second move must be DRAW_GAP_CP worse than it (and so lose).
// A win chance margin means little around a level score, where a drawn and a lost ending differ by a
// pawn's worth of evaluation, so the draw rule stays in centipawns.
//
// Scores are { cp, mate } from the side to move, one of the two null, as the proof cache holds them; the
// second score is null when the position has one legal move.

export const ONLY_ANSWER_DEPTH = 24;
export const WIN_CHANCE_SLOPE = 0.00368208;
export const WIN_CHANCE_MARGIN = 0.42;
export const MATE_IN_2_SECOND_BELOW_CP = 500;
export const MATE_IN_3_SECOND_BELOW_CP = 300;
export const DRAW_HOLD_CP = -50;
export const DRAW_GAP_CP = 150;

export function winChance(cp) {
  return 2 / (1 + Math.exp(-WIN_CHANCE_SLOPE * cp)) - 1;
}

function scoreWinChance(score) {
  if (score.mate !== null) return score.mate > 0 ? 1 : -1;
  return winChance(score.cp);
}

// True when the move scored `user` is the only answer beside the best other move, scored `second` (null:
// there is none).
export function isOnlyAnswer(user, second) {
  if (!second) return true;
  if (user.mate === 1) return second.mate !== 1;
  if (user.mate === 2 || user.mate === 3) {
    if (second.mate !== null) return second.mate <= 0; // a second mate, however long, wins as well
    return second.cp < (user.mate === 2 ? MATE_IN_2_SECOND_BELOW_CP : MATE_IN_3_SECOND_BELOW_CP);
  }
  return scoreWinChance(user) - scoreWinChance(second) > WIN_CHANCE_MARGIN;
}

// The draw study's rule: the stored move holds, and the second move falls well short of it.
export function isOnlyDrawingMove(user, second) {
  const value = (s) => (s.mate !== null ? (s.mate > 0 ? 100000 - s.mate : -100000 - s.mate) : s.cp);
  if (value(user) < DRAW_HOLD_CP) return false;
  return !second || value(user) - value(second) >= DRAW_GAP_CP;
}
