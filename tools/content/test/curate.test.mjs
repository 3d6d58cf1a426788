// The rules applied after selection, on small selections: what each sets aside and where the rest go.
import test from 'node:test';
import assert from 'node:assert/strict';
import { curate } from '../lib/curate.mjs';
import { CATALOGUE } from '../lib/record.mjs';
import { userTurns } from '../lib/deep.mjs';
import { positionKey } from '../lib/proofs.mjs';

const START = 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';
const line = (mode, fen, moves, last = null) => ({ mode, fen, moves: moves.split(' '), credit: 'test', last });

// A proof cache holding the given searches, by position.
function proofsOf(entries) {
  const map = new Map(entries.map(([fen, lines]) => [positionKey(fen), { depth: 24, result: { best: lines[0].pv[0], lines }, ms: 1000 }]));
  return { deepestAtLeast: (fen) => map.get(positionKey(fen)) ?? null };
}

// Searches that make every user move of the given lines the only answer.
const onlyAnswers = (...lines) =>
  lines.flatMap((l) => userTurns(l.fen, l.moves).map((t) => [t.fen, [{ depth: 24, cp: 900, mate: null, pv: [t.move] }, { depth: 24, cp: 0, mate: null, pv: [t.move === 'a1a2' ? 'a1a3' : 'a1a2'] }]]));

function run(selection, proofs = proofsOf([])) {
  const names = new Set([...CATALOGUE.map((c) => c.name), ...Object.keys(selection)]);
  const selected = new Map([...names].map((n) => [n, (selection[n] ?? []).map((p, order) => ({ ...p, order }))]));
  return curate(selected, proofs);
}

const ROOK_LADDER = line('win', 'k7/8/1K6/8/8/8/8/7R w - - 0 1', 'h1h7 a8b8 h7h8');
const BACK_RANK = line('mate 1', '6k1/4Rppp/8/8/8/8/5PPP/6K1 w - - 0 1', 'e7e8');
const PIN = { ...line('win', 'k7/8/2K5/8/8/8/8/6R1 w - - 0 1', 'g1g8'), credit: 'Lichess Practice: The Pin: Pin #1' };

test('mates: a second version of one problem is set aside', () => {
  const out = run({ mates2: [BACK_RANK, line('mate 1', '6k1/4Rppp/8/8/8/8/4PPPP/6K1 w - - 0 1', 'e7e8')] });
  assert.equal(out.get('mates2').puzzles.length, 1);
  assert.deepEqual(out.get('mates2').tally.toJSON(), { 'version of another puzzle': 1 });
});

test('tactics: recaptures and hanging pieces set aside, longer lines to Tactics 2', () => {
  const take = 'k7/8/8/3q4/8/8/8/K2R4 w - - 0 1';
  const out = run({
    WTactic1: [line('win', take, 'd1d5', 'd5'), line('win', take, 'd1d5', 'h5')],
    WTactic2: [
      ROOK_LADDER,
      PIN,
      line('win', 'k7/8/2K5/8/8/8/8/5R2 w - - 0 1', 'f1f8', 'h5'),
    ],
  }, proofsOf(onlyAnswers(ROOK_LADDER, PIN)));
  assert.deepEqual(out.get('WTactic1').tally.toJSON(), { 'no motif': 1, 'plain recapture': 1, 'takes a piece left hanging': 1 });
  assert.deepEqual(out.get('WTactic2').puzzles.map((p) => p.moves.length), [3]);
  assert.deepEqual(out.get('WTactic1').puzzles.map((p) => p.moves.length), [1]);
});

