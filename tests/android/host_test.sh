#!/usr/bin/env bash
# The shared library in a real JVM, which checks every use of JNI.
source "$(dirname "$0")/../support/test.sh"

exported=$(nm -D --defined-only "$build/lib/libbrambleway.so" | awk '{ print $3 }')
strays=$(grep -Ev '^Java_(org_gamehost_cpp_Game|com_sdk_pluvex_PluvexRewardedAdmob)_' <<<"$exported" || true)
[[ -z $strays ]] || fail "the library also exports $strays"

mapfile -t sources < <(find "$here/java" -name '*.java')
javac -d "$scratch/classes" "${sources[@]}"

# A sanitizer's runtime must be loaded before the JVM. The JVM uses segmentation faults for its own ends, and never
# frees its memory. The game's threads run long here, and ThreadSanitizer keeps each one's longest history, so that
# a report can name both sides.
sanitizer=$(ldd "$build/lib/libbrambleway.so" | awk '/libasan|libtsan|libstdc\+\+/ { printf "%s ", $3 }')
LD_PRELOAD=$sanitizer ASAN_OPTIONS=handle_segv=0:detect_leaks=0 SDL_AUDIODRIVER=dummy \
    TSAN_OPTIONS="${TSAN_OPTIONS:-} handle_segv=0 history_size=7" \
    java -Xcheck:jni -XX:+AllowUserSignalHandlers -Djava.library.path="$build/lib" -cp "$scratch/classes" \
    HostTest "$build/assets" "$scratch/data" 2>&1 | tee "$scratch/log"

grep -q 'the host is content' "$scratch/log" || fail "the host did not finish"
! grep -q WARNING "$scratch/log" || fail "the JVM complains of our use of JNI"

# Each call that the game turned away, and each start that it refused, gives one line.
lines() { grep -cF -- "$1" "$scratch/log" || true; }
expect() { (($(lines "$2") == $1)) || fail "the log has $(lines "$2") lines of \"$2\", not $1"; }
for native in frame stop start; do
    expect 1 "the host called $native() on another thread than the game's drawing thread"
    expect 4 "the host called $native() from inside the game's call to it"
done
expect 12 "the game cannot start:"
