#!/usr/bin/env bash
# Installs what is missing, builds the release game and runs it headless; arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKINGDOM_TESTS=OFF >/dev/null
# Ninja's progress and any build error go to standard error, so the program's own output stays clean.
cmake --build "$build" -j "${KINGDOM_JOBS:-$(nproc)}" --target kingdom >&2
exec "$build/app/kingdom" "$@"