test('endings: a deep proof that fails sets the line aside; unsearched lines wait for theirs', () => {
  const failing = line('win', '8/8/8/8/8/1k6/8/K6R w - - 0 1', 'h1h3 b3c4 a1b2');
  const first = userTurns(failing.fen, failing.moves)[0].fen;
  const proofs = proofsOf([[first, [{ depth: 24, cp: 900, mate: null, pv: ['a1b2'] }, { depth: 24, cp: 880, mate: null, pv: ['h1h3'] }]]]);
  const out = run({ endings1: [failing, ROOK_LADDER] }, proofs);
  assert.deepEqual(out.get('endings1').tally.toJSON(), { 'depth 24+: another move is best': 1, 'waits for its deep proof': 1 });
  assert.equal(out.get('endings1').deep.failed, 1);
  assert.equal(out.get('endings1').deep.pending, 1);
  const kept = [...['endings1', 'endings2', 'endings3']].flatMap((n) => out.get(n).puzzles);
  assert.deepEqual(kept, []);
  assert.deepEqual(out.waiting.map((p) => p.moves.join(' ')), ['h1h7 a8b8 h7h8']);
});

test('a line that repeats a position, and a position already shipped elsewhere, are set aside', () => {
  const shuttle = line('win', '7k/8/8/8/8/8/8/R6K w - - 0 1', 'a1a2 h8g8 a2a1 g8h8 a1a2');
  const out = run({ mates1: [line('mate 2', ROOK_LADDER.fen, 'h1h7 a8b8 h7h8')], endings2: [shuttle], Combinations: [ROOK_LADDER] }, proofsOf(onlyAnswers(ROOK_LADDER)));
  assert.deepEqual(out.get('endings2').tally.toJSON(), { 'repeats a position': 1 });
  assert.deepEqual(out.get('Combinations').tally.toJSON(), { 'position of another puzzle': 1 });
});

test('spare lines take the place of lines the rules set aside; an engine-game line must not open by taking a free piece', () => {
  const shuttle = line('win', '7k/8/8/8/8/8/8/R6K w - - 0 1', 'a1a2 h8g8 a2a1 g8h8 a1a2');
  const free = line('win', 'k7/8/8/3q4/8/8/8/K2R4 w - - 0 1', 'd1d5 a8b7 d5d7', 'h5');
  const out = run({ Combinations: [shuttle, free], 'spares-Combinations': [ROOK_LADDER] }, proofsOf(onlyAnswers(ROOK_LADDER)));
  assert.deepEqual(out.get('Combinations').puzzles.map((p) => p.moves.join(' ')), ['h1h7 a8b8 h7h8']);
  assert.deepEqual(out.get('Combinations').tally.toJSON(), { 'repeats a position': 1, 'takes a piece left hanging': 1 });
});

test('a line one move short of a forced mate is played out, or set aside where two moves mate', () => {
  const short = line('win', ROOK_LADDER.fen, 'h1h7');
  const twoMates = line('win', 'k7/8/1K6/8/8/8/8/6RR w - - 0 1', 'h1h7');
  const out = run({ Combinations: [short, twoMates] }, proofsOf(onlyAnswers(ROOK_LADDER)));
  assert.deepEqual(out.get('Combinations').puzzles.map((p) => p.moves.join(' ')), ['h1h7 a8b8 h7h8']);
  assert.deepEqual(out.get('Combinations').tally.toJSON(), { 'stops before a mate with two finishing moves': 1 });
});

test('sibling opening books: one repertoire, and each book the opening it is named after', () => {
  const najdorf = 'e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6';
  const bg5 = najdorf + ' c1g5 e7e6 f2f4';
  const out = run({
    Najdorf1: [line('opening', START, najdorf + ' f1e2 e7e5'), line('opening', START, najdorf + ' c1g5 e7e6'), line('opening', START, najdorf + ' c1e3 f6g4 e3c1 g4f6 c1g5 b8d7')],
    Najdorf2: [line('opening', START, najdorf + ' c1g5 e7e6'), line('opening', START, bg5 + ' d8b6'), line('opening', START, bg5 + ' b8d7'), line('opening', START, 'e2e4 c7c5 g1f3 b8c6 d2d4 c5d4')],
    Sicil1: [line('opening', START, 'e2e4 c7c5 g1f3 d7d6 d2d4')],
    Sicil2: [line('opening', START, 'e2e4 c7c5 g1f3 d7d6 d2d4'), line('opening', START, 'e2e4 c7c5 g1f3 d7d6 b1c3')],
  });
  assert.deepEqual(out.get('Najdorf1').puzzles.map((p) => p.moves.at(-2)), ['f1e2']);
  assert.deepEqual(out.get('Najdorf1').tally.toJSON(), { 'line inside another line': 1, 'repeats a position': 1 });
  assert.deepEqual(out.get('Najdorf2').puzzles.map((p) => p.moves.at(-1)), ['d8b6']);
  assert.deepEqual(out.get('Najdorf2').tally.toJSON(), { 'line inside another line': 1, 'second user move in a position': 1, 'not the opening the collection is named after': 1 });
  assert.deepEqual(out.get('Sicil2').tally.toJSON(), { 'line repeated in a sibling book': 1, 'second user move in a position': 1 });
});

