#!/usr/bin/env bash
# Start-up errors of the kingdom executable: a settings file that cannot be used and a data or save
# folder that cannot be made each stop the game with exit code 1 and say why on standard error;
# malformed option values and script lines are refused with their message; an unreachable server is
# logged; SIGINT stops the game through its shutdown; a save that fails in play fails the exit code.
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

# refused NAME EXPECTED_TEXT ARGS...: a non-zero exit and the text on standard error or output.
refused() {
    local name="$1" text="$2"
    shift 2
    "$app" "$@" >"$work/out" 2>"$work/err"
    local code=$?
    if [ "$code" -eq 0 ] || ! grep -qF -- "$text" "$work/err" "$work/out"; then
        echo "FAILED: $name (exit $code)"
        sed 's/^/  stderr: /' "$work/err" | tail -5
        sed 's/^/  stdout: /' "$work/out" | tail -5
        failed=$((failed + 1))
    else
        echo "ok: $name"
    fi
}

# Option values that are not what they must be, each refused with the range in plain words.
refused "frame seconds NaN" "--frame-seconds: 'nan' is not a number of seconds from 0.001 to 1" --frame-seconds nan --frames 1
refused "frame seconds infinite" "'inf' is not a number of seconds from 0.001 to 1" --frame-seconds inf --frames 1
refused "frame seconds too long" "'2' is not a number of seconds from 0.001 to 1" --frame-seconds 2 --frames 1
refused "day frame seconds negative" "'-1' is not a number of seconds from 0 to 1" --day-frame-seconds -1 --frames 1
refused "frames negative" "--frames: '-5' is not a whole number of frames, 0 or more" --frames -5
if grep -qE '[0-9]{30}' "$work/err"; then
    echo "FAILED: a range error prints a number of 30 digits"
    failed=$((failed + 1))
fi
refused "frames not a number" "'abc' is not a whole number of frames, 0 or more" --frames abc
refused "frames fractional" "'1.5' is not a whole number of frames, 0 or more" --frames 1.5
refused "seed beyond 32 bits" "'99999999999' is not a whole number from -2147483648 to 2147483647" --seed 99999999999 --frames 1
refused "data folder empty" "--data: the data folder is empty" --data "" --frames 1
refused "server address not a URL" "'not a url' is not a server address" --server "not a url" --frames 1
refused "event table without the embedded server" "--event-table needs the development server started in this process" \
    --server http://127.0.0.1:9/ --event-table arena --frames 1
refused "event table that is not there" "there is no event table 'nosuch'" --data "$work/no_event_table" \
    --event-table nosuch --frames 1
# A data folder that cannot be made is told once.
"$app" --data "$work/plain_file/x" --frames 1 >"$work/out" 2>"$work/err"
if [ "$(grep -c "plain_file/x" "$work/err")" -ne 1 ]; then
    echo "FAILED: a data-folder error is told once"
    sed 's/^/  stderr: /' "$work/err"
    failed=$((failed + 1))
else
    echo "ok: a data-folder error is told once"
fi

# Malformed script lines refuse the whole script with the line and why, before anything plays.
while IFS='|' read -r line why; do
    printf '# a road\n%s\nframes 1\n' "$line" >"$work/bad.txt"
    refused "script line '$line'" "is refused: line 2: $why" --data "$work/scripts" --frames 1 --script "$work/bad.txt"
done <<'CASES'
frames abc|'abc' is not a count from 0 to 100000000
frames -5|'-5' is not a count from 0 to 100000000
days xyz|'xyz' is not a count from 0 to 100000
wait-scene Title abc|'abc' is not a number of seconds
wait-scene Title 5 # later|extra words after '5'
wait-panel|wait-panel needs a panel class
alert|alert needs a system text id
tap|tap needs a path
jump Title|unknown step 'jump'
CASES

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# A server that cannot be reached is logged at error level with its address and cause.
refused "unreachable server" "error: HTTP: the server at 'http://127.0.0.1:9/" --data "$work/unreachable" \
    --server http://127.0.0.1:9/ --frame-seconds 0.25 --script "$root/scripts/autoplay/new-game.txt"

# SIGINT ends the game through its shutdown: the development server stops and its temporary folder goes.
mkdir -p "$work/tmp"
TMPDIR="$work/tmp" "$app" --data "$work/interrupted" --seed 1 --script "$root/scripts/autoplay/new-game.txt" \
    >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 1 300); do
    grep -qF "scene: Title" "$work/out" && break
    sleep 0.1
done
kill -INT "$pid"
wait "$pid"
code=$?
if [ "$code" -eq 130 ] && grep -qF "stopping: signal 2" "$work/out" && grep -qxF "stopped" "$work/out" &&
    [ -z "$(ls -A "$work/tmp")" ]; then
    echo "ok: SIGINT stops the game through its shutdown"
else
    echo "FAILED: SIGINT stops the game through its shutdown (exit $code)"
    tail -n 5 "$work/out" | sed 's/^/  stdout: /'
    ls -A "$work/tmp" | sed 's/^/  left in the temporary folder: /'
    failed=$((failed + 1))
fi

# The title road of the autoplay script against the development server started in the process.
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
