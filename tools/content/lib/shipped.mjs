// Reads the shipped collection files back into positions and lines (uci moves, real squares).
import fs from 'node:fs';
import path from 'node:path';
import { BOARD_WIDTH, BOOK_WIDTH, MOVES_WIDTH, PUZZLE_WIDTH, decodeBoard, parseMoveField } from './record.mjs';
import { placementToFen, replayEntries } from './replay.mjs';

// Records of one file: [{ book, puzzle, fen, moves (uci) }]; fen has every castling right the squares allow.
export function readRecords(text, side) {
  const out = [];
  const lines = text.split('\r\n').slice(1).filter((l) => l.length);
  for (const line of lines) {
    const book = Number(line.slice(0, BOOK_WIDTH).trim());
    const puzzle = Number(line.slice(BOOK_WIDTH, BOOK_WIDTH + PUZZLE_WIDTH).trim());
    const boardStart = BOOK_WIDTH + PUZZLE_WIDTH;
    const fen = placementToFen(decodeBoard(line.slice(boardStart, boardStart + BOARD_WIDTH), side));
    const entries = parseMoveField(line.slice(boardStart + BOARD_WIDTH, boardStart + BOARD_WIDTH + MOVES_WIDTH));
    const { moves } = replayEntries(fen, entries, side);
    out.push({ book, puzzle, fen, moves: moves.map((m) => m.from + m.to + (m.promotion ? 'q' : '')) });
  }
  return out;
}

export function readCollection(dir, entry) {
  return readRecords(fs.readFileSync(path.join(dir, `${entry.name}.txt`), 'latin1'), entry.side);
}
