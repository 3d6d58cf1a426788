#!/usr/bin/env node
// How many lines each opening group's tree holds at a range of reply shares, before the engine refuses any
// user move: the ceiling a collection's count can reach from the books. No engine is needed.
// Usage: node tree-sizes.mjs
import { Chess } from 'chess.js';
import { ensureSources } from './lib/sources.mjs';
import { growLines, REPLY_SHARE, SIDELINE_SHARE } from './lib/openings.mjs';
import { bookMoves } from './lib/polyglot.mjs';
import { lineFacts } from './lib/rules.mjs';
import { OPENING_GROUPS } from './lib/builders.mjs';

const SHARES = [REPLY_SHARE, SIDELINE_SHARE, 0.04, 0.03, 0.02, 0.01, 0];
ensureSources();
console.log(`| Group | Collections | ${SHARES.map((s) => (s ? `replies >= ${s * 100}%` : 'every reply')).join(' | ')} |`);
console.log(`|---|---|${SHARES.map(() => '---|').join('')}`);
for (const group of OPENING_GROUPS) {
  const counts = SHARES.map((share) => growLines(group, new Set(), bookMoves, share).lines.filter((l) => !lineFacts(new Chess().fen(), l.moves).repeated).length);
  console.log(`| ${group.name} | ${group.collections.length} | ${counts.join(' | ')} |`);
}
