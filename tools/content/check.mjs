#!/usr/bin/env node
// Replays every record of every shipped collection from its stored bytes and fails on any fault
// that would show the user a wrong, illegal or ambiguous line.
// Usage: node check.mjs <collections folder>
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Chess } from 'chess.js';
import {
  BOARD_WIDTH,
  BOOK_WIDTH,
  BOOKS,
  CATALOGUE,
  GRADE_LINE,
  MOVES_WIDTH,
  PUZZLES_PER_BOOK,
  PUZZLE_WIDTH,
  RECORD_WIDTH,
  STATUS_WIDTH,
  decodeBoard,
  minimumCount,
  parseMoveField,
} from './lib/record.mjs';
import { placementToFen, replayEntries } from './lib/replay.mjs';
import { forcedMateLeft } from './lib/finish.mjs';
import { CostCache } from './lib/cost.mjs';
import { median } from './lib/difficulty.mjs';
import { MoveScoreCache, ProofCache, SHIPPED_ENGINE } from './lib/proofs.mjs';
import { PROOF_DEPTH, judgeDeep, userTurns } from './lib/deep.mjs';
import { scoreValue } from './lib/engine.mjs';
import { WIN_CP } from './lib/lines.mjs';
import { OPENING_MAIN_LINES, PuzzleRegister, RepertoireRegister, SIBLING_BOOKS, lineFacts, openingThemeFault, siblingConflict, userAnswers } from './lib/rules.mjs';
import { OPENING_MARGIN_CP, OPENING_SEARCH_DEPTH } from './lib/opening-rule.mjs';

export { parseMoveField };

const START_FEN = 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1';

function parseNumberField(text, label) {
  if (!/^[1-9][0-9]* *$/.test(text)) throw new Error(`${label} field ${JSON.stringify(text)} is not a left-aligned number`);
  return Number(text.trim());
}

const ucisOf = (moves) => moves.map((m) => m.from + m.to + (m.promotion ? 'q' : ''));

function positionKey(chess) {
  return chess.fen().split(' ').slice(0, 4).join(' ');
}

// Checks one record line; returns the user's moves by position (for the one-answer rule of opening collections).
export function checkRecord(line, entry) {
  const book = parseNumberField(line.slice(0, BOOK_WIDTH), 'book');
  const puzzle = parseNumberField(line.slice(BOOK_WIDTH, BOOK_WIDTH + PUZZLE_WIDTH), 'puzzle');
  if (book > BOOKS) throw new Error(`book ${book} out of range 1-${BOOKS}`);
  if (puzzle > PUZZLES_PER_BOOK) throw new Error(`puzzle ${puzzle} out of range 1-${PUZZLES_PER_BOOK}`);
  const boardStart = BOOK_WIDTH + PUZZLE_WIDTH;
  const movesStart = boardStart + BOARD_WIDTH;
  const statusStart = movesStart + MOVES_WIDTH;
  const board = line.slice(boardStart, movesStart);
  const status = line.slice(statusStart);
  if (status !== 'x'.padEnd(STATUS_WIDTH, ' ')) throw new Error('status is not "x" followed by 49 spaces');

  const user = entry.side;
  const placement = decodeBoard(board, user);
  const fen = placementToFen(placement);
  if (user === 'b') {
    if (fen !== START_FEN) throw new Error('Black-side record does not hold the turned initial array');
    const held = board[4] + board[3] + board[60] + board[59];
    if (held !== 'qcQC') throw new Error(`Black-side king and queen squares hold ${JSON.stringify(held)}`);
  }
  let probe;
  try {
    probe = new Chess(fen);
  } catch (err) {
    throw new Error(`illegal position: ${err.message}`);
  }
  const other = probe.turn() === 'w' ? 'b' : 'w';
  if (probe.isAttacked(probe.findPiece({ type: 'k', color: other })[0], probe.turn())) {
    throw new Error('the side not to move is in check');
  }

  const entries = parseMoveField(line.slice(movesStart, statusStart));
  if (entries.length === 0) throw new Error('empty line');
  const { chess, moves, lastMover } = replayEntries(fen, entries, user);
  if (lastMover !== user) throw new Error("line does not end with a move of the user's");
  if (entry.kind === 'mates' && !chess.isCheckmate()) throw new Error('line does not end in mate');
  if (entry.kind === 'engine' && forcedMateLeft(fen, ucisOf(moves))) throw new Error('the line stops one move before a forced mate');

  const ucis = ucisOf(moves);
  const facts = lineFacts(fen, ucis);
  if (facts.repeated) throw new Error('the line repeats a position');
  const asked = [];
  if (entry.kind === 'opening') {
    const fault = openingThemeFault(entry.name, ucis);
    if (fault) throw new Error(`the line ${fault}`);
    const replay = new Chess(fen);
    for (const m of moves) {
      if (replay.turn() === user) asked.push([positionKey(replay), m.from + m.to]);
      replay.move({ from: m.from, to: m.to, promotion: m.promotion ? 'q' : undefined });
    }
  }
  return { book, puzzle, asked, moves: ucis, facts, fen };
}

