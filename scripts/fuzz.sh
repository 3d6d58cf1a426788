#!/bin/sh
# Runs each libFuzzer target for a bounded time: scripts/fuzz.sh [SECONDS] [BUILD]
# (60 s and build-sanitize/ by default; scripts/sanitize.sh builds the targets there).
# Each starts from its seeds (the shipped collections; tests/fuzz/corpus/import) and
# what earlier runs kept in BUILD/tests/fuzz/corpus-NAME. A crash, a sanitizer report
# or a broken promise of the target leaves its input as BUILD/tests/fuzz/NAME-crash-*
# and fails the run.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$(cd "${2:-$here/build-sanitize}" && pwd)
status=0
for target in fuzz_collection fuzz_import; do
    dir="$build/tests/fuzz"
    if [ ! -x "$dir/$target" ]; then
        echo "fuzz.sh: $dir/$target is not built (clang with libFuzzer: scripts/sanitize.sh builds it)"
        exit 1
    fi
    mkdir -p "$dir/corpus-$target"
    echo "== $target, $seconds s"
    if ! ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
        "$dir/$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$dir/$target-" "$dir/corpus-$target" "$dir/seeds-$target"; then
        echo "fuzz.sh: $target found a fault; the input is in $dir/$target-*"
        status=1
    fi
done
exit $status
