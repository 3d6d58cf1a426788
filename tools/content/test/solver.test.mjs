// The mate solver's verdicts on small known positions: the proof, and each reason to refuse one.
import test from 'node:test';
import assert from 'node:assert/strict';
import { Rejection, solveMate } from '../lib/solver.mjs';
import { mirrorFen } from '../lib/sources.mjs';

const cases = [
  ['back-rank mate in one', '6k1/4Rppp/8/8/8/8/5PPP/6K1 w - - 0 1', 1, ['e7e8']],
  ['game mate in two (Buckle 1840)', 'r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1', 2, ['d5f6', 'g7f6', 'c4f7']],
  ['a mate in one posed as a two-mover', '6k1/4Rppp/8/8/8/8/5PPP/6K1 w - - 0 1', 2, 'shorter mate'],
  ['two mating moves', 'k7/8/1K6/8/8/8/8/6RR w - - 0 1', 1, 'two keys'],
  ['only an under-promotion mates', '1rb4r/pkPp3p/1b1P3n/1Q6/N3Pp2/8/P1P3PP/7K w - - 1 1', 2, 'under-promotion'],
  ['no mate at all', '4k3/8/8/8/8/8/8/R3K3 w - - 0 1', 1, 'no mate'],
  ['side not to move in check', '4k3/4R3/8/8/8/8/8/4K3 w - - 0 1', 1, 'illegal position'],
];

test('mate solver verdicts', async (t) => {
  for (const [label, fen, n, expected] of cases) {
    await t.test(label, () => {
      if (Array.isArray(expected)) {
        assert.deepEqual(solveMate(fen, n).moves, expected);
      } else {
        assert.throws(() => solveMate(fen, n), (err) => err instanceof Rejection && err.rule === expected);
      }
    });
  }
});

test('a Black-to-move mate keeps its solution when mirrored', () => {
  // Black mates on the back rank; mirrored, White does the same on its own side.
  const mirrored = mirrorFen('6k1/5ppp/8/8/8/8/4rPPP/6K1 b - - 0 1');
  assert.equal(mirrored, '6k1/4Rppp/8/8/8/8/5PPP/6K1 w - - 0 1');
  assert.deepEqual(solveMate(mirrored, 1).moves, ['e7e8']);
});