// Checks the whole text of one collection file; returns a list of error messages (empty when sound).
// records, when given, receives { label, fen, moves } of every sound record, for the rules across files.
export function checkCollectionText(entry, text, records = []) {
  const errors = [];
  if (/[^\x20-\x7e\r\n]/.test(text)) errors.push('non-printable or non-ASCII character');
  // CR LF after the last record too, so that a record appended later starts on a line of its own.
  if (!text.endsWith('\r\n')) errors.push('no CR LF after the last record');
  else text = text.slice(0, -2);
  if (text.endsWith('\r\n') || text.endsWith('\n')) errors.push('empty line at the end');
  const lines = text.split('\r\n');
  if (lines.some((l) => l.includes('\n') || l.includes('\r'))) errors.push('a line end that is not CR LF');
  if (lines[0] !== GRADE_LINE) errors.push(`grade line is ${JSON.stringify(lines[0])}, not "${GRADE_LINE}"`);
  const seen = new Map();
  const byBook = new Map();
  const answers = new Map();
  lines.slice(1).forEach((line, i) => {
    const where = `record ${i + 1}`;
    if (line.length !== RECORD_WIDTH) {
      errors.push(`${where}: ${line.length} characters, not ${RECORD_WIDTH}`);
      return;
    }
    try {
      const { book, puzzle, asked, moves, facts, fen } = checkRecord(line, entry);
      const key = `${book}/${puzzle}`;
      records.push({ label: `${entry.name} ${key}`, fen, moves, facts });
      if (seen.has(key)) errors.push(`${where}: book ${book} puzzle ${puzzle} repeats record ${seen.get(key)}`);
      seen.set(key, i + 1);
      if (!byBook.has(book)) byBook.set(book, []);
      byBook.get(book).push(puzzle);
      if (entry.kind === 'opening') {
        for (const [pos, move] of asked) {
          const prev = answers.get(pos);
          if (prev && prev.move !== move) errors.push(`${where}: asks ${move} where record ${prev.record} asks ${prev.move}`);
          else if (!prev) answers.set(pos, { move, record: i + 1 });
        }
      }
    } catch (err) {
      errors.push(`${where}: ${err.message}`);
    }
  });
  for (const [book, puzzles] of byBook) {
    if (puzzles.some((p, k) => p !== k + 1)) errors.push(`book ${book}: puzzles not numbered 1, 2, 3 ... in file order`);
  }
  const count = lines.length - 1;
  if (count < minimumCount(entry)) errors.push(`${count} puzzles, fewer than ${minimumCount(entry)}`);
  return errors;
}

