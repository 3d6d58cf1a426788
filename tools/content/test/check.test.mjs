// The checker must catch each kind of broken record; a sound record must pass.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { checkAcrossCollections, checkCollectionText, checkOpenings, checkOrder, checkProofs } from '../check.mjs';
import { MoveScoreCache, ProofCache, SHIPPED_ENGINE } from '../lib/proofs.mjs';
import { CATALOGUE, MIN_PUZZLES, encodeBoard, encodeMoves, formatCollection } from '../lib/record.mjs';
import { placementOf, playUci } from '../lib/collection.mjs';

const entryOf = (name) => CATALOGUE.find((c) => c.name === name);
const START = 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';
const BACK_RANK = '6k1/4Rppp/8/8/8/8/5PPP/6K1 w - - 0 1';
const CASTLE = 'r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1';

function record(fen, ucis, side = 'w', book = 1, puzzle = 1) {
  return { book, puzzle, board: encodeBoard(placementOf(fen), side), moves: encodeMoves(playUci(fen, ucis), side) };
}

// Replaces the move field by raw entries, for lines the encoder would never produce.
function rawMoves(rec, entries) {
  return { ...rec, moves: (entries.map((e) => e + ' ').join('') + '0').padEnd(512, ' ') };
}

const mate = record(BACK_RANK, ['e7e8']);
const NAJDORF = ['e2e4', 'c7c5', 'g1f3', 'd7d6', 'd2d4', 'c5d4', 'f3d4', 'g8f6', 'b1c3', 'a7a6'];
const najdorf = record(START, [...NAJDORF, 'f1e2', 'e7e5'], 'b');

const cases = [
  ['sound mate in one', 'mates1', [mate], null],
  ['sound castling line', 'WTactic1', [record(CASTLE, ['e1g1'])], null],
  ['sound Black-side line', 'Najdorf1', [najdorf], null],
  ['illegal move', 'mates1', [rawMoves(mate, ['1727'])], 'is illegal'],
  ['entry with a 9', 'mates1', [rawMoves(mate, ['7989'])], 'not four digits 1-8'],
  ['entry with a letter', 'mates1', [rawMoves(mate, ['75a5'])], 'not four digits 1-8'],
  ['no end marker', 'mates1', [{ ...mate, moves: '7585 '.repeat(102).padEnd(512, ' ') }], 'no end marker'],
  ['text after the end marker', 'mates1', [{ ...mate, moves: '7585 0    1111'.padEnd(512, ' ') }], 'after the end marker'],
  ['castling without its rook entry', 'WTactic1', [rawMoves(record(CASTLE, ['e1g1']), ['1517'])], 'not the rook entry'],
  ['castling with a wrong rook entry', 'WTactic1', [rawMoves(record(CASTLE, ['e1g1']), ['1517', '1814'])], 'not the rook entry'],
  ['en passant', 'WTactic1', [rawMoves(record('4k3/3p4/8/4P3/8/8/8/4K3 w - - 0 1', ['e1d1']), ['1514', '7454', '5564'])], 'en passant'],
  ['line ends with the opponent', 'WTactic1', [record(CASTLE, ['a2a3', 'a7a6'])], "does not end with a move of the user's"],
  ['mate line that does not mate', 'mates1', [record(BACK_RANK, ['e7d7'])], 'does not end in mate'],
  ['Black-side record not turned', 'Najdorf1', [{ ...najdorf, board: encodeBoard(placementOf(START), 'w') }], 'turned initial array'],
  ['Black-side record from another position', 'Najdorf1', [record('rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1', ['d2d4', 'e7e6'], 'b')], 'turned initial array'],
  ['book out of range', 'mates1', [{ ...mate, book: 6 }], 'book 6 out of range'],
  ['puzzle out of range', 'mates1', [{ ...mate, puzzle: 11 }], 'puzzle 11 out of range'],
  ['puzzle repeated', 'mates1', [mate, mate], 'repeats record 1'],
  ['puzzles out of order', 'mates1', [{ ...mate, puzzle: 2 }, mate], 'not numbered'],
  ['two answers in one opening position', 'Sicil1', [record(START, ['e2e4', 'c7c5', 'g1f3']), { ...record(START, ['e2e4', 'c7c5', 'b1c3']), puzzle: 2 }], 'asks b1c3 where record 1 asks g1f3'],
  ['Najdorf line without 5...a6', 'Najdorf2', [record(START, [...NAJDORF.slice(0, 9), 'b8c6', 'c1g5', 'e7e6'], 'b')], 'does not begin'],
  ["King's Indian line without 3...Bg7", 'kingsIndian1', [record(START, ['d2d4', 'g8f6', 'c2c4', 'g7g6', 'b1c3', 'd7d5'], 'b')], 'does not begin'],
  ['tactic that stops one move before a forced mate', 'WTactic1', [record('k7/8/1K6/8/8/8/8/7R w - - 0 1', ['h1h7'])], 'stops one move before a forced mate'],
  ['tactic played out to the mate', 'WTactic1', [record('k7/8/1K6/8/8/8/8/7R w - - 0 1', ['h1h7', 'a8b8', 'h7h8'])], null],
  ['French line that is no French', 'French', [record(START, ['e2e4', 'c7c6', 'd2d4'])], 'does not begin'],
  ['line that repeats a position', 'endings1', [record('7k/8/8/8/8/8/8/R6K w - - 0 1', ['a1a2', 'h8g8', 'a2a1', 'g8h8', 'a1a2'])], 'repeats a position'],
];

