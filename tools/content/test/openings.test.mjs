// Growing an opening repertoire from a book: which replies count, one user move per position, where lines end.
import test from 'node:test';
import assert from 'node:assert/strict';
import { Chess } from 'chess.js';
import { growLines, lineLikelihood } from '../lib/openings.mjs';

const key = (chess) => chess.fen().split(' ').slice(0, 4).join(' ');

// A small book: after each move sequence (SAN), the book's moves with their weights.
function bookOf(entries) {
  const map = new Map();
  for (const [line, moves] of entries) {
    const chess = new Chess();
    for (const san of line.split(' ').filter(Boolean)) chess.move(san);
    map.set(
      key(chess),
      moves.map(([san, weight]) => ({ uci: new Chess(chess.fen()).move(san).lan, weight })),
    );
  }
  return (chess) => map.get(key(chess)) ?? [];
}

const ENTRIES = [
  ['e4 c5', [['Nf3', 80], ['c3', 20]]],
  ['e4 c5 Nf3', [['d6', 60], ['Nc6', 35], ['a6', 5]]],
  ['e4 c5 Nf3 d6', [['d4', 100]]],
  ['e4 c5 Nf3 d6 d4', [['cxd4', 100]]],
  ['e4 c5 Nf3 d6 d4 cxd4', [['Nxd4', 100]]],
  ['e4 c5 Nf3 d6 d4 cxd4 Nxd4', [['Nf6', 100]]],
  ['e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6', [['Nc3', 100]]],
  // 3.d4 is the more played move, but the book gives the user nothing after 3...cxd4.
  ['e4 c5 Nf3 Nc6', [['d4', 60], ['Bb5', 40]]],
  ['e4 c5 Nf3 Nc6 d4', [['cxd4', 100]]],
  ['e4 c5 Nf3 Nc6 Bb5', [['g6', 100]]],
  ['e4 c5 Nf3 Nc6 Bb5 g6', [['O-O', 100]]],
  ['e4 c5 Nf3 Nc6 Bb5 g6 O-O', [['Bg7', 100]]],
  ['e4 c5 Nf3 Nc6 Bb5 g6 O-O Bg7', [['c3', 100]]],
  // 2.c3 leads to no line of eight plies.
  ['e4 c5 c3', [['d5', 100]]],
  ['e4 c5 c3 d5', [['exd5', 100]]],
  ['e4 c5 c3 d5 exd5', [['Qxd5', 100]]],
  ['e4 c5 c3 d5 exd5 Qxd5', [['d4', 100]]],
  // 2...a6, a 5% reply: a sideline.
  ['e4 c5 Nf3 a6', [['c3', 100]]],
  ['e4 c5 Nf3 a6 c3', [['d5', 100]]],
  ['e4 c5 Nf3 a6 c3 d5', [['exd5', 100]]],
  ['e4 c5 Nf3 a6 c3 d5 exd5', [['Qxd5', 100]]],
  ['e4 c5 Nf3 a6 c3 d5 exd5 Qxd5', [['d4', 100]]],
];
const BOOK = bookOf(ENTRIES);

const GROUP = { side: 'w', prefix: ['e4', 'c5'], collections: [{ name: 'Sicil1' }] };
const sans = (moves) => {
  const chess = new Chess();
  return moves.map((u) => chess.move({ from: u.slice(0, 2), to: u.slice(2, 4) }).san).join(' ');
};

test('replies of at least 10% of the weight, the most played user move that leads on to a line, lines ending with the book', () => {
  const { lines } = growLines(GROUP, new Set(), BOOK);
  assert.deepEqual(
    lines.map((l) => [sans(l.moves), Math.round(l.likelihood * 100)]),
    [
      ['e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3', 60],
      ['e4 c5 Nf3 Nc6 Bb5 g6 O-O Bg7 c3', 35],
    ],
  );
});

test('the user plays the most played move, not the one leading to the most lines; 5% replies are sidelines', () => {
  // 3.Bb5 (70%) leads to one line, 3.d4 (30%) to two.
  const book = bookOf([
    ...ENTRIES.filter(([line]) => line !== 'e4 c5 Nf3 Nc6'),
    ['e4 c5 Nf3 Nc6', [['Bb5', 70], ['d4', 30]]],
    ['e4 c5 Nf3 Nc6 d4 cxd4', [['Nxd4', 100]]],
    ['e4 c5 Nf3 Nc6 d4 cxd4 Nxd4', [['Nf6', 50], ['g6', 50]]],
    ['e4 c5 Nf3 Nc6 d4 cxd4 Nxd4 Nf6', [['Nc3', 100]]],
    ['e4 c5 Nf3 Nc6 d4 cxd4 Nxd4 g6', [['Nc3', 100]]],
  ]);
  const afterNc6 = growLines(GROUP, new Set(), book).lines.map((l) => sans(l.moves)).filter((l) => l.includes('Nc6'));
  assert.deepEqual(afterNc6, ['e4 c5 Nf3 Nc6 Bb5 g6 O-O Bg7 c3']);
  const main = growLines(GROUP, new Set(), BOOK).lines;
  const wide = growLines(GROUP, new Set(), BOOK, 0.05).lines;
  assert.deepEqual(
    wide.filter((l) => l.sideline).map((l) => sans(l.moves)),
    ['e4 c5 Nf3 a6 c3 d5 exd5 Qxd5 d4'],
  );
  assert.deepEqual(wide.filter((l) => !l.sideline).map((l) => l.moves), main.map((l) => l.moves));
});

test('a refused user move gives way to the next, or the branch ends', () => {
  const chess = new Chess();
  for (const san of ['e4', 'c5', 'Nf3', 'Nc6']) chess.move(san);
  const { lines } = growLines(GROUP, new Set([`${key(chess)}|f1b5`]), BOOK);
  assert.deepEqual(lines.map((l) => sans(l.moves)), ['e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3']);
});

test('a line stops at the length cap on a user move', () => {
  const { lines } = growLines({ ...GROUP, maxPlies: 8 }, new Set(), BOOK);
  assert.deepEqual(lines, []);
  const longer = growLines({ ...GROUP, maxPlies: 10 }, new Set(), BOOK).lines;
  assert.ok(longer.every((l) => l.moves.length <= 10 && l.moves.length % 2 === 1));
});

test('the likelihood that orders a collection is the one the tree was grown with', () => {
  const { lines } = growLines(GROUP, new Set(), BOOK);
  for (const l of lines) assert.ok(Math.abs(lineLikelihood(l.moves, 'w', BOOK) - l.likelihood) < 1e-12, sans(l.moves));
  // 3...a6 holds 5% of the weight: a line through it is less likely than both, one off the book is never met.
  const uci = (line) => {
    const chess = new Chess();
    return line.split(' ').map((san) => chess.move(san).lan);
  };
  assert.ok(Math.abs(lineLikelihood(uci('e4 c5 Nf3 a6 d4'), 'w', BOOK) - 0.05) < 1e-12);
  assert.equal(lineLikelihood(uci('e4 c5 Nf3 e6 d4'), 'w', BOOK), 0);
});
