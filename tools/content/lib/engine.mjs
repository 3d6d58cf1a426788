// Stockfish over UCI with fixed settings (one thread, fixed hash, depth or node limits, never time),
// and an on-disk cache keyed by engine version, settings and position, so reruns are fast and identical.
import fs from 'node:fs';
import path from 'node:path';
import { spawn, execFileSync } from 'node:child_process';
import { cacheDir } from './sources.mjs';
import { MoveScoreCache, ProofCache, engineTag, positionKey } from './proofs.mjs';

export const STOCKFISH = process.env.STOCKFISH || '/usr/games/stockfish';
export const HASH_MB = 64;
// The machine is shared: one engine process unless asked for more.
export const ENGINES = Math.max(1, Number(process.env.CONTENT_ENGINES) || 1);

export function engineVersion(binary = STOCKFISH) {
  const out = execFileSync(binary, { input: 'uci\nquit\n' }).toString();
  const m = /^id name (.*)$/m.exec(out);
  return m ? m[1].trim() : 'unknown';
}

export class EngineDied extends Error {}

class Engine {
  constructor(binary = STOCKFISH) {
    this.proc = spawn(binary, [], { stdio: ['pipe', 'pipe', 'ignore'] });
    this.buffer = '';
    this.waiters = [];
    this.dead = false;
    // An engine that dies (crashed, or killed from outside) fails the search in progress instead of
    // leaving it waiting for ever; the pool starts another engine and searches again.
    this.exited = new Promise((resolve) => this.proc.on('exit', (code, signal) => resolve(signal ?? code)));
    this.exited.then(() => (this.dead = true));
    this.proc.stdin.on('error', () => {});
    this.proc.stdout.on('data', (d) => {
      this.buffer += d.toString();
      let i;
      while ((i = this.buffer.indexOf('\n')) >= 0) {
        const line = this.buffer.slice(0, i).trim();
        this.buffer = this.buffer.slice(i + 1);
        for (const w of [...this.waiters]) w(line);
      }
    });
    this.send('uci');
    this.send('setoption name Threads value 1');
    this.send(`setoption name Hash value ${HASH_MB}`);
  }

  send(cmd) {
    this.proc.stdin.write(cmd + '\n');
  }

  until(pred) {
    const lines = [];
    const found = new Promise((resolve) => {
      const w = (line) => {
        lines.push(line);
        if (pred(line)) {
          this.waiters.splice(this.waiters.indexOf(w), 1);
          resolve(lines);
        }
      };
      this.waiters.push(w);
    });
    return Promise.race([found, this.exited.then((why) => Promise.reject(new EngineDied(`engine exited (${why})`)))]);
  }

  // A fresh hash before every search keeps each result independent of what was searched before.
  // movetime (ms), beside a depth, stops a search that would run far longer than its kind usually does.
  async search(fen, { depth, nodes, movetime, multipv = 1, searchmoves = [] }) {
    this.send('ucinewgame');
    this.send(`setoption name MultiPV value ${multipv}`);
    this.send('isready');
    await this.until((l) => l === 'readyok');
    this.send(`position fen ${fen}`);
    const limit = (depth ? `depth ${depth}` : `nodes ${nodes}`) + (movetime ? ` movetime ${movetime}` : '');
    const sm = searchmoves.length ? ` searchmoves ${searchmoves.join(' ')}` : '';
    const done = this.until((l) => l.startsWith('bestmove'));
    this.send(`go ${limit}${sm}`);
    const lines = await done;
    const byPv = new Map();
    const trace = []; // [nodes, first move] of the first line at every report, as the search went on
    for (const l of lines) {
      if (!l.startsWith('info') || !l.includes(' pv ') || l.includes('lowerbound') || l.includes('upperbound')) continue;
      const mpv = Number(/ multipv (\d+)/.exec(l)?.[1] ?? 1);
      const d = Number(/ depth (\d+)/.exec(l)[1]);
      const score = / score (cp|mate) (-?\d+)/.exec(l);
      const pv = l.slice(l.indexOf(' pv ') + 4).trim().split(' ');
      byPv.set(mpv, { depth: d, cp: score[1] === 'cp' ? Number(score[2]) : null, mate: score[1] === 'mate' ? Number(score[2]) : null, pv });
      if (mpv === 1) trace.push([Number(/ nodes (\d+)/.exec(l)?.[1] ?? 0), pv[0]]);
    }
    const best = lines[lines.length - 1].split(' ')[1];
    const result = [...byPv.entries()].sort((a, b) => a[0] - b[0]).map(([, v]) => v);
    return { best, lines: result, trace };
  }

  quit() {
    this.send('quit');
  }
}