test('checker verdicts on single records', async (t) => {
  for (const [label, name, recs, expected] of cases) {
    await t.test(label, () => {
      const errors = checkCollectionText(entryOf(name), formatCollection(recs)).filter((e) => !e.includes('fewer than'));
      if (expected === null) assert.deepEqual(errors, []);
      else assert.ok(errors.some((e) => e.includes(expected)), `expected "${expected}" in ${JSON.stringify(errors)}`);
    });
  }
});

test('file layout faults', () => {
  const good = formatCollection([mate]);
  const errorsOf = (text) => checkCollectionText(entryOf('mates1'), text);
  assert.ok(errorsOf(good).some((e) => e === `1 puzzles, fewer than ${MIN_PUZZLES}`));
  assert.deepEqual(errorsOf(good).filter((e) => !e.includes('fewer than')), []);
  assert.ok(errorsOf(good.slice(0, -2)).some((e) => e.includes('no CR LF after the last record')));
  assert.ok(errorsOf(good + '\r\n').some((e) => e.includes('empty line at the end')));
  assert.ok(errorsOf(good.replace('100\r\n', '90\r\n')).some((e) => e.includes('grade line')));
  assert.ok(errorsOf(good.replace(/x {49}\r\n$/, 'x\r\n')).some((e) => e.includes('characters, not 648')));
  assert.ok(errorsOf(good.replace(/x {49}\r\n$/, ' '.repeat(50) + '\r\n')).some((e) => e.includes('status')));
  assert.ok(errorsOf(good.replace('\r\n', '\n')).some((e) => e.includes('grade line') || e.includes('CR LF')));
});

// Rules across files: a position or problem shipped twice, and sibling opening books that overlap.
const ROOK_MATE = '6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1';
const lineOf = (label, fen, moves) => ({ label, fen, moves });
const acrossCases = [
  ['distinct puzzles pass', [['mates1', [lineOf('mates1 1/1', BACK_RANK, ['e7e8'])]], ['endings1', [lineOf('endings1 1/1', ROOK_MATE, ['a1a8'])]]], null],
  ['same position in two collections', [['mates1', [lineOf('mates1 1/1', ROOK_MATE, ['a1a8'])]], ['endings1', [lineOf('endings1 1/1', ROOK_MATE, ['a1a8'])]]], ['endings1', 'position of another puzzle (mates1 1/1)']],
  ['mirror image with colours reversed', [['mates1', [lineOf('mates1 1/1', ROOK_MATE, ['a1a8'])]], ['mates2', [lineOf('mates2 1/1', '1k5r/8/8/8/8/8/PPP5/1K6 b - - 0 1', ['h8h1'])]]], ['mates2', 'position of another puzzle']],
  ['a later position of another line', [['endings1', [lineOf('endings1 1/1', '6k1/5ppp/8/8/8/8/8/1R4K1 w - - 0 1', ['b1a1', 'h7h6', 'a1a8'])]], ['endings2', [lineOf('endings2 1/1', '6k1/5pp1/7p/8/8/8/8/R5K1 w - - 0 1', ['a1a8'])]]], ['endings2', 'position of another puzzle']],
  ['another version of one problem', [['mates2', [lineOf('mates2 1/1', ROOK_MATE, ['a1a8'])]], ['mates3', [lineOf('mates3 1/1', '6k1/5ppp/8/8/8/8/1P6/R5K1 w - - 0 1', ['a1a8'])]]], ['mates3', 'version of another puzzle']],
  ['line repeated in a sibling book', [['Najdorf1', [lineOf('Najdorf1 1/1', START, ['e2e4', 'c7c5'])]], ['Najdorf2', [lineOf('Najdorf2 1/1', START, ['e2e4', 'c7c5'])]]], ['Najdorf2', 'line repeated in a sibling book']],
  ['line inside a sibling line', [['Sicil1', [lineOf('Sicil1 1/1', START, ['e2e4', 'c7c5', 'g1f3'])]], ['Sicil3', [lineOf('Sicil3 1/1', START, ['e2e4'])]]], ['Sicil3', 'line inside another line']],
  ['two answers in one position across sibling books', [['Sicil1', [lineOf('Sicil1 1/1', START, ['e2e4', 'c7c5', 'g1f3'])]], ['Sicil2', [lineOf('Sicil2 1/1', START, ['e2e4', 'c7c5', 'b1c3'])]]], ['Sicil2', 'asks b1c3 where Sicil1 1/1 asks g1f3']],
  ['same line in unrelated openings', [['French', [lineOf('French 1/1', START, ['e2e4'])]], ['Caro', [lineOf('Caro 1/1', START, ['e2e4'])]]], null],
];

