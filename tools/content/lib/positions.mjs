// Candidate positions for the engine-proven collections: composed studies, practice and lesson studies,
// game positions, and positions from games of the engine against itself.
import fs from 'node:fs';
import path from 'node:path';
import { Chess } from 'chess.js';
import { PYCHESS_LESSONS, PYCHESS_PUZZLES, listSource, normalizeFen, olvFen, parseOlv, parsePgn, solutionOf, sourcePath } from './sources.mjs';
import { scoreValue } from './engine.mjs';
import { bookMoves } from './polyglot.mjs';
import { isOnlyAnswer } from './only-answer.mjs';

function clean(s) {
  return (s || '').replace(/\s+/g, ' ').trim();
}

// Win ("+") or draw ("=") studies of the .olv files, interleaved file by file.
export function composedStudies(stipulation) {
  const lists = [];
  for (const file of listSource(PYCHESS_PUZZLES, '.olv')) {
    const recs = parseOlv(fs.readFileSync(sourcePath(path.join(PYCHESS_PUZZLES, file)), 'utf8'));
    const list = [];
    recs.forEach((r, i) => {
      if (r.stipulation !== stipulation) return;
      const fen = r.skip ? null : olvFen(r);
      const credit = `${r.authors.map(clean).join(' & ') || 'anonymous'}, ${clean(r.source) || 'source unknown'}${r.date ? ' ' + clean(r.date) : ''}${r.distinction ? ', ' + clean(r.distinction) : ''} (pychess ${file}, ${stipulation === '=' ? 'draw' : 'win'} study)`;
      list.push({ fen, skip: r.skip || (fen ? '' : 'fairy pieces'), credit, mode: stipulation === '=' ? 'draw' : 'win', id: `${file}#${i + 1}` });
    });
    lists.push(list);
  }
  const out = [];
  for (let i = 0; lists.some((l) => i < l.length); i++) for (const l of lists) if (i < l.length) out.push(l[i]);
  return out;
}

