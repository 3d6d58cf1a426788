// Turns proven puzzles into a collection file, refusing to write anything the checker would reject,
// and keeps each collection's report (sources, counts, rejections) for the README and the credits.
import fs from 'node:fs';
import path from 'node:path';
import { Chess } from 'chess.js';
import { CATALOGUE, encodeBoard, encodeMoves, formatCollection, numberRecords } from './record.mjs';
import { checkCollectionText } from '../check.mjs';
import { Rejection } from './solver.mjs';
import { placementOf } from './replay.mjs';

export { placementOf };

export const TOOL_DIR = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
export const REPO_DIR = path.resolve(TOOL_DIR, '..', '..');
export const OUT_DIR = path.join(REPO_DIR, 'assets', 'collections');
export const REPORT_DIR = path.join(TOOL_DIR, 'report');

// Plays uci moves from fen; returns the verbose moves (throws on an illegal one).
export function playUci(fen, ucis) {
  const chess = new Chess(fen);
  return ucis.map((u) => chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] }));
}

// puzzles: [{ fen, moves (uci), credit, difficulty (array, smaller is easier), order }] in a stable order.
export function writeCollection(name, puzzles, report) {
  const entry = CATALOGUE.find((c) => c.name === name);
  const sorted = [...puzzles].sort((a, b) => compareDifficulty(a.difficulty, b.difficulty) || a.order - b.order);
  const records = numberRecords(
    sorted.map((p) => ({
      ...p,
      san: sanLine(p.fen, p.moves),
      board: encodeBoard(placementOf(p.fen), entry.side),
      moves: encodeMoves(playUci(p.fen, p.moves), entry.side),
    })),
  );
  const text = formatCollection(records);
  const errors = checkCollectionText(entry, text);
  if (errors.length) throw new Error(`${name}: built file fails the check:\n  ${errors.slice(0, 10).join('\n  ')}`);
  fs.mkdirSync(OUT_DIR, { recursive: true });
  fs.writeFileSync(path.join(OUT_DIR, `${name}.txt`), text, 'latin1');
  fs.mkdirSync(REPORT_DIR, { recursive: true });
  const full = {
    name,
    count: records.length,
    ...report,
    puzzles: records.map((r) => ({ book: r.book, puzzle: r.puzzle, credit: r.credit, fen: r.fen, line: r.san, ...(r.difficulty.length === 1 && r.mode !== 'opening' ? { difficulty: r.difficulty[0] } : {}), ...(r.deep ? { proof: r.deep.state === 'proven' ? `depth ${r.deep.depth}` : r.deep.state } : {}) })),
  };
  fs.writeFileSync(path.join(REPORT_DIR, `${name}.json`), JSON.stringify(full, null, 1) + '\n');
  return records.length;
}

function sanLine(fen, ucis) {
  return playUci(fen, ucis)
    .map((m) => m.san)
    .join(' ');
}

export function compareDifficulty(a, b) {
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    const d = (a[i] ?? 0) - (b[i] ?? 0);
    if (d) return d;
  }
  return 0;
}

// Picks count items spread evenly over a list sorted from easiest to hardest.
export function spread(items, count) {
  if (items.length <= count) return items;
  const out = [];
  for (let i = 0; i < count; i++) out.push(items[Math.floor((i * items.length) / count)]);
  return out;
}

// Rejection tallies: rule -> count.
export class Tally {
  constructor() {
    this.counts = {};
  }
  add(rule) {
    this.counts[rule] = (this.counts[rule] ?? 0) + 1;
  }
  toJSON() {
    return Object.fromEntries(Object.entries(this.counts).sort());
  }
}

export function placementKey(fen) {
  return fen.split(' ').slice(0, 2).join(' ');
}

// Proves candidates in order until want are accepted (or the list ends), a few at a time; which ones
// are accepted depends only on the order of the candidates. prove(cand) resolves to a puzzle or
// rejects with a Rejection. Returns { accepted, tally, tried }.
export async function collect(cands, prove, want, { window = 2, seen = new Set(), log = () => {} } = {}) {
  const accepted = [];
  const tally = new Tally();
  const running = [];
  let next = 0;
  let tried = 0;
  const launch = () => {
    const cand = cands[next++];
    if (cand.fen) {
      const key = placementKey(cand.fen);
      if (seen.has(key)) return running.push(Promise.resolve({ cand, err: new Rejection('duplicate position') }));
      seen.add(key);
    }
    running.push(
      Promise.resolve()
        .then(() => prove(cand))
        .then(
          (p) => ({ cand, p }),
          (err) => ({ cand, err }),
        ),
    );
  };
  for (let i = 0; i < cands.length && accepted.length < want; i++) {
    while (next < cands.length && next < i + window) launch();
    const { cand, p, err } = await running[i];
    tried++;
    if (p) {
      p.order = accepted.length;
      accepted.push(p);
    } else {
      if (!(err instanceof Rejection)) throw err;
      tally.add(err.rule);
      log(`  reject ${cand.id}: ${err.message}`);
    }
  }
  return { accepted, tally, tried };
}
