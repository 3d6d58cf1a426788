// The collection record: 11 + 11 + 64 + 512 + 50 characters, CR LF after each line.
// Shared by the builder (writing) and the checker (reading back), so both agree on every byte.

export const BOOK_WIDTH = 11;
export const PUZZLE_WIDTH = 11;
export const BOARD_WIDTH = 64;
export const MOVES_WIDTH = 512;
export const STATUS_WIDTH = 50;
export const RECORD_WIDTH = BOOK_WIDTH + PUZZLE_WIDTH + BOARD_WIDTH + MOVES_WIDTH + STATUS_WIDTH; // 648
export const MAX_ENTRIES = 101; // 102 whole entries fit, the end marker included
export const GRADE_LINE = '100';

// The 22 collections: file base name, side the user plays, kind of content.
export const CATALOGUE = [
  { name: 'mates1', side: 'w', kind: 'mates' },
  { name: 'mates2', side: 'w', kind: 'mates' },
  { name: 'mates3', side: 'w', kind: 'mates' },
  { name: 'masters1', side: 'w', kind: 'mates' },
  { name: 'endings1', side: 'w', kind: 'engine' },
  { name: 'endings2', side: 'w', kind: 'engine' },
  { name: 'endings3', side: 'w', kind: 'engine' },
  { name: 'Combinations', side: 'w', kind: 'engine' },
  { name: 'WTactic1', side: 'w', kind: 'engine' },
  { name: 'WTactic2', side: 'w', kind: 'engine' },
  { name: 'Sicil1', side: 'w', kind: 'opening' },
  { name: 'Sicil2', side: 'w', kind: 'opening' },
  { name: 'Sicil3', side: 'w', kind: 'opening' },
  { name: 'French', side: 'w', kind: 'opening' },
  { name: 'Alek', side: 'w', kind: 'opening' },
  { name: 'Pet', side: 'w', kind: 'opening' },
  { name: 'Phil', side: 'w', kind: 'opening' },
  { name: 'Caro', side: 'w', kind: 'opening' },
  { name: 'Najdorf1', side: 'b', kind: 'opening' },
  { name: 'Najdorf2', side: 'b', kind: 'opening' },
  { name: 'kingsIndian1', side: 'b', kind: 'opening' },
  { name: 'kingsIndian2', side: 'b', kind: 'opening' },
];

export const BOOKS = 5;
export const PUZZLES_PER_BOOK = 10;
export const FULL_COUNT = BOOKS * PUZZLES_PER_BOOK;
// An opening collection holds what the book gives for its opening (Najdorf 2's 6.Bg5 lines are few).
export const MIN_OPENING_LINES = 10;
export const MIN_PUZZLES = 50; // the mate collections are full; spare lines stand in for those the rules set aside
// An engine-proven collection ships only lines whose every user move is proven the only answer at depth
// 24: where its spares run short it holds fewer rather than unproven ones.
export const MIN_ENGINE_PUZZLES = 10;

export function minimumCount(entry) {
  if (entry.kind === 'opening') return MIN_OPENING_LINES;
  return entry.kind === 'engine' ? MIN_ENGINE_PUZZLES : MIN_PUZZLES;
}

// Splits the 512-character move field into its entries; throws on anything but digits 1-8 before the marker.
export function parseMoveField(field) {
  const entries = [];
  for (let pos = 0; pos + 5 <= field.length; pos += 5) {
    const cell = field.slice(pos, pos + 5);
    if (cell === '0    ') {
      const rest = field.slice(pos + 5);
      if (rest.trim() !== '') throw new Error('characters after the end marker');
      return entries;
    }
    if (!/^[1-8]{4} $/.test(cell)) throw new Error(`entry ${entries.length + 1} ${JSON.stringify(cell)} is not four digits 1-8 and a space`);
    entries.push(cell.slice(0, 4));
  }
  throw new Error('no end marker');
}

// Piece letters of the board field: the user's side in lower case, the king is "c" because "k" is the knight.
const TO_FIELD = { k: 'c', q: 'q', r: 'r', b: 'b', n: 'k', p: 'p' };
const FROM_FIELD = { c: 'k', q: 'q', r: 'r', b: 'b', k: 'n', p: 'p' };
export const BOARD_LETTERS = 'cqrbkpCQRBKP*';

const FILES = 'abcdefgh';

export function squareName(file, rank) {
  return FILES[file - 1] + String(rank);
}

export function squareCoords(name) {
  return { file: FILES.indexOf(name[0]) + 1, rank: Number(name[1]) };
}

// Stored squares of a Black-side record are the real squares turned by 180 degrees.
export function turnSquare(name) {
  const { file, rank } = squareCoords(name);
  return squareName(9 - file, 9 - rank);
}