// Rules across files, by file name: no position serves two puzzles (of any mate, ending, combination or
// tactics collection), no problem is shipped twice in versions or mirror images, and sibling opening
// books share no line, hold no line inside another and ask one move in any position. Files are taken in catalogue order and a fault
// is charged to the later puzzle.
export function checkAcrossCollections(recordsByName) {
  const errors = new Map();
  const charge = (label, message) => {
    const name = label.split(' ')[0];
    if (!errors.has(name)) errors.set(name, []);
    errors.get(name).push(`${label}: ${message}`);
  };
  const register = new PuzzleRegister();
  for (const entry of CATALOGUE.filter((c) => c.kind !== 'opening')) {
    for (const r of recordsByName.get(entry.name) ?? []) {
      const c = register.admit(r.facts ?? lineFacts(r.fen, r.moves), r.label);
      if (c) charge(r.label, c.other ? `${c.rule} (${c.other})` : c.rule);
    }
  }
  for (const group of SIBLING_BOOKS) {
    const lines = [];
    const repertoire = new RepertoireRegister();
    for (const name of group) {
      const side = CATALOGUE.find((c) => c.name === name).side;
      for (const r of recordsByName.get(name) ?? []) {
        const c = siblingConflict(lines, r.moves);
        if (c) charge(r.label, `${c.rule} (${c.other})`);
        lines.push({ text: r.moves.join(' '), label: r.label });
        const a = repertoire.admit(userAnswers(r.fen ?? START_FEN, r.moves, side), r.label);
        if (a) charge(r.label, a.rule);
      }
    }
  }
  return errors;
}

// Every user move of an engine-proven collection must be proven the only answer by a search at depth 24 or
// more held in the proof cache (lib/only-answer.mjs). A record does not say whether an ending is a draw
// study: a move the search does not see winning is judged by the draw study's rule, and only in an ending.
export function checkProofs(recordsByName, proofs, minDepth = PROOF_DEPTH) {
  const errors = new Map();
  for (const entry of CATALOGUE.filter((c) => c.kind === 'engine')) {
    const drawAllowed = entry.name.startsWith('endings');
    for (const r of recordsByName.get(entry.name) ?? []) {
      for (const turn of userTurns(r.fen, r.moves)) {
        const held = proofs.deepestAtLeast(turn.fen, minDepth);
        const draw = drawAllowed && held && scoreValue(held.result.lines[0]) < WIN_CP;
        const fault = !held ? `no search at depth ${minDepth}+ in the proof cache` : judgeDeep(held.result, turn, draw ? 'draw' : 'win');
        if (!fault) continue;
        if (!errors.has(entry.name)) errors.set(entry.name, []);
        errors.get(entry.name).push(`${r.label}: user move ${turn.move}: ${fault}`);
        break;
      }
    }
  }
  return errors;
}

// Every user move of an opening collection is within OPENING_MARGIN_CP of the engine's best at
// OPENING_SEARCH_DEPTH: judged from the two-line search in proofs.txt, or, for a move neither line holds,
// from its own search in move-scores.txt. Each collection with a main line to teach (OPENING_MAIN_LINES)
// holds a line through it.
export function checkOpenings(recordsByName, proofs, moveScores) {
  const errors = new Map();
  const charge = (name, message) => {
    if (!errors.has(name)) errors.set(name, []);
    errors.get(name).push(message);
  };
  for (const entry of CATALOGUE.filter((c) => c.kind === 'opening')) {
    const records = recordsByName.get(entry.name) ?? [];
    for (const r of records) {
      for (const [key, move] of userAnswers(r.fen ?? START_FEN, r.moves, entry.side)) {
        const fen = `${key} 0 1`;
        const held = proofs.get(fen, OPENING_SEARCH_DEPTH);
        if (!held) {
          charge(entry.name, `${r.label}: user move ${move}: no search at depth ${OPENING_SEARCH_DEPTH} in the proof cache`);
          break;
        }
        const [first, second] = held.result.lines;
        const alone = first.pv[0] === move ? first : second?.pv[0] === move ? second : moveScores.get(fen, OPENING_SEARCH_DEPTH, move);
        const loss = alone ? scoreValue(first) - scoreValue(alone) : null;
        if (loss === null || loss > OPENING_MARGIN_CP) {
          charge(entry.name, `${r.label}: user move ${move}: ${loss === null ? 'neither of the engine\'s lines and not scored alone' : `${loss} cp worse than ${first.pv[0]}`} at depth ${OPENING_SEARCH_DEPTH}`);
          break;
        }
      }
    }
    const main = OPENING_MAIN_LINES[entry.name];
    if (main && !records.some((r) => main.every((u, i) => r.moves[i] === u))) charge(entry.name, `no line goes through its main line ${main.join(' ')}`);
  }
  return errors;
}

