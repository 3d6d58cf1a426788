// The only-answer rule against the case table the importer's C++ test reads as well, so the two
// implementations cannot drift apart.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { isOnlyAnswer, isOnlyDrawingMove, winChance } from '../lib/only-answer.mjs';

const TABLE = new URL('../../../tests/data/only-answer-cases.tsv', import.meta.url);

function parseScore(text) {
  if (text === 'none') return null;
  const m = /^(cp|mate):(-?\d+)$/.exec(text);
  assert.ok(m, `bad score ${text}`);
  return m[1] === 'cp' ? { cp: Number(m[2]), mate: null } : { cp: null, mate: Number(m[2]) };
}

const rows = fs
  .readFileSync(TABLE, 'utf8')
  .split('\n')
  .filter((l) => l.trim() && !l.startsWith('#'))
  .map((l) => l.split('\t'));

test('only-answer cases from the shared table', async (t) => {
  const only = rows.filter((r) => r[0] === 'only');
  assert.ok(only.length >= 10, 'the table holds the only-answer cases');
  for (const [, user, second, expected] of only) {
    await t.test(`${user} against ${second}`, () => assert.equal(isOnlyAnswer(parseScore(user), parseScore(second)), expected === '1'));
  }
});

test('win chance from the shared table', async (t) => {
  const points = rows.filter((r) => r[0] === 'winchance');
  assert.ok(points.length >= 3, 'the table holds win-chance points');
  for (const [, cp, expected] of points) {
    await t.test(`${cp} cp`, () => assert.equal(winChance(Number(cp)).toFixed(4), expected));
  }
});

test('the table holds only known kinds of row', () => {
  for (const r of rows) assert.ok((r[0] === 'only' && r.length === 4) || (r[0] === 'winchance' && r.length === 3), r.join(' '));
});

test('a draw study: the only move that holds', async (t) => {
  const cases = [
    ['holds, the other loses', { cp: 0, mate: null }, { cp: -400, mate: null }, true],
    ['holds, the other holds too', { cp: 0, mate: null }, { cp: -100, mate: null }, false],
    ['does not hold', { cp: -120, mate: null }, { cp: -400, mate: null }, false],
    ['holds, the other is mated', { cp: -30, mate: null }, { cp: null, mate: -5 }, true],
    ['one legal move', { cp: 0, mate: null }, null, true],
  ];
  for (const [label, user, second, expected] of cases) await t.test(label, () => assert.equal(isOnlyDrawingMove(user, second), expected));
});
