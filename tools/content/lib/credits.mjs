// Writes the credits file beside the collections from the reports of the collections built so far.
import fs from 'node:fs';
import path from 'node:path';
import { CATALOGUE } from './record.mjs';
import { OUT_DIR, REPORT_DIR } from './collection.mjs';

export function readReports() {
  const out = [];
  for (const { name } of CATALOGUE) {
    const file = path.join(REPORT_DIR, `${name}.json`);
    if (fs.existsSync(file)) out.push(JSON.parse(fs.readFileSync(file, 'utf8')));
  }
  return out;
}

export function writeCredits(versions) {
  const lines = [
    '# Puzzle credits',
    '',
    'The positions and lines of these collections are facts taken from the sources below; every line was',
    'checked move by move by our own pipeline (tools/content). Each puzzle is listed with its source.',
    '',
    '## Sources and licences',
    '',
    `- pychess ${versions.pychess ?? ''} (Debian package \`pychess\`, GPL-3+): the learn data — composed problems`,
    '  (learn/puzzles/*.olv) by the composers named below, mate-in-N positions from games (mate_in_N.pgn), and the',
    '  Lichess practice and lesson studies (lichess_study_*.pgn, by their named authors); the Polyglot opening book',
    '  pychess_book.bin, from which the opening lines are taken, and eco.db, which names the openings (its English',
    '  names; pychess\'s eco.py gives github.com/niklasf/eco as their origin).',
    `- gnuchess-book ${versions['gnuchess-book'] ?? ''} (Debian package \`gnuchess-book\`, public domain): the Polyglot opening book`,
    '  book.bin of GNU Chess, merged with pychess_book.bin for the openings (a move\'s weight is the sum of its',
    '  weights in the two books).',
    '- Stockfish (Debian package `stockfish`, GPL-3): the engine that checked the lines and played the engine games.',
    '',
    '### Licence finding',
    '',
    'Read from the Debian copyright files of the packages (usr/share/doc/PACKAGE/copyright):',
    '',
    '- pychess: `Files: *` is GPL-3+ (Thomas Dybdahl Ahle), with no separate entry for the learn data, the book',
    '  (pychess_book.bin) or eco.db. Material taken from it may ship in this GPL-3.0-or-later program.',
    '- The mates, master mates, endings, combinations and tactics take from pychess alone: its composed problems',
    '  and studies, game positions, Lichess practice and lesson studies, and, for the tactics from engine games,',
    '  openings drawn from pychess_book.bin. None of them takes anything from scid-data.',
    '- gnuchess-book: its copyright file says the book "is in the public domain", put together by Stuart',
    '  Cracraft and Simon Waters from free game collections, and that the package "itself is purely public',
    '  domain". Its moves may ship in this GPL-3.0-or-later program.',
    '- scid-data (scid.eco, Shane Hudson): `Files: *` is declared GPL-2.0, without "or later". GPL-2.0-only',
    '  material cannot be combined into a GPL-3.0-or-later work, so nothing is taken from it: the opening',
    '  collections take their moves from pychess_book.bin and gnuchess-book\'s book.bin, their names from eco.db.',
    '- A line marked "sideline" goes through an opponent\'s reply of 5-10% of the books\' weight, taken only where',
    '  the replies of 10% or more do not give a collection its 50 lines; sidelines come after every main line.',
    '',
    'Positions where Black was to move in the source are shown with the colours reversed and the board mirrored,',
    'so that the user always plays White ("colours reversed" below).',
    '',
  ];
  for (const r of readReports()) {
    lines.push(`## ${r.name}.txt (${r.count} puzzles)`, '', `Sources: ${r.sources}${r.spareSources ? `; spares in place of lines set aside: ${r.spareSources}` : ''}.`, '');
    lines.push('| Book | Puzzle | Source | Line |', '|---|---|---|---|');
    for (const p of r.puzzles) lines.push(`| ${p.book} | ${p.puzzle} | ${p.credit.replace(/\|/g, '/')} | ${p.line} |`);
    lines.push('');
  }
  fs.mkdirSync(OUT_DIR, { recursive: true });
  fs.writeFileSync(path.join(OUT_DIR, 'CREDITS.md'), lines.join('\n'));
}

