#!/usr/bin/env bash
# Installs what is missing, builds the tests with the address and undefined-behaviour sanitizers, runs CTest.
# KINGDOM_JOBS sets the parallel jobs (default: every core); arguments go to CTest. At the end it says how
# long the build and the tests took and how often the compiler cache hit.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib/ccache-stats.sh"
bash "$root/scripts/setup.sh"

build="$root/build/test"
jobs="${KINGDOM_JOBS:-$(nproc)}"
read -r hits0 misses0 < <(ccache_counts)
start=$SECONDS
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKINGDOM_SANITIZE=ON -DKINGDOM_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"
build_seconds=$((SECONDS - start))

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
start=$SECONDS
set +e
ctest --output-on-failure -j "$jobs" "$@"
status=$?
set -e
echo "time: build ${build_seconds} s, tests $((SECONDS - start)) s"
ccache_report "$hits0" "$misses0"
exit $status