test('rules across collections', async (t) => {
  for (const [label, files, expected] of acrossCases) {
    await t.test(label, () => {
      const errors = checkAcrossCollections(new Map(files));
      if (expected === null) assert.equal(errors.size, 0, JSON.stringify([...errors]));
      else assert.ok((errors.get(expected[0]) ?? []).some((e) => e.includes(expected[1])), `expected "${expected[1]}" in ${JSON.stringify([...errors])}`);
    });
  }
});

// Every user move of an engine-proven file needs a depth-24 search in the proof cache that makes it the
// only answer; a draw study's move is judged by the draw rule, and only in an ending.
const KEY = '6k1/4Rppp/8/8/8/8/5PPP/6K1 w - -';
const proofCases = [
  ['only mate in one', 'WTactic1', [`24 ${KEY} e7e8 mate:1 - e7e6 cp:50`], null],
  ['a second mate in one', 'WTactic1', [`24 ${KEY} e7e8 mate:1 - e7d7 mate:1`], 'second move also mates'],
  ['a second move that wins as well', 'Combinations', [`24 ${KEY} e7e8 cp:900 - e7d7 cp:400`], 'second move also wins'],
  ['another move first', 'WTactic1', [`24 ${KEY} e7d7 mate:1 - e7e8 mate:1`], 'another move is best'],
  ['searched at depth 18 only', 'WTactic1', [`18 ${KEY} e7e8 mate:1 - e7e6 cp:50`], 'no search at depth 24+'],
  ['not searched', 'WTactic1', [], 'no search at depth 24+'],
  ['an ending that holds the draw alone', 'endings1', [`24 ${KEY} e7e8 cp:0 - e7d7 cp:-400`], null],
  ['a tactic that only draws', 'WTactic1', [`24 ${KEY} e7e8 cp:0 - e7d7 cp:-400`], 'does not win'],
];

