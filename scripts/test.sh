#!/usr/bin/env bash
# Installs what is missing, checks the include borders (scripts/check-includes.sh), builds the tests with the address and undefined-behaviour sanitizers, runs CTest.
# KINGDOM_JOBS sets the parallel jobs (default: every core); arguments go to CTest (for example
# `-R FarmRoadTest`, `-L kingdom_world_tests`). `--filter PATTERN` runs instead only the tests that match the
# GoogleTest filter PATTERN (`Suite.Test`, `Suite.*`, `*Save*`), each test program once, with their output.
# At the end it says how long the build and the tests took and how often the compiler cache hit. When the
# release game has been built (build/release/app/kingdom, made by play.sh or roads.sh) and the whole
# suite ran, scripts/roads.sh then plays every shipped road in it; a fresh clone has no release build,
# and building one would double CI's compile time, so there the roads are played by their road tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib/ccache-stats.sh"
bash "$root/scripts/setup.sh"
# The borders between the data side and the UI, before anything is built.
bash "$root/scripts/check-includes.sh"

build="$root/build/test"
jobs="${KINGDOM_JOBS:-$(nproc)}"
filter=""
if [ "${1:-}" = "--filter" ]; then
  [ $# -ge 2 ] || { echo "usage: $0 --filter PATTERN" >&2; exit 2; }
  filter="$2"
  shift 2
fi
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
if [ -n "$filter" ]; then
  # Every test program with the filter, in parallel; the output of those that ran a test.
  export KINGDOM_RESOURCE_DIR="$root/resources" filter
  find "$build" -name '*_tests' -type f -perm -u+x | sort |
    xargs -P "$jobs" -I{} bash -c 'out="$(mktemp)"; cd "$(dirname "{}")"; "{}" --gtest_filter="$filter" >"$out" 2>&1; code=$?
      if ! grep -q "^\[==========\] 0 tests" "$out"; then cat "$out"; fi; rm -f "$out"; exit $((code != 0))'
  status=$?
else
  ctest --output-on-failure -j "$jobs" "$@"
  status=$?
fi
set -e
echo "time: build ${build_seconds} s, tests $((SECONDS - start)) s"
ccache_report "$hits0" "$misses0"
if [ -z "$filter" ] && [ $# -eq 0 ] && [ -x "$root/build/release/app/kingdom" ]; then
  bash "$root/scripts/roads.sh" || status=1
fi
exit $status
