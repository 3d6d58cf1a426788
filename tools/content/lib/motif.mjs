// Names the motif of a tactic from its line, for tactics that come without one (engine games): what the
// user's moves do to the opponent's pieces. Returns null when it is none of the named kinds.
import { Chess } from 'chess.js';

const VALUE = { p: 1, n: 3, b: 3, r: 5, q: 9, k: 100 };
const FILES = 'abcdefgh';
const square = (f, r) => (f >= 0 && f < 8 && r >= 0 && r < 8 ? FILES[f] + (r + 1) : null);
const coords = (sq) => [FILES.indexOf(sq[0]), Number(sq[1]) - 1];

function play(chess, u) {
  return chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
}

// Enemy pieces a piece on sq attacks, seen from the board after the move.
function targets(chess, sq, enemy) {
  const out = [];
  for (const row of chess.board()) {
    for (const p of row) {
      if (p && p.color === enemy && chess.attackers(p.square, chess.get(sq).color).includes(sq)) out.push(p);
    }
  }
  return out;
}

// Along each line from a slider: the first enemy piece it hits and the piece behind it.
function xrays(chess, sq, enemy) {
  const piece = chess.get(sq);
  const dirs = { r: [[1, 0], [-1, 0], [0, 1], [0, -1]], b: [[1, 1], [1, -1], [-1, 1], [-1, -1]] };
  const ds = piece.type === 'q' ? [...dirs.r, ...dirs.b] : dirs[piece.type] ?? [];
  const out = [];
  const [f0, r0] = coords(sq);
  for (const [df, dr] of ds) {
    const hit = [];
    for (let k = 1; k < 8 && hit.length < 2; k++) {
      const s = square(f0 + df * k, r0 + dr * k);
      if (!s) break;
      const p = chess.get(s);
      if (p) hit.push(p);
    }
    if (hit.length === 2 && hit[0].color === enemy && hit[1].color === enemy) out.push(hit);
  }
  return out;
}

export function motifOf(fen, moves) {
  const all = new Chess(fen);
  for (const u of moves) play(all, u);
  if (all.isCheckmate()) return 'mating net';
  // The first user move that shows one of the motifs names the tactic.
  const chess = new Chess(fen);
  for (let i = 0; i < moves.length; i++) {
    if (i % 2 === 0) {
      const found = motifOfMove(chess.fen(), moves[i]);
      if (found) return found;
    }
    play(chess, moves[i]);
  }
  return null;
}

function motifOfMove(fen, move) {
  const chess = new Chess(fen);
  const user = chess.turn();
  const enemy = user === 'w' ? 'b' : 'w';
  const m = play(chess, move);
  if (m.promotion) return 'promotion';
  const king = chess.findPiece({ type: 'k', color: enemy })[0];
  const checkers = chess.attackers(king, user);
  if (checkers.length >= 2) return 'double check';
  if (checkers.length === 1 && checkers[0] !== m.to) return 'discovered check';
  // Worth attacking: the king, a piece worth more than the attacker, or one left undefended.
  const worth = (p) => p.type === 'k' || VALUE[p.type] > VALUE[m.piece] || chess.attackers(p.square, enemy).length === 0;
  const hit = targets(chess, m.to, enemy).filter(worth);
  if (hit.length >= 2) return 'fork';
  for (const [front, back] of xrays(chess, m.to, enemy)) {
    if (VALUE[front.type] > VALUE[back.type] && VALUE[back.type] >= 3) return 'skewer';
    if (VALUE[front.type] < VALUE[back.type] && VALUE[front.type] < VALUE[m.piece] + 6) return 'pin';
  }
  // A piece of ours that the move uncovered, now attacking something worth it.
  for (const row of chess.board()) {
    for (const p of row) {
      if (!p || p.color !== user || p.square === m.to) continue;
      const before = new Chess(fen);
      const now = targets(chess, p.square, enemy).filter(worth).map((x) => x.square);
      const was = targets(before, p.square, enemy).map((x) => x.square);
      if (now.some((s) => !was.includes(s))) return 'discovered attack';
    }
  }
  return null;
}

// The motif a practice study names in its title ("Lichess Practice: The Fork: ..."), or null.
export function namedMotif(credit) {
  const m = /Lichess Practice: ([^:]+):/.exec(credit);
  if (!m) return null;
  const t = m[1].trim().toLowerCase().replace(/^the /, '');
  return { 'discovered attacks': 'discovered attack', 'overloaded pieces': 'overloaded piece' }[t] ?? t;
}
