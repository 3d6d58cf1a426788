// Names an opening line after the deepest named position it passes through. The names come from pychess's
// eco.db (GPL-3+, English names), which names positions, not move orders, so transpositions are named too.
import { execFileSync } from 'node:child_process';
import { Chess } from 'chess.js';
import { sourcePath } from './sources.mjs';

export const ECO_DB = 'usr/share/pychess/eco.db';
// Ends the credit of a line that goes through a reply under 10% of the book's weight.
export const SIDELINE_MARK = '; sideline';
export const OPENING_BOOKS_CREDIT = 'pychess_book.bin and gnuchess-book\'s book.bin';

// Placement, side to move and castling: the database writes en passant squares that no pawn can use.
const key = (fen) => fen.split(' ').slice(0, 3).join(' ');

// Named positions of eco.db as [{ code, name, fen }], read with the sqlite3 command-line tool.
export function readEcoDb(file = sourcePath(ECO_DB)) {
  const sql = "select eco, opening, variation, fen from openings where lang = 'en' and endline = 1 order by mainline desc, rowid";
  const out = execFileSync('sqlite3', ['-readonly', '-json', file, sql], { maxBuffer: 64 << 20 }).toString();
  return JSON.parse(out || '[]').map((r) => ({ code: r.eco, name: r.variation ? `${r.opening}: ${r.variation}` : r.opening, fen: r.fen }));
}

// namer(moves) is the credit of a line; namer.lookup(moves) its deepest named position { code, name, ply }.
export function openingNamer(entries = readEcoDb()) {
  const named = new Map();
  // Where several entries name one position, the main line's comes first.
  for (const e of entries) if (!named.has(key(e.fen))) named.set(key(e.fen), { code: e.code, name: e.name });
  const lookup = (moves) => {
    const chess = new Chess();
    let found = null;
    moves.forEach((u, ply) => {
      chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
      const hit = named.get(key(chess.fen()));
      if (hit) found = { ...hit, ply: ply + 1 };
    });
    return found;
  };
  const namer = (moves, books = OPENING_BOOKS_CREDIT) => {
    const found = lookup(moves);
    if (!found) return null;
    const rest = moves.length - found.ply;
    return `${found.code} ${found.name} (pychess eco.db)${rest ? `, then ${rest} ${rest === 1 ? 'ply' : 'plies'} of ${books}` : ''}`;
  };
  namer.lookup = lookup;
  return namer;
}
