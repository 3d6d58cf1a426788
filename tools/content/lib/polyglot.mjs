// Polyglot book look-up. The standard Zobrist keys are read at run time from the pychess package that
// also ships the book (its PolyglotHash module), so no copy of them is kept here.
import fs from 'node:fs';
import { Chess } from 'chess.js';
import { OPENING_BOOKS, readPolyglot, sourcePath } from './sources.mjs';

const HASH_MODULE = 'usr/lib/python3/dist-packages/pychess/Utils/lutils/PolyglotHash.py';

function loadKeys() {
  const text = fs.readFileSync(sourcePath(HASH_MODULE), 'utf8');
  const hex = (s) => [...s.matchAll(/0x([0-9a-fA-F]{16})/g)].map((m) => BigInt('0x' + m[1]));
  const pieceBlock = text.slice(text.indexOf('pieceHashes = ['), text.indexOf('epHashes'));
  const nums = hex(pieceBlock);
  // Per colour: one placeholder for the empty square, then pawn, knight, bishop, rook, queen, king x 64.
  if (nums.length !== 2 * (1 + 6 * 64)) throw new Error(`unexpected PolyglotHash layout (${nums.length} numbers)`);
  const pieces = {};
  for (const [ci, color] of [[0, 'w'], [1, 'b']]) {
    ['p', 'n', 'b', 'r', 'q', 'k'].forEach((type, ti) => {
      const base = ci * 385 + 1 + ti * 64;
      pieces[color + type] = nums.slice(base, base + 64);
    });
  }
  const one = (name) => BigInt(new RegExp(`^${name}\\s*=\\s*(0x[0-9a-fA-F]+)`, 'm').exec(text)[1]);
  const ep = hex(text.slice(text.indexOf('epHashes'), text.indexOf('W_OOHash')));
  return { pieces, ep, K: one('W_OOHash'), Q: one('W_OOOHash'), k: one('B_OOHash'), q: one('B_OOOHash'), turn: one('colorHash') };
}

let KEYS = null;
let BOOKS = null;

export function polyglotKey(chess) {
  KEYS ??= loadKeys();
  let key = 0n;
  for (const row of chess.board()) {
    for (const sq of row) {
      if (!sq) continue;
      const idx = (Number(sq.square[1]) - 1) * 8 + (sq.square.charCodeAt(0) - 97);
      key ^= KEYS.pieces[sq.color + sq.type][idx];
    }
  }
  const [, turn, castling, ep] = chess.fen().split(' ');
  for (const c of castling) if (KEYS[c] !== undefined && c !== '-') key ^= KEYS[c];
  if (ep !== '-') {
    // Only when a pawn of the side to move can really take en passant.
    const file = ep.charCodeAt(0) - 97;
    const rank = turn === 'w' ? 5 : 4;
    const pawn = turn === 'w' ? 'w' : 'b';
    for (const df of [-1, 1]) {
      const f = file + df;
      if (f < 0 || f > 7) continue;
      const p = chess.get(String.fromCharCode(97 + f) + rank);
      if (p && p.type === 'p' && p.color === pawn) {
        key ^= KEYS.ep[file];
        break;
      }
    }
  }
  if (turn === 'w') key ^= KEYS.turn;
  return key;
}

function decodeMove(m) {
  const sq = (x) => String.fromCharCode(97 + (x & 7)) + String(((x >> 3) & 7) + 1);
  const to = sq(m & 63);
  const from = sq((m >> 6) & 63);
  const promo = ' nbrq'[(m >> 12) & 7].trim();
  // Castling is stored as the king taking its own rook.
  const castle = { e1h1: 'e1g1', e1a1: 'e1c1', e8h8: 'e8g8', e8a8: 'e8c8' }[from + to];
  return castle ?? from + to + promo;
}

// The entries of one sorted book under a key.
function entriesOf(book, key) {
  let lo = 0;
  let hi = book.length;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (book[mid].key < key) lo = mid + 1;
    else hi = mid;
  }
  const out = [];
  for (let i = lo; i < book.length && book[i].key === key; i++) out.push(book[i]);
  return out;
}

// Moves of the position in the merged books, most played first (ties by move text), a move's weight
// summed over the books; only legal moves, as uci.
const looked = new Map(); // position -> its moves: a repertoire is grown again after each refusal
export function bookMoves(chess) {
  const fen = chess.fen().split(' ').slice(0, 4).join(' ');
  if (!looked.has(fen)) looked.set(fen, lookUp(chess));
  return looked.get(fen);
}

function lookUp(chess) {
  BOOKS ??= OPENING_BOOKS.map((f) => readPolyglot(sourcePath(f)));
  const key = polyglotKey(chess);
  const weights = new Map();
  let legal = null; // generated once, and only for a position a book holds
  for (const book of BOOKS) {
    for (const e of entriesOf(book, key)) {
      const uci = decodeMove(e.move);
      legal ??= chess.moves({ verbose: true });
      if (legal.some((m) => m.lan === uci && (m.piece !== 'k' || !chess.get(uci.slice(2, 4))))) {
        weights.set(uci, (weights.get(uci) ?? 0) + e.weight);
      }
    }
  }
  return [...weights].map(([uci, weight]) => ({ uci, weight })).sort((a, b) => b.weight - a.weight || a.uci.localeCompare(b.uci));
}

export function bookIsPresent() {
  return OPENING_BOOKS.every((f) => fs.existsSync(sourcePath(f))) && fs.existsSync(sourcePath(HASH_MODULE));
}

