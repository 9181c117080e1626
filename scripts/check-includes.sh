#!/usr/bin/env bash
# Checks the borders between the data side and the UI by the #include lines: a production file of the
# data subsystems includes no ui/ header but the root's seam and the few records and controls that
# belong to them, those headers include no panel, root or screen header themselves, and
# no production file of ui/framework/ includes a ui/screens/ header but those records. Prints each
# offending file and line, and fails when there is one. scripts/test.sh runs it before the build.
# Usage: check-includes.sh [FOLDER] (the source tree to check; default: this repository).
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

data_dirs=(core server master world people behaviour talk society economy battle events)

# The seam and the types that cross it, the records kept by UI subsystems for the data side, and
# the controls the data side uses (the alert button's sprite, the touch listener's joystick).
seam=(
  ui/framework/root/RootServices.h
  ui/framework/root/AlertButton.h
)
records=(
  ui/framework/TutorialData.h
  ui/screens/title_hud/mail/MailData.h
  ui/screens/items_shops/ObtainedList.h
)
controls=(
  ui/framework/controls/AtlasImage.h
  ui/framework/controls/VirtualJoyStick.h
)

failed=0
report() { # file line text why
  printf '%s:%s: %s  (%s)\n' "$1" "$2" "$3" "$4"
  failed=1
}

member() { # word list...
  local word="$1"
  shift
  local item
  for item in "$@"; do
    [ "$item" = "$word" ] && return 0
  done
  return 1
}

# Production sources and headers of the given folders: every .h, .cpp and .inc but the tests.
production() {
  find "$@" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) ! -name '*_test.cpp' 2>/dev/null | sort
}

# file, line number and included path of each ui/ include of the files on stdin.
includes() {
  tr '\n' '\0' | xargs -0 -r grep -H -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]ui/' |
    sed -E 's|^([^:]+):([0-9]+):.*include[[:space:]]*[<"]([^>"]+)[>"].*$|\1 \2 \3|' || true
}

# 1. The data side reaches the UI only through the seam.
while read -r file line path; do
  if ! member "$path" "${seam[@]}" "${records[@]}" "${controls[@]}"; then
    report "$file" "$line" "#include \"$path\"" "a data-side file includes only the root's seam (ui/framework/root/RootServices.h) of the UI"
  fi
done < <(production "${data_dirs[@]}" | includes)

# 2. What the data side may include names no panel, root or screen.
for header in "${seam[@]}" "${records[@]}" "${controls[@]}"; do
  [ -f "$header" ] || { report "$header" 0 "missing" "an allowed header is gone: update scripts/check-includes.sh"; continue; }
  while read -r file line path; do
    if [[ "$path" == ui/screens/* || "$path" == ui/framework/root/* ]] && ! member "$path" "${seam[@]}"; then
      report "$file" "$line" "#include \"$path\"" "a header the data side may include names no panel, root or screen"
    fi
  done < <(printf '%s\n' "$header" | includes)
done

# 3. The framework builds on nothing of the screens.
while read -r file line path; do
  if [[ "$path" == ui/screens/* ]] && ! member "$path" "${records[@]}"; then
    report "$file" "$line" "#include \"$path\"" "ui/framework/ includes nothing from ui/screens/"
  fi
done < <(production ui/framework | includes)

if [ "$failed" -ne 0 ]; then
  echo "check-includes: the includes above cross a border (see scripts/check-includes.sh)" >&2
  exit 1
fi
echo "check-includes: the data side reaches the UI only through its seam; ui/framework/ includes nothing from ui/screens/"
