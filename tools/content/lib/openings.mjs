// Opening collections, grown from two Polyglot books merged (pychess_book.bin and gnuchess-book's book.bin,
// a move's weight summed over both). A group of sibling collections teaches one repertoire: in any
// position, reached by whatever move order, it asks one user move.
// - Opponent replies are the book's moves that hold at least 10% of the book's weight in that position;
//   a group that does not get 50 lines a collection that way takes replies of 5% too, and a line through
//   such a reply is a sideline, kept only after every main line.
// - The user's move is the most played of the book's moves there (at least 5% of the weight, or the most
//   played) that is within 50 cp of the engine's best at depth 20 and leads on to a line.
// - A line ends where the book ends (no engine continuations) or at MAX_PLIES, always on a user move.
// The lines most likely to be met (the product of the replies' shares of the book's weight) are kept.
import { Chess } from 'chess.js';
import { bookMoves } from './polyglot.mjs';
import { scoreValue } from './engine.mjs';
import { OPENING_MARGIN_CP, OPENING_SEARCH_DEPTH } from './opening-rule.mjs';
import { OPENING_BOOKS_CREDIT, SIDELINE_MARK, openingNamer } from './naming.mjs';
import { lineFacts } from './rules.mjs';

export { OPENING_MARGIN_CP, OPENING_SEARCH_DEPTH };

export const MIN_PLIES = 8;
export const MAX_PLIES = 24;
export const REPLY_SHARE = 0.1;
export const SIDELINE_SHARE = 0.05;
// A line in which some opponent reply leaves the user this far ahead is a trap, not a main line.
export const TRAP_CP = 200;
// Traps stay a minority of a collection.
export const TRAP_SHARE = 0.2;
export const LINES_PER_COLLECTION = 50;

// A wall-clock time (ms) after which no new search starts; the lines that wait for one are left out.
const SEARCH_UNTIL = process.env.OPENING_SEARCH_UNTIL ? Date.parse(process.env.OPENING_SEARCH_UNTIL) : null;

const positionKey = (chess) => chess.fen().split(' ').slice(0, 4).join(' ');

function play(chess, u) {
  const next = new Chess(chess.fen());
  next.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
  return next;
}

// The program plays neither en passant nor an under-promotion.
function playable(chess, u) {
  const m = chess.moves({ verbose: true }).find((x) => x.lan === u);
  return !!m && !m.isEnPassant() && (!m.promotion || m.promotion === 'q');
}

// The book's view of a position: the opponent's replies of at least replyShare with their shares, the
// user's candidate moves most played first.
function bookView(chess, book, replyShare) {
  const total = book(chess).reduce((n, b) => n + b.weight, 0);
  const all = book(chess).filter((b) => playable(chess, b.uci));
  if (!total || !all.length) return { replies: [], candidates: [] };
  const replies = all.filter((b) => b.weight >= replyShare * total).map((b) => ({ uci: b.uci, share: b.weight / total }));
  const candidates = all.filter((b, i) => i === 0 || b.weight >= SIDELINE_SHARE * total).map((b) => b.uci);
  return { replies, candidates };
}

