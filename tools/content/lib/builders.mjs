// One builder per collection: where its puzzles come from and how many of each kind it holds.
import { Chess } from 'chess.js';
import { collectMates, composedMates, gameMates, practiceMates, proveMate } from './mates.mjs';
import { Tally, spread } from './collection.mjs';
import { Rejection } from './solver.mjs';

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
};
