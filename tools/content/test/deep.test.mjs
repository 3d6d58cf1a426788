// The deep verdict on one user move, from a two-line search: the rules that decide whether a stored
// move is the only right answer.
import test from 'node:test';
import assert from 'node:assert/strict';
import { facedFen, judgeDeep, userTurns } from '../lib/deep.mjs';
import { formatProof, parseProof } from '../lib/proofs.mjs';

const line = (move, score, reply) => ({ depth: 24, cp: score.cp ?? null, mate: score.mate ?? null, pv: reply ? [move, reply] : [move] });
const search = (...lines) => ({ best: lines[0].pv[0], lines });
const turn = { fen: '8/8/8/8/8/8/8/8 w - - 0 1', move: 'h8h7', userMovesLeft: 2, endsInMate: false };
const mateTurn = { ...turn, endsInMate: true };

const cases = [
  ['clear best move', search(line('h8h7', { cp: 400 }), line('h8g7', { cp: 50 })), turn, 'win', null],
  ['another move is best', search(line('h8g7', { cp: 400 }), line('h8h7', { cp: 100 })), turn, 'win', 'another move is best'],
  ['does not win', search(line('h8h7', { cp: 120 }), line('h8g7', { cp: -200 })), turn, 'win', 'does not win'],
  ['second move wins as well', search(line('h8h7', { cp: 691 }), line('h8g7', { cp: 350 })), turn, 'win', 'second move also wins'],
  ['both moves mate', search(line('h8h7', { mate: 16 }), line('h8g7', { mate: 23 })), turn, 'win', 'second move also mates'],
  ['mate in two: a longer second mate wins as well', search(line('h8h7', { mate: 2 }), line('h8g7', { mate: 5 })), mateTurn, 'win', 'second move also mates'],
  ['mate in two, the second move far behind', search(line('h8h7', { mate: 2 }), line('h8g7', { cp: 420 })), mateTurn, 'win', null],
  ['draw study holds', search(line('h8h7', { cp: 0 }), line('h8g7', { cp: -400 })), turn, 'draw', null],
  ['draw study: the second move holds too', search(line('h8h7', { cp: 0 }), line('h8g7', { cp: -60 })), turn, 'draw', 'second move holds as well'],
  ['draw study lost', search(line('h8h7', { cp: -120 }), line('h8g7', { cp: -400 })), turn, 'draw', 'does not hold'],
  ['single legal move', search(line('h8h7', { cp: 300 })), turn, 'win', null],
  ['second line only promotes to another piece', search(line('h7h8q', { cp: 900 }), line('h7h8r', { cp: 500 })), { ...turn, move: 'h7h8' }, 'win', 'promotion choice'],
];

test('deep verdicts', async (t) => {
  for (const [label, result, tn, mode, expected] of cases) await t.test(label, () => assert.equal(judgeDeep(result, tn, mode), expected));
});

test('a proof line reads back as it was written', () => {
  const r = search(line('e2e4', { cp: 35 }, 'c7c5'), line('d2d4', { mate: -3 }));
  const text = formatProof('Stockfish15.1', 24, 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1', r, 1234.4);
  assert.equal(text, 'Stockfish15.1 24 rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - e2e4 cp:35 c7c5 d2d4 mate:-3 1234');
  const back = parseProof(text);
  assert.deepEqual(back.result, r);
  assert.equal(parseProof(text.slice(0, 40)), null); // a line cut short by an interrupted run
});

test('the position the user faces has every castling right its squares allow', () => {
  // The source gives no castling rights; the program cannot show them, so castling must be allowed.
  assert.equal(facedFen('2B1k2r/R6p/8/8/1K6/8/8/8 w - - 0 1'), '2B1k2r/R6p/8/8/1K6/8/8/8 w k - 0 1');
  const turns = userTurns('2B1k2r/R6p/8/8/1K6/8/8/8 w - - 0 1', ['c8g4', 'e8f8', 'g4h5']);
  assert.deepEqual(turns.map((x) => x.move), ['c8g4', 'g4h5']);
  assert.equal(turns[1].fen.split(' ')[2], '-'); // the king has moved: no right left
});
