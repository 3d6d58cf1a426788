// One builder per collection: where its puzzles come from and how many of each kind it holds.
import { Chess } from 'chess.js';
import { collectMates, composedMates, gameMates, practiceMates, proveMate } from './mates.mjs';
import { Tally, collect, placementKey, spread } from './collection.mjs';
import { lineDifficulty, proveLine } from './lines.mjs';
import { SELFPLAY_SEARCH, WEAK_SEARCH, composedStudies, gamePositions, strengthGame, studyPositions } from './positions.mjs';
import { mirrorFen, mirrorUci } from './sources.mjs';
import { readSelected } from './selected.mjs';
import { buildOpening } from './openings.mjs';
import { Rejection } from './solver.mjs';
import { EngineDied } from './engine.mjs';
import { PROOF_DEPTH, judgeDeep, userTurns } from './deep.mjs';
import { combinationLine } from './curate.mjs';
import { CostCache } from './cost.mjs';
import { playedOut } from './finish.mjs';
import { motifOf } from './motif.mjs';
import { writeSelected } from './selected.mjs';
import { REPORT_DIR } from './collection.mjs';
import fs from 'node:fs';
import { lineFacts } from './rules.mjs';

function mergeTallies(...tallies) {
  const t = new Tally();
  for (const x of tallies) for (const [k, v] of Object.entries(x.counts)) t.counts[k] = (t.counts[k] ?? 0) + v;
  return t;
}

function byDifficulty(list) {
  return [...list].sort((a, b) => {
    for (let i = 0; i < a.difficulty.length; i++) if (a.difficulty[i] !== b.difficulty[i]) return a.difficulty[i] - b.difficulty[i];
    return a.order - b.order;
  });
}

function renumber(list) {
  return list.map((p, i) => ({ ...p, order: i }));
}

// The position after a proven mate in two's key and defence: a mate in one from the same game.
async function tailsOf(puzzles, pool, tally) {
  const out = [];
  for (const p of puzzles) {
    const chess = new Chess(p.fen);
    const played = p.moves.slice(0, 2).map((m) => chess.move({ from: m.slice(0, 2), to: m.slice(2, 4), promotion: m[4] }).san);
    try {
      const tail = await proveMate({ fen: chess.fen(), credit: `${p.credit}, after 1.${played.join(' ')}`, source: p.source, id: p.id + ' tail' }, 1, pool);
      tail.order = out.length;
      out.push(tail);
    } catch (err) {
      if (!(err instanceof Rejection)) throw err;
      tally.add(err.rule);
    }
  }
  return out;
}

const BUDGET = 300_000; // solver nodes per problem; past it a problem is set aside
const MASTERS_BUDGET = 60_000; // mates in four: the composed ones that need more are left for another day

// A few lines more than a collection holds, for the rules applied after the selection to set aside.
const SPARE = 3;

// Mates 2 proves twice the lines it keeps and keeps the cheaper half (see mates2 below).
const MATES2_POOL = 2;

// Composed problems of one length, the first `want` proven in the interleaved source order.
async function composed(n, want, { pool, solvers, log }) {
  const r = await collectMates(composedMates(n), n, want, pool, { nodeBudget: BUDGET, solvers, log });
  return { ...r, puzzles: r.accepted };
}

// Proves one candidate by the engine rule; lines shorter than minUserMoves are refused.
async function proveEngine(cand, pool, { maxUserMoves = 6, minUserMoves = 1 } = {}) {
  if (cand.skip) throw new Rejection('fairy or twin record', cand.skip);
  let line;
  try {
    line = await proveLine(cand.fen, pool, { mode: cand.mode, maxUserMoves });
  } catch (err) {
    // Stockfish 15.1 crashes on a few positions (a knight pair against a pawn, for one): not a candidate.
    if (err instanceof EngineDied) throw new Rejection('engine crashed', err.message);
    throw err;
  }
  if (line.userMoves < minUserMoves) throw new Rejection('line too short', `${line.userMoves} user moves`);
  // The source's last move, turned like the line when the colours were reversed.
  const last = cand.lastMove ? (line.flipped ? mirrorUci(cand.lastMove) : cand.lastMove).slice(2, 4) : null;
  if (last && line.moves[0].slice(2, 4) === last) throw new Rejection('plain recapture');
  return {
    fen: line.fen,
    moves: line.moves,
    mode: cand.mode,
    last,
    solution: cand.solution?.length ? (line.flipped ? cand.solution.map(mirrorUci) : cand.solution) : null,
    credit: cand.credit + (line.flipped ? ', colours reversed' : ''),
    difficulty: lineDifficulty(line.fen, line.moves),
    id: cand.id,
  };
}

