#!/usr/bin/env bash
# The leak check at the end of a process that loaded a library with thread-local storage, as each test that draws
# loads the graphics driver: it does not die on a block of that storage that begins 16 bytes into a page, and it
# still finds what is lost.
source "$(dirname "$0")/test.sh"
check=("$build/bin/brambleway-leak-check" "$build/lib/libthread-local-block.so")
# Freed memory is given out again at once, so that the check can choose where the C library's block lands.
export ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0

# What the process does before it ends, how it ends, and whether a leak is reported.
for case in nothing:0:no lose:1:yes; do
    IFS=: read -r what status leaks <<<"$case"
    ended=0 reported=no
    said=$("${check[@]}" "$what" 2>&1) || ended=$?
    [[ $said != *"LeakSanitizer has encountered a fatal error"* ]] || fail "$what: the leak check died: $said"
    [[ $said == *done* ]] || fail "$what: the check did not get to its end: $said"
    [[ $said == *"ERROR: LeakSanitizer: detected memory leaks"* ]] && reported=yes
    [[ $reported == "$leaks" ]] || fail "$what: leaks reported: $reported, not $leaks: $said"
    ((ended == status)) || fail "$what: the check ended with $ended, not $status: $said"
done
