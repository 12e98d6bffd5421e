#!/usr/bin/env bash
# The game in a real window, with real clicks: from launch to the level list and into a level.
[[ -n ${ON_TEST_DISPLAY:-} ]] || ON_TEST_DISPLAY=1 exec xvfb-run -a -s '-noreset -screen 0 640x600x24' "$0" "$@"
source "$(dirname "$0")/../support/test.sh"

XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy "$build/bin/brambleway" --verbose --size 240x400 2>"$scratch/log" &
game=$!

# until_logged LINE [COMMAND...] repeats the command until the game has logged the line.
until_logged() {
    local line=$1
    shift
    for _ in {1..400}; do
        grep -qs "$line" "$scratch/log" && return
        "${@:-true}"
        sleep 0.3
    done
    fail "the game never logged '$line': $(cat "$scratch/log")"
}

# At a point of a squeezed scene, shown $width by $height in a window that has bars of $margin at its sides.
width=240 height=400 margin=0
click() {
    xdotool mousemove --window "$window" $((margin + $1 * width / 768)) $(((1153 - $2) * height / 1280)) click 1
}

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

# Full screen, the phone's shape sits between bars. The first game's lines go first, or they could be read before the
# second game's log replaces them.
rm "$scratch/log"
SDL_AUDIODRIVER=dummy "$build/bin/brambleway" --verbose --fullscreen --scene MainScreen --data "$scratch" 2>"$scratch/log" &
game=$!
until_logged 'screen MainScreen'
window=$(xdotool search --name '^Brambleway$')
[[ $(xdotool getwindowgeometry "$window") == *'Geometry: 640x600'* ]] || fail "not full screen"
width=360 height=600 margin=140
until_logged 'host: showRectangleBanner 1' click 250 200
kill -TERM $game
wait $game || fail "the game ended badly: $(cat "$scratch/log")"
