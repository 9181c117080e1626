#!/usr/bin/env bash
# Start-up errors of the kingdom executable: a settings file that cannot be used and a data or save
# folder that cannot be made each stop the game with exit code 1 and say why on standard error;
# every option error (a malformed value, an unknown option, a file that is no small regular file, a
# bad "# options:" line, a road line or include that cannot be played) exits 2 with its message; a
# save under way as a road ends finishes first; the game's log goes to standard error; a second game on a data folder in use is refused; a road's options line gives its seed;
# an unreachable server is logged; SIGINT stops the game through its shutdown; a save that fails in
# play fails the exit code; a seeded run's clock goes on where the folder's last run stopped; the
# roads script prints its usage and each road's first sentence whole.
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
expect "settings file not JSON" "the file is not JSON" --settings "$work/broken.json" --frames 1
expect "data folder under a file" "cannot be made" --data "$work/plain_file/x" --frames 1
# The save folder itself is probed, not only the data folder above it.
mkdir -p "$work/no_saves"
: >"$work/no_saves/Contents"
expect "save folder that cannot be made" "cannot be made" --data "$work/no_saves" --frames 1

# outcome NAME EXPECTED_TEXT CODE ARGS...: the exit code CODE ("non-zero" for any but 0) and the text
# on standard error or output; returns 1 when either is not so (the failure counted and shown).
outcome() {
    local name="$1" text="$2" want="$3"
    shift 3
    "$app" "$@" >"$work/out" 2>"$work/err"
    local code=$?
    if { [ "$want" = non-zero ] && [ "$code" -eq 0 ]; } || { [ "$want" != non-zero ] && [ "$code" -ne "$want" ]; } ||
        ! grep -qF -- "$text" "$work/err" "$work/out"; then
        echo "FAILED: $name (exit $code, not $want)"
        sed 's/^/  stderr: /' "$work/err" | tail -5
        sed 's/^/  stdout: /' "$work/out" | tail -5
        failed=$((failed + 1))
        return 1
    fi
    echo "ok: $name"
}

# refused NAME EXPECTED_TEXT ARGS...: a non-zero exit and the text on standard error or output.
refused() { outcome "$1" "$2" non-zero "${@:3}"; }

# badline NAME EXPECTED_TEXT ARGS...: exit code 2, a bad command line, and the text on standard error.
badline() {
    local name="$1" text="$2"
    shift 2
    "$app" "$@" >"$work/out" 2>"$work/err"
    local code=$?
    if [ "$code" -ne 2 ] || ! grep -qF -- "$text" "$work/err"; then
        echo "FAILED: $name (exit $code, not 2)"
        sed 's/^/  stderr: /' "$work/err" | tail -5
        failed=$((failed + 1))
    else
        echo "ok: $name"
    fi
}

# Option values that are not what they must be, each refused with the range in plain words.
badline "frame seconds NaN" "--frame-seconds: 'nan' is not a number of seconds from 0.001 to 1" --frame-seconds nan --frames 1
badline "frame seconds infinite" "'inf' is not a number of seconds from 0.001 to 1" --frame-seconds inf --frames 1
badline "frame seconds too long" "'2' is not a number of seconds from 0.001 to 1" --frame-seconds 2 --frames 1
badline "day frame seconds negative" "'-1' is not a number of seconds from 0 to 1" --day-frame-seconds -1 --frames 1
badline "frames negative" "--frames: '-5' is not a whole number of frames, 0 or more" --frames -5
if grep -qE '[0-9]{30}' "$work/err"; then
    echo "FAILED: a range error prints a number of 30 digits"
    failed=$((failed + 1))
fi
badline "frames not a number" "'abc' is not a whole number of frames, 0 or more" --frames abc
badline "frames fractional" "'1.5' is not a whole number of frames, 0 or more" --frames 1.5
badline "seed beyond 32 bits" "'99999999999' is not a whole number from -2147483648 to 2147483647" --seed 99999999999 --frames 1
badline "data folder empty" "--data: the data folder is empty" --data "" --frames 1
badline "server address not a URL" "'not a url' is not a server address" --server "not a url" --frames 1
badline "settings file missing" "the file does not exist" --settings "$work/missing.json" --frames 1
badline "server address without a scheme" "is not a server address" --server "127.0.0.1:18080" --frames 1
badline "unknown option" "--nope" --nope --frames 1
badline "option without its value" "--frames" --frames
badline "unknown list" "--list" --list colours
badline "a save outage without the server in this process" "--refuse-saves needs the development server" \
    --refuse-saves 1 --server http://127.0.0.1:9/ --frames 1
