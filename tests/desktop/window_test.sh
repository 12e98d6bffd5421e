#!/usr/bin/env bash
# The game in a real window, with real clicks: from launch to the level list and into a level.
[[ -n ${ON_TEST_DISPLAY:-} ]] || ON_TEST_DISPLAY=1 exec xvfb-run -a -s '-screen 0 640x600x24' "$0" "$@"
source "$(dirname "$0")/../support/test.sh"

XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy "$build/bin/brambleway" --verbose --size 240x400 2>"$scratch/log" &
game=$!

# until_logged LINE [COMMAND...] repeats the command until the game has logged the line.
until_logged() {
    local line=$1
    shift
    for _ in {1..400}; do
        grep -q "$line" "$scratch/log" && return
        "${@:-true}"
        sleep 0.3
    done
    fail "the game never logged '$line': $(cat "$scratch/log")"
}

# At a point of a squeezed scene, in a window that has bars of $margin at its sides.
margin=0
click() { xdotool mousemove --window "$window" $((margin + $1 * 240 / 768)) $(((1153 - $2) * 400 / 1280)) click 1; }

until_logged 'screen MainScreen'
window=$(xdotool search --name '^Brambleway$')
until_logged 'host: showRectangleBanner 1' click 250 200

xdotool windowsize "$window" 600 400
margin=180
until_logged 'screen MommyCare' click 220 430
xdotool windowfocus "$window"
until_logged 'host: showNativeAds' xdotool key Escape

kill -TERM $game
wait $game || fail "the game ended badly: $(cat "$scratch/log")"
! grep 'cannot use' "$scratch/log" || fail "an asset could not be used"
grep -q '"LevelPlay1": 1' "$scratch/brambleway/settings.json" || fail "the play was not saved"
