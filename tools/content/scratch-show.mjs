import fs from 'node:fs';
const [file, n] = process.argv.slice(2);
const lines = fs.readFileSync(file, 'latin1').split('\r\n');
const rec = lines[Number(n)];
const board = rec.slice(22, 86);
for (let r = 8; r >= 1; r--) console.log(r, board.slice((r - 1) * 8, r * 8).split('').join(' '));
console.log('  1 2 3 4 5 6 7 8');
console.log(rec.slice(86, 598).trim());
