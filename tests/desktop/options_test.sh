#!/usr/bin/env bash
source "$(dirname "$0")/../support/test.sh"
game=$build/bin/brambleway
touch "$scratch/notes.txt"

refuses --fetch "$game" --fetch
refuses 'no scene called View9' "$game" --scene View9
refuses 'WxH' "$game" --size 3by5
refuses 'WxH' "$game" --size 0x960
# A refused size names the limit, which is the one the window takes: a side of 8192 gets as far as the display.
refuses 'each side from 1 to 8192' "$game" --size 100000x100000
refuses 'each side from 1 to 8192' "$game" --size 8193x960
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --size 8192x960
refuses 'no scene called Nope' "$build/bin/brambleway-bench" Nope
refuses 'convert' "$game" --seed many
refuses 'DIR' "$game" --data
refuses 'no asset pack' "$game" --assets "$scratch/absent"
refuses 'no asset pack' "$game" --assets "$scratch"
refuses 'no asset pack' "$build/bin/brambleway-drive" --assets "$scratch"

# Without a display the player learns which setting to look at, and nothing of the library's drivers.
undisplayed=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
for case in "neither DISPLAY nor WAYLAND_DISPLAY is set|XDG_RUNTIME_DIR=$scratch" \
            "neither DISPLAY nor WAYLAND_DISPLAY is set|-u XDG_RUNTIME_DIR" \
            "cannot reach DISPLAY :97|-u XDG_RUNTIME_DIR DISPLAY=:97" \
            "cannot reach DISPLAY :97 or WAYLAND_DISPLAY absent|DISPLAY=:97 WAYLAND_DISPLAY=absent XDG_RUNTIME_DIR=$scratch"; do
    read -ra settings <<<"${case#*|}"
    refuses "no display to open a window on: ${case%%|*}" "${undisplayed[@]}" "${settings[@]}" "$game"
    said=$("${undisplayed[@]}" "${settings[@]}" "$game" 2>&1) || true
    [[ ${said,,} != *x11* && ${said,,} != *kmsdrm* && ${said,,} != *wayland\ * && $said != *offscreen* ]] ||
        fail "the display's message names drivers: $said"
done

[[ $("$game" --list-scenes) == *View2* ]] || fail "View2 is not listed"
[[ $("$game" --version) == Brambleway\ * ]] || fail "no version"
help=$(XDG_DATA_HOME=$scratch/shared "$game" --help)
for option in --scene --list-scenes --assets --data --seed --size --fullscreen --open-links --verbose --version; do
    [[ $help == *" $option "* ]] || fail "--help does not tell of $option"
done
# Each option that takes a value says what it is without one, with the folders as they really are.
for option in "--assets DIR" "--data DIR" "--seed N" "--size WxH"; do
    grep -q -- "^  $option .*(by default .*)$" <<<"$help" || fail "--help gives no default for $option"
done
[[ $help == *"(by default $scratch/shared/brambleway)"* ]] || fail "--help hides the data folder: $help"
[[ $(env -u XDG_DATA_HOME HOME="$scratch" "$game" --help) == *"(by default $scratch/.local/share/brambleway)"* ]] ||
    fail "--help hides the data folder without XDG_DATA_HOME"
for words in "The mouse, or a touch screen, is the finger" "Escape is the back key" "the salon levels" "ignore it" \
             "the pink house leaves" "the blue paw offers the other levels" "the green arrow goes on"; do
    [[ $help == *"$words"* ]] || fail "--help does not tell the controls: $words"
done
