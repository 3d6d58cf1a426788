// One number per puzzle, larger is harder, so books and collections can be ordered and compared:
// ten points for each move the user must find; up to five for how the line starts (a capture with check
// is the easiest start, then a check, then a capture, then a quiet move); up to three for the number of
// legal moves in the start position and up to two for a crowded board.
import { Chess } from 'chess.js';

export function difficultyScore(fen, moves) {
  const chess = new Chess(fen);
  const choices = chess.moves().length;
  const pieces = fen.split(' ')[0].replace(/[^a-zA-Z]/g, '').length;
  const first = chess.move({ from: moves[0].slice(0, 2), to: moves[0].slice(2, 4), promotion: moves[0][4] });
  const checks = /[+#]/.test(first.san);
  const start = checks ? (first.captured ? 0 : 2) : first.captured ? 3 : 5;
  const score = 10 * Math.ceil(moves.length / 2) + start + Math.min(3, choices / 15) + Math.min(2, pieces / 16);
  return Math.round(score * 100) / 100;
}

export function median(values) {
  if (!values.length) return null;
  const s = [...values].sort((a, b) => a - b);
  const m = Math.floor(s.length / 2);
  return s.length % 2 ? s[m] : Math.round(((s[m - 1] + s[m]) / 2) * 100) / 100;
}
