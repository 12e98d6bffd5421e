#!/usr/bin/env bash
# How the scripts install what they lack, for a user who is not root: with no sudo, with a sudo that refuses,
# and with one that works, where apt's sizes come before the installing.
source "$(dirname "$0")/../support/test.sh"

chmod 755 "$scratch"
mkdir "$scratch/bin" "$scratch/scripts"
cp "$here/../../scripts/common.sh" "$scratch/scripts/"
for command in bash dirname dpkg-query env grep cat true; do
    ln -s "$(type -P "$command")" "$scratch/bin/"
done

# needs [SUDO]: runs need() for an installed package and an absent one, as nobody, with only those commands
# and the given sudo.
needs() {
    rm -f "$scratch/bin/sudo"
    if [[ -n ${1:-} ]]; then
        printf '#!/bin/bash\n%s\n' "$1" >"$scratch/bin/sudo"
        chmod 755 "$scratch/bin/sudo"
    fi
    local user=()
    ((EUID != 0)) || user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    "${user[@]}" env -i PATH="$scratch/bin" bash -c 'source "$1/scripts/common.sh" && need bash absent-package' _ "$scratch"
}

advice='Run this as root, or install these packages first: absent-package'
refuses "$advice" needs
said=$(needs 'echo "nobody is not in the sudoers file." >&2; exit 1' 2>&1) && fail "a refusing sudo installed"
[[ ${said##*$'\n'} == *"$advice"* ]] || fail "a refusing sudo gave no advice last: $said"

# apt, as sudo lets it run: the sizes when asked with --assume-no, else nothing but a note of what it installs.
cat >"$scratch/bin/apt-get" <<'APT'
#!/bin/bash
case "$*" in
*--assume-no*) printf 'Need to get 12.3 MB of archives.\nAfter this operation, 45.6 MB of additional disk space will be used.\n'
               printf 'Do you want to continue? [Y/n] N\nAbort.\n'; exit 1 ;;
*' -y '*) echo "installed ${*: -1}" >&2 ;;
esac
APT
chmod 755 "$scratch/bin/apt-get"
said=$(needs 'exec "$@"' 2>&1) || fail "a working sudo did not install: $said"
[[ $said == *"with sudo: absent-package"*"Need to get 12.3 MB"*"After this operation, 45.6 MB"*"installed absent-package" ]] ||
    fail "the sizes did not come before the installing: $said"

# Under sudo, a script goes on as the user who called it once the packages are in, and that user learns of root's
# files in build/, which a run as root without this left and which would stop a build.
if ((EUID == 0)); then
    printf '#!/usr/bin/env bash\nsource "$(dirname "$0")/common.sh"\nneed bash\necho "$(id -un) $HOME"\nconfigure release\n' \
        >"$scratch/scripts/owner"
    chmod 755 "$scratch/scripts/owner"
    mkdir "$scratch/build"
    touch "$scratch/build/CMakeCache.txt"
    said=$(SUDO_USER=nobody "$scratch/scripts/owner" 2>&1) && fail "a build/ of root's was built in: $said"
    advice="$scratch/build is root's: sudo chown -R nobody: $scratch/build, then run this again"
    [[ $said == *"nobody $(getent passwd nobody | cut -d: -f6)"*"$advice"* ]] ||
        fail "under sudo, the script did not go on as its caller and name root's file: $said"
fi