// The deep proof of a combination's whole solution (or of its line, when the source gives no longer one),
// as the build will judge it, run at once instead of in the background.
async function deepChecked(p, pool, moves = combinationLine(p)) {
  for (const turn of userTurns(p.fen, moves)) {
    const rule = judgeDeep(await pool.prove(turn.fen, PROOF_DEPTH), turn, p.mode === 'draw' ? 'draw' : 'win');
    if (rule) throw new Rejection(`depth ${PROOF_DEPTH}+: ${rule}`, moves.join(' '));
  }
  return p;
}

// SPARES_SEARCH_UNTIL (a date and time) bounds a spare selection's engine time: candidates not started by
// then are refused as "out of time", and the lines proven so far are written.
const SPARES_UNTIL = process.env.SPARES_SEARCH_UNTIL ? Date.parse(process.env.SPARES_SEARCH_UNTIL) : Infinity;
const inTime = (prove) => async (c) => {
  if (Date.now() > SPARES_UNTIL) throw new Rejection('out of time');
  return prove(c);
};

const shared = new Map();
// Work shared by several collections (all endings, all tactics) runs once per build.
function once(key, fn) {
  if (!shared.has(key)) shared.set(key, fn());
  return shared.get(key);
}

// Practice endgames first, then four win studies to each draw study.
function endingCandidates() {
  const practice = studyPositions(['rook-endgames', 'key-squares', 'opposition', '7th-rank-rook-pawn', 'queen-vs-7th-rank-pawn', 'zugzwang']);
  const wins = composedStudies('+');
  const draws = composedStudies('=');
  const cands = [...practice];
  for (let i = 0, d = 0; i < wins.length; i++) {
    cands.push(wins[i]);
    if (i % 4 === 3 && d < draws.length) cands.push(draws[d++]);
  }
  return cands;
}

// 150 endings: composed win and draw studies and practice endgames, at least two user moves each.
function allEndings({ pool, log }) {
  return once('endings', async () => {
    const r = await collect(endingCandidates(), (c) => proveEngine(c, pool, { maxUserMoves: 4, minUserMoves: 2 }), 150, { log });
    return { ...r, sorted: byDifficulty(r.accepted) };
  });
}

// The tactics of the practice studies. The engine games and game mates that complete the 100 come as
// spares (below): their openings come from pychess's book, not from scid.eco, whose licence is GPL-2.0 only.
function allTactics({ pool, log }) {
  return once('tactics', async () => {
    const practice = studyPositions(['the-fork', 'the-pin', 'the-skewer', 'discovered-attacks', 'double-check', 'greek-gift', 'interference', 'overloaded-pieces', 'zwischenzug']);
    const p = await collect(practice, (c) => proveEngine(c, pool, { maxUserMoves: 4 }), 100, { log });
    return { ...p, sorted: byDifficulty(p.accepted) };
  });
}

// Up to composedWant composed problems of n moves, then game positions up to 50 in all.
async function composedThenGames(n, composedWant, nodeBudget, { pool, solvers, log }, what) {
  const c = await collectMates(composedMates(n), n, composedWant, pool, { nodeBudget, solvers, log });
  const g = await collectMates(gameMates(n), n, 50 + SPARE - c.accepted.length, pool, { nodeBudget, solvers, log });
  return {
    puzzles: renumber([...c.accepted, ...g.accepted]),
    report: {
      sources: `pychess learn/puzzles/*.olv (composed ${what}) and mate_in_${n}.pgn (games)`,
      candidates: c.tried + g.tried,
      proven: c.accepted.length + g.accepted.length,
      rejected: mergeTallies(c.tally, g.tally).toJSON(),
    },
  };
}

function part(all, from, to, sources) {
  return {
    puzzles: renumber(all.sorted.slice(from, to)),
    report: { sources, candidates: all.tried, proven: all.accepted.length, rejected: all.tally.toJSON(), shared: 'candidates and rejections are counted over the collections that share these sources' },
  };
}

