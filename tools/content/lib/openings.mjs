// Opening collections: named lines of scid.eco, trimmed to end on the user's move and extended with
// the most played book moves where too short. A collection teaches one repertoire: in any position it
// asks for one user move only. Every user move must be within 50 centipawns of the engine's best.
import fs from 'node:fs';
import { Chess } from 'chess.js';
import { SCID_ECO, parseEco, sourcePath } from './sources.mjs';
import { bookMoves } from './polyglot.mjs';
import { scoreValue } from './engine.mjs';
import { Rejection } from './solver.mjs';
import { Tally, collect } from './collection.mjs';

export const MIN_PLIES = 8;
export const MAX_PLIES = 20;
export const OPENING_SEARCH_DEPTH = 18;
export const OPENING_MARGIN_CP = 50;

let ECO = null;
function ecoEntries() {
  ECO ??= parseEco(fs.readFileSync(sourcePath(SCID_ECO), 'latin1'));
  return ECO;
}

function positionKey(chess) {
  return chess.fen().split(' ').slice(0, 4).join(' ');
}

// A named line as uci moves, or null when its move text does not replay.
function toUci(sans) {
  const chess = new Chess();
  try {
    return sans.map((s) => chess.move(s).lan);
  } catch {
    return null;
  }
}

const isUserPly = (ply, side) => (side === 'w' ? ply % 2 === 0 : ply % 2 === 1);

// One named line, capped, ending on the user's move, extended from the book when short; or a reason.
async function normalizeLine(e, side, nextMove) {
  let moves = toUci(e.moves);
  if (!moves) return { reason: 'unreadable line' };
  moves = moves.slice(0, MAX_PLIES);
  // Long enough: end on the user's move. Too short: keep the whole named line and extend it.
  const trimmed = [...moves];
  while (trimmed.length && !isUserPly(trimmed.length - 1, side)) trimmed.pop();
  if (trimmed.length >= MIN_PLIES) moves = trimmed;
  const chess = new Chess();
  for (const u of moves) {
    const m = chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
    if (m.isEnPassant() || (m.promotion && m.promotion !== 'q')) return { reason: 'en passant or under-promotion' };
  }
  let extended = false;
  while (moves.length < MAX_PLIES && (moves.length < MIN_PLIES || !isUserPly(moves.length - 1, side))) {
    const next = await nextMove(chess);
    if (!next) break;
    const m = chess.move({ from: next.slice(0, 2), to: next.slice(2, 4), promotion: next[4] });
    if (m.isEnPassant() || (m.promotion && m.promotion !== 'q')) break;
    moves.push(next);
    extended = true;
  }
  if (moves.length < MIN_PLIES || !isUserPly(moves.length - 1, side)) return { reason: 'too short, no book move' };
  return { line: { moves, code: e.code, name: e.name, extended } };
}

// Builds the candidate lines of a collection. The lines form a tree; where the user is to move, the
// repertoire keeps the branch that holds the most lines, so that in any position one user move is asked.
// Lines that another line goes on from are left out: the longer line teaches them too.
export async function openingLines({ side, codes, prefix = [] }, tally, nextMove, replies) {
  const [lo, hi] = codes;
  const root = { children: new Map(), lines: [] };
  for (const e of ecoEntries()) {
    const code = e.code.slice(0, 3);
    if (code < lo || code > hi) continue;
    if (prefix.some((p, i) => e.moves[i] !== p)) {
      tally.add('outside the repertoire');
      continue;
    }
    const { line, reason } = await normalizeLine(e, side, nextMove);
    if (!line) {
      tally.add(reason);
      continue;
    }
    let node = root;
    for (const u of line.moves) {
      if (!node.children.has(u)) node.children.set(u, { children: new Map(), lines: [] });
      node = node.children.get(u);
    }
    node.lines.push(line);
  }
  const leaves = (node) => (node.children.size ? [...node.children.values()].reduce((n, c) => n + leaves(c), 0) : node.lines.length ? 1 : 0);
  const out = [];
  const walk = (node, ply) => {
    if (!node.children.size) {
      if (node.lines.length) out.push(node.lines[0]);
      if (node.lines.length > 1) tally.counts['same line named twice'] = (tally.counts['same line named twice'] ?? 0) + node.lines.length - 1;
      return;
    }
    tally.counts['contained in another line'] = (tally.counts['contained in another line'] ?? 0) + node.lines.length;
    let kids = [...node.children.entries()];
    if (isUserPly(ply, side)) {
      kids.sort((a, b) => leaves(b[1]) - leaves(a[1]) || a[0].localeCompare(b[0]));
      for (const [, other] of kids.slice(1)) tally.counts['second user move in a position'] = (tally.counts['second user move in a position'] ?? 0) + leaves(other);
      kids = kids.slice(0, 1);
    } else kids.sort((a, b) => a[0].localeCompare(b[0]));
    for (const [, child] of kids) walk(child, ply + 1);
  };
  walk(root, 0);
  // Transpositions may still meet a position from two branches with different user moves.
  const repertoire = new Map();
  const kept = [];
  for (const line of out) {
    const chess = new Chess();
    const asked = [];
    let ok = true;
    line.moves.forEach((u, ply) => {
      if (isUserPly(ply, side)) {
        const key = positionKey(chess);
        if (repertoire.has(key) && repertoire.get(key) !== u) ok = false;
        asked.push([key, u]);
      }
      chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
    });
    if (!ok) {
      tally.add('second user move in a position');
      continue;
    }
    for (const [k, u] of asked) repertoire.set(k, u);
    kept.push({ ...line, text: line.moves.join(' ') });
  }
  return [...kept, ...(await bookBranches(kept, repertoire, side, prefix.length, WANTED_CANDIDATES - kept.length, nextMove, replies))];
}

