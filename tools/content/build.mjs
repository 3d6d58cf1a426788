#!/usr/bin/env node
// Rebuilds the puzzle collections.
// Usage: node build.mjs                       write all 22 collections from the selected lines and the proofs
//        node build.mjs --select [name ...]   first search the sources again for the named collections (all
//                                             when none is named) and rewrite their selected lines
import fs from 'node:fs';
import { EnginePool } from './lib/engine.mjs';
import { ensureSources } from './lib/sources.mjs';
import { REPORT_DIR, writeCollection } from './lib/collection.mjs';
import { writeCredits, writeSummary } from './lib/credits.mjs';
import { BUILDERS } from './lib/builders.mjs';
import { SolverPool } from './lib/solver-pool.mjs';
import { CATALOGUE } from './lib/record.mjs';
import { readSelected, selectedFile, writeSelected } from './lib/selected.mjs';
import { TOOL_DIR } from './lib/collection.mjs';
import path from 'node:path';
import { SPARES, curate } from './lib/curate.mjs';
import { openingNamer } from './lib/naming.mjs';
import { lineLikelihood } from './lib/openings.mjs';
import { PROOF_DEPTH } from './lib/deep.mjs';
import { median } from './lib/difficulty.mjs';
import { numberRecords } from './lib/record.mjs';
import { compareDifficulty } from './lib/collection.mjs';
import { CostCache, spearman } from './lib/cost.mjs';

const started = Date.now();
const args = process.argv.slice(2);
const select = args.includes('--select');
const wanted = args.filter((a) => a !== '--select');
const unknown = wanted.filter((n) => !BUILDERS[n]);
if (unknown.length || (wanted.length && !select)) {
  console.error(unknown.length ? `unknown collection(s): ${unknown.join(', ')}; known: ${Object.keys(BUILDERS).join(', ')}` : 'naming collections needs --select');
  process.exit(2);
}
const versions = ensureSources();
const pool = new EnginePool();
console.log(`sources: ${Object.entries(versions).map(([k, v]) => `${k} ${v}`).join(', ')}; engine: ${pool.version}`);
let failed = false;
const searched = new Map();
try {
  if (select) {
    const solvers = new SolverPool(1);
    const ctx = { pool, solvers, versions, selecting: wanted.length ? wanted : Object.keys(BUILDERS), log: process.env.VERBOSE ? console.log : () => {} };
    try {
      for (const name of wanted.length ? wanted : Object.keys(BUILDERS)) {
        const t = Date.now();
        try {
          const { puzzles, report } = await BUILDERS[name](ctx);
          writeSelected(name, [...puzzles].sort((a, b) => a.order - b.order));
          searched.set(name, { ...report, seconds: Math.round((Date.now() - t) / 1000) });
          // Spare lines ship under their collection's name; their search has a report of its own.
          if (!CATALOGUE.some((c) => c.name === name)) {
            fs.mkdirSync(REPORT_DIR, { recursive: true });
            fs.writeFileSync(`${REPORT_DIR}/${name}.json`, JSON.stringify({ name, ...searched.get(name) }, null, 1) + '\n');
          }
          console.log(`${name}: ${puzzles.length} lines selected in ${((Date.now() - t) / 1000).toFixed(1)} s; rejected ${JSON.stringify(report.rejected)}`);
        } catch (err) {
          failed = true;
          console.error(`${name}: FAILED: ${err.stack || err.message}`);
        }
      }
    } finally {
      solvers.close();
    }
  }
  const selected = new Map(CATALOGUE.map((c) => [c.name, readSelected(c.name)]));
  for (const name of Object.values(SPARES).flat()) if (fs.existsSync(selectedFile(name))) selected.set(name, readSelected(name));
  // Every puzzle is ordered by its measured cost: the lines that ship without one are measured first (a
  // build from the caches measures nothing), and the collections curated again with it.
  const costs = new CostCache();
  const options = { nameOpening: openingNamer(), openingLikelihood: lineLikelihood, costOf: (p) => costs.lineCost(p) };
  let curated = curate(selected, pool.proofs, options);
  const unmeasured = CATALOGUE.filter((c) => c.kind !== 'opening').flatMap((c) => curated.get(c.name).puzzles.filter((p) => costs.lineCost(p) === null));
  if (unmeasured.length) {
    const t = Date.now();
    const n = await costs.measure(unmeasured, pool);
    console.log(`costs: ${n} searches for ${unmeasured.length} lines in ${((Date.now() - t) / 1000).toFixed(1)} s`);
    curated = curate(selected, pool.proofs, options);
  }
  writeQueue(curated.waiting);
  for (const { name } of CATALOGUE) {
    const { puzzles, tally, deep, pool: poolName } = curated.get(name);
    const report = reportOf(name, searched.get(name));
    report.curation = { selected: selected.get(name).length, rejected: tally.toJSON(), ...(poolName ? { pool: poolName } : {}) };
    if (deep.positions) report.deep = { depth: PROOF_DEPTH, ...deep };
    // Spares that stand in for lines set aside are sources of the collection as well.
    const spares = [...new Set(puzzles.map((p) => p.from).filter((f) => f?.startsWith('spares-')))];
    const spareSources = spares.map((f) => reportOf(f).sources).filter(Boolean);
    if (spareSources.length) report.spareSources = spareSources.join('; ');
    const kind = CATALOGUE.find((c) => c.name === name).kind;
    if (kind !== 'opening') report.difficulty = bookMedians(puzzles);
    const count = writeCollection(name, puzzles, report);
    console.log(`${name}: ${count} puzzles; set aside ${JSON.stringify(tally.toJSON())}${deep.positions ? `; user moves proven at depth ${PROOF_DEPTH}+: ${deep.provenPositions}/${deep.positions}` : ''}`);
  }
} catch (err) {
  failed = true;
  console.error(`FAILED: ${err.stack || err.message}`);
} finally {
  pool.close();
}
writeCredits(versions);
writeSummary();
console.log(`engine: ${pool.proofHits} proofs from the cache, ${pool.hits} other cached searches, ${pool.misses} searches; total ${((Date.now() - started) / 1000).toFixed(1)} s`);
process.exit(failed ? 1 : 0);

