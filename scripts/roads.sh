#!/usr/bin/env bash
# Plays roads in the release game, each alone on a fresh data folder with the game's own development
# server, and prints one line a road: pass or FAIL, its wall time and, for a failure, the failing step
# and where its output was kept. The game takes a road's options from its "# options:" line, and
# roads.sh adds none: a road plays as it does when a user plays the file alone (every shipped road
# names its seed there, as its road test plays it). A road with a "pending"
# comment line starts from what the game cannot reach yet and is listed as skipped. A road with an
# "# after: NAME" line goes on from where the shipped road NAME left its data folder: NAME is played
# first on the same fresh folder (and must pass), then the road, as the game is started again.
#
#   bash scripts/roads.sh                 every shipped road (scripts/autoplay/*.txt)
#   bash scripts/roads.sh hud mail        the shipped roads of those names
#   bash scripts/roads.sh path/to/my.txt  a road file anywhere
#   bash scripts/roads.sh --list          each shipped road with the first sentence of its comment
#   bash scripts/roads.sh --keep ...      keeps the output and data folder of passing roads too
#   bash scripts/roads.sh --help          this usage
#
# Exit code 1 when a road failed or a name is no road, 2 for an unknown option.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
autoplay="$root/scripts/autoplay"

usage() {
  cat <<'END'
usage: bash scripts/roads.sh [--keep] [ROAD ...]
       bash scripts/roads.sh --list | --help
Plays roads in the release game, each alone on a fresh data folder, one line a road (pass or FAIL
and its wall time); a failed road's output and data folder are kept and named.
  ROAD       a shipped road's name (hud, mail) or a road file anywhere (my/road.txt); none: every
             shipped road of scripts/autoplay
  --keep     keep the output and data folder of passing roads too
  --list     each shipped road with the first sentence of its comment
  --help     this usage
A road is played with the options of its "# options:" line alone, as the game plays the file; one
with "# after: NAME" goes on from the shipped road NAME played first on the same folder; one with
"# pending:" is skipped.
Exit code 0 when every road passed, 1 when a road failed or a name is no road, 2 for an unknown option.
END
}

# The first sentence of a road's opening comment, whole across its lines (the "# options:",
# "# after:" and "# pending:" lines left out).
first_sentence() {
  awk '
    /^#/ {
      if ($0 ~ /^# *(options|after|pending):/) next
      line = $0
      sub(/^# ?/, "", line)
      text = text (text == "" ? "" : " ") line
      if (match(text, /[.!?]( |$)/)) { print substr(text, 1, RSTART); found = 1; exit }
      next
    }
    { exit }
    END { if (!found && text != "") print text }' "$1"
}

keep=0
names=()
for arg in "$@"; do
  case "$arg" in
    --list)
      for road in "$autoplay"/*.txt; do
        printf '%-16s %s\n' "$(basename "$road" .txt)" "$(first_sentence "$road")"
      done
      exit 0
      ;;
    --help|-h) usage; exit 0 ;;
    --keep) keep=1 ;;
    -*) echo "roads.sh: unknown option '$arg' (--list, --keep, --help)" >&2; exit 2 ;;
    *) names+=("$arg") ;;
  esac
done

roads=()
missing=0
if [ ${#names[@]} -eq 0 ]; then
  roads=("$autoplay"/*.txt)
else
  for name in "${names[@]}"; do
    if [[ "$name" == */* || "$name" == *.txt ]] && [ -f "$name" ]; then
      roads+=("$(cd "$(dirname "$name")" && pwd)/$(basename "$name")")
    elif [ -f "$autoplay/${name%.txt}.txt" ]; then
      roads+=("$autoplay/${name%.txt}.txt")
    else
      echo "no such road: $name (bash scripts/roads.sh --list names the shipped ones)" >&2
      missing=$((missing + 1))
    fi
  done
  [ ${#roads[@]} -eq 0 ] && exit 1
fi

source "$root/scripts/lib/release-build.sh"
bash "$root/scripts/setup.sh" || exit 1
release_build "$root" || exit 1
game="$root/build/release/app/kingdom"

# play ROAD DATA: the game plays the road on the data folder with the road's own options.
play() {
  "$game" --script "$1" --data "$2"
}

logs="$(mktemp -d "${TMPDIR:-/tmp}/kingdom-roads.XXXXXX")"
failed=0
skipped=0
start=$SECONDS
for road in "${roads[@]}"; do
  name="$(basename "$road" .txt)"
  pending="$(sed -n 's/^# pending: *//p' "$road" 2>/dev/null | head -n 1)"
  if [ -n "$pending" ]; then
    printf 'skip  %-14s            pending: %s\n' "$name" "$pending"
    skipped=$((skipped + 1))
    continue
  fi
  data="$(mktemp -d "${TMPDIR:-/tmp}/kingdom-road-$name.XXXXXX")"
  log="$logs/$name.log"
  t0=${EPOCHREALTIME/./}
  code=0
  before="$(sed -n 's/^# after: *//p' "$road" | head -n 1)"
  if [ -n "$before" ]; then
    if [ -f "$autoplay/$before.txt" ]; then
      play "$autoplay/$before.txt" "$data" >"$log" 2>&1 && grep -qx 'script: done' "$log" || code=1
    else
      echo "error: the road $before that $name goes on from is no shipped road" >"$log"
      code=1
    fi
  fi
  if [ $code -eq 0 ]; then
    play "$road" "$data" >>"$log" 2>&1
    code=$?
  fi
  tenths=$(((${EPOCHREALTIME/./} - t0) / 100000))
  seconds="$((tenths / 10)).$((tenths % 10))"
  if [ $code -eq 0 ] && [ "$(grep '^script: ' "$log" | tail -n 1)" = 'script: done' ]; then
    if [ $keep -eq 1 ]; then
      printf 'pass  %-14s %7s s  (output: %s, data: %s)\n' "$name" "$seconds" "$log" "$data"
    else
      printf 'pass  %-14s %7s s\n' "$name" "$seconds"
      rm -rf "$data"
    fi
  else
    printf 'FAIL  %-14s %7s s  %s (output: %s, data: %s)\n' "$name" "$seconds" \
      "$(grep '^script: \|^error: ' "$log" | tail -n 1)" "$log" "$data"
    failed=$((failed + 1))
  fi
done
echo "roads: $((${#roads[@]} - skipped)) played, $failed failed, $skipped pending, $((SECONDS - start)) s"
[ $failed -eq 0 ] && [ $keep -eq 0 ] && rm -rf "$logs"
exit $((failed != 0 || missing != 0))