// Converts a line's score to centipawns from the side to move; mates dominate everything.
export function scoreValue(line) {
  if (line.mate !== null) return line.mate > 0 ? 100000 - line.mate : -100000 - line.mate;
  return line.cp;
}

export class EnginePool {
  // binary: another UCI engine than STOCKFISH (the re-check's second opinion).
  constructor(size = ENGINES, binary = STOCKFISH) {
    this.size = size;
    this.binary = binary;
    this.engines = [];
    this.idle = [];
    this.queue = [];
    this.version = engineVersion(binary);
    this.proofs = new ProofCache(engineTag(this.version));
    this.moveScores = new MoveScoreCache(engineTag(this.version));
    this.proofHits = 0;
    this.cacheFile = path.join(cacheDir(), 'engine-cache.jsonl');
    this.cache = new Map();
    this.hits = 0;
    this.misses = 0;
    if (fs.existsSync(this.cacheFile)) {
      for (const line of fs.readFileSync(this.cacheFile, 'utf8').split('\n')) {
        if (!line) continue;
        try {
          const { k, v } = JSON.parse(line);
          this.cache.set(k, v);
        } catch {
          // a line cut short by an interrupted run is simply recomputed
        }
      }
    }
    fs.mkdirSync(path.dirname(this.cacheFile), { recursive: true });
    this.out = fs.openSync(this.cacheFile, 'a');
  }

  // Two-line searches to a fixed depth are proofs: kept in the repository's proof cache, keyed by the
  // position alone (the move counters are always sent as "0 1").
  async prove(fen, depth) {
    const held = this.proofs.get(fen, depth);
    if (held) {
      this.proofHits++;
      return held.result;
    }
    this.misses++;
    const t = Date.now();
    const v = await this.searchWith(`${positionKey(fen)} 0 1`, { depth, multipv: 2 });
    // Filed under the depth every line really reached, so a proof never claims more than was searched.
    const reached = Math.min(depth, ...v.lines.map((l) => l.depth));
    this.proofs.put(fen, reached, v, Date.now() - t);
    return v;
  }

  // One search on an idle engine; if the engine dies during it, once more on a fresh one.
  async searchWith(fen, settings) {
    for (let attempt = 0; ; attempt++) {
      const engine = await this.acquire();
      try {
        return await engine.search(fen, settings);
      } catch (err) {
        if (!(err instanceof EngineDied) || attempt > 0) throw err;
        console.error(`${err.message} during a search of ${fen}; starting another engine`);
      } finally {
        if (engine.dead) this.engines.splice(this.engines.indexOf(engine), 1);
        this.release(engine);
      }
    }
  }

  // One move searched alone to a fixed depth: kept in the repository too (move-scores.txt), so the check
  // can judge an opening move that neither of the proof's two lines holds.
  async scoreMove(fen, depth, move) {
    const held = this.moveScores.get(fen, depth, move);
    if (held) {
      this.proofHits++;
      return held;
    }
    this.misses++;
    const v = await this.searchWith(`${positionKey(fen)} 0 1`, { depth, searchmoves: [move] });
    const line = v.lines[0];
    if (!line) return null;
    this.moveScores.put(fen, depth, move, line);
    return { cp: line.cp, mate: line.mate };
  }

  async analyse(fen, settings) {
    if (settings.depth && settings.multipv === 2 && !settings.nodes && !settings.searchmoves?.length) return this.prove(fen, settings.depth);
    const key = JSON.stringify([this.version, HASH_MB, fen, settings.depth ?? null, settings.nodes ?? null, settings.multipv ?? 1, settings.searchmoves ?? []]);
    if (this.cache.has(key)) {
      this.hits++;
      return this.cache.get(key);
    }
    this.misses++;
    if (process.env.VERBOSE) console.log(`  engine search ${key}`);
    const v = await this.searchWith(fen, settings);
    this.cache.set(key, v);
    fs.writeSync(this.out, JSON.stringify({ k: key, v }) + '\n');
    return v;
  }

  acquire() {
    if (this.idle.length) return Promise.resolve(this.idle.pop());
    if (this.engines.length < this.size) {
      const e = new Engine(this.binary);
      this.engines.push(e);
      return Promise.resolve(e);
    }
    return new Promise((resolve) => this.queue.push(resolve));
  }

  release(engine) {
    if (engine.dead) {
      // Its place goes to a fresh engine, started for whoever waits.
      const waiting = this.queue.shift();
      if (waiting) this.acquire().then(waiting);
      return;
    }
    const next = this.queue.shift();
    if (next) next(engine);
    else this.idle.push(engine);
  }

  close() {
    for (const e of this.engines) e.quit();
    fs.closeSync(this.out);
    this.proofs.close();
  }
}
