#!/bin/sh
# One engine against one per core: the wall time of proving the same 30 puzzles.
#   bench/import_parallel.sh BUILD_DIR PGN [ROUNDS [DEPTH]]
# PGN: any puzzle PGN of 30 games or more (the first 30 are taken), e.g. the checkmate
# patterns pychess ships. Nothing is written: the import runs without --yes into a
# scratch data folder. The two runs alternate, ROUNDS times (3 unless given).
set -eu
build=${1:?usage: import_parallel.sh BUILD_DIR PGN [ROUNDS [DEPTH]]}
pgn=${2:?usage: import_parallel.sh BUILD_DIR PGN [ROUNDS [DEPTH]]}
rounds=${3:-3}
depth=${4:-14}
program=$(cd "$build" && pwd)/brennolix
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp "$(dirname "$0")/../assets/collections/WTactic1.txt" "$work/data/"
chmod u+w "$work/data/WTactic1.txt"
# The first 30 games: a game starts at its first tag after a movetext.
awk 'BEGIN { games = 0; inMoves = 0 }
     /^\[/ { if (inMoves || games == 0) { games++; inMoves = 0 } if (games > 30) exit }
     /^[^[]/ && NF { inMoves = 1 }
     { print }' "$pgn" > "$work/puzzles.pgn"
echo "puzzles: $(grep -c '^\[FEN' "$work/puzzles.pgn") positions, depth $depth, $(nproc) cores"
cd "$work/data"
for round in $(seq "$rounds"); do
    for engines in 1 "$(nproc)"; do
        start=$(date +%s.%N)
        "$program" --import "$work/puzzles.pgn" --into WTactic1 --book all --depth "$depth" \
            --engines "$engines" > "$work/report-$engines" 2>/dev/null || true
        end=$(date +%s.%N)
        echo "$engines $(echo "$end - $start" | bc)" >> "$work/times"
    done
done
tail -n 1 "$work/report-1"
cmp -s "$work/report-1" "$work/report-$(nproc)" && echo "reports: the same" || echo "reports: DIFFER"
median() { grep "^$1 " "$work/times" | cut -d' ' -f2 | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
one=$(median 1); many=$(median "$(nproc)")
echo "one engine: median $one s; $(nproc) engines: median $many s; ratio $(echo "scale=2; $many / $one" | bc)"
echo "all runs (engines seconds):"; cat "$work/times"