test('combinations: the whole source solution replaces a line cut short once it is proven', () => {
  const cut = { ...ROOK_LADDER, moves: ['h1h7'], solution: ['h1h7', 'a8b8', 'h7h8'] };
  const turns = userTurns(cut.fen, cut.solution);
  const pending = run({ Combinations: [cut] }, proofsOf(onlyAnswers(cut)));
  // The cut line stops one move before the mate, so it is played out as well: nothing ships until the
  // whole line is proven.
  assert.deepEqual(pending.get('Combinations').puzzles, []);
  assert.deepEqual([...new Set(pending.waiting.map((p) => p.moves.join(' ')))], ['h1h7 a8b8 h7h8']);

  const win = (move, second) => [{ depth: 24, cp: null, mate: 2, pv: [move] }, { depth: 24, cp: 0, mate: null, pv: [second] }];
  const proven = run({ Combinations: [cut] }, proofsOf([[turns[0].fen, win('h1h7', 'h1h2')], [turns[1].fen, [{ depth: 24, cp: null, mate: 1, pv: ['h7h8'] }, { depth: 24, cp: 500, mate: null, pv: ['h7g7'] }]]]));
  assert.deepEqual(proven.get('Combinations').puzzles.map((p) => p.moves.join(' ')), ['h1h7 a8b8 h7h8']);
  assert.equal(proven.waiting.length, 0);

  const twoMates = run({ Combinations: [cut] }, proofsOf([[turns[0].fen, [{ depth: 24, cp: null, mate: 2, pv: ['h1h7'] }, { depth: 24, cp: null, mate: 3, pv: ['h1g1'] }]]]));
  assert.deepEqual(twoMates.get('Combinations').tally.toJSON(), { 'whole solution depth 24+: second move also mates': 1 });
});

test('motifs read from a line', async (t) => {
  const { motifOf, namedMotif } = await import('../lib/motif.mjs');
  const cases = [
    ['knight fork with check', 'r1b1kb1r/1p1ppp1p/p5p1/1N2n3/8/2P3P1/P1P1PPBP/R1B1K2R w KQkq - 0 11', 'b5c7', 'fork'],
    ['pawn fork', 'r2qkb1r/1p2pppp/p1n5/2pn1b2/8/1P1P1N2/PB2PPPP/RN1QKB1R w KQkq - 0 7', 'e2e4', 'fork'],
    ['skewer on the second user move', 'rnbqkbr1/ppp3pp/8/3n1p2/3Pp3/2N1P1P1/PP1N1P1P/R1BQKB1R w KQq - 1 9', 'c3d5 d8d5 f1c4', 'skewer'],
    ['line ending in mate', ROOK_LADDER.fen, 'h1h7 a8b8 h7h8', 'mating net'],
    ['a quiet rook move', 'k7/8/2K5/8/8/8/8/5R2 w - - 0 1', 'f1f8', null],
  ];
  for (const [label, fen, moves, expected] of cases) await t.test(label, () => assert.equal(motifOf(fen, moves.split(' ')), expected));
  assert.equal(namedMotif('Lichess Practice: Discovered Attacks: Discovered Attack #1 (study by arex)'), 'discovered attack');
  assert.equal(namedMotif('Stockfish self-play game 3'), null);
});
