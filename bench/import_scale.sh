#!/bin/sh
# How the importer copes with a big puzzle database: peak memory and the time to its
# first progress line, beside the time to read the file once (cat).
#   bench/import_scale.sh BUILD_DIR [LINES]     (LINES of a generated puzzle CSV, 1000000 unless given)
# Nothing is written: the import runs without --yes into a scratch data folder, with
# --limit 1 so that one proof is enough, at depth 1.
set -eu
build=${1:?usage: import_scale.sh BUILD_DIR [LINES]}
lines=${2:-1000000}
program=$(cd "$build" && pwd)/brennolix
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp "$(dirname "$0")/../assets/collections/mates1.txt" "$work/data/"
chmod u+w "$work/data/mates1.txt"
awk -v n="$lines" 'BEGIN {
    print "PuzzleId,FEN,Moves,Rating,RatingDeviation,Popularity,NbPlays,Themes,GameUrl,OpeningTags"
    for (i = 1; i <= n; i++)
        printf "p%07d,1r4k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1,b8b2 a1a8 b2b8 a8b8,%d,80,90,100,backRankMate mateIn2,https://example.org/p%07d,\n", i, 600 + i % 2000, i
}' > "$work/db.csv"
echo "file: $(du -m "$work/db.csv" | cut -f1) MB, $lines puzzles"
start=$(date +%s.%N); cat "$work/db.csv" > /dev/null; end=$(date +%s.%N)
echo "read once (cat): $(echo "$end - $start" | bc) s"
cd "$work/data"
start=$(date +%s.%N)
"$program" --import "$work/db.csv" --into mates1 --book 2 --depth 1 --limit 1 2> "$work/err" > /dev/null &
runner=$!
# The program's own peak (the engine, its child, is not counted), read until it ends;
# and the first progress line on standard error ("Reading" while the file is counted, then "Proving").
first=""
peak=0
while kill -0 "$runner" 2>/dev/null; do
    hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$runner/status" 2>/dev/null || true)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm
    [ -z "$first" ] && grep -qE "Reading|Proving" "$work/err" 2>/dev/null && first=$(date +%s.%N)
    sleep 0.05
done
end=$(date +%s.%N)
wait "$runner" || true
echo "first progress line: $(echo "${first:-$end} - $start" | bc) s"
echo "peak RSS of the program: $peak KB; whole run: $(echo "$end - $start" | bc) s"
