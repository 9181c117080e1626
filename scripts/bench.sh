#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in the release build (no sanitizers) and runs them: the save and load, the user-table merge, a kingdom's 30 days, one day of the app's own frame loop, then its long game of 100 days; arguments go to Google Benchmark.
# A benchmark whose work did not get done (its world stopped, its save failed) reports an error; the
# others still run, and the script then exits non-zero.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKINGDOM_TESTS=OFF -DKINGDOM_BENCH=ON >/dev/null
# Ninja's progress and any build error go to standard error, so the program's own output stays clean.
cmake --build "$build" -j "${KINGDOM_JOBS:-$(nproc)}" --target world_save_load user_merge kingdom_year kingdom_day long_game >&2
failed=()
for program in world_save_load user_merge kingdom_year kingdom_day long_game; do
  "$build/bench/$program" "$@" || failed+=("$program")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "bench: failed: ${failed[*]}" >&2
  exit 1
fi
