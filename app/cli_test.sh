#!/usr/bin/env bash
# Start-up errors of the kingdom executable: a settings file that cannot be used and a data or save
# folder that cannot be made each stop the game with exit code 1 and say why on standard error; a
# save that fails in play fails the exit code.
set -u
app="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# expect NAME EXPECTED_TEXT ARGS...: exit code 1 and the text on standard error.
expect() {
    local name="$1" text="$2"
    shift 2
    "$app" "$@" >"$work/out" 2>"$work/err"
    local code=$?
    if [ "$code" -ne 1 ] || ! grep -qF -- "$text" "$work/err"; then
        echo "FAILED: $name (exit $code)"
        sed 's/^/  stderr: /' "$work/err"
        failed=$((failed + 1))
    else
        echo "ok: $name"
    fi
}

cat >"$work/short_key.json" <<'JSON'
{"cipher_key": "short", "app_server_url": "http://127.0.0.1:1/", "web_server_url": "http://127.0.0.1:1/web/",
 "asset_server_urls": ["http://127.0.0.1:1/a/", "http://127.0.0.1:1/b/"], "guest_password": "x"}
JSON
printf '{ not json' >"$work/broken.json"
: >"$work/plain_file"

expect "settings key of 5 characters" "the cipher key has 5 characters, not 32" --settings "$work/short_key.json" --frames 1
expect "settings file missing" "the file does not exist" --settings "$work/missing.json" --frames 1
expect "settings file not JSON" "the file is not JSON" --settings "$work/broken.json" --frames 1
expect "server address without a scheme" "is not a server address" --server "127.0.0.1:18080" --frames 1
expect "data folder under a file" "cannot be made" --data "$work/plain_file/x" --frames 1
# The save folder itself is probed, not only the data folder above it.
mkdir -p "$work/no_saves"
: >"$work/no_saves/Contents"
expect "save folder that cannot be made" "cannot be made" --data "$work/no_saves" --frames 1

# The title road of the autoplay script against the development server started in the process.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if "$app" --data "$work/play" --seed 1 --script "$root/scripts/autoplay/title.txt" >"$work/out" 2>"$work/err" &&
    [ "$(tail -n 1 "$work/out")" = "script: done" ]; then
    echo "ok: autoplay title road"
else
    echo "FAILED: autoplay title road"
    sed 's/^/  stdout: /' "$work/out"
    failed=$((failed + 1))
fi
# A road that the frames cut short has not passed: exit code 1, and the last line says where it was.
"$app" --data "$work/short" --seed 1 --frames 20 --script "$root/scripts/autoplay/title.txt" >"$work/out" 2>"$work/err"
code=$?
if [ "$code" -eq 1 ] && tail -n 1 "$work/out" | grep -qF "script: not finished: the game stopped at frame 20 during"; then
    echo "ok: a road cut short fails"
else
    echo "FAILED: a road cut short fails (exit $code)"
    sed 's/^/  stdout: /' "$work/out" | tail -5
    failed=$((failed + 1))
fi

# A save folder that takes no save file (the first save's temporary version file cannot be made):
# the save fails visibly on standard error, the script fails at the step that waited for it and the
# game exits with 1.
mkdir -p "$work/failing/Contents/tmp_ws_version_org"
"$app" --data "$work/failing" --seed 1 --script "$root/scripts/autoplay/save-gauge.txt" >"$work/out" 2>"$work/err"
code=$?
if [ "$code" -eq 1 ] && grep -qF "save: the last save failed" "$work/out" &&
    grep -qF ": a save failed" "$work/out" && grep -qF "script: failed" "$work/out" &&
    grep -qF "world save: the save failed" "$work/err"; then
    echo "ok: a failing save fails the exit code"
else
    echo "FAILED: a failing save fails the exit code (exit $code)"
    sed 's/^/  stdout: /' "$work/out" | tail -20
    sed 's/^/  stderr: /' "$work/err" | tail -20
    failed=$((failed + 1))
fi

if [ "$failed" -ne 0 ]; then
    exit 1
fi
