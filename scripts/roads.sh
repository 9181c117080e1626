#!/usr/bin/env bash
# Plays every shipped road (scripts/autoplay/*.txt) in the release game, each alone on a fresh data
# folder with the game's own development server, and prints one line a road: pass or FAIL, its wall
# time and, for a failure, the failing step and where its output was kept. A road's "# options:"
# line names the options it is played with (--seed 7 unless it names a seed); a road with a
# "pending" comment line starts from what the game cannot reach yet and is listed as skipped. Arguments
# name the roads to play (`bash scripts/roads.sh hud mail`); none: every road. Exit code 1 when a
# road failed.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib/release-build.sh"
bash "$root/scripts/setup.sh" || exit 1
release_build "$root" || exit 1
game="$root/build/release/app/kingdom"

roads=()
if [ $# -eq 0 ]; then
  roads=("$root"/scripts/autoplay/*.txt)
else
  for name in "$@"; do
    roads+=("$root/scripts/autoplay/${name%.txt}.txt")
  done
fi

logs="$(mktemp -d "${TMPDIR:-/tmp}/kingdom-roads.XXXXXX")"
failed=0
skipped=0
start=$SECONDS
for road in "${roads[@]}"; do
  name="$(basename "$road" .txt)"
  # A road whose start the game cannot reach yet says so on its "pending" comment line.
  pending="$(sed -n 's/^# pending: *//p' "$road" 2>/dev/null | head -n 1)"
  if [ -n "$pending" ]; then
    printf 'skip  %-14s            pending: %s\n' "$name" "$pending"
    skipped=$((skipped + 1))
    continue
  fi
  read -r -a options < <(sed -n 's/^# options://p' "$road" 2>/dev/null | head -n 1)
  [[ " ${options[*]:-} " == *" --seed "* ]] || options+=(--seed 7)
  data="$(mktemp -d "${TMPDIR:-/tmp}/kingdom-road-$name.XXXXXX")"
  log="$logs/$name.log"
  t0=${EPOCHREALTIME/./}
  "$game" --script "$road" --data "$data" "${options[@]}" >"$log" 2>&1
  code=$?
  tenths=$(((${EPOCHREALTIME/./} - t0) / 100000))
  seconds="$((tenths / 10)).$((tenths % 10))"
  if [ $code -eq 0 ] && grep -qx 'script: done' "$log"; then
    printf 'pass  %-14s %7s s\n' "$name" "$seconds"
    rm -rf "$data"
  else
    printf 'FAIL  %-14s %7s s  %s (output: %s, data: %s)\n' "$name" "$seconds" \
      "$(grep '^script: \|^error: ' "$log" | tail -n 1)" "$log" "$data"
    failed=$((failed + 1))
  fi
done
echo "roads: $((${#roads[@]} - skipped)) played, $failed failed, $skipped pending, $((SECONDS - start)) s"
[ $failed -eq 0 ] && rm -rf "$logs"
exit $((failed != 0))
