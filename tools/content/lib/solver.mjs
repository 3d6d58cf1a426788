// Exact mate solver by brute force over the rules library. It proves a problem's key, its uniqueness,
// the absence of a shorter mate, and picks the defence and the mating moves of the stored line.
// It works on chess.js's internal move lists (no SAN), which is what makes brute force affordable.
import { Chess } from 'chess.js';

const FLAG_EP = 8;
const FLAG_PROMOTION = 16;

export class SolverBudgetExceeded extends Error {}

const SQ = (x) => 'abcdefgh'[x & 7] + String(8 - (x >> 4));

export function uci(m) {
  return SQ(m.from) + SQ(m.to) + (m.promotion ? m.promotion : '');
}

export class MateSolver {
  constructor(fen, { nodeBudget = 20_000_000 } = {}) {
    this.chess = new Chess(fen);
    this.nodes = 0;
    this.nodeBudget = nodeBudget;
    this.tables = []; // tables[n]: position hash -> whether the side to move mates in at most n
    this.killers = [];
  }

  gen() {
    this.nodes++;
    if (this.nodes > this.nodeBudget) throw new SolverBudgetExceeded('node budget exceeded');
    return this.chess._moves({ legal: true });
  }

  inCheck() {
    return this.chess._isKingAttacked(this.chess._turn);
  }

  isMate() {
    return this.inCheck() && this.gen().length === 0;
  }

  // Does the side to move force mate in at most n of its moves?
  mateIn(n) {
    const table = (this.tables[n] ??= new Map());
    const key = this.chess._hash;
    const known = table.get(key);
    if (known !== undefined) return known;
    const c = this.chess;
    const moves = this.gen();
    let found = false;
    if (n === 1) {
      for (const m of moves) {
        c._makeMove(m);
        const mate = this.isMate();
        c._undoMove();
        if (mate) {
          found = true;
          break;
        }
      }
    } else {
      // Checks and captures first: forcing moves find mates soonest.
      const scored = moves.map((m) => {
        c._makeMove(m);
        const check = this.inCheck();
        c._undoMove();
        return { m, s: (check ? 2 : 0) + (m.captured ? 1 : 0) };
      });
      scored.sort((a, b) => b.s - a.s);
      for (const { m } of scored) {
        c._makeMove(m);
        const ok = this.everyReplyMates(n - 1);
        c._undoMove();
        if (ok) {
          found = true;
          break;
        }
      }
    }
    table.set(key, found);
    return found;
  }

  // The defender is to move: is he mated now, or does every reply allow mate in at most n?
  everyReplyMates(n) {
    const c = this.chess;
    const replies = this.gen();
    if (replies.length === 0) return this.inCheck();
    if (n === 0) return false;
    const killer = this.killers[n];
    if (killer) {
      const i = replies.findIndex((r) => r.from === killer.from && r.to === killer.to);
      if (i > 0) replies.unshift(replies.splice(i, 1)[0]);
    }
    for (const r of replies) {
      c._makeMove(r);
      const ok = this.mateIn(n);
      c._undoMove();
      if (!ok) {
        this.killers[n] = r;
        return false;
      }
    }
    return true;
  }

  // Shortest forced mate for the side to move, up to limit moves; 0 when none.
  shortest(limit) {
    for (let k = 1; k <= limit; k++) if (this.mateIn(k)) return k;
    return 0;
  }

  // After playing m (attacker), does it mate at once or force mate within n-1 more moves?
  moveMatesWithin(m, n) {
    const c = this.chess;
    c._makeMove(m);
    const ok = this.everyReplyMates(n - 1);
    c._undoMove();
    return ok;
  }

  // Attacker's moves that mate within n, grouped by their two squares (the program knows nothing else).
  solutionGroups(n) {
    const groups = new Map();
    for (const m of this.gen()) {
      const key = SQ(m.from) + SQ(m.to);
      if (!this.moveMatesWithin(m, n)) continue;
      if (!groups.has(key)) groups.set(key, []);
      groups.get(key).push(m);
    }
    return groups;
  }

  // The attacker's moves that mate at once after a pass (the threat of a quiet move).
  threatSquares() {
    const c = this.chess;
    if (this.inCheck()) return new Set();
    const fen = c.fen().split(' ');
    fen[1] = fen[1] === 'w' ? 'b' : 'w';
    fen[3] = '-';
    let passed;
    try {
      passed = new Chess(fen.join(' '));
    } catch {
      return new Set();
    }
    const sub = new MateSolver(passed.fen(), { nodeBudget: 2_000_000 });
    const out = new Set();
    for (const m of sub.gen()) {
      sub.chess._makeMove(m);
      if (sub.isMate()) out.add(SQ(m.from) + SQ(m.to));
      sub.chess._undoMove();
    }
    return out;
  }
}