const viewCaches = new WeakMap(); // book -> position and reply share -> its view, kept across regrowths
// Grows the repertoire tree of one group from its start, given the user moves the engine has refused.
// Returns every line (uci moves from the initial position) with its likelihood, and whether it goes through
// a reply under REPLY_SHARE (a sideline). book(chess) gives the book's moves of a position, most played
// first, as [{ uci, weight }].
export function growLines({ side, prefix, fixed = {}, maxPlies = MAX_PLIES }, refused, book = bookMoves, replyShare = REPLY_SHARE) {
  const start = new Chess();
  const head = prefix.map((san) => start.move(san).lan);
  if (!viewCaches.has(book)) viewCaches.set(book, new Map());
  const views = viewCaches.get(book);
  const view = (chess) => {
    const k = positionKey(chess) + '|' + replyShare;
    if (!views.has(k)) views.set(k, bookView(chess, book, replyShare));
    return views.get(k);
  };
  const counts = new Map();
  // Lines below a node (0: a dead end, the book gives the user no move there).
  const count = (chess, ply) => {
    const k = positionKey(chess) + '|' + ply;
    if (counts.has(k)) return counts.get(k);
    counts.set(k, 0); // a cycle counts as a dead end
    let n = 0;
    if (chess.turn() === side) {
      const move = choose(chess, ply);
      n = move ? count(play(chess, move), ply + 1) : 0;
    } else if (ply + 2 > maxPlies) n = ply >= MIN_PLIES ? 1 : 0;
    else {
      for (const r of view(chess).replies) n += count(play(chess, r.uci), ply + 1);
      if (!n && ply >= MIN_PLIES) n = 1;
    }
    counts.set(k, n);
    return n;
  };
  const chosen = new Map();
  // One user move per position, whatever the ply: the most played candidate that leads on to a line.
  function choose(chess, ply) {
    const k = positionKey(chess);
    if (chosen.has(k)) return chosen.get(k);
    chosen.set(k, null);
    const candidates = fixed[ply] ? view(chess).candidates.filter((u) => u === fixed[ply]) : view(chess).candidates;
    const best = candidates.find((u) => !refused.has(k + '|' + u) && count(play(chess, u), ply + 1) > 0) ?? null;
    chosen.set(k, best);
    return best;
  }
  const lines = [];
  const walk = (chess, moves, likelihood, sideline) => {
    const ply = moves.length;
    if (chess.turn() === side) {
      const u = choose(chess, ply);
      if (u) walk(play(chess, u), [...moves, u], likelihood, sideline);
      return;
    }
    if (ply + 2 > maxPlies) {
      if (ply >= MIN_PLIES) lines.push({ moves, likelihood, sideline });
      return;
    }
    const before = lines.length;
    for (const r of view(chess).replies) {
      const next = play(chess, r.uci);
      if (count(next, ply + 1)) walk(next, [...moves, r.uci], likelihood * r.share, sideline || r.share < REPLY_SHARE);
    }
    if (lines.length === before && ply >= MIN_PLIES) lines.push({ moves, likelihood, sideline });
  };
  // The start itself: the user's moves in the prefix are the repertoire's too.
  const root = new Chess();
  for (const u of head) root.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
  walk(root, head, 1, false);
  return { lines, head };
}

// How likely a line is to be met: the product, over the opponent's moves from the initial position, of
// each move's share of the book's weight in its position (0 for a move the book does not give there; a
// position the book does not hold counts for nothing).
const bookCaches = new WeakMap(); // book -> position key -> its moves: the lines of a collection share their starts
export function lineLikelihood(moves, side, book = bookMoves) {
  if (!bookCaches.has(book)) bookCaches.set(book, new Map());
  const cache = bookCaches.get(book);
  const chess = new Chess();
  let likelihood = 1;
  for (const u of moves) {
    if (chess.turn() !== side) {
      const k = positionKey(chess);
      if (!cache.has(k)) cache.set(k, book(chess));
      const all = cache.get(k);
      const total = all.reduce((n, b) => n + b.weight, 0);
      if (total) likelihood *= (all.find((b) => b.uci === u)?.weight ?? 0) / total;
    }
    chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
  }
  return likelihood;
}

// The user's positions of a line, with the move asked in each.
function userTurns(moves, side) {
  const chess = new Chess();
  const out = [];
  moves.forEach((u, ply) => {
    if (chess.turn() === side) out.push({ key: positionKey(chess), fen: `${positionKey(chess)} 0 1`, move: u, ply });
    chess.move({ from: u.slice(0, 2), to: u.slice(2, 4), promotion: u[4] });
  });
  return out;
}

// Engine verdict on one user move: its loss against the best move at the search depth, and the score of
// the position for the user. Two-line searches are proofs (proofs.txt); a move outside both lines is
// scored alone (move-scores.txt).
async function judge(pool, turn) {
  const r = await pool.analyse(turn.fen, { depth: OPENING_SEARCH_DEPTH, multipv: 2 });
  const [first, second] = r.lines;
  if (!first) return { ok: false, loss: Infinity, score: 0 };
  const best = scoreValue(first);
  let mine;
  if (first.pv[0] === turn.move) mine = best;
  else if (second && second.pv[0] === turn.move) mine = scoreValue(second);
  else {
    const alone = await pool.scoreMove(turn.fen, OPENING_SEARCH_DEPTH, turn.move);
    mine = alone ? scoreValue(alone) : -Infinity;
  }
  return { ok: best - mine <= OPENING_MARGIN_CP, loss: best - mine, score: best };
}

