#!/usr/bin/env bash
# The shared library in a real JVM, which checks every use of JNI.
source "$(dirname "$0")/../support/test.sh"

exported=$(nm -D --defined-only "$build/lib/libbrambleway.so" | awk '{ print $3 }')
strays=$(grep -Ev '^Java_(org_gamehost_cpp_Game|com_sdk_pluvex_PluvexRewardedAdmob)_' <<<"$exported" || true)
[[ -z $strays ]] || fail "the library also exports $strays"

mapfile -t sources < <(find "$here/java" -name '*.java')
javac -d "$scratch/classes" "${sources[@]}"

# A data folder that another game holds, from its launch on.
sleep 600 | "$build/bin/brambleway-drive" --data "$scratch/held" &
for _ in {1..300}; do [[ -e $scratch/held/settings.json ]] && break || sleep 0.1; done

# A sanitizer's runtime must be loaded before the JVM. The JVM uses segmentation faults for its own ends, and never
# frees its memory. The game's threads run long here, and ThreadSanitizer keeps each one's longest history, so that
# a report can name both sides. The speaker writes what it plays into a file, so that the host can tell whether there
# is sound. The heap is all there from the start, and the address sanitizer holds freed memory back only a little, so
# that what the resident memory gains is what the library keeps.
sanitizer=$(ldd "$build/lib/libbrambleway.so" | awk '/libasan|libtsan|libstdc\+\+/ { printf "%s ", $3 }')
LD_PRELOAD=$sanitizer ASAN_OPTIONS=handle_segv=0:detect_leaks=0:quarantine_size_mb=16 SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE="$scratch/speaker.raw" TSAN_OPTIONS="${TSAN_OPTIONS:-} handle_segv=0 history_size=7" \
    java -Xcheck:jni -XX:+AllowUserSignalHandlers -Xms256m -Xmx256m -XX:+AlwaysPreTouch \
    -Djava.library.path="$build/lib" -cp "$scratch/classes" \
    HostTest "$build/assets" "$scratch/data" "$here/nail_salon_touches.txt" "$scratch/speaker.raw" "$scratch/held" 2>&1 |
    tee "$scratch/log"

grep -q 'the host is content' "$scratch/log" || fail "the host did not finish"
! grep -q WARNING "$scratch/log" || fail "the JVM complains of our use of JNI"

# Each call that the game turned away, and each start that it refused, gives one line.
lines() { grep -cF -- "$1" "$scratch/log" || true; }
expect() { (($(lines "$2") == $1)) || fail "the log has $(lines "$2") lines of \"$2\", not $1"; }
for native in frame stop start; do
    expect 4 "the host called $native() from inside the game's call to it"
done
# From another thread with no context, and a frame while the view has none.
expect 2 "the host called frame() with no OpenGL ES context current"
expect 1 "the host called stop() with no OpenGL ES context current"
expect 1 "the host called start() with no OpenGL ES context current"
expect 13 "the game cannot start:"
# With no game running, and over a running one, which goes on.
expect 2 "the data folder $scratch/held is in use by another game"
# A line for each flood of touches. The one of ten seconds, which the host makes sure is more than the game takes, and
# which comes thousands of steps after any other, is told of once; the one with the lifecycle, as the threads meet.
dropped="the host sends more than 128 touches a step; the rest are dropped"
flood=$(sed -n '/^the touch flood begins$/,/^the touch flood is over$/p' "$scratch/log" | grep -cF -- "$dropped" || true)
((flood == 1)) || fail "the log has $flood lines of \"$dropped\" in the flood of ten seconds, not 1"