// What the last search of the sources found (candidates, rejections, time), kept from the previous report
// when this build did not search again; in one key order either way, so that a selection and the build
// after it write the same bytes.
function reportOf(name, fresh) {
  const file = `${REPORT_DIR}/${name}.json`;
  if (!fresh && !fs.existsSync(file)) return {};
  const { sources, candidates, proven, rejected, shared, seconds, figures } = fresh ?? JSON.parse(fs.readFileSync(file, 'utf8'));
  return { sources, candidates, proven, rejected, shared, seconds, figures };
}

// The median difficulty of the collection and of each book, in the order the collection is written.
function bookMedians(puzzles) {
  const sorted = [...puzzles].sort((a, b) => compareDifficulty(a.difficulty, b.difficulty) || a.order - b.order);
  const books = new Map();
  for (const r of numberRecords(sorted)) books.set(r.book, [...(books.get(r.book) ?? []), r.difficulty[0]]);
  const records = numberRecords(sorted);
  return {
    median: median(sorted.map((p) => p.difficulty[0])),
    books: [...books.values()].map(median),
    // How closely the book number follows the cost, over the puzzles.
    spearman: spearman(records.map((r) => r.book), records.map((r) => r.difficulty[0])),
  };
}

// The lines the build is waiting for, for the prover to search first.
function writeQueue(lines) {
  const text = ['# Written by build.mjs: lines that ship once their deep proof is complete. One per line: start FEN|uci moves|win or draw.', ...new Set(lines.map((p) => `${p.fen}|${p.moves.join(' ')}|${p.mode === 'draw' ? 'draw' : 'win'}`))];
  fs.writeFileSync(path.join(TOOL_DIR, 'deep-queue.txt'), text.join('\n') + '\n');
}