const ENDING_SOURCES = 'pychess learn/puzzles/*.olv win and draw studies, Lichess practice endgames (rook endgames, key squares, opposition, rook pawn on the 7th, queen against a pawn on the 7th, zugzwang)';
const TACTIC_SOURCES = 'Lichess practice tactics (fork, pin, skewer, discovered attack, double check, Greek gift, interference, overloaded pieces, zwischenzug)';

export const BUILDERS = {
  // Mates in one (practice patterns, and game positions one move before the mate), then mates in two from games.
  async mates1({ pool, log }) {
    const practice = await collectMates(practiceMates(1), 1, Infinity, pool, { log });
    const games = await collectMates(gameMates(2), 2, Infinity, pool, { log });
    const sorted = byDifficulty(games.accepted);
    const twos = spread(sorted, 30);
    const rest = sorted.filter((p) => !twos.includes(p));
    const tailTally = new Tally();
    const tails = await tailsOf(spread(rest, 20), pool, tailTally);
    const ones = [...byDifficulty(practice.accepted).filter((_, i) => i % 2 === 0).slice(0, 10), ...tails];
    const oneSet = spread(byDifficulty(renumber(ones)), 20);
    return {
      puzzles: renumber([...oneSet, ...twos]),
      report: {
        sources: 'pychess practice studies (mate in 1), pychess mate_in_2.pgn (games; mates in two, and mates in one after their key and defence)',
        candidates: practice.tried + games.tried,
        proven: practice.accepted.length + games.accepted.length,
        rejected: mergeTallies(practice.tally, games.tally, tailTally).toJSON(),
      },
    };
  },

  // Composed mates in two. A composed two-mover's quiet key often costs the engine more than a game's mate
  // in three, so Mates 2 proves MATES2_POOL times the lines it needs, in the interleaved source order (every
  // composer has a share), and keeps the cheapest by the measured cost (lib/cost.mjs): the easier of the
  // two-movers, so that Mates 3 stays the harder collection.
  async mates2(ctx) {
    const want = 50 + SPARE;
    const c = await composed(2, MATES2_POOL * want, ctx);
    const costs = new CostCache();
    const searched = await costs.measure(c.accepted, ctx.pool);
    const kept = [...c.accepted]
      .sort((a, b) => costs.lineCost(a) - costs.lineCost(b) || a.order - b.order)
      .slice(0, want)
      .sort((a, b) => a.order - b.order);
    ctx.log(`mates2: ${searched} cost searches; kept ${kept.length} of ${c.accepted.length} proven`);
    return {
      puzzles: renumber(kept),
      report: {
        sources: `pychess learn/puzzles/*.olv, composed mates in two (the ${want} of least measured cost among the first ${c.accepted.length} proven)`,
        candidates: c.tried,
        proven: c.accepted.length,
        rejected: c.tally.toJSON(),
      },
    };
  },

  // Mates in three: half composed, half from games.
  mates3: (ctx) => composedThenGames(3, 25, BUDGET, ctx, 'mates in three'),

  // Longer mates: composed mates in four, then mates in four from master games where those run short.
  masters1: (ctx) => composedThenGames(4, 50, MASTERS_BUDGET, ctx, 'mates in four'),

  async endings1(ctx) {
    return part(await allEndings(ctx), 0, 50, ENDING_SOURCES);
  },
  async endings2(ctx) {
    return part(await allEndings(ctx), 50, 100, ENDING_SOURCES);
  },
  async endings3(ctx) {
    return part(await allEndings(ctx), 100, 150, ENDING_SOURCES);
  },

  // Winning and mating combinations from games and studies.
  async Combinations({ pool, log }) {
    const cands = [
      ...studyPositions(['game-puzzles', 'beautiful-checkmate', 'beautiful-chess-studies', 'charles-xii']),
      ...gamePositions(4).reverse(), // from the end: the Master Mates take theirs from the start
    ];
    const r = await collect(cands, (c) => proveEngine(c, pool, { maxUserMoves: 5, minUserMoves: 2 }), 50, { log });
    return {
      puzzles: r.accepted,
      report: {
        sources: 'Lichess lesson studies (game puzzles, beautiful checkmates, beautiful studies, Charles XII at Bender) and pychess mate_in_4.pgn games, proven by the engine rule',
        candidates: r.tried,
        proven: r.accepted.length,
        rejected: r.tally.toJSON(),
      },
    };
  },

  async WTactic1(ctx) {
    return part(await allTactics(ctx), 0, 50, TACTIC_SOURCES);
  },
  async WTactic2(ctx) {
    return part(await allTactics(ctx), 50, 100, TACTIC_SOURCES);
  },
};

