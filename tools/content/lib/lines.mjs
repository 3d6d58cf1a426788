// Engine-proven lines for tactics, combinations and endings. At every user move the engine, with two
// lines, must rank the stored move first, see it win (or hold the draw in a draw study), and see it as the
// only answer (lib/only-answer.mjs); the opponent answers with the engine's best reply.
// The line ends at the last user move that still passes, so it stops where the gain is realised.
import { Chess } from 'chess.js';
import { scoreValue } from './engine.mjs';
import { mirrorFen } from './sources.mjs';
import { Rejection } from './solver.mjs';
import { DRAW_HOLD_CP, isOnlyAnswer, isOnlyDrawingMove } from './only-answer.mjs';

export const LINE_SEARCH = { depth: 18, multipv: 2 };
// A quick look first: a candidate far from passing is not worth the full search.
const SCREEN_SEARCH = { depth: 12, multipv: 2 };
export const WIN_CP = 150;
// The quick look's gap between the two best moves: far below what the only-answer rule asks.
const SCREEN_GAP_CP = 75;

function representable(move) {
  return !move.isEnPassant() && (!move.promotion || move.promotion === 'q');
}

function playUciMove(chess, u) {
  return chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
}

// Judges one user turn; returns { move, reply (uci or null) } or a reason for refusing it.
async function judgeTurn(chess, pool, mode) {
  const legal = chess.moves({ verbose: true });
  const res = await pool.analyse(chess.fen(), LINE_SEARCH);
  const [best, second] = res.lines;
  if (!best || !best.pv.length) return { reason: 'no engine line' };
  const value = scoreValue(best);
  if (mode === 'win' && value < WIN_CP) return { reason: 'does not win' };
  if (mode === 'draw' && value < DRAW_HOLD_CP) return { reason: 'does not hold' };
  if (legal.length > 1) {
    if (!second) return { reason: 'no second line' };
    if (second.pv[0].slice(0, 4) === best.pv[0].slice(0, 4)) return { reason: 'promotion choice' };
    if (!(mode === 'draw' ? isOnlyDrawingMove(best, second) : isOnlyAnswer(best, second))) return { reason: 'second move as good' };
  }
  const move = legal.find((m) => m.lan === best.pv[0] || (m.from + m.to === best.pv[0].slice(0, 4) && (m.promotion ?? '') === (best.pv[0][4] ?? '')));
  if (!move || !representable(move)) return { reason: 'en passant or under-promotion' };
  return { move, reply: best.pv[1] ?? null };
}

// Builds the longest proven line from fen (the user to move). mode 'win' or 'draw'.
// Returns { fen, moves (uci), userMoves, firstGap } or throws a Rejection named after the first failing rule.
export async function proveLine(fen, pool, { mode = 'win', maxUserMoves = 6 } = {}) {
  let start = fen;
  let flipped = false;
  let chess;
  try {
    chess = new Chess(start);
  } catch (err) {
    throw new Rejection('illegal position', err.message);
  }
  if (chess.turn() === 'b') {
    start = mirrorFen(start);
    chess = new Chess(start);
    flipped = true;
  }
  if (chess.isGameOver()) throw new Rejection('illegal position', 'game over');
  const screen = await pool.analyse(chess.fen(), SCREEN_SEARCH);
  if (screen.lines.length > 1) {
    const v = scoreValue(screen.lines[0]);
    if (mode === 'win' && v < WIN_CP - 100) throw new Rejection('screened out: does not win');
    if (v - scoreValue(screen.lines[1]) < SCREEN_GAP_CP) throw new Rejection('screened out: second move as good');
  }
  const moves = [];
  let userMoves = 0;
  for (;;) {
    const turn = await judgeTurn(chess, pool, mode);
    if (turn.reason) {
      if (userMoves === 0) throw new Rejection(turn.reason);
      break;
    }
    chess.move(turn.move);
    moves.push(turn.move.lan);
    userMoves++;
    if (chess.isGameOver() || userMoves >= maxUserMoves) break;
    let reply = turn.reply;
    if (!reply) {
      const r = await pool.analyse(chess.fen(), { depth: LINE_SEARCH.depth, multipv: 1 });
      reply = r.lines[0]?.pv[0];
      if (!reply) break;
    }
    const replyMove = chess.moves({ verbose: true }).find((m) => m.lan === reply);
    if (!replyMove || !representable(replyMove)) break;
    chess.move(replyMove);
    moves.push(replyMove.lan);
  }
  // The line must end with the user's move.
  if (moves.length % 2 === 0) moves.pop();
  return { fen: start, moves, userMoves: Math.ceil(moves.length / 2), flipped };
}

// Easier first: shorter lines, then lines that open with a capture or a check, then fewer pieces.
export function lineDifficulty(fen, moves) {
  const chess = new Chess(fen);
  const first = playUciMove(chess, moves[0]);
  const forcing = first.captured ? 0 : first.san.includes('+') ? 1 : 2;
  const pieces = fen.split(' ')[0].replace(/[^a-zA-Z]/g, '').length;
  return [Math.ceil(moves.length / 2), forcing, pieces];
}
