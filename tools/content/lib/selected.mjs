// The lines each collection's selection accepted, kept in the repository (selected/<name>.tsv), so the
// rebuild starts from them instead of searching every source again. `node build.mjs --select` searches
// the sources and rewrites them; an ordinary build reads them and applies the proofs and rules.
//
// One line per puzzle, tab-separated: mode, source's last move, start FEN, uci moves, credit, and the
// source's own solution (uci, in the stored orientation) where it gives one, else "-".
// mode: "win" or "draw" (engine-proven lines), "mate N" (exact solver), "opening"; last: the square the
// source game's last move landed on, in the stored orientation, or "-".
import fs from 'node:fs';
import path from 'node:path';
import { TOOL_DIR } from './collection.mjs';

export const SELECTED_DIR = path.join(TOOL_DIR, 'selected');

export function selectedFile(name) {
  return path.join(SELECTED_DIR, `${name}.tsv`);
}

export function writeSelected(name, puzzles) {
  fs.mkdirSync(SELECTED_DIR, { recursive: true });
  const lines = puzzles.map((p) => [p.mode, p.last ?? '-', p.fen, p.moves.join(' '), p.credit.replace(/[\t\r\n]+/g, ' '), p.solution?.length ? p.solution.join(' ') : '-'].join('\t'));
  fs.writeFileSync(selectedFile(name), lines.map((l) => l + '\n').join(''));
}

export function readSelected(name) {
  const file = selectedFile(name);
  if (!fs.existsSync(file)) throw new Error(`${path.relative(TOOL_DIR, file)} is missing: run node build.mjs --select ${name}`);
  return fs
    .readFileSync(file, 'utf8')
    .split('\n')
    .filter(Boolean)
    .map((line, order) => {
      const [mode, last, fen, moves, credit, solution = '-'] = line.split('\t');
      return { mode, last: last === '-' ? null : last, fen, moves: moves.split(' '), credit, solution: solution === '-' ? null : solution.split(' '), order };
    });
}
