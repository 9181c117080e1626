# The release game for the play scripts: release_build ROOT configures and builds ROOT/build/release's
# `kingdom` with KINGDOM_JOBS jobs (default: every core); Ninja's progress and any build error go to
# standard error, so the program's own output stays clean.
release_build() {
  local build="$1/build/release"
  cmake -S "$1" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKINGDOM_TESTS=OFF >/dev/null
  cmake --build "$build" -j "${KINGDOM_JOBS:-$(nproc)}" --target kingdom >&2
}
