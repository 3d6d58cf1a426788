// node probe-tmp.mjs "label" depth  -> stockfish two lines and each alternative alone
import { CATALOGUE } from './lib/record.mjs';
import { EnginePool, scoreValue } from './lib/engine.mjs';
import { readCollection } from './lib/shipped.mjs';
import { userTurns } from './lib/deep.mjs';
import { OUT_DIR } from './lib/collection.mjs';
import { positionKey } from './lib/proofs.mjs';
const [label, move, depth = 30, alt] = process.argv.slice(2);
const [name, bp] = label.split(' ');
const [book, puzzle] = bp.split('/').map(Number);
const entry = CATALOGUE.find((c) => c.name === name);
const r = readCollection(OUT_DIR, entry).find((x) => x.book === book && x.puzzle === puzzle);
const t = userTurns(r.fen, r.moves).find((x) => x.move === move);
console.log(positionKey(t.fen));
const pool = new EnginePool(1);
const s = (l) => (l.mate !== null ? '#' + l.mate : l.cp);
const v = await pool.searchWith(`${positionKey(t.fen)} 0 1`, { depth: Number(depth), multipv: 2 });
console.log('multipv2', v.lines.map((l) => `${l.pv.slice(0,6).join(' ')} ${s(l)} d${l.depth}`).join(' | '));
if (alt) { const a = await pool.searchWith(`${positionKey(t.fen)} 0 1`, { depth: Number(depth), searchmoves: [alt] }); console.log('alone', alt, a.lines.map((l) => `${l.pv.slice(0,8).join(' ')} ${s(l)}`).join(' | ')); }
pool.close();
