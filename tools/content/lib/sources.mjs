// Fetches the Debian packages that carry the source data into a cache outside the repository,
// and parses the formats they hold: PGN, the YAML-like problem files and a Polyglot book.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { Chess } from 'chess.js';

// scid-data is GPL-2.0 only (CREDITS.md, licence finding): nothing is taken from it. gnuchess-book's
// Polyglot book is in the public domain (its copyright file).
export const PACKAGES = ['pychess', 'gnuchess-book'];

export function cacheDir() {
  return process.env.BRENNOLIX_CONTENT_CACHE || path.join(os.homedir(), '.cache', 'brennolix-content');
}

export function sourceRoot() {
  return path.join(cacheDir(), 'src');
}

// apt-get download + dpkg -x; nothing is installed. Returns the versions of the unpacked packages.
export function ensureSources() {
  const debs = path.join(cacheDir(), 'debs');
  const root = sourceRoot();
  fs.mkdirSync(debs, { recursive: true });
  const present = () => fs.readdirSync(debs).filter((f) => f.endsWith('.deb'));
  for (const pkg of PACKAGES) {
    if (!present().some((f) => f.startsWith(pkg + '_'))) {
      console.error(`fetching ${pkg} ...`);
      execFileSync('apt-get', ['download', pkg], { cwd: debs, stdio: ['ignore', 'ignore', 'inherit'] });
    }
  }
  const versions = {};
  for (const file of present().sort()) {
    const pkg = file.split('_')[0];
    if (!PACKAGES.includes(pkg)) continue;
    versions[pkg] = execFileSync('dpkg-deb', ['-f', path.join(debs, file), 'Version']).toString().trim();
    const stamp = path.join(root, `.${pkg}-${versions[pkg]}`);
    if (!fs.existsSync(stamp)) {
      fs.mkdirSync(root, { recursive: true });
      execFileSync('dpkg', ['-x', path.join(debs, file), root]);
      fs.writeFileSync(stamp, '');
    }
  }
  return versions;
}

export const PYCHESS_PUZZLES = 'usr/share/pychess/learn/puzzles';
export const PYCHESS_LESSONS = 'usr/share/pychess/learn/lessons';
export const POLYGLOT_BOOK = 'usr/share/pychess/pychess_book.bin';
export const GNUCHESS_BOOK = 'usr/share/games/gnuchess/book.bin';
// The opening books, merged: a move's weight is the sum of its weights in each.
export const OPENING_BOOKS = [POLYGLOT_BOOK, GNUCHESS_BOOK];

export function sourcePath(rel) {
  return path.join(sourceRoot(), rel);
}

export function listSource(rel, ext) {
  return fs
    .readdirSync(sourcePath(rel))
    .filter((f) => f.endsWith(ext))
    .sort();
}

// PGN: games as { tags, movetext }. A tag line after move text starts a new game.
export function parsePgn(text) {
  const games = [];
  let cur = null;
  let inMoves = false;
  for (const raw of text.split(/\r?\n/)) {
    const line = raw.trim();
    const tag = /^\[(\w+)\s+"(.*)"\]$/.exec(line);
    if (tag) {
      if (!cur || inMoves) {
        cur = { tags: {}, movetext: '' };
        games.push(cur);
        inMoves = false;
      }
      cur.tags[tag[1]] = tag[2];
    } else if (line && cur) {
      inMoves = true;
      cur.movetext += line + ' ';
    }
  }
  return games;
}

// The main line of a game's move text as SAN, without comments, variations, annotations and result.
export function mainLine(movetext) {
  let flat = '';
  let depth = 0;
  for (const ch of movetext.replace(/\{[^}]*\}/g, ' ')) {
    if (ch === '(') depth++;
    else if (ch === ')') depth--;
    else if (depth === 0) flat += ch;
  }
  return flat
    .replace(/\$\d+/g, ' ')
    .replace(/\d+\.(\.\.)?/g, ' ')
    .split(/\s+/)
    .filter((t) => t && !/^(1-0|0-1|1\/2-1\/2|\*)$/.test(t))
    .map((t) => t.replace(/[!?]+$/, ''));
}

// The source's solution from fen as uci moves, as far as its main line replays; [] when it has none.
export function solutionOf(fen, movetext) {
  const chess = new Chess(fen);
  const out = [];
  try {
    for (const san of mainLine(movetext)) out.push(chess.move(san).lan);
  } catch {
    // a move the rules library does not read ends the solution there
  }
  return out;
}

