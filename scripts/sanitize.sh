#!/bin/sh
# Builds the program and its tests with clang under AddressSanitizer and UBSan,
# any finding fatal, into build-sanitize/, and runs the test suite there (the
# fuzz target's short run included). Extra arguments go to ctest (e.g. -R tst_collections).
# Installs clang and its sanitizer and libFuzzer runtime from Debian when missing.
# CI runs it (.ci/run), then scripts/fuzz.sh over the fuzz targets built here.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
# What the normal suite needs too (the collection check's npm modules among it).
sh "$here/scripts/install-deps.sh" --tests
if ! command -v clang++ >/dev/null 2>&1 || ! dpkg -s libclang-rt-14-dev >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends clang libclang-rt-14-dev
fi
out="$here/build-sanitize"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRENNOLIX_BENCHMARKS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags"
cmake --build "$out" --parallel
cd "$out"
# The package round trip builds and installs a release package of its own: it tests
# the packaging, not this build, so it is left to the normal suite.
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" \
LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 1200 -E '^install_deb_roundtrip$' "$@"
