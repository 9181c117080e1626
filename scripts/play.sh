#!/usr/bin/env bash
# Installs what is missing, builds the release game and runs it headless; arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib/release-build.sh"
bash "$root/scripts/setup.sh"
release_build "$root"
exec "$root/build/release/app/kingdom" "$@"