// FEN as the rules library wants it: six fields, move number at least 1.
export function normalizeFen(fen) {
  const f = fen.trim().split(/\s+/);
  while (f.length < 6) f.push(['w', '-', '-', '0', '1'][f.length - 1]);
  if (!(Number(f[5]) >= 1)) f[5] = '1';
  if (!(Number(f[4]) >= 0)) f[4] = '0';
  return f.slice(0, 6).join(' ');
}

// Exact colour swap with the ranks mirrored: Black to move becomes White to move.
export function mirrorFen(fen) {
  const f = normalizeFen(fen).split(' ');
  const swap = (s) => s.replace(/[a-zA-Z]/g, (ch) => (ch === ch.toLowerCase() ? ch.toUpperCase() : ch.toLowerCase()));
  f[0] = swap(f[0].split('/').reverse().join('/'));
  f[1] = f[1] === 'w' ? 'b' : 'w';
  if (f[2] !== '-') {
    const rights = swap(f[2]);
    f[2] = ['K', 'Q', 'k', 'q'].filter((c) => rights.includes(c)).join('') || '-';
  }
  if (f[3] !== '-') f[3] = f[3][0] + (f[3][1] === '3' ? '6' : '3');
  return f.join(' ');
}

export function mirrorUci(m) {
  const r = (ch) => String(9 - Number(ch));
  return m[0] + r(m[1]) + m[2] + r(m[3]) + m.slice(4);
}

// The composed problems: { authors, source, date, distinction, white, black, stipulation, skip }.
export function parseOlv(text) {
  const out = [];
  for (const chunk of text.split(/^---\s*$/m)) {
    if (!/stipulation:/.test(chunk)) continue;
    const rec = { authors: [], source: '', date: '', distinction: '', white: [], black: [], stipulation: '', skip: '' };
    const lines = chunk.split(/\r?\n/);
    let field = null;
    for (const line of lines) {
      const top = /^([a-z]+):\s*(.*)$/.exec(line);
      if (top) {
        field = top[1];
        const value = top[2].trim().replace(/^"(.*)"$/, '$1');
        if (field === 'source') rec.source = value;
        else if (field === 'date') rec.date = value;
        else if (field === 'distinction') rec.distinction = value;
        else if (field === 'stipulation') rec.stipulation = value;
        else if (field === 'twins' || field === 'options') rec.skip = field;
        continue;
      }
      const author = /^\s+-\s+(.*)$/.exec(line);
      if (field === 'authors' && author) rec.authors.push(author[1].trim().replace(/^"(.*)"$/, '$1'));
      const side = /^\s+(white|black|neutral):\s*\[(.*)\]/.exec(line);
      if (field === 'algebraic' && side) {
        if (side[1] === 'neutral') rec.skip = 'neutral pieces';
        else rec[side[1]] = side[2].split(',').map((s) => s.trim()).filter(Boolean);
      }
    }
    out.push(rec);
  }
  return out;
}

// Placement lists to a FEN with White to move and no castling or en passant rights; null for fairy pieces.
export function olvFen(rec) {
  const board = Array.from({ length: 8 }, () => Array(8).fill(''));
  const letters = { K: 'k', Q: 'q', R: 'r', B: 'b', S: 'n', P: 'p' };
  for (const [color, list] of [['w', rec.white], ['b', rec.black]]) {
    for (const item of list) {
      const m = /^([KQRBSP])([a-h])([1-8])$/.exec(item);
      if (!m) return null;
      const file = m[2].charCodeAt(0) - 97;
      const rank = Number(m[3]);
      if (board[8 - rank][file]) return null;
      board[8 - rank][file] = color === 'w' ? letters[m[1]].toUpperCase() : letters[m[1]];
    }
  }
  const rows = board.map((row) => {
    let s = '';
    let e = 0;
    for (const c of row) {
      if (!c) e++;
      else {
        if (e) s += e;
        e = 0;
        s += c;
      }
    }
    return s + (e ? e : '');
  });
  return `${rows.join('/')} w - - 0 1`;
}

// Polyglot book: entries sorted by key, 16 bytes each (key, move, weight, learn), big-endian.
export function readPolyglot(file) {
  const buf = fs.readFileSync(file);
  const entries = [];
  for (let off = 0; off + 16 <= buf.length; off += 16) {
    entries.push({ key: buf.readBigUInt64BE(off), move: buf.readUInt16BE(off + 8), weight: buf.readUInt16BE(off + 10) });
  }
  return entries;
}