test('only answers from the proof cache', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'proofs-'));
  try {
    for (const [label, name, proofLines, expected] of proofCases) {
      await t.test(label, () => {
        const file = path.join(dir, `${name}-${proofCases.findIndex((c) => c[0] === label)}.txt`);
        fs.writeFileSync(file, proofLines.map((l) => `${SHIPPED_ENGINE} ${l} 100\n`).join(''));
        const records = new Map([[name, [{ label: `${name} 1/1`, fen: BACK_RANK, moves: ['e7e8'] }]]]);
        const errors = checkProofs(records, new ProofCache(SHIPPED_ENGINE, file)).get(name) ?? [];
        if (expected === null) assert.deepEqual(errors, []);
        else assert.ok(errors.some((e) => e.includes(expected)), `expected "${expected}" in ${JSON.stringify(errors)}`);
      });
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

// An opening's user moves are within 50 cp of the best at depth 20 (a move off both lines by its own search),
// and the Petrov teaches 3.Nxe5.
test('opening moves from the proof cache, and the main line taught', async (t) => {
  const PETROV = ['e2e4', 'e7e5', 'g1f3', 'g8f6', 'f3e5'];
  const AFTER_E5 = 'rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -'; // White's 2nd move
  const AFTER_NF6 = 'rnbqkb1r/pppp1ppp/5n2/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -'; // White's 3rd move
  const START_KEY = 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -';
  const sound = [`20 ${START_KEY} e2e4 cp:30 - d2d4 cp:25`, `20 ${AFTER_E5} g1f3 cp:40 - f1c4 cp:20`];
  const cases = [
    ['second line within 50 cp', [...sound, `20 ${AFTER_NF6} b1c3 cp:30 - f3e5 cp:20`], [], null],
    ['second line 60 cp worse', [...sound, `20 ${AFTER_NF6} d2d4 cp:80 - f3e5 cp:20`], [], 'f3e5: 60 cp worse than d2d4'],
    ['off both lines, scored alone', [...sound, `20 ${AFTER_NF6} d2d4 cp:80 - b1c3 cp:60`], [`20 ${AFTER_NF6} f3e5 cp:45`], null],
    ['off both lines, not scored', [...sound, `20 ${AFTER_NF6} d2d4 cp:80 - b1c3 cp:60`], [], 'not scored alone'],
    ['searched at depth 18 only', [...sound, `18 ${AFTER_NF6} f3e5 cp:30 - d2d4 cp:20`], [], 'no search at depth 20'],
  ];
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'openings-'));
  try {
    for (const [i, [label, proofLines, scoreLines, expected]] of cases.entries()) {
      await t.test(label, () => {
        const proofs = path.join(dir, `proofs-${i}.txt`);
        const scores = path.join(dir, `scores-${i}.txt`);
        fs.writeFileSync(proofs, proofLines.map((l) => `${SHIPPED_ENGINE} ${l} 100\n`).join(''));
        fs.writeFileSync(scores, scoreLines.map((l) => `${SHIPPED_ENGINE} ${l}\n`).join(''));
        const records = new Map([['Pet', [{ label: 'Pet 1/1', fen: START, moves: [...PETROV, 'd7d6'] }]]]);
        const errors = checkOpenings(records, new ProofCache(SHIPPED_ENGINE, proofs), new MoveScoreCache(SHIPPED_ENGINE, scores)).get('Pet') ?? [];
        if (expected === null) assert.deepEqual(errors, []);
        else assert.ok(errors.some((e) => e.includes(expected)), `expected "${expected}" in ${JSON.stringify(errors)}`);
      });
    }
    await t.test('a Petrov without 3.Nxe5', () => {
      const records = new Map([['Pet', [{ label: 'Pet 1/1', fen: START, moves: [...PETROV.slice(0, 4), 'b1c3'] }]]]);
      const errors = checkOpenings(records, new ProofCache(SHIPPED_ENGINE, path.join(dir, 'none')), new MoveScoreCache(SHIPPED_ENGINE, path.join(dir, 'none'))).get('Pet') ?? [];
      assert.ok(errors.some((e) => e.includes('no line goes through its main line')), JSON.stringify(errors));
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

// Each puzzle file goes from the cheapest puzzle to the dearest, and sibling collections rise on the median.
test('order by the measured cost', async (t) => {
  const recs = (name, costs) => costs.map((c, i) => ({ label: `${name} 1/${i + 1}`, cost: c }));
  const costs = { lineCost: (r) => r.cost };
  const cases = [
    ['rising files and medians', [['mates1', [1, 2]], ['mates2', [3, 4]]], null],
    ['a cheaper puzzle after a dearer one', [['mates1', [5, 2]]], ['mates1', 'cost 2 after a puzzle of 5']],
    ['a puzzle never measured', [['WTactic1', [1, null]]], ['WTactic1', 'no measured cost']],
    ['a sibling collection easier than the one before', [['endings1', [10, 20]], ['endings2', [1, 2]]], ['endings2', "not above endings1's 15"]],
    ['Mates 3 easier than Mates 2', [['mates2', [10, 20]], ['mates3', [5, 12]]], ['mates3', "not above mates2's 15"]],
  ];
  for (const [label, files, expected] of cases) {
    await t.test(label, () => {
      const errors = checkOrder(new Map(files.map(([n, c]) => [n, recs(n, c)])), costs);
      if (expected === null) assert.equal(errors.size, 0, JSON.stringify([...errors]));
      else assert.ok((errors.get(expected[0]) ?? []).some((e) => e.includes(expected[1])), `expected "${expected[1]}" in ${JSON.stringify([...errors])}`);
    });
  }
});
