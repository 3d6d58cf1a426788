// Difficulty by a measured cost: how many nodes Stockfish needs to settle on the stored move, at every user
// turn of a line, summed over the line. A search at a fixed node budget reports its first move as it goes;
// the cost of a turn is the node count from which that move is the stored one to the end of the search
// (twice the budget when the search ends on another move), averaged over COST_BUDGETS. One thread and a
// cleared hash make every count the same on every run; the counts are kept in costs.txt in the repository,
// so a build from the caches searches nothing.
import fs from 'node:fs';
import path from 'node:path';
import { positionKey, SHIPPED_ENGINE } from './proofs.mjs';
import { userTurns } from './deep.mjs';

export const COST_BUDGETS = [25_000, 100_000];
export const COST_FILE = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', 'costs.txt');

// Nodes from which the search's first move stays `key`; `budget * 2` when it ends on another move.
export function nodesToKey(trace, best, key, budget) {
  const same = (m) => m.slice(0, 4) === key.slice(0, 4);
  if (!same(best)) return budget * 2;
  let settledAt = null;
  for (const [nodes, move] of trace) {
    if (!same(move)) settledAt = null;
    else if (settledAt === null) settledAt = Math.max(1, nodes);
  }
  return settledAt ?? 1; // no report at all: a move the engine plays without searching
}

// One line per search: engine budget placement turn castling ep key nodes.
export class CostCache {
  constructor(file = COST_FILE, tag = SHIPPED_ENGINE) {
    this.file = file;
    this.tag = tag;
    this.map = new Map();
    if (fs.existsSync(file)) {
      for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
        const f = line.trim().split(' ');
        if (f.length !== 8 || f[0] !== tag || !/^\d+$/.test(f[7])) continue;
        this.map.set(`${f[1]} ${f.slice(2, 6).join(' ')} ${f[6]}`, Number(f[7]));
      }
    }
  }

  get(budget, fen, key) {
    return this.map.get(`${budget} ${positionKey(fen)} ${key}`);
  }

  put(budget, fen, key, nodes) {
    this.map.set(`${budget} ${positionKey(fen)} ${key}`, nodes);
    fs.appendFileSync(this.file, `${this.tag} ${budget} ${positionKey(fen)} ${key} ${nodes}\n`);
  }

  // The line's cost, or null while some turn has not been measured.
  lineCost(p) {
    let sum = 0;
    for (const t of userTurns(p.fen, p.moves)) {
      for (const b of COST_BUDGETS) {
        const n = this.get(b, t.fen, t.move);
        if (n === undefined) return null;
        sum += n / COST_BUDGETS.length;
      }
    }
    return Math.round(sum);
  }

  // Measures every turn of the lines not yet held, with the engine pool.
  async measure(lines, pool) {
    let searched = 0;
    for (const p of lines) {
      for (const t of userTurns(p.fen, p.moves)) {
        for (const b of COST_BUDGETS) {
          if (this.get(b, t.fen, t.move) !== undefined) continue;
          const r = await pool.searchWith(`${positionKey(t.fen)} 0 1`, { nodes: b, multipv: 1 });
          this.put(b, t.fen, t.move, nodesToKey(r.trace, r.best, t.move, b));
          searched++;
        }
      }
    }
    return searched;
  }
}

// Spearman's rank correlation of two equally long lists (ties get their mean rank).
export function spearman(xs, ys) {
  const rank = (v) => {
    const idx = v.map((x, i) => [x, i]).sort((a, b) => a[0] - b[0]);
    const r = new Array(v.length);
    for (let i = 0; i < idx.length; ) {
      let j = i;
      while (j + 1 < idx.length && idx[j + 1][0] === idx[i][0]) j++;
      for (let k = i; k <= j; k++) r[idx[k][1]] = (i + j) / 2 + 1;
      i = j + 1;
    }
    return r;
  };
  const rx = rank(xs);
  const ry = rank(ys);
  const n = xs.length;
  const mx = rx.reduce((a, b) => a + b, 0) / n;
  const my = ry.reduce((a, b) => a + b, 0) / n;
  let sxy = 0, sxx = 0, syy = 0;
  for (let i = 0; i < n; i++) {
    sxy += (rx[i] - mx) * (ry[i] - my);
    sxx += (rx[i] - mx) ** 2;
    syy += (ry[i] - my) ** 2;
  }
  return sxx && syy ? Math.round((sxy / Math.sqrt(sxx * syy)) * 100) / 100 : null;
}
