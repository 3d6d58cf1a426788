// Difficulty by a measured cost: the node count at which the search settles on the stored move, and the
// order it gives the books and the pools.
import test from 'node:test';
import assert from 'node:assert/strict';
import { nodesToKey, spearman } from '../lib/cost.mjs';
import { curate } from '../lib/curate.mjs';
import { CATALOGUE } from '../lib/record.mjs';
import { userTurns } from '../lib/deep.mjs';
import { positionKey } from '../lib/proofs.mjs';

test('nodes to the key', async (t) => {
  const cases = [
    ['settles at once', [[100, 'e2e4'], [900, 'e2e4']], 'e2e4', 100],
    ['settles after wandering', [[100, 'd2d4'], [500, 'e2e4'], [900, 'd2d4'], [4000, 'e2e4'], [9000, 'e2e4']], 'e2e4', 4000],
    ['promotion keyed by its squares', [[300, 'e7e8q']], 'e7e8q', 300],
    ['ends on another move: twice the budget', [[100, 'e2e4'], [900, 'd2d4']], 'd2d4', 20000],
    ['no report at all', [], 'e2e4', 1],
  ];
  for (const [label, trace, best, expected] of cases) await t.test(label, () => assert.equal(nodesToKey(trace, best, label.includes('promotion') ? 'e7e8' : 'e2e4', 10000), expected));
});

test('rank correlation', () => {
  assert.equal(spearman([1, 2, 3, 4], [10, 20, 30, 40]), 1);
  assert.equal(spearman([1, 2, 3, 4], [40, 30, 20, 10]), -1);
  assert.equal(spearman([1, 1, 2, 2], [5, 6, 7, 8]), 0.89);
});

test('books and the endings pool follow the measured cost', () => {
  // Six mates by a rook on six files, each with a made-up cost: the cheapest go to endings1.
  const sel = ['h1', 'g1', 'f1', 'e1', 'd1', 'c1'].map((sq, i) => {
    const moves = [`${sq}${sq[0]}7`, 'a8b8', `${sq[0]}7${sq[0]}8`];
    return { mode: 'win', fen: fenWithRook(sq), moves, credit: `line ${i}`, last: null, order: i };
  });
  const cost = new Map(sel.map((p, i) => [p.credit, (6 - i) * 1000])); // the later, the cheaper
  const proofs = new Map();
  for (const p of sel) for (const t of userTurns(p.fen, p.moves)) proofs.set(positionKey(t.fen), { depth: 24, result: { best: t.move, lines: [{ depth: 24, cp: null, mate: 1, pv: [t.move] }, { depth: 24, cp: 0, mate: null, pv: ['a1a2'] }] }, ms: 1 });
  const selected = new Map(CATALOGUE.map((c) => [c.name, c.name === 'endings1' ? sel : []]));
  const out = curate(selected, { deepestAtLeast: (fen) => proofs.get(positionKey(fen)) ?? null }, { costOf: (p) => cost.get(p.credit) });
  const costsOf = (n) => out.get(n).puzzles.map((p) => p.difficulty[0]).sort((a, b) => a - b);
  const [e1, e2, e3] = ['endings1', 'endings2', 'endings3'].map(costsOf);
  assert.deepEqual([e1.length, e2.length, e3.length], [2, 2, 2]);
  assert.ok(Math.max(...e1) < Math.min(...e2) && Math.max(...e2) < Math.min(...e3), JSON.stringify([e1, e2, e3]));
});

function fenWithRook(sq) {
  const board = Array.from({ length: 8 }, () => Array(8).fill(''));
  board[0][0] = 'k';
  board[2][1] = 'K';
  board[8 - Number(sq[1])][sq.charCodeAt(0) - 97] = 'R';
  const rows = board.map((r) => r.map((c) => c || '1').join('').replace(/1+/g, (m) => String(m.length)));
  return `${rows.join('/')} w - - 0 1`;
}
