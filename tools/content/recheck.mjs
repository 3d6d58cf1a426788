#!/usr/bin/env node
// An independent re-check of the only-answer rule: a seeded random sample of the shipped engine-proven user
// moves, searched by another engine (RECHECK_ENGINE names its binary, by default Debian's ethereal-chess)
// with two lines and judged by the same rule as the deep proof. Nothing is cached: it is a second opinion,
// not a proof.
//
// A verdict the second engine gives at the sample depth is not yet its last word: in a long study the
// depth-18 score of a won-looking but drawn ending (or the reverse) is the horizon speaking. So each
// disagreement is searched again by the same engine at the depth of the proof (at most DEEPER_MS). One that
// stands there too is put to Stockfish at ADJUDICATION_DEPTH, deeper than the proof: the case is reported
// either way, with the verdict of that search beside it.
//
// A dispute is of one of two kinds. Either the second engine has another move that would itself pass (wins,
// or in a draw study holds): a user who plays it would be told wrongly that it misses. Or it has none, and
// only the size of the stored move's lead (or its own score) falls short on that engine's scale, which
// differs from Stockfish's: the user loses nothing there.
//
// Usage: nice -n 10 node recheck.mjs [sample size] [depth] [seed]
import fs from 'node:fs';
import { Chess } from 'chess.js';
import { CATALOGUE } from './lib/record.mjs';
import { EnginePool, scoreValue } from './lib/engine.mjs';
import { readCollection } from './lib/shipped.mjs';
import { judgeDeep, userTurns } from './lib/deep.mjs';
import { WIN_CP } from './lib/lines.mjs';
import { OUT_DIR } from './lib/collection.mjs';
import { mulberry32 } from './lib/positions.mjs';
import { positionKey } from './lib/proofs.mjs';
import { DRAW_HOLD_CP, ONLY_ANSWER_DEPTH } from './lib/only-answer.mjs';
import { readSelected, SELECTED_DIR } from './lib/selected.mjs';

const SECOND_ENGINE = process.env.RECHECK_ENGINE || '/usr/games/ethereal-chess';
const SAMPLE_MS = 300000; // a search that takes this long is stopped and judged at the depth it reached
const DEEPER_MS = 180000;
const ADJUDICATION_DEPTH = 30;
const ADJUDICATION_MS = 300000;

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
  for (const r of readCollection(OUT_DIR, entry)) {
    for (const t of userTurns(r.fen, r.moves)) turns.push({ ...t, draw: entry.name.startsWith('endings') && drawPositions.has(positionKey(t.fen)), label: `${entry.name} ${r.book}/${r.puzzle}` });
  }
}
const random = mulberry32(seed);
const sample = [];
while (sample.length < Math.min(size, turns.length)) {
  const t = turns[Math.floor(random() * turns.length)];
  if (!sample.includes(t)) sample.push(t);
}

const second = new EnginePool(1, SECOND_ENGINE);
const stockfish = new EnginePool(1);
console.log(`${second.version}: ${sample.length} of ${turns.length} user moves (seed ${seed}) at depth ${depth}, disagreements again at depth ${ONLY_ANSWER_DEPTH}, then ${stockfish.version} at depth ${ADJUDICATION_DEPTH}`);

const score = (l) => (l ? (l.mate !== null ? `#${l.mate}` : l.cp) : '-');
const shown = (r) => {
  const reached = r.lines.length ? Math.min(...r.lines.map((l) => l.depth)) : 0;
  return r.lines.map((l) => `${l.pv[0]} ${score(l)}`).join(', ') + (reached < r.asked ? ` (stopped at depth ${reached})` : '');
};
function secondAnswer(r, t, mode) {
  const other = r.lines.find((l) => l.pv[0].slice(0, 4) !== t.move.slice(0, 4));
  if (!other) return null;
  return scoreValue(other) >= (mode === 'draw' ? DRAW_HOLD_CP : WIN_CP) ? other.pv[0] : null;
}
async function verdict(pool, t, d, movetime) {
  const r = { ...(await pool.searchWith(`${positionKey(t.fen)} 0 1`, { depth: d, multipv: 2, movetime })), asked: d };
  const mode = t.draw ? 'draw' : 'win';
  return { r, fault: judgeDeep(r, t, mode), other: secondAnswer(r, t, mode) };
}

const tally = { agreed: 0, deeper: 0, secondAnswer: 0, margin: 0, upheld: 0 };
try {
  for (const t of sample) {
    const first = await verdict(second, t, depth, SAMPLE_MS);
    if (!first.fault) {
      tally.agreed++;
      console.log(`ok       ${t.label} ${t.move}: ${shown(first.r)}`);
      continue;
    }
    const again = await verdict(second, t, ONLY_ANSWER_DEPTH, DEEPER_MS);
    const said = `${t.label} ${t.move}: ${shown(first.r)} (${first.fault}); at depth ${ONLY_ANSWER_DEPTH}: ${shown(again.r)}`;
    if (!again.fault) {
      tally.deeper++;
      console.log(`deeper   ${said}`);
      continue;
    }
    const kind = again.other ? 'secondAnswer' : 'margin';
    tally[kind]++;
    const judge = await verdict(stockfish, t, ADJUDICATION_DEPTH, ADJUDICATION_MS);
    if (!judge.fault) tally.upheld++;
    console.log(
      `${kind === 'secondAnswer' ? 'SECOND  ' : 'MARGIN  '} ${said} (${again.fault}${again.other ? `: ${again.other} would pass` : ''}); Stockfish at depth ${ADJUDICATION_DEPTH}: ${shown(judge.r)} (${judge.fault ?? 'the stored move is the only answer'})`,
    );
  }
} finally {
  second.close();
  stockfish.close();
}
console.log(
  `${tally.agreed} agreed at depth ${depth}, ${tally.deeper} once searched to depth ${ONLY_ANSWER_DEPTH}; disputed: ${tally.secondAnswer} with a second move that would pass, ${tally.margin} on the margin alone; Stockfish at depth ${ADJUDICATION_DEPTH} upheld the stored move in ${tally.upheld} of the ${tally.secondAnswer + tally.margin}`,
);
