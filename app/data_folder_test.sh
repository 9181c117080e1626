#!/usr/bin/env bash
# A data folder played by new-game.txt (while it plays, a second game whose save folder is the first's
# through a link is refused), then, on a copy of it each, one thing in place of a file the
# game caches, reads or writes under a temporary name (a FIFO, a 3 GB sparse file, a link to a file
# outside the folder), and the stored player's road played on it: the run ends within its limit,
# names the file where it refuses it, and writes nothing through a link; where a refused write fails
# the save, the slot keeps its files, and once the thing is taken away the road plays to its end.
set -u
app="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

"$app" --seed 7 --data "$work/base" --script "$root/scripts/autoplay/new-game.txt" >"$work/base.out" 2>"$work/base.err" &
first=$!
# While it plays, a second game on a data folder whose save folder is a link to the first's is refused.
mkdir -p "$work/linked"
for _ in $(seq 1 300); do
    grep -qF "started: " "$work/base.out" && break
    sleep 0.1
done
ln -s "$work/base/Contents" "$work/linked/Contents"
"$app" --data "$work/linked" --frames 1 >"$work/out" 2>"$work/err"
code=$?
if [ "$code" -eq 1 ] && grep -qF "the save folder '$work/linked/Contents/' is in use by another game" "$work/err"; then
    echo "ok: a save folder shared through a link refuses the second game"
else
    echo "FAILED: a save folder shared through a link refuses the second game (exit $code)"
    sed 's/^/  stderr: /' "$work/err" | tail -n 5
    failed=$((failed + 1))
fi
if ! wait "$first" || [ "$(tail -n 1 "$work/base.out")" != "script: done" ]; then
    echo "FAILED: new-game.txt on a fresh folder"
    tail -n 5 "$work/base.out" | sed 's/^/  stdout: /'
    exit 1
fi
# The stored player's way in from the title and a save from the HUD.
printf 'include %s\nframes 30\ntap UI Root(Clone)/AreaMainPanel(Clone)/SaveButton\n' \
    "$root/scripts/autoplay/parts/continue.txt" >"$work/stored.txt"
bundle="$(cd "$work/base" && ls -d AssetBundleCache/area_port1.android.bundle/* 2>/dev/null)"
if [ -z "$bundle" ]; then
    echo "FAILED: new-game.txt left no cached copy of the port's scene bundle"
    exit 1
fi
echo "outside the data folder" >"$work/outside.txt"

# The world's files and the slot's record, by their check sums.
slot_of() { (cd "$1/Contents" && md5sum sv1_ws_* sv1_slot_record); }
# play FOLDER: the stored player's road on the folder, at most 120 s; its exit code.
play() {
    timeout 120 "$app" --seed 7 --data "$1" --script "$work/stored.txt" --log-level warning >"$work/out" 2>"$work/err"
}

# NAME|WHAT|CODE|SLOT|TEXT: the file in the data folder, what is put in its place (fifo, huge, link),
# the exit code the run ends with, whether its save failed and the slot is kept as it was (kept) or
# the save went through (saved), and the text its standard error holds (PATH: the file's path).
while IFS='|' read -r name what code slot text; do
    [ "$name" = bundle ] && name="$bundle"
    folder="$work/case"
    rm -rf "$folder"
    cp -a "$work/base" "$folder"
    path="$folder/$name"
    mkdir -p "$(dirname "$path")"
    rm -rf "$path"
    case "$what" in
        fifo) mkfifo "$path" ;;
        huge) truncate -s 3G "$path" ;;
        link) ln -s "$work/outside.txt" "$path" ;;
    esac
    slot_of "$folder" >"$work/slot.before"
    play "$folder"
    got=$?
    text="${text//PATH/$path}"
    label="$name as a $what"
    if [ "$got" -ne "$code" ] || { [ -n "$text" ] && ! grep -qF -- "$text" "$work/err"; } ||
        { [ "$code" -eq 0 ] && [ "$(tail -n 1 "$work/out")" != "script: done" ]; }; then
        echo "FAILED: $label: exit $got, not $code, or no '$text' on standard error"
        grep -v '^log: ' "$work/err" | tail -n 5 | sed 's/^/  stderr: /'
        tail -n 3 "$work/out" | sed 's/^/  stdout: /'
        failed=$((failed + 1))
        continue
    fi
    if [ "$(cat "$work/outside.txt")" != "outside the data folder" ]; then
        echo "FAILED: $label: the file outside the data folder was written through the link"
        failed=$((failed + 1))
        continue
    fi
    if slot_of "$folder" | cmp -s - "$work/slot.before"; then kept=kept; else kept=saved; fi
    if [ "$kept" != "$slot" ]; then
        echo "FAILED: $label: the slot was $kept, not $slot"
        slot_of "$folder" | diff "$work/slot.before" - | sed 's/^/  /' | head -5
        failed=$((failed + 1))
        continue
    fi
    if [ "$code" -ne 0 ]; then
        # With the name free again the road plays to its end.
        rm -rf "$path"
        if ! play "$folder" || [ "$(tail -n 1 "$work/out")" != "script: done" ]; then
            echo "FAILED: $label: once it is gone, the road does not play to its end"
            tail -n 3 "$work/out" | sed 's/^/  stdout: /'
            failed=$((failed + 1))
            continue
        fi
    fi
    echo "ok: $label"
done <<'CASES'
bundle|fifo|0|saved|/area_port1.android.bundle: 'PATH' is not a regular file
bundle|huge|0|saved|/area_port1.android.bundle: 'PATH' is larger than 64 MB
devserver/bundles/Android/Android|fifo|0|saved|
devserver/bundles/Android/Android|link|0|saved|
Contents/tmp_ws_info_org|fifo|1|kept|'PATH' is not a regular file
Contents/.w_ws_account|fifo|0|saved|error: file store: cannot write ws_account: 'PATH' is not a regular file
prefs.json.tmp|fifo|1|kept|error: preferences could not be written: 'PATH' is not a regular file
devserver/.w_accounts.json|fifo|0|saved|cannot be written: 'PATH' is not a regular file
.w_device_clock|fifo|1|saved|error: the device clock could not be kept: 'PATH' is not a regular file
device_clock|fifo|0|saved|warning: the device clock starts at its first moment: 'PATH' is not a regular file
device_clock|huge|0|saved|warning: the device clock starts at its first moment: 'PATH' is larger than 1 KB
CASES

if [ "$failed" -ne 0 ]; then
    exit 1
fi
