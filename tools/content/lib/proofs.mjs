// The proof cache kept in the repository: two-line engine searches by engine, depth and position.
// A rebuild reads its proofs from here, so only positions it has never seen cost engine time, and the
// background prover (prove.mjs) can stop at any moment and go on later where it stopped.
//
// One search per line, fields separated by single spaces:
//   engine depth placement turn castling ep best score reply second score2 ms
// engine is the name Stockfish gives itself with spaces removed ("Stockfish15.1"); scores are "cp:N" or
// "mate:N" from the side to move; reply is the engine's answer to best, "-" where there is none; second
// and score2 are "-" when the position has one legal move; ms is the search's time, for the figures only.
// Lines are appended as searches finish; a line cut short by an interrupted run is ignored.
import fs from 'node:fs';
import path from 'node:path';

export const PROOF_FILE = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', 'proofs.txt');

// The position as the engine is given it: placement, side, castling and en passant only. The move
// counters are always sent as "0 1", so the key says everything that decides the search.
// The engine whose searches the shipped collections are proven by (Debian 12's Stockfish), for the check.
export const SHIPPED_ENGINE = 'Stockfish15.1';

export function positionKey(fen) {
  return fen.split(' ').slice(0, 4).join(' ');
}

export function engineTag(version) {
  return version.replace(/\s+by .*$/, '').replace(/\s+/g, '');
}

function formatScore(line) {
  return line.mate !== null ? `mate:${line.mate}` : `cp:${line.cp}`;
}

function parseScore(text) {
  const m = /^(cp|mate):(-?\d+)$/.exec(text);
  if (!m) return null;
  return m[1] === 'cp' ? { cp: Number(m[2]), mate: null } : { cp: null, mate: Number(m[2]) };
}

export function formatProof(tag, depth, fen, result, ms) {
  const [first, second] = result.lines;
  return [
    tag,
    depth,
    positionKey(fen),
    first.pv[0],
    formatScore(first),
    first.pv[1] ?? '-',
    second ? second.pv[0] : '-',
    second ? formatScore(second) : '-',
    Math.round(ms),
  ].join(' ');
}

// Returns { tag, depth, key, result, ms } or null for a malformed line.
export function parseProof(line) {
  const f = line.trim().split(' ');
  if (f.length !== 12 || !/^\d+$/.test(f[1]) || !/^\d+$/.test(f[11])) return null;
  const [tag, depth, p, t, c, e, best, score, reply, second, score2, ms] = f;
  const s1 = parseScore(score);
  if (!s1 || !/^[a-h][1-8][a-h][1-8][qrbn]?$/.test(best)) return null;
  const d = Number(depth);
  const lines = [{ depth: d, ...s1, pv: reply === '-' ? [best] : [best, reply] }];
  if (second !== '-') {
    const s2 = parseScore(score2);
    if (!s2) return null;
    lines.push({ depth: d, ...s2, pv: [second] });
  }
  return { tag, depth: d, key: [p, t, c, e].join(' '), result: { best, lines }, ms: Number(ms) };
}

export class ProofCache {
  constructor(tag, file = PROOF_FILE) {
    this.tag = tag;
    this.file = file;
    this.entries = new Map(); // `${depth} ${key}` -> { result, ms }
    this.deepest = new Map(); // key -> deepest depth held
    if (fs.existsSync(file)) {
      for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
        const p = parseProof(line);
        if (!p || p.tag !== tag) continue;
        this.entries.set(`${p.depth} ${p.key}`, { result: p.result, ms: p.ms });
        if ((this.deepest.get(p.key) ?? 0) < p.depth) this.deepest.set(p.key, p.depth);
      }
    }
    this.out = null;
  }

  get(fen, depth) {
    return this.entries.get(`${depth} ${positionKey(fen)}`) ?? null;
  }

  // The deepest search held for the position at depth >= min, or null.
  deepestAtLeast(fen, min) {
    const d = this.deepest.get(positionKey(fen));
    return d !== undefined && d >= min ? { depth: d, ...this.entries.get(`${d} ${positionKey(fen)}`) } : null;
  }

  put(fen, depth, result, ms) {
    if (!result.lines.length || !result.lines[0].pv.length) return;
    const key = positionKey(fen);
    this.entries.set(`${depth} ${key}`, { result, ms });
    if ((this.deepest.get(key) ?? 0) < depth) this.deepest.set(key, depth);
    // Appended and flushed at once: an interrupted run loses at most the search in progress. The file is
    // opened for each line, so one that git replaces meanwhile (a checkout, a rebase) still gets it.
    fs.appendFileSync(this.file, formatProof(this.tag, depth, fen, result, ms) + '\n');
  }

  close() {
    if (this.out !== null) fs.closeSync(this.out);
    this.out = null;
  }
}

// The repository's cache of one move searched alone (`searchmoves`), for an opening's user move that is
// neither of the engine's two lines: one line per search,
//   engine depth placement turn castling ep move score
// with the score from the side to move, as in proofs.txt.
export const MOVE_SCORE_FILE = path.resolve(path.dirname(PROOF_FILE), 'move-scores.txt');

export class MoveScoreCache {
  constructor(tag, file = MOVE_SCORE_FILE) {
    this.tag = tag;
    this.file = file;
    this.entries = new Map(); // `${depth} ${key} ${move}` -> { cp, mate }
    if (fs.existsSync(file)) {
      for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
        const f = line.trim().split(' ');
        if (f.length !== 8 || f[0] !== tag || !/^\d+$/.test(f[1])) continue;
        const score = parseScore(f[7]);
        if (score) this.entries.set(`${f[1]} ${f.slice(2, 6).join(' ')} ${f[6]}`, score);
      }
    }
  }

  get(fen, depth, move) {
    return this.entries.get(`${depth} ${positionKey(fen)} ${move}`) ?? null;
  }

  put(fen, depth, move, line) {
    const score = { cp: line.cp, mate: line.mate };
    this.entries.set(`${depth} ${positionKey(fen)} ${move}`, score);
    fs.appendFileSync(this.file, [this.tag, depth, positionKey(fen), move, formatScore(line)].join(' ') + '\n');
  }
}