// Difficulty rises by the measured cost (lib/cost.mjs, costs.txt): every user move of a puzzle collection
// has its cost, each file goes from the cheapest puzzle to the dearest, and the medians rise from one
// sibling collection to the next: Mates 1, 2, 3, then Masters 1. Composed two-movers' quiet keys can cost
// the engine more than game mates in three, so Mates 2 keeps the cheaper half of the two-movers it proves.
export const RISING = [
  ['mates1', 'mates2'],
  ['mates2', 'mates3'],
  ['mates3', 'masters1'],
  ['endings1', 'endings2'],
  ['endings2', 'endings3'],
  ['WTactic1', 'WTactic2'],
];

export function checkOrder(recordsByName, costs) {
  const errors = new Map();
  const charge = (name, message) => {
    if (!errors.has(name)) errors.set(name, []);
    errors.get(name).push(message);
  };
  const medians = new Map();
  for (const entry of CATALOGUE.filter((c) => c.kind !== 'opening')) {
    const values = [];
    for (const r of recordsByName.get(entry.name) ?? []) {
      const cost = costs.lineCost(r);
      if (cost === null) charge(entry.name, `${r.label}: no measured cost in costs.txt`);
      else if (values.length && cost < values.at(-1)) charge(entry.name, `${r.label}: cost ${cost} after a puzzle of ${values.at(-1)}`);
      if (cost !== null) values.push(cost);
    }
    medians.set(entry.name, median(values));
  }
  for (const [lower, higher] of RISING) {
    const [a, b] = [medians.get(lower), medians.get(higher)];
    if (a != null && b != null && !(a < b)) charge(higher, `median cost ${b} not above ${lower}'s ${a}`);
  }
  return errors;
}

export function checkFolder(dir, proofs = new ProofCache(SHIPPED_ENGINE), costs = new CostCache(),
  moveScores = new MoveScoreCache(SHIPPED_ENGINE)) {
  let failed = 0;
  let records = 0;
  const results = [];
  const recordsByName = new Map();
  for (const entry of CATALOGUE) {
    const file = path.join(dir, `${entry.name}.txt`);
    let errors;
    let count = 0;
    const recs = [];
    if (!fs.existsSync(file)) {
      errors = ['missing'];
    } else {
      const text = fs.readFileSync(file, 'latin1');
      count = text.replace(/\r\n$/, '').split('\r\n').length - 1;
      errors = checkCollectionText(entry, text, recs);
    }
    recordsByName.set(entry.name, recs);
    results.push({ entry, errors, count });
  }
  const across = checkAcrossCollections(recordsByName);
  const proven = checkProofs(recordsByName, proofs);
  const ordered = checkOrder(recordsByName, costs);
  const openings = checkOpenings(recordsByName, proofs, moveScores);
  for (const { entry, errors: own, count } of results) {
    const errors = [...own, ...(across.get(entry.name) ?? []), ...(proven.get(entry.name) ?? []), ...(ordered.get(entry.name) ?? []),
      ...(openings.get(entry.name) ?? [])];
    records += count;
    if (errors.length) {
      failed++;
      console.log(`FAIL ${entry.name}.txt (${count} records)`);
      for (const e of errors.slice(0, 20)) console.log(`  ${e}`);
      if (errors.length > 20) console.log(`  ... and ${errors.length - 20} more`);
    } else {
      console.log(`ok   ${entry.name}.txt (${count} records)`);
    }
  }
  console.log(`${CATALOGUE.length - failed} passed, ${failed} failed (${records} records replayed)`);
  return failed === 0;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2];
  if (!dir) {
    console.error('usage: node check.mjs <collections folder>');
    process.exit(2);
  }
  process.exit(checkFolder(dir) ? 0 : 1);
}
