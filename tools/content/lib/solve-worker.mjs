// Runs the exact mate solver off the main thread, so two problems are proven at once.
import { parentPort } from 'node:worker_threads';
import { Rejection, solveMate } from './solver.mjs';

parentPort.on('message', ({ id, fen, n, nodeBudget }) => {
  try {
    const { moves } = solveMate(fen, n, { nodeBudget });
    parentPort.postMessage({ id, moves });
  } catch (err) {
    if (err instanceof Rejection) parentPort.postMessage({ id, rule: err.rule, detail: err.detail });
    else parentPort.postMessage({ id, error: String(err.stack || err) });
  }
});
