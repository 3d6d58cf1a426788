#!/usr/bin/env node
// An independent re-check of the only-answer rule: a seeded random sample of the shipped engine-proven user
// moves, searched by another engine (STOCKFISH names its binary, e.g. /usr/games/ethereal-chess) with two
// lines, and judged by the same rule as the deep proof. Nothing is cached: it is a second opinion, not a proof.
//
// A verdict the second engine gives at the sample depth is not yet its last word: in a long study the
// depth-18 score of a won-looking but drawn ending (or the reverse) is the horizon speaking. So each
// disagreement is searched again by the same engine at the depth of the proof (at most DEEPER_MS), and
// the case is counted as disputed only if the disagreement stands there too.
// Usage: STOCKFISH=/usr/games/ethereal-chess nice -n 10 node recheck.mjs [sample size] [depth] [seed]
import { CATALOGUE } from './lib/record.mjs';
import { EnginePool, scoreValue } from './lib/engine.mjs';
import { WIN_CP } from './lib/lines.mjs';
import { readCollection } from './lib/shipped.mjs';
import { judgeDeep, userTurns } from './lib/deep.mjs';
import { OUT_DIR } from './lib/collection.mjs';
import { mulberry32 } from './lib/positions.mjs';
import { positionKey } from './lib/proofs.mjs';
import { DRAW_HOLD_CP, ONLY_ANSWER_DEPTH } from './lib/only-answer.mjs';
import { readSelected, SELECTED_DIR } from './lib/selected.mjs';
import fs from 'node:fs';
import { Chess } from 'chess.js';

const SAMPLE_MS = 600000; // a search at the sample depth that takes ten minutes is given up and reported
const DEEPER_MS = 300000;

const [size = 20, depth = 18, seed = 19] = process.argv.slice(2).map(Number);
// Every position of a draw study as selected: there the stored move is promised to hold, not to win.
const drawPositions = new Set();
for (const file of fs.readdirSync(SELECTED_DIR).filter((f) => f.endsWith('.tsv'))) {
  for (const line of readSelected(file.slice(0, -4)).filter((l) => l.mode === 'draw')) {
    const chess = new Chess(line.fen);
    drawPositions.add(positionKey(chess.fen()));
    for (const u of line.moves) {
      chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
      drawPositions.add(positionKey(chess.fen()));
    }
  }
}
const turns = [];
for (const entry of CATALOGUE.filter((c) => c.kind === 'engine')) {
  for (const r of readCollection(OUT_DIR, entry)) for (const t of userTurns(r.fen, r.moves)) turns.push({ ...t, draw: entry.name.startsWith('endings') && drawPositions.has(positionKey(t.fen)), label: `${entry.name} ${r.book}/${r.puzzle}` });
}
const random = mulberry32(seed);
const sample = [];
while (sample.length < Math.min(size, turns.length)) {
  const t = turns[Math.floor(random() * turns.length)];
  if (!sample.includes(t)) sample.push(t);
}
const pool = new EnginePool(1);
console.log(`${pool.version}: ${sample.length} of ${turns.length} user moves at depth ${depth}, disagreements again at depth ${ONLY_ANSWER_DEPTH}`);
const score = (l) => (l ? (l.mate !== null ? `#${l.mate}` : l.cp) : '-');
const shown = (r) => r.lines.map((l) => `${l.pv[0]} ${score(l)}`).join(', ') + (r.lines.length && Math.min(...r.lines.map((l) => l.depth)) < r.asked ? ` (stopped at depth ${Math.min(...r.lines.map((l) => l.depth))})` : '');
async function verdict(t, d, movetime) {
  const r = { ...(await pool.searchWith(`${positionKey(t.fen)} 0 1`, { depth: d, multipv: 2, movetime })), asked: d };
  const mode = t.draw ? 'draw' : 'win';
  return { r, fault: judgeDeep(r, t, mode), other: secondAnswer(r, t, mode) };
}
// A dispute is of one of two kinds. Either the second engine has another move that would itself pass
// (wins, or in a draw study holds): a user who plays it would be told wrongly that it misses. Or it has
// none, and only the size of the stored move's lead (or its own score) falls short on this engine's
// scale, which differs from Stockfish's: the user loses nothing there.
function secondAnswer(r, t, mode) {
  const other = r.lines.find((l) => l.pv[0].slice(0, 4) !== t.move.slice(0, 4));
  if (!other) return null;
  return scoreValue(other) >= (mode === 'draw' ? DRAW_HOLD_CP : WIN_CP) ? other.pv[0] : null;
}
const tally = { agreed: 0, deeper: 0, margin: 0, secondAnswer: 0 };
try {
  for (const t of sample) {
    const first = await verdict(t, depth, SAMPLE_MS);
    if (!first.fault) {
      tally.agreed++;
      console.log(`ok       ${t.label} ${t.move}: ${shown(first.r)}`);
      continue;
    }
    const again = await verdict(t, ONLY_ANSWER_DEPTH, DEEPER_MS);
    const kind = !again.fault ? 'deeper' : again.other ? 'secondAnswer' : 'margin';
    tally[kind]++;
    console.log(`${{ deeper: 'deeper  ', margin: 'MARGIN  ', secondAnswer: 'SECOND  ' }[kind]} ${t.label} ${t.move}: ${shown(first.r)} (${first.fault}); at depth ${ONLY_ANSWER_DEPTH}: ${shown(again.r)}${again.fault ? ` (${again.fault}${again.other ? `: ${again.other} would pass` : ''})` : ''}`);
  }
} finally {
  pool.close();
}
console.log(
  `${tally.agreed} agreed at depth ${depth}, ${tally.deeper} agreed once searched to depth ${ONLY_ANSWER_DEPTH}; disputed: ${tally.secondAnswer} with a second move that would pass, ${tally.margin} on the margin alone`,
);