badline "event table without the embedded server" "--event-table needs the development server started in this process" \
    --server http://127.0.0.1:9/ --event-table arena --frames 1
badline "event table that is not there" "there is no event table 'nosuch'" --data "$work/no_event_table" \
    --event-table nosuch --frames 1
printf '# options: --event-table nosuch\nframes 1\n' >"$work/no-event-table.txt"
badline "road options line with an event table that is not there" "there is no event table 'nosuch'" \
    --data "$work/no_event_table" --script "$work/no-event-table.txt"
printf '# options: --event-table arena\nframes 1\n' >"$work/arena-options.txt"
badline "road options line's event table without the embedded server" \
    "--event-table needs the development server started in this process" \
    --server http://127.0.0.1:9/ --script "$work/arena-options.txt"
# Roads and settings are small regular files: a device, a folder or more than 1 MB is refused unread.
head -c 1048577 /dev/zero | tr '\0' '#' >"$work/huge.txt"
badline "road from a device" "'/dev/zero' is not a regular file" --script /dev/zero --frames 1
badline "settings from a device" "'/dev/zero' is not a regular file" --settings /dev/zero --frames 1
badline "settings that are a folder" "is not a regular file" --settings "$work" --frames 1
badline "road over 1 MB" "is larger than 1 MB" --script "$work/huge.txt" --frames 1
printf '# options: --frames many\nframes 1\n' >"$work/bad-options.txt"
badline "road options line with a bad value" "'many' is not a whole number of frames" --script "$work/bad-options.txt"
printf '# options: 7 --seed\nframes 1\n' >"$work/stray-word.txt"
badline "road options line with a stray word" "'7' does not follow an option" --script "$work/stray-word.txt"

# A data folder that cannot be made is told once.
"$app" --data "$work/plain_file/x" --frames 1 >"$work/out" 2>"$work/err"
if [ "$(grep -c "plain_file/x" "$work/err")" -ne 1 ]; then
    echo "FAILED: a data-folder error is told once"
    sed 's/^/  stderr: /' "$work/err"
    failed=$((failed + 1))
else
    echo "ok: a data-folder error is told once"
fi


root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# badroad NAME EXPECTED_TEXT ROAD_LINE: a road holding the line is refused as it is read: exit code
# 2, the text on either output, and nothing played (no data folder made).
badroad() {
    printf '# a road\n%s\nframes 1\n' "$3" >"$work/badroad.txt"
    rm -rf "$work/badroad-data"
    if outcome "$1" "$2" 2 --data "$work/badroad-data" --script "$work/badroad.txt" && [ -e "$work/badroad-data" ]; then
        echo "FAILED: $1: the refused road made its data folder"
        failed=$((failed + 1))
    fi
}
# Malformed script lines refuse the whole script with the line and why, before anything plays.
while IFS='|' read -r line why; do
    badroad "script line '$line'" "is refused: line 2: $why" "$line"
done <<'CASES'
frames abc|'abc' is not a count from 0 to 100000000
frames -5|'-5' is not a count from 0 to 100000000
days xyz|'xyz' is not a count from 0 to 100000
wait-scene Title abc|'abc' is not a number of seconds
wait-scene Title 5 # later|extra words after '5'
wait-panel|wait-panel needs a panel class
alert|alert needs a button's word or its system text id
tap|tap needs a path
jump Title|unknown step 'jump'
CASES
# An included file is held to the rule of a road: a regular file of at most 1 MB.
mkdir -p "$work/a_folder"
badroad "include of a folder" "is refused: line 2: '$work/a_folder' is not a regular file" "include $work/a_folder"
badroad "include of a device" "is refused: line 2: '/dev/zero' is not a regular file" "include /dev/zero"
badroad "include over 1 MB" "is refused: line 2: '$work/huge.txt' is larger than 1 MB" "include $work/huge.txt"
badroad "include of a missing file" "is refused: line 2: '$work/nowhere.txt': the file does not exist" \
    "include $work/nowhere.txt"
printf 'include %s\n' "$work/huge.txt" >"$work/includes-huge.txt"
badroad "include of a file that includes a file over 1 MB" "is larger than 1 MB" "include $work/includes-huge.txt"

# The words the loaded data decides are checked as a road is read: a warp to an area without a
# scene, an item the item table lacks.
sceneless="$("$app" --list areas | sed -n '/^areas without a scene:$/,$p' | sed -n '2s/^  //p')"
if [ -z "$sceneless" ]; then
    echo "FAILED: --list areas names no area without a scene"
    failed=$((failed + 1))
