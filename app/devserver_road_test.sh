#!/usr/bin/env bash
# The game against servers it did not start: the new-game road played against a kingdom-devserver
# with a fresh data folder on a free port, the game given only --server; then the development
# server the game starts itself keeps the stored account and the world copy for a later run on the
# same data folder.
set -u
app="$1"
devserver="$2"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
server_pid=""
cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
# A failed check: its name and the end of the game's output.
run_failed() {
    echo "FAILED: $1"
    tail -n 40 "$work/out" | sed 's/^/  stdout: /'
    tail -n 40 "$work/err" | sed 's/^/  stderr: /'
    failed=$((failed + 1))
}

"$devserver" --port 0 --data "$work/server" >"$work/server.out" 2>&1 &
server_pid=$!
url=""
for _ in $(seq 1 200); do
    url="$(sed -n 's/^kingdom-devserver: listening on \(http[^ ]*\) .*/\1/p' "$work/server.out")"
    [ -n "$url" ] && break
    sleep 0.1
done
if [ -z "$url" ]; then
    echo "FAILED: the development server did not start"
    sed 's/^/  server: /' "$work/server.out"
    exit 1
fi

if "$app" --data "$work/game" --seed 7 --server "$url" --frame-seconds 0.25 \
    --script "$root/scripts/autoplay/new-game.txt" >"$work/out" 2>"$work/err" && grep -qF "script: done" "$work/out"; then
    echo "ok: new-game road against $url"
else
    run_failed "new-game road against $url"
fi
if ! ls "$work/server/worlds/"*.json >/dev/null 2>&1; then
    echo "FAILED: the server keeps no world copy in its data folder"
    failed=$((failed + 1))
fi

# Twice the title road to character creation on one data folder with the game's own server: the
# second run logs in with the account the first one stored, which only a server that kept it accepts.
cat >"$work/title-again.txt" <<'STEPS'
wait-scene Title
optional alert Yes 5
frames 30
wait-scene Title
wait-panel TitlePanel
tap UI Root/TitlePanel(Clone)/MaskCollider(Clone)
optional wait-panel TermsOfServicePanel 5
optional tap UI Root/TermsOfServicePanel(Clone)/DecisionButton
optional alert Yes 5
wait-scene CharacterCreate 60
STEPS
for run in 1 2; do
    if "$app" --data "$work/own" --seed 3 --script "$work/title-again.txt" >"$work/out" 2>"$work/err" &&
        grep -qF "script: done" "$work/out"; then
        if [ "$run" = 2 ] && grep -qF "login failed" "$work/err"; then
            echo "FAILED: the second run's login was refused"
            failed=$((failed + 1))
        fi
        echo "ok: title road, run $run on one data folder"
    else
        run_failed "title road, run $run on one data folder"
    fi
done

# The development server the game starts keeps the world copy too: a new game lives one day (its
# daily save goes to the server), then the device loses its kingdom but keeps its account; the next
# run's login finds no player on the device, and only the copy that server kept in the data folder
# brings the player back into the field.
printf 'include %s\ndays 1\nframes 30\nwait-hud\n' "$root/scripts/autoplay/arrival.txt" >"$work/one-day.txt"
sed 's/^wait-scene CharacterCreate 60$/wait-hud 60/' "$work/title-again.txt" >"$work/title-back.txt"
if "$app" --data "$work/kept" --seed 5 --day-frame-seconds 0.25 --script "$work/one-day.txt" >"$work/out" 2>"$work/err" &&
    grep -qF "script: done" "$work/out" && ls "$work/kept/devserver/worlds/"*.json >/dev/null 2>&1; then
    echo "ok: a day of a new game with the game's own server, its world copy in the data folder"
    rm -f "$work/kept/Contents/sv1_"*
    if "$app" --data "$work/kept" --seed 5 --script "$work/title-back.txt" >"$work/out" 2>"$work/err" &&
        grep -qF "script: done" "$work/out"; then
        echo "ok: the kingdom restored from the copy the game's own server kept"
    else
        run_failed "the kingdom restored from the copy the game's own server kept"
    fi
else
    run_failed "a day of a new game with the game's own server, its world copy in the data folder"
    ls -R "$work/kept/devserver" 2>&1 | head -n 20 | sed 's/^/  data: /'
fi

if [ "$failed" -ne 0 ]; then
    exit 1
fi
