// Replays a stored line with the rules library, exactly as the program will play it:
// squares only, castling as king entry then rook entry, a pawn reaching the last rank becomes a queen.
import { Chess } from 'chess.js';
import { CASTLING_ROOK, decodeEntry, encodeEntry } from './record.mjs';

const HOME = { K: 'e1', k: 'e8' };

// Castling rights are not stored: allow every castling whose king and rook still stand at home,
// so a stored castling replays and any other line is unaffected.
export function placementToFen(placement, turn = 'w') {
  const rows = [];
  for (let rank = 8; rank >= 1; rank--) {
    let row = '';
    let empty = 0;
    for (const file of 'abcdefgh') {
      const p = placement[file + rank];
      if (!p) {
        empty++;
        continue;
      }
      if (empty) row += empty;
      empty = 0;
      row += p.color === 'w' ? p.type.toUpperCase() : p.type;
    }
    if (empty) row += empty;
    rows.push(row);
  }
  const at = (sq, type, color) => placement[sq] && placement[sq].type === type && placement[sq].color === color;
  let castling = '';
  if (at(HOME.K, 'k', 'w') && at('h1', 'r', 'w')) castling += 'K';
  if (at(HOME.K, 'k', 'w') && at('a1', 'r', 'w')) castling += 'Q';
  if (at(HOME.k, 'k', 'b') && at('h8', 'r', 'b')) castling += 'k';
  if (at(HOME.k, 'k', 'b') && at('a8', 'r', 'b')) castling += 'q';
  return `${rows.join('/')} ${turn} ${castling || '-'} - 0 1`;
}

// entries: array of 4-digit strings (end marker excluded). Returns { chess, moves, lastMover } or throws.
export function replayEntries(fen, entries, userColor) {
  const chess = new Chess(fen);
  const moves = [];
  let i = 0;
  let lastMover = null;
  while (i < entries.length) {
    const { from, to } = decodeEntry(entries[i], userColor);
    const mover = chess.turn();
    const candidates = chess.moves({ square: from, verbose: true }).filter((m) => m.to === to);
    if (candidates.length === 0) throw new Error(`entry ${i + 1} (${entries[i]}): ${from}-${to} is illegal`);
    const move = candidates.find((m) => !m.promotion || m.promotion === 'q');
    if (move.isEnPassant()) throw new Error(`entry ${i + 1} (${entries[i]}): en passant ${from}x${to}`);
    chess.move({ from, to, promotion: move.promotion });
    moves.push(move);
    i++;
    if (move.isKingsideCastle() || move.isQueensideCastle()) {
      const rook = CASTLING_ROOK[from + to];
      const rookEntry = encodeEntry(rook[0], rook[1], userColor);
      if (entries[i] !== rookEntry) {
        throw new Error(`entry ${i} castles but is followed by ${entries[i] ?? 'nothing'}, not the rook entry ${rookEntry}`);
      }
      i++;
    }
    lastMover = mover;
  }
  return { chess, moves, lastMover };
}

// Each occupied square of a FEN's board: its piece type and colour, by square name.
export function placementOf(fen) {
  const chess = new Chess(fen);
  const placement = {};
  for (const row of chess.board()) for (const sq of row) if (sq) placement[sq.square] = { type: sq.type, color: sq.color };
  return placement;
}
