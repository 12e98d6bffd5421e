#!/usr/bin/env bash
source "$(dirname "$0")/../support/test.sh"
game=$build/bin/brambleway
touch "$scratch/notes.txt"

refuses --fetch "$game" --fetch
refuses 'no scene called View9' "$game" --scene View9
refuses 'WxH' "$game" --size 3by5
refuses 'WxH' "$game" --size 0x960
refuses 'convert' "$game" --seed many
refuses 'DIR' "$game" --data
refuses 'no asset pack' "$game" --assets "$scratch/absent"
refuses 'no asset pack' "$game" --assets "$scratch"
refuses 'no asset pack' "$build/bin/brambleway-drive" --assets "$scratch"
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$game"
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$game"

[[ $("$game" --list-scenes) == *View2* ]] || fail "View2 is not listed"
[[ $("$game" --version) == Brambleway\ * ]] || fail "no version"
help=$("$game" --help)
for option in --scene --list-scenes --assets --data --seed --size --fullscreen --open-links --verbose --version; do
    [[ $help == *" $option "* ]] || fail "--help does not tell of $option"
done