// Spare lines for the rules after selection to draw on where they set lines aside: searched where the
// collection's own selection does not reach (curate.mjs takes them after the collection's own lines).
const TACTIC_GAMES = 300;
Object.assign(BUILDERS, {
  // From the end of the endings' candidates: the endings' own selection takes from the start.
  async 'spares-endings'({ pool, log }) {
    const r = await collect(endingCandidates().reverse(), (c) => proveEngine(c, pool, { maxUserMoves: 4, minUserMoves: 2 }), 40, { log });
    return { puzzles: r.accepted, report: { sources: 'pychess learn/puzzles/*.olv win and draw studies, from the end of the list', candidates: r.tried, proven: r.accepted.length, rejected: r.tally.toJSON() } };
  },

  // mate_in_4.pgn from the start: the Combinations' own selection takes from the end. Half of these games'
  // whole solutions have a second mate somewhere, so each spare gets its deep proof here: every spare
  // selected is one the build can ship.
  async 'spares-Combinations'({ pool, log }) {
    const prove = inTime(async (c) => deepChecked(await proveEngine(c, pool, { maxUserMoves: 5, minUserMoves: 2 }), pool));
    const r = await collect(gamePositions(4), prove, 60, { log });
    return { puzzles: r.accepted, report: { sources: `pychess mate_in_4.pgn games from the start, proven by the engine rule, the whole solution at depth ${PROOF_DEPTH}`, candidates: r.tried, proven: r.accepted.length, rejected: r.tally.toJSON() } };
  },

  // Composed mates in four from the end of the interleaved list.
  async 'spares-masters1'({ pool, solvers, log }) {
    const r = await collectMates(composedMates(4).reverse(), 4, 4, pool, { nodeBudget: MASTERS_BUDGET, solvers, log });
    return { puzzles: r.accepted, report: { sources: 'pychess learn/puzzles/*.olv composed mates in four, from the end of the list', candidates: r.tried, proven: r.accepted.length, rejected: r.tally.toJSON() } };
  },

  // Tactics of two user moves or more: mating nets from real games (mate_in_3.pgn from the end; the mates
  // in three take theirs from the start), then games between a strong and a hurried engine.
  async 'spares-tactics'({ pool, log }) {
    const want = 60;
    const seen = new Set();
    const prove = (c) => proveEngine(c, pool, { maxUserMoves: 4, minUserMoves: 2 });
    const mates = gamePositions(3).reverse();
    const m = await collect(mates, prove, 15, { seen, log });
    const accepted = [...m.accepted];
    const tallies = [m.tally];
    let tried = m.tried;
    let games = 0;
    for (let round = 0; round * 10 < TACTIC_GAMES && accepted.length < want; round++) {
      const batch = [];
      for (let k = 0; k < 10; k++) batch.push(await strengthGame(pool, round * 10 + k, 1));
      games += batch.length;
      const r = await collect(batch.flat(), prove, want - accepted.length, { seen, log });
      accepted.push(...r.accepted);
      tallies.push(r.tally);
      tried += r.tried;
    }
    const fromGames = accepted.length - m.accepted.length;
    // The engine games give few: more mating nets make up the rest.
    const more = await collect(mates.slice(m.tried), prove, want - accepted.length, { seen, log });
    accepted.push(...more.accepted);
    tallies.push(more.tally);
    tried += more.tried;
    log(`spare tactics: ${m.accepted.length + more.accepted.length} game mates, ${fromGames} from ${games} engine games`);
    return {
      puzzles: renumber(accepted),
      report: { sources: `pychess mate_in_3.pgn games from the end; ${games} games of Stockfish at ${SELFPLAY_SEARCH.nodes} nodes a move against Stockfish at ${WEAK_SEARCH.nodes}, openings from pychess_book.bin`, candidates: tried, proven: accepted.length, rejected: mergeTallies(...tallies).toJSON() },
    };
  },
});

