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
import { PROOF_DEPTH, userTurns } from './lib/deep.mjs';
import { OUT_DIR, TOOL_DIR } from './lib/collection.mjs';

const dir = process.argv[2] || OUT_DIR;
const depth = Number(process.env.PROOF_DEPTH) || PROOF_DEPTH;
const STOP_FILE = process.env.PROVE_STOP || '/tmp/brennolix-prove.stop';
// A stop file left by an earlier run is cleared at start, not on stopping, so every shard sees it.
fs.rmSync(STOP_FILE, { force: true });
const pool = new EnginePool(1);

// Work list: the lines of the queue file first (candidates the build still has to decide on), then
// every engine-proven line shipped, in catalogue order.
const todo = [];
const seen = new Set();
const add = (fen) => {
  const key = fen.split(' ').slice(0, 4).join(' ');
  if (seen.has(key) || pool.proofs.deepestAtLeast(fen, depth)) return;
  seen.add(key);
  todo.push(fen);
};
const queue = path.join(TOOL_DIR, 'deep-queue.txt');
if (fs.existsSync(queue)) {
  for (const line of fs.readFileSync(queue, 'utf8').split('\n')) {
    if (line.startsWith('#')) continue;
    const [fen, moves] = line.split('|');
    if (fen && moves) for (const t of userTurns(fen.trim(), moves.trim().split(' '))) add(t.fen);
  }
}
for (const entry of CATALOGUE.filter((c) => c.kind === 'engine')) {
  for (const r of readCollection(dir, entry)) for (const t of userTurns(r.fen, r.moves)) add(t.fen);
}
const shard = /^(\d+)\/(\d+)$/.exec(process.env.PROVE_SHARD || '');
if (shard) {
  const [k, n] = [Number(shard[1]), Number(shard[2])];
  const mine = todo.filter((_, i) => i % n === k);
  todo.length = 0;
  todo.push(...mine);
}
console.log(`${pool.version}: ${todo.length} positions to search at depth ${depth}`);
const started = Date.now();
let done = 0;
try {
  for (const fen of todo) {
    if (fs.existsSync(STOP_FILE)) {
      console.log(`stopped by ${STOP_FILE}`);
      break;
    }
    const t = Date.now();
    const r = await pool.prove(fen, depth);
    done++;
    const [a, b] = r.lines;
    const score = (l) => (l ? (l.mate !== null ? `#${l.mate}` : l.cp) : '-');
    console.log(`${done}/${todo.length} ${((Date.now() - t) / 1000).toFixed(1)} s  ${fen.split(' ').slice(0, 4).join(' ')}  ${a.pv[0]} ${score(a)}  ${b ? b.pv[0] + ' ' + score(b) : ''}`);
  }
} finally {
  pool.close();
}
console.log(`done: ${done} positions in ${((Date.now() - started) / 1000).toFixed(0)} s`);
