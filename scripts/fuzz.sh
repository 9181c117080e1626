#!/usr/bin/env bash
# Builds one fuzz target with clang and libFuzzer (address and undefined-behaviour sanitizers) and fuzzes it for the given seconds, starting from its committed corpus.
# Usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]; TARGET is one of the names in fuzz/CMakeLists.txt.
# New inputs go to build/fuzz/corpus/TARGET; a finding is written to build/fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 2 ]; then
    echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
    exit 2
fi
target="$1"
seconds="$2"
shift 2
bash "$root/scripts/setup.sh" fuzz

build="$root/build/fuzz"
jobs="${KINGDOM_JOBS:-$(nproc)}"
# The compile flags, shared with the test build's clang check: fuzz/clang_flags.txt.
flags="$(grep -v '^#' "$root/fuzz/clang_flags.txt")"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKINGDOM_TESTS=OFF -DKINGDOM_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$jobs" --target "fuzz_$target"

corpus="$build/corpus/$target"
findings="$build/findings"
mkdir -p "$corpus" "$findings"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
exec "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/$target-" "$@" "$corpus" "$root/fuzz/corpus/$target"
