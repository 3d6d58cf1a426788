#!/usr/bin/env node
// Rebuilds the puzzle collections from the Debian source packages.
// Usage: node build.mjs [collection ...]   (all collections when none is named)
import fs from 'node:fs';
import path from 'node:path';
import { EnginePool } from './lib/engine.mjs';
import { ensureSources } from './lib/sources.mjs';
import { REPORT_DIR, writeCollection } from './lib/collection.mjs';
import { writeCredits, writeSummary } from './lib/credits.mjs';
import { BUILDERS } from './lib/builders.mjs';
import { SolverPool } from './lib/solver-pool.mjs';

const started = Date.now();
const wanted = process.argv.slice(2);
const unknown = wanted.filter((n) => !BUILDERS[n]);
if (unknown.length) {
  console.error(`unknown collection(s): ${unknown.join(', ')}; known: ${Object.keys(BUILDERS).join(', ')}`);
  process.exit(2);
}
const versions = ensureSources();
const pool = new EnginePool(2);
console.log(`sources: ${Object.entries(versions).map(([k, v]) => `${k} ${v}`).join(', ')}; engine: ${pool.version}`);
const solvers = new SolverPool(2);
const ctx = { pool, solvers, versions, log: process.env.VERBOSE ? console.log : () => {} };
let failed = false;
try {
  for (const name of wanted.length ? wanted : Object.keys(BUILDERS)) {
    const t = Date.now();
    try {
      const { puzzles, report } = await BUILDERS[name](ctx);
      const count = writeCollection(name, puzzles, { ...report, seconds: Math.round((Date.now() - t) / 1000) });
      console.log(`${name}: ${count} puzzles in ${((Date.now() - t) / 1000).toFixed(1)} s; rejected ${JSON.stringify(report.rejected)}`);
    } catch (err) {
      failed = true;
      console.error(`${name}: FAILED: ${err.stack || err.message}`);
    }
  }
} finally {
  pool.close();
  solvers.close();
}
writeCredits(versions);
writeSummary();
console.log(`engine cache: ${pool.hits} hits, ${pool.misses} searches; total ${((Date.now() - started) / 1000).toFixed(1)} s`);
fs.mkdirSync(REPORT_DIR, { recursive: true });
process.exit(failed ? 1 : 0);
