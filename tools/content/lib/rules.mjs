// Rules that the files alone decide, shared by the build (which refuses what breaks them) and the check:
// no line repeats a position, no position serves two puzzles, no problem is shipped in two versions, and
// sibling opening books teach one set of lines with none repeated and none inside another.
import { Chess } from 'chess.js';

function play(chess, u) {
  return chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
}

// The first position of the line that occurs a second time in it (the side to move, castling and en
// passant rights counting, as in the rules of repetition), or null.
export function repeatedPosition(fen, moves) {
  const chess = new Chess(fen);
  const seen = new Set();
  const key = () => chess.fen().split(' ').slice(0, 4).join(' ');
  seen.add(key());
  for (const u of moves) {
    play(chess, u);
    const k = key();
    if (seen.has(k)) return k;
    seen.add(k);
  }
  return null;
}

function expandRows(placement) {
  return placement.split('/').map((r) => r.replace(/\d/g, (d) => '.'.repeat(Number(d))));
}

const swapCase = (s) => s.replace(/[a-zA-Z]/g, (c) => (c === c.toLowerCase() ? c.toUpperCase() : c.toLowerCase()));

// One name for a position and its images: the colours reversed (ranks turned, colours and the side to
// move swapped) and the board mirrored left to right. Castling rights are left out: a mirrored board has none.
export function canonicalPosition(fen) {
  const [placement, turn] = fen.split(' ');
  const rows = expandRows(placement);
  const mirrored = rows.map((r) => [...r].reverse().join(''));
  const other = turn === 'w' ? 'b' : 'w';
  const reversed = (rs) => [...rs].reverse().map(swapCase);
  return [
    `${rows.join('/')} ${turn}`,
    `${mirrored.join('/')} ${turn}`,
    `${reversed(rows).join('/')} ${other}`,
    `${reversed(mirrored).join('/')} ${other}`,
  ].sort()[0];
}

// Every position of a line, the start included, by canonical name.
export function linePositions(fen, moves) {
  const chess = new Chess(fen);
  const out = [canonicalPosition(chess.fen())];
  for (const u of moves) {
    play(chess, u);
    out.push(canonicalPosition(chess.fen()));
  }
  return out;
}

// What identifies a problem across its published versions: the start board and the first three moves
// by piece and landing square.
export function problemShape(fen, moves) {
  const chess = new Chess(fen);
  const rows = expandRows(fen.split(' ')[0]);
  const opening = [];
  for (const u of moves.slice(0, 3)) {
    const m = play(chess, u);
    opening.push(m.color + m.piece + m.to);
  }
  return { rows, opening };
}

const VERSION_SQUARES = 12; // boards this close, with the same three opening moves, are one problem
const VERSION_SQUARES_SHORT = 4; // for lines of fewer than three moves the boards must be closer still

function mirrorShape({ rows, opening }) {
  const file = (ch) => String.fromCharCode(201 - ch.charCodeAt(0));
  return { rows: rows.map((r) => [...r].reverse().join('')), opening: opening.map((s) => s.slice(0, 2) + file(s[2]) + s[3]) };
}

function boardDistance(a, b) {
  let n = 0;
  for (let r = 0; r < 8; r++) for (let f = 0; f < 8; f++) if (a[r][f] !== b[r][f]) n++;
  return n;
}

// True when two puzzles are versions (or mirror images) of one problem.
export function sameProblem(a, b) {
  for (const other of [b, mirrorShape(b)]) {
    const n = Math.min(a.opening.length, other.opening.length);
    if (a.opening.slice(0, n).join(' ') !== other.opening.slice(0, n).join(' ')) continue;
    if (boardDistance(a.rows, other.rows) <= (n >= 3 ? VERSION_SQUARES : VERSION_SQUARES_SHORT)) return true;
  }
  return false;
}

// Keeps a register of the puzzles accepted so far; returns why a new one may not join, or null.
export class PuzzleRegister {
  constructor() {
    this.positions = new Map(); // canonical position -> label of the puzzle that holds it
    this.shapes = [];
  }

  conflict(fen, moves) {
    if (repeatedPosition(fen, moves)) return { rule: 'repeats a position' };
    for (const p of linePositions(fen, moves)) if (this.positions.has(p)) return { rule: 'position of another puzzle', other: this.positions.get(p) };
    const shape = problemShape(fen, moves);
    const twin = this.shapes.find((s) => sameProblem(s.shape, shape));
    if (twin) return { rule: 'version of another puzzle', other: twin.label };
    return null;
  }

  add(fen, moves, label) {
    for (const p of linePositions(fen, moves)) if (!this.positions.has(p)) this.positions.set(p, label);
    this.shapes.push({ shape: problemShape(fen, moves), label });
  }
}

// Opening collections that share a repertoire: [Najdorf1, Najdorf2], [kingsIndian1, kingsIndian2], the Sicilians.
export const SIBLING_BOOKS = [['Sicil1', 'Sicil2', 'Sicil3'], ['Najdorf1', 'Najdorf2'], ['kingsIndian1', 'kingsIndian2']];

// Why a line may not join the lines of its sibling books so far (repeated, or one inside the other), or null.
export function siblingConflict(lines, moves) {
  const text = moves.join(' ');
  for (const l of lines) {
    if (l.text === text) return { rule: 'line repeated in a sibling book', other: l.label };
    if (l.text.startsWith(text + ' ')) return { rule: 'line inside another line', other: l.label };
    if (text.startsWith(l.text + ' ')) return { rule: 'line holds another line', other: l.label };
  }
  return null;
}