// Positions of the Lichess study files whose names match one of the patterns.
export function studyPositions(patterns) {
  const out = [];
  for (const dir of [PYCHESS_PUZZLES, PYCHESS_LESSONS]) {
    for (const file of listSource(dir, '.pgn')) {
      if (!file.startsWith('lichess_study_') || !patterns.some((p) => file.includes(p))) continue;
      parsePgn(fs.readFileSync(sourcePath(path.join(dir, file)), 'utf8')).forEach((g, i) => {
        if (!g.tags.FEN) return;
        const goal = (g.tags.Termination || '').toLowerCase();
        const author = (g.tags.Annotator || '').replace(/^.*\/@\//, '');
        const event = clean(g.tags.Event).replace(/[^\x20-\x7e]/g, '').trim();
        out.push({
          fen: normalizeFen(g.tags.FEN),
          solution: solutionOf(normalizeFen(g.tags.FEN), g.movetext),
          credit: `${event}${author ? ' (study by ' + author + ')' : ''}`,
          mode: /draw|equali/.test(goal) ? 'draw' : 'win',
          id: `${file}#${i + 1}`,
        });
      });
    }
  }
  return out;
}

// Game positions of mate_in_N.pgn, proven here by the engine rule rather than the mate solver.
export function gamePositions(n) {
  const games = parsePgn(fs.readFileSync(sourcePath(path.join(PYCHESS_PUZZLES, `mate_in_${n}.pgn`)), 'utf8'));
  return games
    .filter((g) => g.tags.FEN)
    .map((g, i) => {
      const players = [g.tags.White, g.tags.Black].filter((p) => p && p !== '?').map(clean).join(' - ');
      const yr = /(\d{4})/.exec(g.tags.Date || '')?.[1] ?? '';
      const fen = normalizeFen(g.tags.FEN);
      return { fen, solution: solutionOf(fen, g.movetext), credit: `${players || 'game'}${yr ? ', ' + yr : ''} (pychess mate_in_${n}.pgn)`, mode: 'win', id: `mate_in_${n}#${i + 1}` };
    });
}

// A small seeded generator, so the engine games are the same on every run.
export function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export const SELFPLAY_SEARCH = { nodes: 20000, multipv: 2 };

// Engine games between two strengths: the stronger side searches SELFPLAY_SEARCH, the weaker side (White in
// even games, Black in odd ones) only WEAK_SEARCH, so its mistakes are the oversights of a hurried player
// rather than random moves. The opening is drawn from pychess's book, each move as often as it is played.
export const WEAK_SEARCH = { nodes: 400, multipv: 1 };
const BOOK_PLIES = 16;
const STRENGTH_PLIES = 100;

// onlyAnswer: keep a candidate only where the stronger side's own search already sees its best move as the
// only answer (lib/only-answer.mjs); most that a 150 cp gap lets through fail the deep proof later, at far
// greater cost.
export async function strengthGame(pool, gameNo, seed, { onlyAnswer = false } = {}) {
  const rng = mulberry32(seed * 1000 + gameNo);
  const chess = new Chess();
  for (let ply = 0; ply < BOOK_PLIES; ply++) {
    const moves = bookMoves(chess);
    const total = moves.reduce((s, m) => s + m.weight, 0);
    if (!total) break;
    let pick = rng() * total;
    const m = moves.find((x) => (pick -= x.weight) < 0) ?? moves[moves.length - 1];
    chess.move({ from: m.uci.slice(0, 2), to: m.uci.slice(2, 4), promotion: m.uci[4] });
  }
  const opening = chess.history().reduce((s, san, i) => s + (i % 2 ? ` ${san}` : `${i ? ' ' : ''}${i / 2 + 1}.${san}`), '');
  const weak = gameNo % 2 === 0 ? 'w' : 'b';
  const out = [];
  let before = null; // the stronger side's value before its last move
  let lastWasWeak = false;
  for (let ply = 0; ply < STRENGTH_PLIES && !chess.isGameOver(); ply++) {
    if (chess.turn() === weak) {
      const res = await pool.analyse(chess.fen(), WEAK_SEARCH);
      const move = res.lines[0]?.pv[0] ?? res.best;
      chess.move({ from: move.slice(0, 2), to: move.slice(2, 4), promotion: move[4] });
      lastWasWeak = true;
      continue;
    }
    const res = await pool.analyse(chess.fen(), SELFPLAY_SEARCH);
    const lines = res.lines.filter((l) => l.pv.length);
    if (!lines.length) break;
    const value = scoreValue(lines[0]);
    const gap = lines.length > 1 ? value - scoreValue(lines[1]) : Infinity;
    // The position was level, the weaker side's move gave away 150 cp or more, and there is one clear win.
    if (lastWasWeak && before !== null && before < 150 && value - before >= 150 && value >= 200 && value < 5000 && gap >= 150 && (!onlyAnswer || isOnlyAnswer(lines[0], lines[1] ?? null))) {
      const history = chess.history({ verbose: true });
      const last = history[history.length - 1];
      const moveNo = Math.floor((history.length - 1) / 2) + 1;
      out.push({
        fen: chess.fen(),
        lastMove: last.lan,
        credit: `Stockfish game ${gameNo + 1}, ${SELFPLAY_SEARCH.nodes} nodes a move against ${WEAK_SEARCH.nodes}, from the book opening ${opening}, after ${moveNo}.${last.color === 'b' ? '..' : ''} ${last.san}`,
        mode: 'win',
        id: `strength#${gameNo + 1}/${ply}`,
      });
    }
    if (Math.abs(value) > 400) break;
    before = value;
    lastWasWeak = false;
    const move = lines[0].pv[0];
    chess.move({ from: move.slice(0, 2), to: move.slice(2, 4), promotion: move[4] });
  }
  return out;
}
