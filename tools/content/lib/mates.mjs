// Mate collections: candidates from the game, practice and composed sources, each proven by the exact
// solver and every user move confirmed by the engine.
import fs from 'node:fs';
import path from 'node:path';
import { Chess } from 'chess.js';
import { Rejection, solveMate } from './solver.mjs';
import {
  PYCHESS_LESSONS,
  PYCHESS_PUZZLES,
  cacheDir,
  listSource,
  mirrorFen,
  normalizeFen,
  olvFen,
  parseOlv,
  parsePgn,
  sourcePath,
} from './sources.mjs';
import { collect } from './collection.mjs';

function year(date) {
  const m = /(\d{4})/.exec(date || '');
  return m ? m[1] : '';
}

function clean(s) {
  return (s || '').replace(/\s+/g, ' ').trim();
}

// Mate-in-n positions from real games (pychess mate_in_N.pgn).
export function gameMates(n) {
  const file = path.join(PYCHESS_PUZZLES, `mate_in_${n}.pgn`);
  const games = parsePgn(fs.readFileSync(sourcePath(file), 'utf8'));
  return games
    .filter((g) => g.tags.FEN && (g.tags.Termination || '').toLowerCase() === `mate in ${n}`)
    .map((g, i) => {
      const players = [g.tags.White, g.tags.Black].filter((p) => p && p !== '?').map(clean).join(' - ');
      const where = [clean(g.tags.Site).replace(/^\?$/, ''), year(g.tags.Date)].filter(Boolean).join(' ');
      return { fen: normalizeFen(g.tags.FEN), credit: `${players || 'game'}${where ? ', ' + where : ''} (pychess mate_in_${n}.pgn)`, source: `game mate_in_${n}`, id: `mate_in_${n}#${i + 1}` };
    });
}

// Mate-in-n positions of the practice studies (pychess learn/puzzles and learn/lessons).
export function practiceMates(n) {
  const out = [];
  for (const dir of [PYCHESS_PUZZLES, PYCHESS_LESSONS]) {
    for (const file of listSource(dir, '.pgn')) {
      if (!file.startsWith('lichess_study_')) continue;
      const games = parsePgn(fs.readFileSync(sourcePath(path.join(dir, file)), 'utf8'));
      games.forEach((g, i) => {
        if (!g.tags.FEN || (g.tags.Termination || '').toLowerCase() !== `mate in ${n}`) return;
        const author = (g.tags.Annotator || '').replace(/^.*\/@\//, '');
        out.push({ fen: normalizeFen(g.tags.FEN), credit: `${clean(g.tags.Event)}${author ? ' (study by ' + author + ')' : ''}`, source: 'practice study', id: `${file}#${i + 1}` });
      });
    }
  }
  return out;
}

// Composed problems "#n" from the .olv files, interleaved file by file so no composer crowds the others out.
export function composedMates(n, files = null) {
  const lists = [];
  for (const file of listSource(PYCHESS_PUZZLES, '.olv')) {
    if (files && !files.includes(file.replace(/\.olv$/, ''))) continue;
    const recs = parseOlv(fs.readFileSync(sourcePath(path.join(PYCHESS_PUZZLES, file)), 'utf8'));
    const list = [];
    recs.forEach((r, i) => {
      if (r.stipulation !== `#${n}`) return;
      const fen = r.skip ? null : olvFen(r);
      const distinction = r.distinction ? `, ${clean(r.distinction)}` : '';
      const credit = `${r.authors.map(clean).join(' & ') || 'anonymous'}, ${clean(r.source) || 'source unknown'}${r.date ? ' ' + clean(r.date) : ''}${distinction} (pychess ${file})`;
      list.push({ fen, skip: r.skip || (fen ? '' : 'fairy pieces'), credit, source: `composed ${file}`, id: `${file}#${i + 1}` });
    });
    lists.push(list);
  }
  const out = [];
  for (let i = 0; lists.some((l) => i < l.length); i++) for (const l of lists) if (i < l.length) out.push(l[i]);
  return out;
}

// Solver results are kept on disk like the engine's, so a rebuild only proves what is new.
// Bump SOLVER_VERSION whenever the solver's verdicts could change.
const SOLVER_VERSION = 1;
let solverCache = null;
let solverOut = null;
function loadSolverCache() {
  if (solverCache) return;
  solverCache = new Map();
  const file = path.join(cacheDir(), 'solver-cache.jsonl');
  if (fs.existsSync(file)) {
    for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
      try {
        if (line) {
          const { k, v } = JSON.parse(line);
          solverCache.set(k, v);
        }
      } catch {
        // a line cut short by an interrupted run is simply recomputed
      }
    }
  }
  fs.mkdirSync(cacheDir(), { recursive: true });
  solverOut = fs.openSync(file, 'a');
}