// More tactics for the pool once the only-answer rule set many aside: mating nets from real games,
// mate_in_3.pgn from the end (the mates in three take theirs from the start), each deep-proven here so that
// every line selected can ship. Positions another selection already holds are skipped.
Object.assign(BUILDERS, {
  async 'spares-tactics-mates'({ pool, log }) {
    const seen = new Set();
    for (const name of SELECTED_ELSEWHERE) for (const p of readSelected(name)) seen.add(placementKey(p.fen)).add(placementKey(mirrorFen(p.fen)));
    const prove = inTime(async (c) => {
      const p = await proveEngine(c, pool, { maxUserMoves: 4, minUserMoves: 2 });
      return deepChecked(p, pool, p.moves);
    });
    const r = await collect(gamePositions(3).reverse(), prove, 60, { seen, log });
    return { puzzles: renumber(r.accepted), report: { sources: `pychess mate_in_3.pgn games from the end, each line proven at depth ${PROOF_DEPTH} at selection`, candidates: r.tried, proven: r.accepted.length, rejected: r.tally.toJSON() } };
  },
});
const SELECTED_ELSEWHERE = ['mates3', 'WTactic1', 'WTactic2', 'spares-tactics'];

// The positions of every engine-proven selection, so a new spare search never proves one of them again.
const ENGINE_SELECTIONS = ['endings1', 'endings2', 'endings3', 'Combinations', 'WTactic1', 'WTactic2', 'spares-endings', 'spares-Combinations', 'spares-tactics', 'spares-tactics-mates', 'spares-endings-more', 'spares-Combinations-games', 'spares-tactics-games', 'spares-tactics-games-2', 'spares-Combinations-games-2', 'spares-Combinations-games-3', 'spares-tactics-games-3', 'spares-tactics-games-4', 'spares-tactics-games-5'];
function selectedPositions(except) {
  const seen = new Set();
  for (const name of ENGINE_SELECTIONS) {
    if (name === except) continue;
    let lines;
    try {
      lines = readSelected(name);
    } catch {
      continue; // a spare search not run yet
    }
    for (const p of lines) seen.add(placementKey(p.fen)).add(placementKey(mirrorFen(p.fen)));
  }
  return seen;
}

// A long spare search keeps what it has found on disk as it goes (the selected lines and the report), so
// a search stopped from outside still leaves every line it proved.
function keeper(name, sources) {
  return (accepted, tally, tried, more = '') => {
    writeSelected(name, renumber(accepted));
    fs.mkdirSync(REPORT_DIR, { recursive: true });
    fs.writeFileSync(`${REPORT_DIR}/${name}.json`, JSON.stringify({ name, sources: sources + more, candidates: tried, proven: accepted.length, rejected: tally.toJSON() }, null, 1) + '\n');
  };
}

// A selected line as the build will ship it: no first move that takes a piece left hanging, every user
// move proven at the proof depth, played out to the mate it stops one move before (that last move proven
// too), and for a tactic a motif read from the line.
async function shippable(p, pool, { motif = false } = {}) {
  if (p.last) {
    const chess = new Chess(p.fen);
    const to = p.moves[0].slice(2, 4);
    const target = chess.get(to);
    if (target && target.color !== chess.turn() && chess.attackers(to, target.color).length === 0) throw new Rejection('takes a piece left hanging');
  }
  if (lineFacts(p.fen, p.moves).repeated) throw new Rejection('repeats a position');
  // Cheap looks before the deep proof: the line played out with any single-mate defence.
  const rough = playedOut(p.fen, p.moves);
  if (!rough) throw new Rejection('stops before a mate with two finishing moves');
  if (motif && !motifOf(p.fen, rough)) throw new Rejection('no motif');
  await deepChecked(p, pool, p.moves);
  const last = userTurns(p.fen, p.moves).at(-1);
  const reply = (await pool.prove(last.fen, PROOF_DEPTH)).lines[0].pv[1] ?? null;
  const out = playedOut(p.fen, p.moves, reply);
  if (!out) throw new Rejection('stops before a mate with two finishing moves');
  if (out.length !== p.moves.length) await deepChecked(p, pool, out);
  const moves = out;
  if (lineFacts(p.fen, moves).repeated) throw new Rejection('repeats a position');
  if (motif && !motifOf(p.fen, moves)) throw new Rejection('no motif');
  return { ...p, moves, difficulty: lineDifficulty(p.fen, moves) };
}