// Sorts main lines before sidelines, each most likely first, ties by move text.
const byLikelihood = (a, b) => a.sideline - b.sideline || b.likelihood - a.likelihood || (a.text < b.text ? -1 : a.text > b.text ? 1 : 0);

// Chooses each collection's lines from the group's tree: the most likely first, traps limited to a
// minority. verdicts: what the engine said of each user move so far (unknown ones count as sound).
function choose(group, lines, verdicts, name) {
  const isTrap = (l) => userTurns(l.moves, group.side).some((t, i) => i > 0 && (verdicts.get(t.key + '|' + t.move)?.score ?? 0) >= TRAP_CP);
  const pick = (pool, want) => {
    const out = [];
    let traps = 0;
    for (const l of [...pool].sort(byLikelihood)) {
      if (out.length >= want) break;
      const trap = isTrap(l);
      if (trap && traps + 1 > Math.floor(want * TRAP_SHARE)) continue;
      if (trap) traps++;
      out.push({ ...l, trap });
    }
    return out;
  };
  const picked = new Map();
  for (const c of group.collections) picked.set(c.name, []);
  if (group.split === 'eco') {
    // One pool cut in order of the opening code of each line's name.
    const all = pick(lines, LINES_PER_COLLECTION * group.collections.length);
    all.sort((a, b) => (a.code < b.code ? -1 : a.code > b.code ? 1 : 0) || byLikelihood(a, b));
    const per = Math.ceil(all.length / group.collections.length);
    group.collections.forEach((c, i) => picked.set(c.name, all.slice(i * per, (i + 1) * per)));
  } else {
    for (const c of group.collections) picked.set(c.name, pick(lines.filter((l) => c.holds(l)), LINES_PER_COLLECTION));
  }
  return name ? picked.get(name) : picked;
}

