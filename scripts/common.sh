# Shared by the commands in this folder. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The command that sourced this, as it was called, so that it can go on as another user.
invocation=("$0" "$@")

# The Debian packages, by what they are for.
compiling=(g++ cmake ninja-build pkg-config ccache mold libglm-dev libfmt-dev nlohmann-json3-dev libpugixml-dev
           libcli11-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev)
drawing=(libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri)
baking=(python3 python3-yaml python3-numpy python3-pil python3-gi python3-gi-cairo python3-cairo gir1.2-rsvg-2.0
        fontconfig fonts-quicksand sox lame flite)
playing=("${compiling[@]}" "${drawing[@]}" "${baking[@]}")
hosting=(android-libnativehelper-dev)
testing=(default-jdk-headless libgtest-dev libgmock-dev libx11-dev xvfb xauth xdotool binutils pocketsphinx
         pocketsphinx-en-us strace)
linting=(clang-format clang-tidy)

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

# need PACKAGE...: installs those that are missing. Under sudo, what follows then runs as the user who called it, so
# that build/ stays theirs: root's files there would stop their next build without sudo.
need() {
    provide "$@"
    if ((EUID == 0)) && [[ ${SUDO_USER:-root} != root ]]; then
        say "Going on as $SUDO_USER, who called sudo, so that what is built stays theirs"
        exec runuser -u "$SUDO_USER" -- env HOME="$(getent passwd "$SUDO_USER" | cut -d: -f6)" USER="$SUDO_USER" \
            LOGNAME="$SUDO_USER" "${invocation[@]}"
    fi
}

provide() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    # Without a way to become root, say what would help rather than end on sudo's complaint.
    local advice="Run this as root, or install these packages first: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { say "$advice"; exit 1; }
        sudo=(sudo)
    fi
    say "Installing${sudo:+ with sudo}: ${missing[*]}"
    ((EUID == 0)) || sudo true || { say "$advice"; exit 1; }
    "${sudo[@]}" apt-get update -qq >&2
    # apt's own figures, before anything is fetched: what comes down, and what it takes on disk.
    "${sudo[@]}" env LC_ALL=C apt-get install --assume-no --no-install-recommends "${missing[@]}" 2>/dev/null |
        grep -E '^(Need to get|After this operation)' | while read -r line; do say "$line"; done || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [NAME=VALUE...]
configure() {
    local preset=$1 options=("${@:2}") stranger
    # What a run as root left in build/ cannot be written by anyone else.
    if ((EUID != 0)); then
        stranger=$(find "$root/build" ! -user "$EUID" -print -quit 2>/dev/null || true)
        if [[ -n $stranger ]]; then
            say "$stranger is $(stat -c %U "$stranger")'s: sudo chown -R $(id -un): $root/build, then run this again"
            exit 1
        fi
    fi
    cmake -S "$root" --preset "$preset" --log-level=WARNING "${options[@]/#/-D}" >/dev/null
}

# build PRESET [TARGET...]
build() {
    say "Building ($1)"
    (cd "$root" && cmake --build --preset "$1" ${2:+--target "${@:2}"}) >&2
}

baker() { /usr/bin/python3 -B "$root/tools/baker" "$@"; }