const WANTED_CANDIDATES = 56;
const BOOK_REPLIES = 6;

// Where the named lines run short: the opponent's other replies along them (the most played book moves,
// or the engine's first choices where the book knows fewer), each followed by the repertoire's moves,
// or else the most played book move (the engine's choice once the book runs out). Shallow branches first.
async function bookBranches(lines, repertoire, side, fromPly, want, nextMove, replies) {
  const out = [];
  if (want <= 0) return out;
  const texts = lines.map((l) => l.text + ' ');
  const taken = (text) => texts.some((t) => t.startsWith(text + ' ') || (text + ' ').startsWith(t));
  for (let ply = fromPly; ply < MAX_PLIES && out.length < want; ply++) {
    if (isUserPly(ply, side)) continue;
    // Branches found at this depth are branched from in turn further down.
    for (const line of [...lines, ...out]) {
      if (ply >= line.moves.length || out.length >= want) continue;
      const chess = new Chess();
      for (const u of line.moves.slice(0, ply)) chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
      for (const reply of await replies(chess)) {
        if (out.length >= want) break;
        const moves = [...line.moves.slice(0, ply), reply];
        if (taken(moves.join(' '))) continue;
        const c = new Chess(chess.fen());
        const asked = [];
        let ok = true;
        const playOne = (u) => {
          const m = c.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
          if (m.isEnPassant() || (m.promotion && m.promotion !== 'q')) ok = false;
        };
        playOne(reply);
        const target = Math.max(MIN_PLIES, moves.length + 3);
        while (ok && moves.length < MAX_PLIES && (moves.length < target || !isUserPly(moves.length - 1, side))) {
          const key = positionKey(c);
          const user = isUserPly(moves.length, side);
          const next = (user && repertoire.get(key)) || (await nextMove(c));
          if (!next) break;
          if (user) asked.push([key, next]);
          playOne(next);
          moves.push(next);
        }
        if (!ok || moves.length < MIN_PLIES || !isUserPly(moves.length - 1, side)) continue;
        const text = moves.join(' ');
        if (taken(text)) continue;
        for (const [k, u] of asked) repertoire.set(k, u);
        texts.push(text + ' ');
        out.push({ moves, text, code: line.code, name: line.name, extended: true, branch: true });
      }
    }
  }
  return out;
}

// Engine check of every user move of a line: within the margin of the best move at the fixed depth.
export async function proveOpening(line, side, pool) {
  const chess = new Chess();
  for (let ply = 0; ply < line.moves.length; ply++) {
    const mv = line.moves[ply];
    if (isUserPly(ply, side)) {
      const fen = chess.fen();
      const best = (await pool.analyse(fen, { depth: OPENING_SEARCH_DEPTH })).lines[0];
      if (!best) throw new Rejection('no engine line');
      if (best.pv[0] !== mv) {
        const mine = (await pool.analyse(fen, { depth: OPENING_SEARCH_DEPTH, searchmoves: [mv] })).lines[0];
        const loss = scoreValue(best) - scoreValue(mine);
        if (loss > OPENING_MARGIN_CP) throw new Rejection('user move more than 50 cp worse', `${mv} loses ${loss} cp`);
      }
    }
    chess.move({ from: mv.slice(0, 2), to: mv.slice(2, 4), promotion: mv[4] });
  }
  const start = new Chess().fen();
  const sans = (() => {
    const c = new Chess();
    return line.moves.map((u) => c.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] }).san);
  })();
  return {
    fen: start,
    moves: line.moves,
    credit: line.branch
      ? `${line.code} ${line.name} (scid.eco), a side line of book moves (pychess_book.bin) and Stockfish's choices`
      : `${line.code} ${line.name} (scid.eco${line.extended ? ', extended with pychess_book.bin, then Stockfish' : ''})`,
    mode: "opening",
    difficulty: [line.moves.length],
    san: sans.join(' '),
  };
}

// Proves the lines of one collection; keeps whole books of ten, at most five.
export async function buildOpening(config, { pool, log }) {
  const tally = new Tally();
  const nextMove = async (chess) => {
    const book = bookMoves(chess)[0]?.uci;
    if (book) return book;
    const r = await pool.analyse(chess.fen(), { depth: OPENING_SEARCH_DEPTH });
    return r.lines[0]?.pv[0] ?? null;
  };
  const replies = async (chess) => {
    const book = bookMoves(chess).slice(0, BOOK_REPLIES).map((b) => b.uci);
    if (book.length >= 3) return book;
    const r = await pool.analyse(chess.fen(), { depth: OPENING_SEARCH_DEPTH, multipv: 3 });
    return [...book, ...r.lines.map((l) => l.pv[0]).filter((u) => u && !book.includes(u))];
  };
  const lines = await openingLines(config, tally, nextMove, replies);
  const r = await collect(lines, (l) => proveOpening(l, config.side, pool), 50, { window: 2, log });
  for (const [k, v] of Object.entries(r.tally.counts)) tally.counts[k] = (tally.counts[k] ?? 0) + v;
  const keep = Math.min(50, Math.floor(r.accepted.length / 10) * 10);
  return {
    puzzles: r.accepted.slice(0, keep),
    report: {
      sources: `scid.eco ${config.codes.join('-')}${config.prefix?.length ? ' after 1.' + config.prefix.join(' ') : ''}, extended with pychess_book.bin (and Stockfish's choice past the book) where short`,
      candidates: lines.length,
      proven: r.accepted.length,
      rejected: tally.toJSON(),
    },
  };
}
