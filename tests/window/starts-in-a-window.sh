#!/usr/bin/env bash
# Starts the real game in a window on a virtual display and plays it by key presses, as a new player
# would: past the logo and the title, through the menus and the tutorial, into the first stage.
# Usage: starts-in-a-window.sh GAME
set -euo pipefail

game=$1
work=$(mktemp -d)
log=$work/game.log
trap 'kill "${game_pid:-}" "${display_pid:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- the game's log:"
    grep -v '^ALSA lib\|^AL lib' "$log" || true
    exit 1
}

# A free display of our own.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 768x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
display_pid=$!
read -r -t 10 number <&3 || fail "the virtual display did not start"
export DISPLAY=:$number

ALSOFT_DRIVERS=null "$game" --store "$work/store" --verbose > "$log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Lanternfall$' | head -1) || fail "no window appeared"

has_loaded() { grep -q "loaded the scene \"$1\"" "$log"; }

# Enter through the logo, the title, mode, difficulty and hero, then skip the tutorial. A sanitized
# build on a busy machine may draw only a few frames a second, so each scene gets two minutes.
press_until_loaded() {
    local key=$1 scene=$2
    for _ in $(seq 160); do
        has_loaded "$scene" && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before \"$scene\""
        xdotool key --window "$window" "$key"
        sleep 0.75
    done
    fail "the scene \"$scene\" never came"
}
press_until_loaded Return tutorial
press_until_loaded Escape gameScene

# Fly a little and fire, then close the window as a player would.
sleep 4
xdotool keydown --window "$window" Left
sleep 1
xdotool keyup --window "$window" Left
xdotool key --window "$window" z
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the first stage"
kill -TERM "$game_pid"
timeout 10 tail --pid="$game_pid" -f /dev/null || fail "the game did not quit"
wait "$game_pid" || fail "the game quit with an error"

! grep -q '^error:' "$log" || fail "the game logged an error"
grep -q '"STAGENUM"' "$work/store/settings.json" || fail "the settings were not saved on quitting"
echo "The game opened a window and was played into the first stage."
