// From the selected lines to the shipped collections: every rule that a line must keep beyond its own
// proof (no repeated position, no position or problem shipped twice, no plain recapture, sibling opening
// books that do not repeat each other), the deep proof of every engine-proven user move from the proof
// cache, and the order of difficulty.
import { Chess } from 'chess.js';
import { CATALOGUE, FULL_COUNT } from './record.mjs';
import { Tally } from './collection.mjs';
import { PROOF_DEPTH, judgeDeep, userTurns } from './deep.mjs';
import { difficultyScore, median } from './difficulty.mjs';
import { PuzzleRegister, RepertoireRegister, SIBLING_BOOKS, lineFacts, openingThemeFault, userAnswers } from './rules.mjs';
import { motifOf, namedMotif } from './motif.mjs';
import { playedOut } from './finish.mjs';
import { OPENING_BOOKS_CREDIT, SIDELINE_MARK } from './naming.mjs';

// Collections cut from one pool of lines, easiest first.
export const POOLS = [
  { names: ['endings1', 'endings2', 'endings3'], split: 'thirds', draws: true },
  { names: ['WTactic1', 'WTactic2'], split: 'tactics' },
];

// Spare lines (selected/<spares>.tsv), taken after a collection's or a pool's own lines where the rules
// set some of those aside; keyed by the first collection of the pool, taken in the order listed.
export const SPARES = {
  masters1: ['spares-masters1'],
  endings1: ['spares-endings', 'spares-endings-more'],
  Combinations: ['spares-Combinations', 'spares-Combinations-games', 'spares-Combinations-games-2', 'spares-Combinations-games-3'],
  WTactic1: ['spares-tactics', 'spares-tactics-mates', 'spares-tactics-games', 'spares-tactics-games-2', 'spares-tactics-games-3', 'spares-tactics-games-4', 'spares-tactics-games-5'],
};

const isSideline = (p) => p.credit.endsWith(SIDELINE_MARK);

// Openings go from the main lines to the sidelines (marked in their credit), each the most likely to be met
// first when a measure of that is given, else the shorter first; every other collection by its measured cost (lib/cost.mjs) where it is
// known, else by the difficulty score.
function difficultyOf(entry, p, likelihood, costOf) {
  if (entry.kind !== 'opening') return [costOf?.(p) ?? difficultyScore(p.fen, p.moves)];
  return [isSideline(p) ? 1 : 0, ...(likelihood ? [-likelihood(p.moves, entry.side), p.moves.length] : [p.moves.length])];
}

// The deep verdict of one engine-proven line: { state: 'proven' | 'pending' | 'failed', rule, depth }.
// Only an ending may be a draw study: a tactic or a combination must win.
export function deepVerdict(p, proofs, { drawAllowed = true, minDepth = PROOF_DEPTH } = {}) {
  let pending = false;
  let depth = Infinity;
  for (const turn of userTurns(p.fen, p.moves)) {
    const held = proofs.deepestAtLeast(turn.fen, minDepth);
    if (!held) {
      pending = true;
      continue;
    }
    depth = Math.min(depth, held.depth);
    const rule = judgeDeep(held.result, turn, p.mode === 'draw' && drawAllowed ? 'draw' : 'win');
    if (rule) return { state: 'failed', rule: `depth ${held.depth}: ${rule}`, move: turn.move };
  }
  return pending ? { state: 'pending' } : { state: 'proven', depth };
}

