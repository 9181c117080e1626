#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with; quiet and quick when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache mold pkg-config
  nlohmann-json3-dev zlib1g-dev libcurl4-openssl-dev libcpp-httplib-dev
  libtsl-ordered-map-dev libutfcpp-dev libpng-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libmcrypt-dev
  libpcre2-dev
)
# scripts/fuzz.sh asks for clang and its libFuzzer as well.
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi

# Runs one apt-get command; while another install holds the package manager's lock, says who holds
# it and waits (up to 20 minutes) instead of failing at once.
apt_run() {
  local log waited=0
  log="$(mktemp)"
  while true; do
    if "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=0 "$@" >"$log" 2>&1; then
      rm -f "$log"
      return 0
    fi
    if grep -q "Could not get lock\|Unable to acquire\|Unable to lock" "$log" && [ "$waited" -lt 1200 ]; then
      holder="$(grep -o "process [0-9]* ([^)]*)" "$log" | head -1)"
      echo "setup: another install holds the package manager's lock${holder:+, ${holder}}; waiting"
      sleep 10
      waited=$((waited + 10))
      continue
    fi
    cat "$log" >&2
    rm -f "$log"
    return 1
  done
}

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_run update -qq
apt_run install -y -qq --no-install-recommends "${missing[@]}"
