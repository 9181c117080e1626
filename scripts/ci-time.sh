#!/usr/bin/env bash
# Measures CI as it runs: clones this checkout's HEAD into a fresh temporary folder, runs .ci/run there
# and prints the wall time with the build's and the tests' shares. --cold runs it with an empty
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
[ "$keep" -eq 1 ] && echo "ci-time: log in $work/ci.log"
exit $status
