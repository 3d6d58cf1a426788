// Lines end where the point is made: a line that stops when every defence left allows mate in one has not
// made it yet. Shared by the build (which plays such a line out) and the check (which refuses one).
import { Chess } from 'chess.js';

function play(chess, u) {
  return chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
}

// The mates in one of the side to move, grouped by their two squares (as the program takes a move), with
// a queen for a promotion.
function matesInOne(chess) {
  const found = new Set();
  for (const m of chess.moves({ verbose: true })) {
    if (m.promotion && m.promotion !== 'q') continue;
    chess.move(m);
    if (chess.isCheckmate()) found.add(m.from + m.to + (m.promotion ?? ''));
    chess.undo();
  }
  return [...found];
}

// Where the line stops one move before a forced mate: [{ defence, mates }] for every defence (uci), each
// with the user's mates in one after it; null when the line ends in mate or some defence escapes it.
export function forcedMateLeft(fen, ucis) {
  const chess = new Chess(fen);
  for (const u of ucis) play(chess, u);
  if (chess.isGameOver()) return null;
  const out = [];
  for (const d of chess.moves({ verbose: true })) {
    if (d.promotion && d.promotion !== 'q') continue;
    chess.move(d);
    const mates = matesInOne(chess);
    chess.undo();
    if (!mates.length) return null;
    out.push({ defence: d.from + d.to + (d.promotion ?? ''), mates });
  }
  return out.length ? out : null;
}

// The line played out to the mate it stops short of: the preferred defence (the engine's) where it leaves
// one mate in one, else the first such defence by move text. Returns the line unchanged when it stops
// nowhere near a forced mate, or null when every defence leaves two mates (no single right answer).
export function playedOut(fen, ucis, preferred = null) {
  const left = forcedMateLeft(fen, ucis);
  if (!left) return ucis;
  const single = left.filter((x) => x.mates.length === 1).sort((a, b) => (a.defence < b.defence ? -1 : a.defence > b.defence ? 1 : 0));
  const pick = single.find((x) => x.defence === preferred) ?? single[0];
  return pick ? [...ucis, pick.defence, pick.mates[0]] : null;
}
