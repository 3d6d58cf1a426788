// A small pool of solver threads; results are the same whichever thread proves a problem.
import { Worker } from 'node:worker_threads';
import { Rejection } from './solver.mjs';

export class SolverPool {
  constructor(size = 2) {
    this.workers = [];
    this.idle = [];
    this.waiting = [];
    this.pending = new Map();
    this.nextId = 0;
    for (let i = 0; i < size; i++) {
      const w = new Worker(new URL('./solve-worker.mjs', import.meta.url));
      w.on('message', (msg) => {
        const { resolve, reject } = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        this.release(w);
        if (msg.error) reject(new Error(msg.error));
        else if (msg.rule) reject(new Rejection(msg.rule, msg.detail));
        else resolve({ moves: msg.moves });
      });
      this.workers.push(w);
      this.idle.push(w);
    }
  }

  release(w) {
    const next = this.waiting.shift();
    if (next) next(w);
    else this.idle.push(w);
  }

  acquire() {
    if (this.idle.length) return Promise.resolve(this.idle.pop());
    return new Promise((resolve) => this.waiting.push(resolve));
  }

  async solve(fen, n, nodeBudget) {
    const w = await this.acquire();
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      w.postMessage({ id, fen, n, nodeBudget });
    });
  }

  close() {
    for (const w of this.workers) w.terminate();
  }
}