// selected: name -> lines (readSelected). Returns name -> { puzzles, tally, deep, pool }, and .waiting.
// nameOpening, when given, names each opening line after the deepest named position it reaches;
// openingLikelihood(moves, side), when given, orders each opening collection main lines first.
export function curate(selected, proofs, { nameOpening = null, openingLikelihood = null, costOf = null } = {}) {
  const register = new PuzzleRegister();
  const out = new Map();
  const waiting = []; // lines that need their deep proof before they can ship
  const done = new Set();
  for (const entry of CATALOGUE) {
    if (done.has(entry.name)) continue;
    const pool = POOLS.find((p) => p.names.includes(entry.name));
    const names = pool ? pool.names : [entry.name];
    names.forEach((n) => done.add(n));
    const tally = new Tally();
    const deep = { proven: 0, pending: 0, failed: 0, positions: 0, provenPositions: 0, cutShort: 0, completed: 0 };
    const times = [];
    const spares = (SPARES[names[0]] ?? []).filter((n) => selected.has(n));
    const lines = [...names, ...spares].flatMap((n) => selected.get(n).map((p) => ({ ...p, from: n })));
    const capacity = names.length * FULL_COUNT;
    lines.forEach((p, order) => {
      p.order = order;
      p.difficulty = difficultyOf(entry, p, openingLikelihood, costOf);
    });
    const kept = [];
    for (const p of lines) {
      const label = `${p.from} ${p.order + 1}`;
      if (kept.length >= capacity) {
        tally.add('spare not needed');
        continue;
      }
      if (entry.kind === 'opening') {
        if (openingThemeFault(entry.name, p.moves)) {
          tally.add('not the opening the collection is named after');
          continue;
        }
        if (lineFacts(p.fen, p.moves).repeated) {
          tally.add('repeats a position');
          continue;
        }
        // The book a line was grown from is the one its selection named: lines selected before the books
        // were merged keep pychess_book.bin.
        const books = p.credit.includes('gnuchess') ? OPENING_BOOKS_CREDIT : 'pychess_book.bin';
        if (nameOpening) p.credit = (nameOpening(p.moves, books) ?? p.credit.replace(SIDELINE_MARK, '')) + (isSideline(p) ? SIDELINE_MARK : '');
        kept.push(p);
        continue;
      }
      if (p.last && p.moves[0].slice(2, 4) === p.last) {
        tally.add('plain recapture');
        continue;
      }
      // A single capture right after the engine game's random move takes a piece the random move left
      // hanging, and so does a first move that takes a piece nothing defends: no tactic to find.
      if (p.last && ((p.moves.length === 1 && capturesOnFirstMove(p)) || takesUndefended(p))) {
        tally.add('takes a piece left hanging');
        continue;
      }
      // A combination runs to the end of the source's own solution: a line the engine's rules cut short
      // gives way to the whole solution once that has its deep proof, and is set aside if the whole
      // solution fails it (the solution is not unique). Until then the shorter line stays.
      if (entry.name === 'Combinations' && p.solution) {
        const full = combinationLine(p);
        if (full !== p.moves) {
          const whole = { ...p, moves: full };
          const v = deepVerdict(whole, proofs, { drawAllowed: false });
          if (v.state === 'failed') {
            tally.add(`whole solution ${v.rule.replace(/^depth \d+/, `depth ${PROOF_DEPTH}+`)}`);
            continue;
          }
          if (v.state === 'pending') {
            waiting.push(whole);
            deep.cutShort++;
          } else {
            p.moves = full;
            p.difficulty = difficultyOf(entry, p, openingLikelihood, costOf);
            deep.completed++;
          }
        }
      }
      // A line that stops where every defence allows mate in one plays the mate out: the source's own
      // defence where it gives one, else the engine's.
      {
        const out = playedOut(p.fen, p.moves, p.solution?.[p.moves.length] ?? engineReply(p, proofs));
        if (!out) {
          tally.add('stops before a mate with two finishing moves');
          continue;
        }
        if (out.length !== p.moves.length) {
          p.moves = out;
          p.difficulty = difficultyOf(entry, p, openingLikelihood, costOf);
          deep.playedOut = (deep.playedOut ?? 0) + 1;
        }
      }
      // A line that ends in mate shows a mating attack, whatever its source calls it.
      const named = namedMotif(p.credit);
      if (pool?.split === 'tactics' && named && named !== 'mating net' && motifOf(p.fen, p.moves) === 'mating net') p.credit = `${p.credit}; motif: mating net`;
      // Every tactic has a motif: the practice studies name theirs; an engine game's is read from its line.
      if (pool?.split === 'tactics' && !namedMotif(p.credit)) {
        const motif = motifOf(p.fen, p.moves);
        if (!motif) {
          tally.add('no motif');
          continue;
        }
        p.credit = `${p.credit}; motif: ${motif}`;
      }
      const facts = lineFacts(p.fen, p.moves);
      if (facts.repeated) {
        tally.add('repeats a position');
        continue;
      }
      // A line that fails its deep proof is set aside before it can claim its positions.
      const v = entry.kind === 'engine' ? deepVerdict(p, proofs, { drawAllowed: !!pool?.draws }) : null;
      if (v?.state === 'failed') {
        deep.failed++;
        tally.add(v.rule.replace(/^depth \d+/, `depth ${PROOF_DEPTH}+`));
        continue;
      }
      // A line ships only once every user move has its deep proof: until then it waits for the prover.
      if (v?.state === 'pending') {
        deep.pending++;
        waiting.push(p);
        tally.add('waits for its deep proof');
        continue;
      }
      const conflict = register.admit(facts, label);
      if (conflict) {
        tally.add(conflict.rule);
        continue;
      }
      if (v) {
        deep[v.state]++;
        p.deep = v;
        for (const t of userTurns(p.fen, p.moves)) {
          deep.positions++;
          const held = proofs.deepestAtLeast(t.fen, PROOF_DEPTH);
          if (!held) continue;
          deep.provenPositions++;
          times.push(held.ms);
        }
      }
      kept.push(p);
    }
    // Wall time per search, for the figures (as measured on the machine that ran it, load included).
    if (times.length) deep.secondsPerPosition = { median: Math.round(median(times) / 100) / 10, mean: Math.round(times.reduce((a, b) => a + b, 0) / times.length / 100) / 10 };
    for (const [name, puzzles] of split(pool, names, kept, tally)) out.set(name, { puzzles, tally, deep, pool: pool ? `${names[0]}-${names.length} (pool)` : null });
  }
  openingSiblings(out);
  out.waiting = waiting;
  return out;
}