export class Rejection extends Error {
  constructor(rule, detail) {
    super(`${rule}${detail ? ': ' + detail : ''}`);
    this.rule = rule;
    this.detail = detail;
  }
}

function representable(m) {
  if (m.flags & FLAG_EP) return false;
  if (m.flags & FLAG_PROMOTION && m.promotion !== 'q') return false;
  return true;
}

// Picks the user's unique move at a turn where the shortest mate is n; throws a Rejection otherwise.
function uniqueAttack(solver, n, turnLabel) {
  const groups = solver.solutionGroups(n);
  if (groups.size === 0) throw new Rejection('no mate', `${turnLabel}: no mate in ${n}`);
  if (groups.size > 1) throw new Rejection(turnLabel === 'key' ? 'two keys' : 'second solution', `${turnLabel}: ${[...groups.keys()].join(' ')}`);
  const [members] = groups.values();
  const move = members.find((m) => !(m.flags & FLAG_PROMOTION) || m.promotion === 'q');
  if (!move) throw new Rejection('under-promotion', `${turnLabel}: only ${uci(members[0])} works`);
  if (move.flags & FLAG_EP) throw new Rejection('en passant', `${turnLabel}: ${uci(move)}`);
  return move;
}

// Tries to finish the line from the attacker's turn with shortest mate n; returns the moves or throws.
function lineFrom(solver, n, label) {
  const c = solver.chess;
  const move = uniqueAttack(solver, n, label);
  c._makeMove(move);
  try {
    if (n === 1) return [move];
    const defence = chooseDefence(solver, n - 1);
    return [move, ...defence];
  } finally {
    c._undoMove();
  }
}

// Defender to move, the attacker mates within n: pick the longest defence after which the rest is unique,
// preferring defences that parry the threat, then by move text for a stable choice.
function chooseDefence(solver, n) {
  const c = solver.chess;
  const threat = solver.threatSquares();
  const options = [];
  for (const r of solver.gen()) {
    if (!representable(r)) continue;
    c._makeMove(r);
    const length = solver.shortest(n);
    c._undoMove();
    if (length === 0) throw new Rejection('no mate', `defence ${uci(r)} escapes`);
    options.push({ r, length });
  }
  if (options.length === 0) throw new Rejection('unrepresentable defence', 'every defence is en passant or under-promotion');
  options.sort((a, b) => b.length - a.length || uci(a.r).localeCompare(uci(b.r)));
  const longest = options[0].length;
  const candidates = options.filter((o) => o.length === longest);
  const ranked = [];
  let lastError = null;
  for (const { r } of candidates) {
    c._makeMove(r);
    try {
      const rest = lineFrom(solver, longest, `after ${uci(r)}`);
      const parries = threat.size > 0 && !threat.has(SQ(rest[0].from) + SQ(rest[0].to));
      ranked.push({ line: [r, ...rest], parries });
    } catch (err) {
      if (!(err instanceof Rejection)) throw err;
      lastError = err;
    } finally {
      c._undoMove();
    }
  }
  if (ranked.length === 0) throw lastError;
  ranked.sort((a, b) => Number(b.parries) - Number(a.parries));
  return ranked[0].line;
}

// Proves a "mate in n" problem (attacker to move). Returns { line: [uci...], moves: [...] } or throws a Rejection.
export function solveMate(fen, n, options = {}) {
  let chess;
  try {
    chess = new Chess(fen);
  } catch (err) {
    throw new Rejection('illegal position', err.message);
  }
  if (chess.isGameOver()) throw new Rejection('illegal position', 'game already over');
  const them = chess.turn() === 'w' ? 'b' : 'w';
  if (chess._isKingAttacked(them)) throw new Rejection('illegal position', 'side not to move is in check');
  const solver = new MateSolver(fen, options);
  try {
    if (n > 1 && solver.mateIn(n - 1)) throw new Rejection('shorter mate');
    if (!solver.mateIn(n)) throw new Rejection('no mate', `no mate in ${n}`);
    const moves = lineFrom(solver, n, 'key');
    return { moves: moves.map(uci), nodes: solver.nodes };
  } catch (err) {
    if (err instanceof SolverBudgetExceeded) throw new Rejection('solver budget', `more than ${solver.nodeBudget} nodes`);
    throw err;
  }
}
