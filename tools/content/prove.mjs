#!/usr/bin/env node
// The deep proof, run beside other work: searches every user move of the engine-proven collections (or
// of the lines listed in deep-queue.txt) at the proof depth with two lines, one engine, and appends each
// result to proofs.txt at once. Stop it at any time; run it again and it goes on where it stopped.
// Usage: nice -n 15 node prove.mjs [collections folder]
// PROVE_SHARD=k/n searches only every n-th position from the k-th (k from 0), so n provers can share
// the work list on n cores; they append to the same proofs.txt.
// Creating the file named by PROVE_STOP (default /tmp/brennolix-prove.stop) makes it (every shard) stop
// after the search in progress, so nothing is lost.
import fs from 'node:fs';
import path from 'node:path';
import { CATALOGUE } from './lib/record.mjs';
import { EnginePool } from './lib/engine.mjs';
import { readCollection } from './lib/shipped.mjs';
import { PROOF_DEPTH, judgeDeep, userTurns } from './lib/deep.mjs';
import { scoreValue } from './lib/engine.mjs';
import { WIN_CP } from './lib/lines.mjs';
import { OUT_DIR, TOOL_DIR } from './lib/collection.mjs';

const dir = process.argv[2] || OUT_DIR;
const depth = Number(process.env.PROOF_DEPTH) || PROOF_DEPTH;
const STOP_FILE = process.env.PROVE_STOP || '/tmp/brennolix-prove.stop';
// A stop file left by an earlier run is cleared at start, not on stopping, so every shard sees it.
fs.rmSync(STOP_FILE, { force: true });
const pool = new EnginePool(1);

// Work list: the lines of the queue file first (candidates the build still has to decide on), then
// every engine-proven line shipped, in catalogue order. A line's user moves are searched in order, and the
// rest of a line is skipped once one of its moves fails: the line cannot ship, so its later positions
// would cost engine time for nothing.
const lines = [];
const queue = path.join(TOOL_DIR, 'deep-queue.txt');
if (fs.existsSync(queue)) {
  for (const line of fs.readFileSync(queue, 'utf8').split('\n')) {
    if (line.startsWith('#')) continue;
    const [fen, moves, mode = 'win'] = line.split('|');
    if (fen && moves) lines.push({ fen: fen.trim(), moves: moves.trim().split(' '), mode: mode.trim() });
  }
}
for (const entry of CATALOGUE.filter((c) => c.kind === 'engine')) {
  for (const r of readCollection(dir, entry)) lines.push({ fen: r.fen, moves: r.moves, mode: 'shipped' });
}
const shard = /^(\d+)\/(\d+)$/.exec(process.env.PROVE_SHARD || '');
const mine = shard ? lines.filter((_, i) => i % Number(shard[2]) === Number(shard[1])) : lines;
const open = (l) => userTurns(l.fen, l.moves).filter((t) => !pool.proofs.deepestAtLeast(t.fen, depth)).length;
console.log(`${pool.version}: ${mine.length} lines, ${mine.reduce((a, l) => a + open(l), 0)} positions at most to search at depth ${depth}`);
const started = Date.now();
let done = 0;
const searched = new Set();
// A shipped line's mode is not stored: a move that does not win is judged as the draw study's.
const verdict = (held, turn, mode) => {
  if (mode !== 'shipped') return judgeDeep(held.result, turn, mode);
  return judgeDeep(held.result, turn, scoreValue(held.result.lines[0]) < WIN_CP ? 'draw' : 'win');
};
try {
  outer: for (const l of mine) {
    for (const turn of userTurns(l.fen, l.moves)) {
      if (fs.existsSync(STOP_FILE)) {
        console.log(`stopped by ${STOP_FILE}`);
        break outer;
      }
      const key = turn.fen.split(' ').slice(0, 4).join(' ');
      let held = pool.proofs.deepestAtLeast(turn.fen, depth);
      if (!held && !searched.has(key)) {
        const t = Date.now();
        const r = await pool.prove(turn.fen, depth);
        searched.add(key);
        done++;
        const [a, b] = r.lines;
        const score = (x) => (x ? (x.mate !== null ? `#${x.mate}` : x.cp) : '-');
        console.log(`${done} ${((Date.now() - t) / 1000).toFixed(1)} s  ${key}  ${a.pv[0]} ${score(a)}  ${b ? b.pv[0] + ' ' + score(b) : ''}`);
        held = pool.proofs.deepestAtLeast(turn.fen, depth);
      }
      if (!held || verdict(held, turn, l.mode)) break; // failed (or unsearchable): the rest of the line is moot
    }
  }
} finally {
  pool.close();
}
console.log(`done: ${done} positions in ${((Date.now() - started) / 1000).toFixed(0)} s`);