// Builds a whole group: grows the tree, proves every user move of the lines chosen, refuses the moves that
// fail and grows again, until every chosen line is proven. Returns name -> { lines, report }.
async function buildGroup(group, { pool, log }, until) {
  const namer = openingNamer();
  const refused = new Set();
  const verdicts = new Map();
  let searched = 0;
  let unsearched = 0;
  let sidelines = false;
  let rounds = 0;
  for (;;) {
    rounds++;
    // A line that comes back to a position (6.Be3 Ng4 7.Bc1 Nf6) is no line to learn.
    const grow = (share) => {
      const ls = growLines(group, refused, bookMoves, share).lines.filter((l) => !lineFacts(new Chess().fen(), l.moves).repeated);
      for (const l of ls) {
        l.text = l.moves.join(' ');
        const named = namer.lookup(l.moves);
        l.code = named?.code ?? '';
        l.credit = (namer(l.moves) ?? OPENING_BOOKS_CREDIT) + (l.sideline ? SIDELINE_MARK : '');
      }
      return ls;
    };
    const short = (ls) => (group.split === 'eco' ? ls.length < LINES_PER_COLLECTION * group.collections.length : group.collections.some((c) => ls.filter((l) => c.holds(l)).length < LINES_PER_COLLECTION));
    let lines = grow(REPLY_SHARE);
    sidelines = short(lines);
    if (sidelines) lines = grow(SIDELINE_SHARE);
    const picked = choose(group, lines, verdicts);
    // Line by line, the most likely first, each from its first move: when the time given for searching runs
    // out, the lines searched so far are whole.
    const turns = new Map();
    const ranked = [...picked.values()].flatMap((ls) => ls.map((l, rank) => ({ l, rank }))).sort((a, b) => a.rank - b.rank);
    for (const { l } of ranked) for (const t of userTurns(l.moves, group.side)) if (!turns.has(t.key + '|' + t.move)) turns.set(t.key + '|' + t.move, t);
    const todo = [...turns.entries()].filter(([k]) => !verdicts.has(k));
    let refusedNow = false;
    // Past the time given for searching (OPENING_SEARCH_UNTIL), lines still waiting for a search are not kept.
    const late = todo.length && until && Date.now() > until;
    if (late) {
      for (const [k] of todo) verdicts.set(k, { ok: false, pending: true });
      unsearched = todo.length;
    }
    for (const [k, t] of late ? [] : todo) {
      if (until && Date.now() > until) break;
      const v = await judge(pool, t);
      searched++;
      verdicts.set(k, v);
      if (!v.ok) {
        if (t.ply < group.prefix.length) throw new Error(`${group.name}: the start itself fails: ${t.move} loses ${v.loss} cp`);
        refused.add(k);
        refusedNow = true;
        log(`${group.name}: refused ${t.move} in ${t.key} (${v.loss} cp)`);
        break;
      }
    }
    if (refusedNow) continue;
    // Every chosen user move is proven; choose again in case the scores found new traps.
    const again = choose(group, lines, verdicts);
    const same = [...picked.keys()].every((n) => again.get(n).map((l) => l.text).join('\n') === picked.get(n).map((l) => l.text).join('\n'));
    if (!same) continue;
    const out = new Map();
    for (const c of group.collections) {
      const proven = (l) => userTurns(l.moves, group.side).every((t) => verdicts.get(t.key + '|' + t.move)?.ok);
      const ls = picked.get(c.name).filter(proven);
      const waiting = picked.get(c.name).length - ls.length;
      const inGroup = group.split === 'eco' ? lines.length : lines.filter((l) => c.holds(l)).length;
      out.set(c.name, {
        lines: ls,
        report: {
          sources: `${OPENING_BOOKS_CREDIT} from ${group.prefix.length ? '1.' + group.prefix.join(' ') : 'the initial position'} (${c.what}); opponent replies of at least ${REPLY_SHARE * 100}% of the book's weight${sidelines ? `, then sidelines through replies of ${SIDELINE_SHARE * 100}% (marked "sideline")` : ''}; the user's move the most played within ${OPENING_MARGIN_CP} cp of Stockfish's best at depth ${OPENING_SEARCH_DEPTH}; names from pychess eco.db`,
          candidates: inGroup,
          proven: ls.length,
          rejected: { 'user move more than 50 cp worse (refused, the tree grown again)': refused.size, ...(waiting ? { 'not searched in the time given (OPENING_SEARCH_UNTIL)': waiting } : {}) },
          figures: {
            group: group.collections.map((x) => x.name).join(', '),
            linesInTree: lines.length,
            linesInCollection: inGroup,
            userMovesSearched: searched,
            userMovesProven: [...verdicts.values()].filter((v) => v.ok).length,
            refused: refused.size,
            ...(waiting ? { linesNotSearched: waiting, userMovesNotSearched: unsearched } : {}),
            rounds,
            traps: ls.filter((l) => l.trap).length,
            sidelines: ls.filter((l) => l.sideline).length,
            plies: ls.length ? [Math.min(...ls.map((l) => l.moves.length)), Math.max(...ls.map((l) => l.moves.length))] : [],
          },
        },
      });
    }
    return out;
  }
}

const groups = new Map();
// Sibling collections share one build of their group. With OPENING_SEARCH_UNTIL, the time left is shared
// out among the groups still to be built in this run (ctx.selecting), by their number of collections.
export async function buildOpening(name, group, ctx) {
  if (!groups.has(group.name)) {
    let until = null;
    if (SEARCH_UNTIL) {
      const selecting = ctx.selecting ?? group.collections.map((c) => c.name);
      const left = ctx.openingGroups.filter((g) => !groups.has(g.name) && g.collections.some((c) => selecting.includes(c.name)));
      const share = group.collections.length / Math.max(1, left.reduce((n, g) => n + g.collections.length, 0));
      until = Date.now() + Math.max(0, SEARCH_UNTIL - Date.now()) * Math.min(1, share);
    }
    groups.set(group.name, buildGroup(group, ctx, until));
  }
  const { lines, report } = (await groups.get(group.name)).get(name);
  return {
    puzzles: lines.map((l, order) => ({
      fen: new Chess().fen(),
      moves: l.moves,
      mode: 'opening',
      credit: l.credit,
      difficulty: [l.moves.length],
      order,
    })),
    report,
  };
}
