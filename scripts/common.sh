# Shared by the commands in this folder. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The Debian packages, by what they are for.
compiling=(g++ cmake ninja-build pkg-config ccache mold libglm-dev libfmt-dev nlohmann-json3-dev libpugixml-dev
           libcli11-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev)
drawing=(libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri)
baking=(python3 python3-yaml python3-numpy python3-pil python3-gi python3-gi-cairo python3-cairo gir1.2-rsvg-2.0
        fontconfig fonts-quicksand sox lame flite)
playing=("${compiling[@]}" "${drawing[@]}" "${baking[@]}")
hosting=(default-jdk-headless)
testing=(libgtest-dev libgmock-dev libx11-dev xvfb xauth xdotool binutils pocketsphinx pocketsphinx-en-us)
linting=(clang-format clang-tidy)

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

need() {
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
    local preset=$1 options=("${@:2}")
    cmake -S "$root" --preset "$preset" --log-level=WARNING "${options[@]/#/-D}" >/dev/null
}

# build PRESET [TARGET...]
build() {
    say "Building ($1)"
    (cd "$root" && cmake --build --preset "$1" ${2:+--target "${@:2}"}) >&2
}

baker() { /usr/bin/python3 -B "$root/tools/baker" "$@"; }
