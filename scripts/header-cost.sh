#!/usr/bin/env bash
# Prints, for each header given, how many of the tree's sources include it directly and how many
# include it at all (directly or through other headers), read from the #include lines alone: no
# build is needed, and a header that only needs a declaration but includes a whole class shows up
# as a large "through headers" share. Not a gate; a reviewer compares the figures before and after.
#
#   bash scripts/header-cost.sh battle/PartyManager.h events/ScheduleSystem.h
#   bash scripts/header-cost.sh --top 20      # the 20 headers that reach the most sources
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

if [ "$#" -eq 0 ]; then
  echo "usage: $0 HEADER... | --top N" >&2
  exit 2
fi

git ls-files -- '*.h' '*.hpp' '*.inc' '*.cpp' | python3 -c '
import os, re, sys
from collections import defaultdict

args = sys.argv[1:]
files = [line.strip() for line in sys.stdin if line.strip()]
present = set(files)
include = re.compile(r"^\s*#\s*include\s*\"([^\"]+)\"")

# Each file'"'"'s project includes, resolved from the tree root first, then beside the file.
deps = {}
for path in files:
    found = []
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                m = include.match(line)
                if not m:
                    continue
                name = m.group(1)
                beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
                if name in present:
                    found.append(name)
                elif beside in present:
                    found.append(beside)
    except OSError:
        pass
    deps[path] = found

users = defaultdict(set)
for path, found in deps.items():
    for d in found:
        users[d].add(path)

def reach(header):
    """The sources that include header directly, and all that reach it."""
    direct = {u for u in users[header] if u.endswith(".cpp")}
    seen, stack = {header}, [header]
    while stack:
        h = stack.pop()
        for u in users[h]:
            if u not in seen:
                seen.add(u)
                stack.append(u)
    return direct, {s for s in seen if s.endswith(".cpp")}

sources = [f for f in files if f.endswith(".cpp")]
production = [f for f in sources if not f.endswith("_test.cpp")]
print(f"{len(sources)} sources, {len(production)} of them production")

if args[0] == "--top":
    n = int(args[1]) if len(args) > 1 else 20
    headers = [f for f in files if not f.endswith(".cpp")]
    ranked = sorted(((len(reach(h)[1]), h) for h in headers), reverse=True)[:n]
    for count, h in ranked:
        print(f"{count:6d}  {h}")
    sys.exit(0)

status = 0
for header in args:
    header = os.path.normpath(header)
    if header not in present:
        print(f"{header}: not a file of the tree", file=sys.stderr)
        status = 2
        continue
    direct, total = reach(header)
    prod = [s for s in total if not s.endswith("_test.cpp")]
    print(f"{header}: {len(direct)} directly, {len(total)} in all ({len(prod)} production)")
sys.exit(status)
' "$@"
