#!/usr/bin/env bash
# Measures CI as it runs: clones this checkout's HEAD into a fresh temporary folder, runs .ci/run there
# and prints the wall time with the build's and the tests' shares, the ten slowest CTest entries and
# the share of the test processes' time that went into starting them. --cold runs it with an empty
# compiler cache (a new machine); without it the machine's cache serves, as it does for CI.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cold=0
keep=0
for arg in "$@"; do
  case "$arg" in
    --cold) cold=1 ;;
    --keep) keep=1 ;;
    *) echo "usage: $0 [--cold] [--keep]" >&2; exit 2 ;;
  esac
done

work="$(mktemp -d)"
cleanup() { [ "$keep" -eq 1 ] || rm -rf "$work"; }
trap cleanup EXIT
git clone -q "$root" "$work/clone"
if [ "$cold" -eq 1 ]; then
  export CCACHE_DIR="$work/ccache"
fi

echo "ci-time: running .ci/run in $work/clone ($(nproc) cores$([ "$cold" -eq 1 ] && echo ", empty compiler cache"))"
start=$SECONDS
set +e
(cd "$work/clone" && CI=true bash .ci/run </dev/null >"$work/ci.log" 2>&1)
status=$?
set -e
wall=$((SECONDS - start))

times="$(grep -E '^time: build [0-9]+ s, tests [0-9]+ s$' "$work/ci.log" | tail -1 || true)"
build_s="$(echo "$times" | awk '{print $3}')"
tests_s="$(echo "$times" | awk '{print $6}')"
echo "ci-time: exit ${status}, wall ${wall} s"
if [ -n "$times" ] && [ "$wall" -gt 0 ]; then
  echo "ci-time: build ${build_s} s ($((100 * build_s / wall))%), tests ${tests_s} s ($((100 * tests_s / wall))%)," \
    "the rest (setup, configure) $((wall - build_s - tests_s)) s"
fi
grep -E '^ccache: ' "$work/ci.log" | tail -1 || true
grep -E 'tests passed|tests failed' "$work/ci.log" | tail -1 || true

# CTest's lines "  3/210 Test  #17: NAME ....   Passed   12.34 sec": the slowest, and their sum.
entries="$work/entries.txt"
sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: (.*[^ ]) \.+ *[^0-9]* +([0-9.]+) sec$/\2\t\1/p' "$work/ci.log" | sort -rn >"$entries" || true
if [ -s "$entries" ]; then
  echo "ci-time: the ten slowest of $(wc -l <"$entries") CTest entries:"
  head -10 "$entries" | awk -F'\t' '{printf "  %8.1f s  %s\n", $1, substr($2, 1, 110)}'
  process_total="$(awk -F'\t' '{s += $1} END {printf "%.0f", s}' "$entries")"
  # A process's start: the program listing its tests (loading, relocations, sanitizer set-up, exit),
  # the best of three, times the entries that start it.
  build="$work/clone/build/test"
  start_ms=0
  for shards in $(find "$build" -name '*_tests_shards.cmake' 2>/dev/null | sort); do
    program="${shards%_shards.cmake}"
    count="$(grep -c '^add_test(' "$shards")"
    best=0
    for _ in 1 2 3; do
      t0="$(date +%s%N)"
      (cd "$(dirname "$program")" && ASAN_OPTIONS=abort_on_error=1 "$program" --gtest_list_tests >/dev/null 2>&1) || true
      t=$((($(date +%s%N) - t0) / 1000000))
      if [ "$best" -eq 0 ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    start_ms=$((start_ms + best * count))
    echo "  start of $(basename "$program"): ${best} ms, ${count} entries"
  done
  awk -v total="$process_total" -v start="$start_ms" 'BEGIN {
    printf "ci-time: test processes %d s in all, of which starting them about %d s (%d%%)\n",
      total, start / 1000, (total > 0 ? 100 * start / 1000 / total : 0) }'
fi
[ "$keep" -eq 1 ] && echo "ci-time: log in $work/ci.log"
exit $status