else
    badroad "warp to an area without a scene" "is refused: line 2: the area $sceneless has no scene to warp to" \
        "warp $sceneless"
fi
badroad "use of an item the table lacks" "is refused: line 2: the item table has no item 99999" "use 99999"
badroad "hold of an item the table lacks" "is refused: line 2: the item table has no item 99999" "hold 99999 5"
# Each area with a scene is listed with its zone tags and where each exit leads.
"$app" --list areas >"$work/out" 2>"$work/err"
if sed -n '/^area_port1  (scene area_port1)  zone tags: .*Exit1/,/^[^ ]/p' "$work/out" | grep -qx '  Exit1 -> area_castlestreet'; then
    echo "ok: --list areas names the port's exit to castle street"
else
    echo "FAILED: --list areas names the port's exit to castle street"
    grep -A3 '^area_port1 ' "$work/out" | sed 's/^/  stdout: /'
    failed=$((failed + 1))
fi

# The hud road on a fresh folder, then a road of the stored player's way in from the title that
# ends while the save it started runs: that game goes on from the folder the hud road left, plays on
# until the save is in the slot and leaves no half-written file.
"$app" --data "$work/hud" --script "$root/scripts/autoplay/hud.txt" --log-level log >"$work/out" 2>"$work/err"
code=$?
# At the log level the game's log, the drawing of the port's creatures among it, goes to standard
# error, each line with its level's prefix; standard output keeps the run's own lines, each with its prefix.
prefixes='^(server|started|game system|sign-in|script|scene|step [0-9.]+|morning|news|status|talk|alert|battle|got|spent|save|stopping|summary): '
if [ "$code" -eq 0 ] && grep -q '^log: drawing: ' "$work/err" && ! grep -vqE '^(log|warning|error): ' "$work/err" &&
    ! grep -q 'drawing: ' "$work/out" &&
    ! grep -vqE "$prefixes" "$work/out"; then
    echo "ok: the game's log goes to standard error"
else
    echo "FAILED: the game's log goes to standard error (exit $code)"
    grep -vE "$prefixes" "$work/out" | head -5 | sed 's/^/  stdout: /'
    grep -c '^log: drawing: ' "$work/err" | sed 's/^/  drawing lines on standard error: /'
    failed=$((failed + 1))
fi
printf 'include %s\nframes 30\ntap UI Root(Clone)/AreaMainPanel(Clone)/SaveButton\n' \
    "$root/scripts/autoplay/parts/continue.txt" >"$work/go-on.txt"
"$app" --data "$work/hud" --seed 3 --script "$work/go-on.txt" >"$work/out" 2>"$work/err"
code=$?
if [ "$code" -eq 0 ] && grep -q "^scene: area_port1 at frame [0-9]* (the stored player goes on)$" "$work/out" &&
    grep -qx "stopping: the save under way finished" "$work/out" && [ "$(tail -n 1 "$work/out")" = "script: done" ] &&
    [ -z "$(ls "$work/hud/Contents" | grep '^tmp_')" ]; then
    echo "ok: the stored player goes on, and a save under way at the road's end finishes first"
else
    echo "FAILED: the stored player goes on, and a save under way at the road's end finishes first (exit $code)"
    tail -n 4 "$work/out" | sed 's/^/  stdout: /'
    ls "$work/hud/Contents" | grep '^tmp_' | sed 's/^/  left half written: /'
    failed=$((failed + 1))
fi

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
if [ "$code" -eq 130 ] && grep -qF "stopping: signal 2" "$work/out" && grep -q "^summary: " "$work/out" &&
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

# One game at a time on a data folder: a second game started while the first plays is refused with
# exit code 1 and leaves the first game's road and save whole. The first game's road names its seed
# only on its "# options:" line; played again with --seed 11 on the command line, it writes the same
# files: the same names and sizes, the same guest account but for its time stamps.
printf '# A seeded save.\n# options: --seed 11\ninclude %s\n' "$root/scripts/autoplay/save-gauge.txt" >"$work/seeded.txt"
"$app" --data "$work/held" --script "$work/seeded.txt" >"$work/first.out" 2>"$work/first.err" &
first=$!
for _ in $(seq 1 300); do
    grep -qF "started: " "$work/first.out" && break
    sleep 0.1
