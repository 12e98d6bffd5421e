#!/usr/bin/env bash
source "$(dirname "$0")/../support/test.sh"
game=$build/bin/brambleway

refuses --fetch "$game" --fetch
refuses 'no scene called View9' "$game" --scene View9
refuses 'WxH' "$game" --size 3by5
refuses 'no asset pack' "$game" --assets "$scratch"
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$game"

[[ $("$game" --list-scenes) == *View2* ]] || fail "View2 is not listed"
[[ $("$game" --version) == Brambleway\ * ]] || fail "no version"