// The engine's answer to the line's last user move, from its deep proof.
function engineReply(p, proofs) {
  const last = userTurns(p.fen, p.moves).at(-1);
  return last ? proofs.deepestAtLeast(last.fen, PROOF_DEPTH)?.result.lines[0].pv[1] ?? null : null;
}

// The line a combination ships once proven: the source's whole solution where it goes further than the
// selected line, else the selected line itself.
export function combinationLine(p) {
  const full = p.solution ? wholeSolution(p) : null;
  return full && full.length > p.moves.length ? full : p.moves;
}

// The source's solution as a line the program can play: legal, ending on the user's move, no en passant
// and no promotion but to a queen; null when it is none.
function wholeSolution(p) {
  const chess = new Chess(p.fen);
  const moves = [];
  for (const u of p.solution) {
    let m;
    try {
      m = chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
    } catch {
      break;
    }
    if (m.isEnPassant() || (m.promotion && m.promotion !== 'q')) break;
    moves.push(m.lan);
  }
  if (moves.length % 2 === 0) moves.pop();
  return moves.length ? moves : null;
}

function capturesOnFirstMove(p) {
  const chess = new Chess(p.fen);
  return !!chess.move({ from: p.moves[0].slice(0, 2), to: p.moves[0].slice(2, 4), promotion: p.moves[0][4] }).captured;
}

function takesUndefended(p) {
  const chess = new Chess(p.fen);
  const to = p.moves[0].slice(2, 4);
  const target = chess.get(to);
  return !!target && target.color !== chess.turn() && chess.attackers(to, target.color).length === 0;
}

const byDifficulty = (a, b) => {
  for (let i = 0; i < Math.max(a.difficulty.length, b.difficulty.length); i++) {
    const d = (a.difficulty[i] ?? 0) - (b.difficulty[i] ?? 0);
    if (d) return d;
  }
  return a.order - b.order;
};

// Cuts a pool into its collections: endings in thirds by difficulty; tactics of two user moves or more
// to Tactics 2 and the rest to Tactics 1.
function split(pool, names, kept, tally) {
  if (!pool) return [[names[0], kept.slice(0, FULL_COUNT)]];
  const sorted = [...kept].sort(byDifficulty);
  if (pool.split === 'tactics') {
    // Tactics 2 takes the harder half, all of two user moves or more; Tactics 1 the rest.
    const longer = sorted.filter((p) => p.moves.length >= 3);
    const hard = longer.slice(-Math.min(FULL_COUNT, Math.ceil(sorted.length / 2), longer.length));
    return [
      [names[0], sorted.filter((p) => !hard.includes(p)).slice(0, 50)],
      [names[1], hard],
    ];
  }
  const third = Math.floor(sorted.length / 3);
  const extra = sorted.length % 3;
  const sizes = [third, third + (extra >= 2 ? 1 : 0), third + (extra >= 1 ? 1 : 0)];
  const parts = [];
  let at = 0;
  names.forEach((n, i) => {
    parts.push([n, sorted.slice(at, at + Math.min(50, sizes[i]))]);
    at += sizes[i];
  });
  return parts;
}

// Sibling opening books teach one set of lines: a line that another line of the group goes on from is
// left out (the longer line teaches it), a line a sibling book already holds is left out of the later book,
// and so is a line that asks another move in a position the group has already met.
function openingSiblings(out) {
  for (const group of SIBLING_BOOKS) {
    const repertoire = new RepertoireRegister();
    const all = group.flatMap((n) => out.get(n).puzzles.map((p) => ({ n, p, text: p.moves.join(' ') })));
    const texts = all.map((l) => l.text);
    const seen = new Set();
    for (const n of group) {
      const { puzzles, tally } = out.get(n);
      const kept = [];
      for (const p of puzzles) {
        const text = p.moves.join(' ');
        if (texts.some((t) => t.startsWith(text + ' '))) tally.add('line inside another line');
        else if (seen.has(text)) tally.add('line repeated in a sibling book');
        else if (repertoire.admit(userAnswers(p.fen, p.moves, CATALOGUE.find((c) => c.name === n).side), n)) tally.add('second user move in a position');
        else kept.push(p);
        seen.add(text);
      }
      out.get(n).puzzles = kept;
    }
  }
}
