#!/usr/bin/env node
// An independent re-check of the only-answer rule: a seeded random sample of the shipped engine-proven user
// moves, searched by another engine (STOCKFISH names its binary, e.g. /usr/games/toga2) with two lines,
// and judged by the same rule as the deep proof. Nothing is cached: it is a second opinion, not a proof.
// Usage: STOCKFISH=/usr/games/toga2 nice -n 10 node recheck.mjs [sample size] [depth] [seed]
import { CATALOGUE } from './lib/record.mjs';
import { EnginePool, scoreValue } from './lib/engine.mjs';
import { readCollection } from './lib/shipped.mjs';
import { judgeDeep, userTurns } from './lib/deep.mjs';
import { WIN_CP } from './lib/lines.mjs';
import { OUT_DIR } from './lib/collection.mjs';
import { mulberry32 } from './lib/positions.mjs';
import { positionKey } from './lib/proofs.mjs';

const [size = 20, depth = 18, seed = 19] = process.argv.slice(2).map(Number);
const turns = [];
for (const entry of CATALOGUE.filter((c) => c.kind === 'engine')) {
  for (const r of readCollection(OUT_DIR, entry)) for (const t of userTurns(r.fen, r.moves)) turns.push({ ...t, label: `${entry.name} ${r.book}/${r.puzzle}`, ending: entry.name.startsWith('endings') });
}
const random = mulberry32(seed);
const sample = [];
while (sample.length < Math.min(size, turns.length)) {
  const t = turns[Math.floor(random() * turns.length)];
  if (!sample.includes(t)) sample.push(t);
}
const pool = new EnginePool(1);
console.log(`${pool.version}: ${sample.length} of ${turns.length} user moves at depth ${depth}`);
let failed = 0;
try {
  for (const t of sample) {
    const r = await pool.searchWith(`${positionKey(t.fen)} 0 1`, { depth, multipv: 2 });
    const mode = t.ending && r.lines[0] && scoreValue(r.lines[0]) < WIN_CP ? 'draw' : 'win';
    const fault = judgeDeep(r, t, mode);
    if (fault) failed++;
    const score = (l) => (l ? (l.mate !== null ? `#${l.mate}` : l.cp) : '-');
    console.log(`${fault ? 'FAIL' : 'ok  '} ${t.label} ${t.move}: ${r.lines.map((l) => `${l.pv[0]} ${score(l)}`).join(', ')}${fault ? ` (${fault})` : ''}`);
  }
} finally {
  pool.close();
}
console.log(`${sample.length - failed} passed, ${failed} failed`);
