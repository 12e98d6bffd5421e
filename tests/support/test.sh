# Shared by the tests that run whole programs. Each gets the build folder as its argument.
set -euo pipefail

build=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses WORDS COMMAND... expects a failure with one line that holds the words.
refuses() {
    local words=$1 said
    shift
    said=$("$@" 2>&1 </dev/null) && fail "$* succeeded"
    [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "$* said: $said"
}