// More engine games between the two strengths, with a seed of their own (so positions the first 300 games
// never reached), each candidate screened by the stronger side's own search, proven to depth 18 and then
// deep-proven, until `want` lines are found or SPARES_SEARCH_UNTIL passes.
async function gameSpares(name, { seed, games, want, maxUserMoves, motif, sources }, { pool, log }) {
  const seen = selectedPositions(name);
  const keep = keeper(name, sources);
  const accepted = [];
  const tally = new Tally();
  let tried = 0;
  let played = 0;
  // Touching /tmp/brennolix-<name>.stop ends the search after the game in progress, as the deadline does.
  const stop = `/tmp/brennolix-${name}.stop`;
  for (let g = 0; g < games && accepted.length < want && Date.now() <= SPARES_UNTIL && !fs.existsSync(stop); g++) {
    const cands = await strengthGame(pool, g, seed, { onlyAnswer: true });
    played++;
    const prove = inTime(async (c) => shippable(await proveEngine(c, pool, { maxUserMoves, minUserMoves: 2 }), pool, { motif }));
    const r = await collect(cands, prove, want - accepted.length, { seen, log });
    for (const [k, v] of Object.entries(r.tally.counts)) tally.counts[k] = (tally.counts[k] ?? 0) + v;
    tried += r.tried;
    for (const p of r.accepted) {
      accepted.push(p);
      console.log(`${name}: ${accepted.length} found (game ${g + 1}, ${p.moves.join(' ')})`);
    }
    keep(accepted, tally, tried, `; ${played} games`);
    if (g % 10 === 9) console.log(`${name}: ${played} games, ${tried} candidates, ${accepted.length} found; ${JSON.stringify(tally.toJSON())}`);
  }
  const report = { sources: `${sources}; ${played} games`, candidates: tried, proven: accepted.length, rejected: tally.toJSON() };
  return { puzzles: renumber(accepted), report };
}

const GAMES_OF = (seed) => `games of Stockfish at ${SELFPLAY_SEARCH.nodes} nodes a move against Stockfish at ${WEAK_SEARCH.nodes} (seed ${seed}), openings from pychess_book.bin, each line proven at depth ${PROOF_DEPTH} at selection`;

Object.assign(BUILDERS, {
  // Endings not yet tried: from the end of the candidate list, past every position another selection holds
  // (those the first spare search refused come again from proofs.txt at no cost), each deep-proven here.
  async 'spares-endings-more'({ pool, log }) {
    const name = 'spares-endings-more';
    const sources = `pychess learn/puzzles/*.olv win and draw studies, from the end of the list, each line proven at depth ${PROOF_DEPTH} at selection`;
    const seen = selectedPositions(name);
    const prove = inTime(async (c) => shippable(await proveEngine(c, pool, { maxUserMoves: 4, minUserMoves: 2 }), pool));
    const r = await collect(endingCandidates().reverse(), prove, 6, { seen, log });
    keeper(name, sources)(r.accepted, r.tally, r.tried);
    return { puzzles: renumber(r.accepted), report: { sources, candidates: r.tried, proven: r.accepted.length, rejected: r.tally.toJSON() } };
  },

  // Combinations of two to five user moves from engine games.
  'spares-Combinations-games': (ctx) => gameSpares('spares-Combinations-games', { seed: 2, games: 1000, want: 40, maxUserMoves: 5, motif: false, sources: GAMES_OF(2) }, ctx),

  // Tactics of two to four user moves from engine games, each with a motif the line shows.
  'spares-tactics-games': (ctx) => gameSpares('spares-tactics-games', { seed: 3, games: 1000, want: 60, maxUserMoves: 4, motif: true, sources: GAMES_OF(3) }, ctx),
  // More of each from other games (game numbers stay below 1000, so no two seeds share a game).
  'spares-Combinations-games-2': (ctx) => gameSpares('spares-Combinations-games-2', { seed: 5, games: 1000, want: 40, maxUserMoves: 5, motif: false, sources: GAMES_OF(5) }, ctx),
  'spares-Combinations-games-3': (ctx) => gameSpares('spares-Combinations-games-3', { seed: 6, games: 1000, want: 40, maxUserMoves: 5, motif: false, sources: GAMES_OF(6) }, ctx),
  'spares-tactics-games-2': (ctx) => gameSpares('spares-tactics-games-2', { seed: 4, games: 1000, want: 60, maxUserMoves: 4, motif: true, sources: GAMES_OF(4) }, ctx),
  'spares-tactics-games-3': (ctx) => gameSpares('spares-tactics-games-3', { seed: 7, games: 1000, want: 60, maxUserMoves: 4, motif: true, sources: GAMES_OF(7) }, ctx),
  'spares-tactics-games-4': (ctx) => gameSpares('spares-tactics-games-4', { seed: 8, games: 1000, want: 60, maxUserMoves: 4, motif: true, sources: GAMES_OF(8) }, ctx),
  'spares-tactics-games-5': (ctx) => gameSpares('spares-tactics-games-5', { seed: 9, games: 1000, want: 60, maxUserMoves: 4, motif: true, sources: GAMES_OF(9) }, ctx),
});

