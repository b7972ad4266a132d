#!/usr/bin/env bash
# Installs the game into a scratch prefix and starts it from another folder, as a packager would: it
# must find its pictures and texts from where its program lies, and bring its menu entry and icon.
# Usage: runs-installed.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" || fail "cmake --install: $(tail -n 3 "$work/install.log")"
mv "$work/prefix" "$work/moved" # a prefix may be moved after the install
game=$work/moved/bin/lanternfall

desktop=$work/moved/share/applications/lanternfall.desktop
[[ -f $desktop ]] || fail "no desktop entry"
grep -qx 'Exec=lanternfall' "$desktop" || fail "the desktop entry does not start lanternfall"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $work/moved/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no icon \"$icon\""

mkdir "$work/elsewhere"
cd "$work/elsewhere"
[[ $("$game" --version) == "Lanternfall "* ]] || fail "--version says: $("$game" --version)"

# Without a screen, for eight seconds: it must reach the title and log no error nor warning.
status=0
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 8 "$game" --store "$work/store" --verbose \
    > "$work/game.log" 2>&1 || status=$?
((status == 124)) || fail "the game ended by itself ($status): $(tail -n 5 "$work/game.log")"
grep -q 'loaded the scene "title"' "$work/game.log" || fail "the title was not loaded"
if grep -v '^ALSA lib\|^AL lib' "$work/game.log" | grep -q '^error\|^warning'; then
    fail "$(grep '^error\|^warning' "$work/game.log" | head -n 5)"
fi
echo "installed, moved, and started from $PWD"
