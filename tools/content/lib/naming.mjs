// Names an opening line after the deepest named position it passes through (scid.eco, by position, so
// transpositions are named too), and says how the line goes on from there.
import fs from 'node:fs';
import { Chess } from 'chess.js';
import { SCID_ECO, parseEco, sourcePath } from './sources.mjs';

const key = (chess) => chess.fen().split(' ').slice(0, 4).join(' ');

export function openingNamer() {
  const named = new Map(); // position -> { code, name, plies }
  for (const e of parseEco(fs.readFileSync(sourcePath(SCID_ECO), 'latin1'))) {
    const chess = new Chess();
    try {
      for (const san of e.moves) chess.move(san);
    } catch {
      continue;
    }
    const k = key(chess);
    const prev = named.get(k);
    // Where several entries name one position, the first in the file (the main entry) is kept.
    if (!prev) named.set(k, { code: e.code, name: e.name });
  }
  return (moves) => {
    const chess = new Chess();
    let found = null;
    const sans = [];
    moves.forEach((u, ply) => {
      sans.push(chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] }).san);
      const hit = named.get(key(chess));
      if (hit) found = { ...hit, ply: ply + 1 };
    });
    if (!found) return null;
    const rest = moves.length - found.ply;
    return `${found.code} ${found.name} (scid.eco)${rest ? `, then ${rest} ${rest === 1 ? 'ply' : 'plies'} of book moves (pychess_book.bin) or engine choices` : ''}`;
  };
}