async function cachedSolve(fen, n, nodeBudget, solvers) {
  loadSolverCache();
  const key = JSON.stringify([SOLVER_VERSION, fen, n, nodeBudget ?? null]);
  let v = solverCache.get(key);
  if (!v) {
    try {
      v = solvers ? await solvers.solve(fen, n, nodeBudget) : solveMate(fen, n, { nodeBudget });
      v = { moves: v.moves };
    } catch (err) {
      if (!(err instanceof Rejection)) throw err;
      v = { rule: err.rule, detail: err.detail ?? null };
    }
    solverCache.set(key, v);
    fs.writeSync(solverOut, JSON.stringify({ k: key, v }) + '\n');
  }
  if (v.rule) throw new Rejection(v.rule, v.detail ?? undefined);
  return v;
}

// Proves one candidate; returns the puzzle or throws a Rejection.
export async function proveMate(cand, n, pool, { nodeBudget, solvers } = {}) {
  if (cand.skip) throw new Rejection('fairy or twin record', cand.skip);
  let fen = cand.fen;
  let credit = cand.credit;
  if (new Chess(fen).turn() === 'b') {
    fen = mirrorFen(fen);
    credit += ', colours reversed';
  }
  const { moves } = await cachedSolve(fen, n, nodeBudget, solvers);
  // The engine's second opinion: each stored user move mates in exactly the remaining number of moves.
  const chess = new Chess(fen);
  for (let i = 0; i < moves.length; i++) {
    if (i % 2 === 0) {
      const remaining = n - i / 2;
      const res = await pool.analyse(chess.fen(), { depth: Math.max(20, 2 * remaining + 12), searchmoves: [moves[i]] });
      const line = res.lines[0];
      // The engine may take longer to see a quiet mate, but it must see one, and never a shorter one.
      if (!line || line.mate === null || line.mate < remaining) {
        throw new Rejection('engine disagrees', `${moves[i]}: engine says ${line ? (line.mate !== null ? 'mate ' + line.mate : line.cp + ' cp') : 'nothing'}`);
      }
    }
    chess.move({ from: moves[i].slice(0, 2), to: moves[i].slice(2, 4), promotion: moves[i][4] });
  }
  return { fen, moves, credit, mode: `mate ${n}`, difficulty: mateDifficulty(fen, moves, n), source: cand.source, id: cand.id };
}

// Longer mates are harder; then quiet keys are harder than checks, and checks than captures with check;
// then the more moves the user has to choose from, the harder.
export function mateDifficulty(fen, moves, n) {
  const chess = new Chess(fen);
  const choices = chess.moves().length;
  const key = chess.move({ from: moves[0].slice(0, 2), to: moves[0].slice(2, 4), promotion: moves[0][4] });
  const quiet = key.san.includes('+') || key.san.includes('#') ? (key.captured ? 0 : 1) : key.captured ? 2 : 3;
  return [n, quiet, choices];
}

// Proves candidates in order until want are accepted; see collect().
export function collectMates(cands, n, want, pool, { nodeBudget, solvers, seen, log } = {}) {
  return collect(cands, (cand) => proveMate(cand, n, pool, { nodeBudget, solvers }), want, { window: solvers ? 4 : 1, seen, log });
}
