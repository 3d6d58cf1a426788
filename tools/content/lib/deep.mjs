// The deep proof of engine-proven lines: every user move is searched again at PROOF_DEPTH with two lines,
// in the position the user really faces (every castling right the king and rook squares allow, since a
// record cannot say otherwise), and judged by the only-answer rule (lib/only-answer.mjs).
import { Chess } from 'chess.js';
import { scoreValue } from './engine.mjs';
import { placementOf, placementToFen } from './replay.mjs';
import { WIN_CP } from './lines.mjs';
import { DRAW_HOLD_CP, ONLY_ANSWER_DEPTH, isOnlyAnswer, isOnlyDrawingMove } from './only-answer.mjs';

export const PROOF_DEPTH = ONLY_ANSWER_DEPTH;

// The start position as the program sets it up: the source's placement with every castling right its
// squares allow.
export function facedFen(fen) {
  return placementToFen(placementOf(fen), fen.split(' ')[1]);
}

// The positions where the user moves along a line, each with the stored move and what the line still
// holds after it: [{ fen, move (uci), userMovesLeft, endsInMate }].
export function userTurns(fen, ucis) {
  const chess = new Chess(facedFen(fen));
  const user = chess.turn();
  const turns = [];
  const total = Math.ceil(ucis.length / 2);
  let mates = false;
  {
    const probe = new Chess(chess.fen());
    for (const u of ucis) probe.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
    mates = probe.isCheckmate();
  }
  ucis.forEach((u, i) => {
    if (chess.turn() === user) turns.push({ fen: chess.fen(), move: u, userMovesLeft: total - i / 2, endsInMate: mates });
    chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
  });
  return turns;
}

const sameMove = (a, b) => a.slice(0, 4) === b.slice(0, 4) && (a[4] ?? 'q') === (b[4] ?? 'q');

// Judges one user turn from a two-line search; returns null when the move passes, else the rule it fails.
// The move must be the engine's first, win (or in a draw study hold), and be the only answer
// (lib/only-answer.mjs).
export function judgeDeep(result, turn, mode = 'win') {
  const [best, second] = result.lines;
  if (!best) return 'no engine line';
  if (!sameMove(best.pv[0], turn.move)) return 'another move is best';
  const value = scoreValue(best);
  if (mode === 'draw' ? value < DRAW_HOLD_CP : value < WIN_CP) return mode === 'draw' ? 'does not hold' : 'does not win';
  if (!second) return null;
  if (second.pv[0].slice(0, 4) === best.pv[0].slice(0, 4)) return 'promotion choice';
  if (mode === 'draw') return isOnlyDrawingMove(best, second) ? null : 'second move holds as well';
  if (isOnlyAnswer(best, second)) return null;
  return second.mate !== null && second.mate > 0 ? 'second move also mates' : 'second move also wins';
}
