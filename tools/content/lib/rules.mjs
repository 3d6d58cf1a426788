// Rules that the files alone decide, shared by the build (which refuses what breaks them) and the check:
// no line repeats a position, no position serves two puzzles, no problem is shipped in two versions, and
// sibling opening books teach one set of lines with none repeated and none inside another.
import { Chess } from 'chess.js';

function play(chess, u) {
  return chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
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

// Everything the rules need from one line, from a single replay: the first position that comes back
// (side to move, castling and en passant rights counting, as in the rules of repetition) or null,
// every position by canonical name, and the problem's shape.
export function lineFacts(fen, moves) {
  const chess = new Chess(fen);
  const seen = new Set([chess.fen().split(' ').slice(0, 4).join(' ')]);
  const positions = [canonicalPosition(chess.fen())];
  const opening = [];
  let repeated = null;
  moves.forEach((u, i) => {
    const m = play(chess, u);
    if (i < 3) opening.push(m.color + m.piece + m.to);
    const after = chess.fen();
    const key = after.split(' ').slice(0, 4).join(' ');
    if (seen.has(key) && !repeated) repeated = key;
    seen.add(key);
    positions.push(canonicalPosition(after));
  });
  return { repeated, positions, shape: { rows: expandRows(fen.split(' ')[0]), opening } };
}

// Two problems are versions of one when their first three moves (piece and landing square) agree and
// their start boards are close.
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

// Keeps a register of the puzzles accepted so far. admit() takes a line's facts (lineFacts) and either
// registers it and returns null, or returns why it may not join: { rule, other }.
export class PuzzleRegister {
  constructor() {
    this.positions = new Map(); // canonical position -> label of the puzzle that holds it
    this.shapes = [];
  }

  admit(facts, label) {
    if (facts.repeated) return { rule: 'repeats a position' };
    for (const p of facts.positions) if (this.positions.has(p)) return { rule: 'position of another puzzle', other: this.positions.get(p) };
    const twin = this.shapes.find((s) => sameProblem(s.shape, facts.shape));
    if (twin) return { rule: 'version of another puzzle', other: twin.label };
    for (const p of facts.positions) if (!this.positions.has(p)) this.positions.set(p, label);
    this.shapes.push({ shape: facts.shape, label });
    return null;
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

// The user's move in each position of a line (position without the move counters), as [position, move].
export function userAnswers(fen, moves, side) {
  const chess = new Chess(fen);
  const out = [];
  for (const u of moves) {
    if (chess.turn() === side) out.push([chess.fen().split(' ').slice(0, 4).join(' '), u.slice(0, 4)]);
    play(chess, u);
  }
  return out;
}

// A repertoire asks one move in any position, whichever line or sibling book reaches it. admit() takes a
// line's answers (userAnswers) and registers them, or returns why the line may not join: { rule, other }.
export class RepertoireRegister {
  constructor() {
    this.answers = new Map(); // position -> { move, label }
  }

  admit(answers, label) {
    for (const [pos, move] of answers) {
      const prev = this.answers.get(pos);
      if (prev && prev.move !== move) return { rule: `asks ${move} where ${prev.label} asks ${prev.move}`, other: prev.label };
    }
    for (const [pos, move] of answers) if (!this.answers.has(pos)) this.answers.set(pos, { move, label });
    return null;
  }
}

// What each opening collection's name promises: the moves every line starts with (null: any move) and
// the starts no line may have.
const NAJDORF = ['e2e4', 'c7c5', 'g1f3', 'd7d6', 'd2d4', 'c5d4', 'f3d4', 'g8f6', 'b1c3', 'a7a6'];
const KINGS_INDIAN = ['d2d4', 'g8f6', 'c2c4', 'g7g6', null, 'f8g7'];
export const OPENING_THEMES = {
  Sicil1: { starts: ['e2e4', 'c7c5'] },
  Sicil2: { starts: ['e2e4', 'c7c5'] },
  Sicil3: { starts: ['e2e4', 'c7c5'] },
  French: { starts: ['e2e4', 'e7e6'] },
  Alek: { starts: ['e2e4', 'g8f6'] },
  Pet: { starts: ['e2e4', 'e7e5', 'g1f3', 'g8f6'] },
  Phil: { starts: ['e2e4', 'e7e5', 'g1f3', 'd7d6'] },
  Caro: { starts: ['e2e4', 'c7c6'] },
  Najdorf1: { starts: NAJDORF },
  Najdorf2: { starts: NAJDORF },
  kingsIndian1: { starts: KINGS_INDIAN },
  kingsIndian2: { starts: KINGS_INDIAN },
};

// The main line each of these collections must teach: the book's most played moves, which an earlier
// repertoire (the move leading on to the most lines) passed by.
export const OPENING_MAIN_LINES = {
  Pet: ['e2e4', 'e7e5', 'g1f3', 'g8f6', 'f3e5'],
  Alek: ['e2e4', 'g8f6', 'e4e5', 'f6d5', 'd2d4', 'd7d6', 'g1f3'],
  Najdorf2: [...NAJDORF, 'c1g5', 'e7e6'],
};

const begins = (moves, pattern) => moves.length > pattern.length && pattern.every((u, i) => u === null || moves[i] === u);

// Why an opening line does not belong in the named collection, or null.
export function openingThemeFault(name, moves) {
  const theme = OPENING_THEMES[name];
  if (!theme) return null;
  if (!begins(moves, theme.starts)) return `does not begin ${theme.starts.map((u) => u ?? '*').join(' ')}`;
  if (theme.not && begins(moves, theme.not)) return `begins ${theme.not.join(' ')}, which belongs to a sibling book`;
  return null;
}