// Opening repertoires, one per group of sibling collections: the moves every line starts with, the side
// the user plays, the user moves the repertoire is held to, and how the group's lines are shared out.
const NAJDORF = ['e4', 'c5', 'Nf3', 'd6', 'd4', 'cxd4', 'Nxd4', 'Nf6', 'Nc3', 'a6'];
const single = (name, prefix, what, more = {}) => ({ name, side: 'w', prefix, ...more, collections: [{ name, what, holds: () => true }] });
export const OPENING_GROUPS = [
  {
    name: 'Sicilian',
    side: 'w',
    prefix: ['e4', 'c5'],
    maxPlies: 20, // the book holds far more than 150 lines: shorter ones
    split: 'eco',
    collections: [
      { name: 'Sicil1', what: 'the first third of the repertoire by opening code' },
      { name: 'Sicil2', what: 'the second third by opening code' },
      { name: 'Sicil3', what: 'the last third by opening code' },
    ],
  },
  single('French', ['e4', 'e6'], 'French Defence', { maxPlies: 20 }),
  single('Alek', ['e4', 'Nf6'], 'Alekhine Defence'),
  single('Pet', ['e4', 'e5', 'Nf3', 'Nf6'], 'Petrov Defence', { maxPlies: 30 }),
  single('Phil', ['e4', 'e5', 'Nf3', 'd6'], 'Philidor Defence'),
  single('Caro', ['e4', 'c6'], 'Caro-Kann Defence'),
  {
    name: 'Najdorf',
    side: 'b',
    prefix: NAJDORF,
    // On the most played replies the 6.Bg5 lines alone are a handful: the group is cut by opening code
    // like the Sicilian (6.Bg5, B94-B99, comes last), and its lines run longer for 100 of them.
    maxPlies: 30,
    split: 'eco',
    collections: [
      { name: 'Najdorf1', what: 'the first half of the repertoire by opening code' },
      { name: 'Najdorf2', what: 'the second half by opening code: 6.Bg5 and the lines named after it' },
    ],
  },
  {
    name: 'KingsIndian',
    side: 'b',
    prefix: ['d4', 'Nf6', 'c4', 'g6'],
    // 3...Bg7 whatever White's third move: the King's Indian, not the Gruenfeld.
    fixed: { 5: 'f8g7' },
    collections: [
      // The book's King's Indian is mostly the Averbakh (E73), the Saemisch (E81) and the Classical (E90-E99):
      // cut before the Classical, the two books come out near even.
      { name: 'kingsIndian1', what: 'named E60-E89 (the Averbakh and the Saemisch) and unnamed lines', holds: (l) => !(l.code >= 'E90') },
      { name: 'kingsIndian2', what: 'named E90-E99: the Classical', holds: (l) => l.code >= 'E90' },
    ],
  },
];
for (const group of OPENING_GROUPS) for (const c of group.collections) BUILDERS[c.name] = (ctx) => buildOpening(c.name, group, { ...ctx, openingGroups: OPENING_GROUPS });