// placement: map from real square name to { type, color } (chess.js style).
// userColor 'w': stored as seen by White; 'b': turned 180 degrees, Black's pieces in lower case.
export function encodeBoard(placement, userColor) {
  let out = '';
  for (let rank = 1; rank <= 8; rank++) {
    for (let file = 1; file <= 8; file++) {
      const stored = squareName(file, rank);
      const real = userColor === 'w' ? stored : turnSquare(stored);
      const piece = placement[real];
      if (!piece) {
        out += '*';
        continue;
      }
      const letter = TO_FIELD[piece.type];
      out += piece.color === userColor ? letter : letter.toUpperCase();
    }
  }
  return out;
}

// Returns the real placement, or throws with a message naming the bad character.
export function decodeBoard(field, userColor) {
  if (field.length !== BOARD_WIDTH) throw new Error(`board field has ${field.length} characters, not 64`);
  const placement = {};
  for (let k = 0; k < 64; k++) {
    const ch = field[k];
    if (!BOARD_LETTERS.includes(ch)) throw new Error(`board character ${JSON.stringify(ch)} at ${k + 1}`);
    if (ch === '*') continue;
    const stored = squareName((k % 8) + 1, Math.floor(k / 8) + 1);
    const real = userColor === 'w' ? stored : turnSquare(stored);
    const lower = ch.toLowerCase();
    const opponent = userColor === 'w' ? 'b' : 'w';
    placement[real] = { type: FROM_FIELD[lower], color: ch === lower ? userColor : opponent };
  }
  return placement;
}

// A move entry: from-rank, from-file, to-rank, to-file of the stored (possibly turned) squares.
export function encodeEntry(from, to, userColor) {
  const f = userColor === 'w' ? from : turnSquare(from);
  const t = userColor === 'w' ? to : turnSquare(to);
  const a = squareCoords(f);
  const b = squareCoords(t);
  return `${a.rank}${a.file}${b.rank}${b.file}`;
}

export function decodeEntry(entry, userColor) {
  const from = squareName(Number(entry[1]), Number(entry[0]));
  const to = squareName(Number(entry[3]), Number(entry[2]));
  return userColor === 'w' ? { from, to } : { from: turnSquare(from), to: turnSquare(to) };
}

// Rook squares of the four castlings, by the king's move.
export const CASTLING_ROOK = {
  e1g1: ['h1', 'f1'],
  e1c1: ['a1', 'd1'],
  e8g8: ['h8', 'f8'],
  e8c8: ['a8', 'd8'],
};

// moves: chess.js verbose moves (from, to, flags, promotion) in playing order.
// Castling becomes two entries, the king's then the rook's; promotion leaves no trace.
export function encodeMoves(moves, userColor) {
  const entries = [];
  for (const m of moves) {
    entries.push(encodeEntry(m.from, m.to, userColor));
    const rook = CASTLING_ROOK[m.from + m.to];
    if (rook && m.piece === 'k') entries.push(encodeEntry(rook[0], rook[1], userColor));
  }
  if (entries.length + 1 > MAX_ENTRIES) throw new Error(`line of ${entries.length} entries does not fit`);
  let field = entries.map((e) => e + ' ').join('') + '0';
  return field.padEnd(MOVES_WIDTH, ' ');
}

export function padNumber(n, width) {
  return String(n).padEnd(width, ' ');
}

export function formatRecord({ book, puzzle, board, moves }) {
  const line =
    padNumber(book, BOOK_WIDTH) + padNumber(puzzle, PUZZLE_WIDTH) + board + moves + 'x'.padEnd(STATUS_WIDTH, ' ');
  if (line.length !== RECORD_WIDTH) throw new Error(`record of ${line.length} characters`);
  return line;
}

// Every line ends with CR LF, the last record's too, as the program's own rewrite leaves it.
export function formatCollection(records) {
  return [GRADE_LINE, ...records.map(formatRecord)].map((l) => l + '\r\n').join('');
}

// Books in the order given (easiest first): ten to a book for a full collection; fewer puzzles are
// spread over the five books as evenly as they go, the later books taking the odd ones.
export function numberRecords(items) {
  const n = items.length;
  const even = n > PUZZLES_PER_BOOK && n < FULL_COUNT;
  const size = (b) => (even ? Math.floor(n / BOOKS) + (b >= BOOKS - (n % BOOKS) ? 1 : 0) : PUZZLES_PER_BOOK);
  const out = [];
  for (let b = 0, i = 0; i < n && b < BOOKS; b++) {
    for (let k = 0; k < size(b) && i < n; k++) out.push({ ...items[i++], book: b + 1, puzzle: k + 1 });
  }
  return out;
}