done
"$app" --data "$work/held" --frames 1 >"$work/out" 2>"$work/err"
code=$?
wait "$first"
first_code=$?
if [ "$code" -eq 1 ] && grep -qF "the data folder '$work/held' is in use by another game" "$work/err" &&
    [ "$first_code" -eq 0 ] && [ "$(tail -n 1 "$work/first.out")" = "script: done" ] &&
    grep -qF ", seed 11, " "$work/first.out" && grep -q "^summary: .* last save: slot 1, " "$work/first.out"; then
    echo "ok: a second game on a data folder in use is refused"
else
    echo "FAILED: a second game on a data folder in use is refused (exit $code; the first game's exit $first_code)"
    sed 's/^/  stderr: /' "$work/err" | tail -5
    sed 's/^/  first game: /' "$work/first.out" | tail -5
    failed=$((failed + 1))
fi
"$app" --data "$work/seeded" --seed 11 --script "$work/seeded.txt" >"$work/out" 2>"$work/err"
# Files and sizes; the development server's accounts with their time stamps masked.
files_of() { (cd "$1" && find . -type f -printf '%P %s\n' | sort); }
unstamped() { sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}/STAMP/g' "$1/devserver/accounts.json"; }
if [ "$(tail -n 1 "$work/out")" = "script: done" ] && diff <(files_of "$work/held") <(files_of "$work/seeded") >"$work/diff" &&
    diff <(unstamped "$work/held") <(unstamped "$work/seeded") >>"$work/diff"; then
    echo "ok: a road's options line gives its seed"
else
    echo "FAILED: a road's options line gives its seed"
    sed 's/^/  /' "$work/diff" | head -20
    failed=$((failed + 1))
fi

# A seeded run's device clock moves with its frames from a fixed moment on a fresh folder, and on a
# folder a run played from where that run's clock stopped, whatever the machine's time: 60 frames on
# one folder reach the moment that 30 frames and 30 more on another reach.
"$app" --data "$work/clock60" --seed 2 --frames 60 >"$work/out" 2>"$work/err"
code=$?
"$app" --data "$work/clock30" --seed 2 --frames 30 >>"$work/out" 2>>"$work/err" &&
    "$app" --data "$work/clock30" --seed 2 --frames 30 >>"$work/out" 2>>"$work/err"
second=$?
if [ "$code" -eq 0 ] && [ "$second" -eq 0 ] && [ -s "$work/clock60/device_clock" ] &&
    cmp -s "$work/clock60/device_clock" "$work/clock30/device_clock"; then
    echo "ok: a seeded run's clock starts at a fixed moment and goes on where the folder's last run stopped"
else
    echo "FAILED: a seeded run's clock starts at a fixed moment and goes on where the folder's last run stopped (exit $code, $second)"
    for folder in clock60 clock30; do
        sed "s/^/  $folder: /" "$work/$folder/device_clock" 2>/dev/null
    done
    tail -n 5 "$work/err" | sed 's/^/  stderr: /'
    failed=$((failed + 1))
fi

# The roads script's own options, which play nothing: --help prints its usage and exits 0; --list
# names every shipped road with its comment's first sentence whole, even where it runs over several
# comment lines (the first road's does).
roads="$(dirname "${BASH_SOURCE[0]}")/../scripts/roads.sh"
if bash "$roads" --help >"$work/out" 2>"$work/err" && grep -q '^usage: bash scripts/roads.sh' "$work/out"; then
    echo "ok: roads.sh --help prints its usage"
else
    echo "FAILED: roads.sh --help prints its usage"
    sed 's/^/  /' "$work/out" "$work/err" | head -5
    failed=$((failed + 1))
fi
first="first            A first road, written from what the game prints: a new guest arrives in the port, is moved to the south woods and gathers at the herb spot until a monster comes out, fights it, and back in the port talks with the nearest citizen, buys bread in the figure shop and walks out to castle street."
roadCount=$(find "$(dirname "$roads")/autoplay" -maxdepth 1 -name '*.txt' | wc -l)
if bash "$roads" --list >"$work/out" 2>"$work/err" && grep -qxF -- "$first" "$work/out" &&
    [ "$(wc -l <"$work/out")" -eq "$roadCount" ] && ! grep -qv '[.!?]$' "$work/out"; then
    echo "ok: roads.sh --list gives each road's first sentence whole"
else
    echo "FAILED: roads.sh --list gives each road's first sentence whole"
    grep -v '[.!?]$' "$work/out" | sed 's/^/  cut: /' | head -5
    failed=$((failed + 1))
fi

if [ "$failed" -ne 0 ]; then
    exit 1
fi