// The pipeline's report: per collection the count, the sources, the candidates tried and what each
// acceptance rule rejected; then the totals by rule.
export function writeSummary() {
  const reports = readReports();
  const totals = {};
  const lines = ['# Content pipeline report', '', '| Collection | Shipped | Candidates tried | Proven | Seconds (last selection) | Rejected by rule |', '|---|---|---|---|---|---|'];
  const counted = new Set();
  for (const r of reports) {
    const rules = Object.entries(r.rejected ?? {}).map(([k, v]) => `${k}: ${v}`).join('; ');
    lines.push(`| ${r.name} | ${r.count} | ${r.candidates ?? ''} | ${r.proven ?? ''} | ${r.seconds ?? ''} | ${rules} |`);
    // Collections cut from one shared pool of candidates count their rejections once.
    const pool = r.shared ? r.sources : r.name;
    if (counted.has(pool)) continue;
    counted.add(pool);
    for (const [k, v] of Object.entries(r.rejected ?? {})) totals[k] = (totals[k] ?? 0) + v;
  }
  lines.push('', '## Rejections, all collections', '', '| Rule | Candidates rejected |', '|---|---|');
  for (const [k, v] of Object.entries(totals).sort((a, b) => b[1] - a[1] || a[0].localeCompare(b[0]))) lines.push(`| ${k} | ${v} |`);
  lines.push('', `Puzzles shipped: ${reports.reduce((n, r) => n + r.count, 0)} in ${reports.length} collections.`, '');

  // Spare lines, searched where a collection's own selection does not reach, for the rules below to draw on.
  const spares = fs.existsSync(REPORT_DIR) ? fs.readdirSync(REPORT_DIR).filter((f) => f.startsWith('spares-') && f.endsWith('.json')).sort() : [];
  if (spares.length) {
    lines.push('## Spare lines', '', '| Spares | Sources | Candidates tried | Selected | Seconds | Rejected by rule |', '|---|---|---|---|---|---|');
    for (const f of spares) {
      const r = JSON.parse(fs.readFileSync(path.join(REPORT_DIR, f), 'utf8'));
      lines.push(`| ${r.name} | ${r.sources} | ${r.candidates} | ${r.proven} | ${r.seconds ?? ''} | ${Object.entries(r.rejected ?? {}).map(([k, v]) => `${k}: ${v}`).join('; ')} |`);
    }
    lines.push('');
  }

  // The rules applied to the selected lines: what each set aside, collections cut from one pool counted once.
  lines.push('## Set aside from the selected lines', '', '| Collection | Selected | Shipped | Set aside by rule |', '|---|---|---|---|');
  const curTotals = {};
  const curCounted = new Set();
  for (const r of reports) {
    if (!r.curation) continue;
    const rules = Object.entries(r.curation.rejected).map(([k, v]) => `${k}: ${v}`).join('; ');
    lines.push(`| ${r.name} | ${r.curation.selected} | ${r.count} | ${rules} |`);
    const key = r.curation.pool ?? r.name;
    if (curCounted.has(key)) continue;
    curCounted.add(key);
    for (const [k, v] of Object.entries(r.curation.rejected)) curTotals[k] = (curTotals[k] ?? 0) + v;
  }
  lines.push('', '| Rule | Lines set aside |', '|---|---|');
  for (const [k, v] of Object.entries(curTotals).sort((a, b) => b[1] - a[1] || a[0].localeCompare(b[0]))) lines.push(`| ${k} | ${v} |`);

  lines.push('', '## Deep proof', '', 'Every user move of the engine-proven collections, searched again with two lines in the position the user faces.', '');
  lines.push('| Collection (pool) | User moves | Searched at the proof depth | Seconds per search (median, mean) | Lines proven | Lines pending | Lines failed |', '|---|---|---|---|---|---|---|');
  const deepSeen = new Set();
  for (const r of reports) {
    if (!r.deep) continue;
    const key = JSON.stringify(r.deep);
    if (deepSeen.has(key)) continue;
    deepSeen.add(key);
    lines.push(`| ${r.curation?.pool ?? r.name} | ${r.deep.positions} | ${r.deep.provenPositions} (depth ${r.deep.depth}) | ${r.deep.secondsPerPosition ? `${r.deep.secondsPerPosition.median}, ${r.deep.secondsPerPosition.mean}` : ''} | ${r.deep.proven} | ${r.deep.pending} | ${r.deep.failed} |`);
  }

  for (const r of reports) {
    if (r.deep?.cutShort || r.deep?.completed) {
      lines.push('', `${r.name}: ${r.deep.completed} lines run to the end of the source's solution; ${r.deep.cutShort} stop short of it while the whole solution waits for its deep proof (deep-queue.txt).`);
    }
  }

  lines.push('', '## Openings', '', 'Lines grown from pychess_book.bin (merged with gnuchess-book\'s book.bin for the lines selected since); every user move searched at depth 20 (two lines, proofs.txt; a move neither line holds alone, move-scores.txt).', '');
  lines.push('| Collection | Lines | Lines of its kind in the group\'s tree | User moves searched (group) | Refused (group) | Traps | Plies |', '|---|---|---|---|---|---|---|');
  for (const r of reports) {
    const f = r.figures;
    if (f?.linesInTree === undefined) continue;
    lines.push(`| ${r.name} | ${r.count} | ${f.linesInCollection} | ${f.userMovesSearched} | ${f.refused} | ${f.traps} | ${f.plies.join('-')} |`);
  }

  lines.push('', '## Difficulty', '', 'Median measured cost (lib/cost.mjs: Stockfish nodes to settle on the stored move, summed over the user moves) of each collection and of its books, and the rank correlation (Spearman) of the book number with the cost over the puzzles.', '');
  lines.push('| Collection | Median | Books 1-5 | Spearman |', '|---|---|---|---|');
  for (const r of reports) if (r.difficulty) lines.push(`| ${r.name} | ${r.difficulty.median} | ${r.difficulty.books.join(', ')} | ${r.difficulty.spearman ?? ''} |`);
  lines.push('');
  fs.writeFileSync(path.join(REPORT_DIR, 'SUMMARY.md'), lines.join('\n'));
}
