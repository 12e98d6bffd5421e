import com.sdk.pluvex.PluvexRewardedAdmob;
import java.io.File;
import java.io.IOException;
import java.io.RandomAccessFile;
import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.locks.LockSupport;
import org.gamehost.cpp.Calls;
import org.gamehost.cpp.Game;

/**
 * Plays the library as a host app would. The arguments are the pack, a folder for data, the nail salon's touches, the
 * file into which the speaker writes what it plays, and a data folder that another game holds.
 */
public final class HostTest {
    private static final int WIDTH = 96;
    private static final int HEIGHT = 160;
    private static final long FIVE_STEPS = 5_000_000_000L / 60;
    private static final PluvexRewardedAdmob video = new PluvexRewardedAdmob();

    private static String[] folders;
    private static long clock;
    /** Of the surface that the game draws on, in pixels. */
    private static int surfaceWidth = WIDTH;
    private static int surfaceHeight = HEIGHT;
    private static WeakReference<String> firstAnswer;
    private static boolean firstAnswerReleased;
    private static boolean startedInside;

    private static native void openSurface(int width, int height);
    private static native void loseSurface();
    private static native void resizeSurface(int width, int height);
    private static native byte[] readSurface(int width, int height);
    private static native String callManyTimes(String classPath, String method, int times);

    public static void main(String[] arguments) throws Exception {
        folders = arguments;
        System.loadLibrary("surface");
        openSurface(WIDTH, HEIGHT);
        check(Game.contextAttributes()[5] == 8, "a stencil is asked for");

        reachesALevelInTheHostsOrder();
        survivesAHostThatMisbehaves();
        leaksNoLocalReference();
        takesRewardEventsFromAnotherThread();
        unlocksGarmentsOnlyForAnEarnedReward();
        dropsARewardThatOutlivesTheWardrobe();
        takesInputAndLifecycleFromAnyThread();
        keepsTheDrawingEntryPointsOnTheDrawingThread();
        turnsAwayAHostThatCallsBackIn();
        goesOnAfterTheClockStepsBackOrLeaps();
        refusesAStartItCannotKeep();
        drawsOnlyAChangedPicture();
        goesOnInANewContext(false);
        goesOnInANewContext(true);
        refitsTheScreenToANewSize();
        keepsUpWithATouchFlood();
        dropsInputSentWhilePaused();
        keepsTheGameThroughAStartItCannotMake();
        System.out.println("the host is content");
    }

    private static void reachesALevelInTheHostsOrder() {
        start(null);
        play(8);
        check(Calls.heard.get(0).equals("analytics") && heard("screen MainScreen") == 1, "the home screen opens");
        check(heard("showIconAd 78 8 12 14") == 1, "the icon ad is placed");
        Game.pause();
        Game.resume();
        tap(250, 200);
        play(4);
        check(heard("showRectangleBanner 1") == 1, "the level list opens");
        tap(545, 430);
        play(1);
        check(heard("screen MommyCare") == 1, "the first level stands in the second slot");
    }

    private static void survivesAHostThatMisbehaves() {
        for (Calls.Mood mood : new Calls.Mood[] {Calls.Mood.ANSWERS_NULL, Calls.Mood.THROWS}) {
            Calls.mood = mood;
            start("MainScreen");
            play(2);
            tap(250, 200);
            play(4);
            tap(220, 430);
            play(1);
            check(heard("screen MommyCare") == 1, "the levels fall back on their own order when the host " + mood);
        }
        Calls.mood = Calls.Mood.HELPFUL;
        check(callManyTimes("no/such/Class", "answer", 3).isEmpty(), "a missing class answers nothing");
        check(callManyTimes("HostTest", "noSuchMethod", 3).isEmpty(), "a missing method answers nothing");
    }

    /** A local reference lives until its native call returns, so the calls are all made inside one. */
    private static void leaksNoLocalReference() {
        check(callManyTimes("HostTest", "answer", 5000).equals("4999"), "every call is answered");
        check(firstAnswerReleased, "answers are released");
    }

    public static String answer(int round) {
        String text = new String(Integer.toString(round));
        if (round == 0)
            firstAnswer = new WeakReference<>(text);
        if (round == 4999) {
            System.gc();
            firstAnswerReleased = firstAnswer.get() == null;
        }
        return text;
    }

    private static void takesRewardEventsFromAnotherThread() throws InterruptedException {
        start("MainScreen");
        fromAnotherThread(video::PluvexOnRewardADLoaded);
        fromAnotherThread(video::PluvexOnRewardAdFailedToLoad);
        fromAnotherThread(video::PluvexOnUserEarnedReward);
        play(1);
        Game.backKey();
        check(!Game.frame(clock += FIVE_STEPS), "the back key ends the game");
        Game.stop();
        fromAnotherThread(video::PluvexOnUserEarnedReward);
    }

    private static void unlocksGarmentsOnlyForAnEarnedReward() throws InterruptedException {
        openWardrobe();
        check(thirdGarmentAsksForAVideo(), "a locked garment asks for a video");
        fromAnotherThread(video::PluvexOnRewardADLoaded);
        fromAnotherThread(video::PluvexOnRewardAdFailedToLoad);
        check(thirdGarmentAsksForAVideo(), "a failed video leaves it locked");
        fromAnotherThread(video::PluvexOnUserEarnedReward);
        check(!thirdGarmentAsksForAVideo(), "an earned reward unlocks it");
        leaveWardrobe();
    }

    private static void dropsARewardThatOutlivesTheWardrobe() throws InterruptedException {
        openWardrobe();
        check(thirdGarmentAsksForAVideo(), "a new visit starts locked");
        tap(96, 820);
        leaveWardrobe();
        fromAnotherThread(video::PluvexOnUserEarnedReward);
        play(0.5);

        openWardrobe();
        check(thirdGarmentAsksForAVideo(), "the late reward unlocked nothing");
        Game.stop();
        fromAnotherThread(video::PluvexOnUserEarnedReward);
        openWardrobe();
        check(thirdGarmentAsksForAVideo(), "nor does one that comes after the game has stopped");
        Game.stop();
    }

    /** Android delivers touches and the lifecycle on its UI thread, and a host may forget to hand them over. */
    private static void takesInputAndLifecycleFromAnyThread() throws InterruptedException {
        start("MainScreen");
        final long end = System.nanoTime() + 1_000_000_000L;
        Thread touches = new Thread(() -> {
            final int[] gesture = {0, 2, 2, 3};
            for (int round = 0; System.nanoTime() < end; ++round)
                Game.touch(gesture[round % gesture.length], 0, WIDTH / 2f, HEIGHT / 2f);
            Game.touch(3, 0, 0, 0);
        });
        Thread lifecycle = new Thread(() -> {
            while (System.nanoTime() < end) {
                Game.pause();
                Game.resume();
            }
        });
        touches.start();
        lifecycle.start();
        while (touches.isAlive() || lifecycle.isAlive())
            check(Game.frame(clock += FIVE_STEPS), "the game runs while other threads send input");
        play(2);
        fromAnotherThread(() -> tap(250, 200));
        play(4);
        check(heard("showRectangleBanner 1") == 1, "a tap from another thread opens the level list");
    }

    /** Each of these gives one line in the log, which the script counts. */
    private static void keepsTheDrawingEntryPointsOnTheDrawingThread() throws InterruptedException {
        start("MainScreen");
        play(1);
        boolean[] answers = new boolean[2];
        fromAnotherThread(() -> answers[0] = Game.frame(clock + FIVE_STEPS));
        fromAnotherThread(Game::stop);
        fromAnotherThread(() -> answers[1] = Game.start(folders[0], folders[1], WIDTH, HEIGHT, null));
        check(answers[0], "a frame on another thread says that the game goes on");
        check(!answers[1], "another thread cannot start a game over the running one");
        play(1);
        check(heard("screen MainScreen") == 1, "the game goes on, undisturbed, on the drawing thread");
        Game.stop();
    }

    /** From inside a call made during a frame (the splash hands over to the home screen), or during the start. */
    private static void turnsAwayAHostThatCallsBackIn() {
        final Runnable[] natives = {
            Game::stop,
            () -> startedInside = Game.start(folders[0], folders[1], WIDTH, HEIGHT, "MainScreen"),
            () -> Game.frame(clock + FIVE_STEPS),
        };
        for (String scene : new String[] {null, "MainScreen"}) {
            for (String where : new String[] {"screen MainScreen", "Show_Level_call"}) {
                for (Runnable inside : natives) {
                    startedInside = false;
                    Calls.hook = inside;
                    Calls.hookAt = where;
                    start(scene);
                    play(scene == null ? 8 : 2);
                    check(Calls.hookAt == null && !startedInside, "the host called back in from " + where);
                    check(heard("screen MainScreen") == 1, "the home screen opened once");
                    tap(250, 200);
                    play(4);
                    check(heard("showRectangleBanner 1") == 1, "the game went on from " + scene + " at " + where);
                }
            }
        }
        Game.stop();
    }

    private static void goesOnAfterTheClockStepsBackOrLeaps() {
        for (long jump : new long[] {clock - 10_000_000_000L, Long.MAX_VALUE, Long.MIN_VALUE, clock}) {
            start("MainScreen");
            play(2);
            clock = jump;
            tap(250, 200);
            play(4);
            check(heard("showRectangleBanner 1") == 1, "the game goes on after its clock jumps to " + jump);
        }
        Game.stop();
    }

    private static void refusesAStartItCannotKeep() {
        final File stray = new File("settings.json").getAbsoluteFile();
        final boolean strayBefore = stray.exists();
        final String pack = folders[0];
        final String data = folders[1];
        final Object[][] starts = {
            {null, data, WIDTH, HEIGHT}, {"", data, WIDTH, HEIGHT}, {data, data, WIDTH, HEIGHT},
            {pack, null, WIDTH, HEIGHT}, {pack, "", WIDTH, HEIGHT}, {pack, "data", WIDTH, HEIGHT},
            {pack, data, 0, 0}, {pack, data, -WIDTH, HEIGHT}, {pack, data, WIDTH, -1},
            {pack, data, Integer.MAX_VALUE, HEIGHT}, {pack, data, WIDTH, Integer.MAX_VALUE},
            {pack, data, Integer.MIN_VALUE, Integer.MIN_VALUE}, {pack, folders[4], WIDTH, HEIGHT},
        };
        for (Object[] given : starts) {
            Calls.heard.clear();
            boolean started = Game.start((String) given[0], (String) given[1], (int) given[2], (int) given[3], null);
            check(!started && Calls.heard.isEmpty(), "a start with " + Arrays.toString(given) + " is refused");
            check(!Game.frame(clock += FIVE_STEPS), "no game runs after " + Arrays.toString(given));
        }
        check(stray.exists() == strayBefore, "nothing is written to " + stray);
    }

    /** Until it is asked, every frame draws. */
    private static void drawsOnlyAChangedPicture() throws InterruptedException {
        start("MainScreen");
        play(1);
        check(Game.frame(clock) && Game.drew(), "a frame draws before the host has asked");
        // Pictures shown small get their smaller copies, made on other threads and sent a part a frame, over the first
        // frames, and each changes the picture once it is whole: until a hundred frames, more than any takes, pass
        // with none.
        for (int frame = 0, quiet = 0; frame < 5000 && quiet < 100; ++frame) {
            quiet = Game.frame(clock) && !Game.drew() ? quiet + 1 : 0;
            Thread.sleep(1);
        }
        check(Game.frame(clock) && !Game.drew(), "a frame with no step draws nothing once the host asks");
        check(Game.frame(clock += FIVE_STEPS) && Game.drew(), "the clouds' next place is drawn");
        Game.stop();
    }

    /**
     * In the middle of the nail salon, with the first nail's pictures painted into targets, the view loses its context
     * as it pauses, and a new one comes: on the same thread, or on a new thread while the old one lives on and the
     * host has not stopped the game. The picture at the step where it paused is the same, drawn before it resumes,
     * the sound comes back as it resumes, and the level goes on to its end.
     */
    private static void goesOnInANewContext(boolean onANewThread) throws Exception {
        final List<String> touches = nailSalonTouches();
        start("NailArt_View");
        final int mark = playNailSalon(touches, 0);
        // As a view's renderer does, through its queue onto the drawing thread, before the view goes.
        Game.pause();
        final byte[] before = settledPicture();
        check(!soundWithin(0.1, 0.2), "the game is silent while paused");
        final Runnable goOn = () -> {
            final byte[] after = settledPicture();
            final int differs = largestDifference(before, after);
            System.out.println("in a new context the picture differs by " + differs + " in 255 at most");
            check(differs <= 2, "the picture in the new context is the one before, to within 2 in 255");
            Game.resume();
            check(soundWithin(0, 0.25), "the sound comes back within a quarter of a second");
            playNailSalon(touches, mark + 1);
            play(1.5);
            check(heard("showNativeAds") == 1, "the nail salon is played to its end, and the loading screen opens");
            Game.stop();
        };
        if (onANewThread) {
            runOnANewDrawingThread(goOn);
        } else {
            loseSurface();
            check(Game.frame(clock), "a frame with no context current is turned away, and the game goes on");
            openSurface(WIDTH, HEIGHT);
            goOn.run();
        }
    }

    /** As a view of its own, with a new context, until `body` ends. */
    private static void runOnANewDrawingThread(Runnable body) throws Exception {
        final Throwable[] failure = {null};
        Thread thread = new Thread(() -> {
            openSurface(WIDTH, HEIGHT);
            try {
                body.run();
            } catch (Throwable caught) {
                failure[0] = caught;
            }
            loseSurface();
        });
        thread.start();
        thread.join();
        if (failure[0] != null)
            throw new AssertionError(failure[0]);
    }

    /**
     * The surface turns, and is split; the screen keeps its shape in the middle, the rest is black, and a tap works at
     * the button's new place. Then it turns back.
     */
    private static void refitsTheScreenToANewSize() {
        for (int[] size : new int[][] {{HEIGHT, WIDTH}, {WIDTH, 75}, {WIDTH * 2, HEIGHT * 2}}) {
            start("MainScreen");
            play(2);
            resize(size[0], size[1]);
            play(0.5);
            final int[] screen = screen();
            final String at = " at " + size[0] + "x" + size[1];
            final double black = blackWithin(screen);
            System.out.printf("at %dx%d the screen is %dx%d at (%d, %d), and %.1f %% of it black%n", size[0], size[1],
                    screen[2], screen[3], screen[0], screen[1], 100 * black);
            check(blackOutside(screen) && black < 0.05, "the screen is drawn whole, with black bars" + at);
            tap(250, 200);
            play(4);
            check(heard("showRectangleBanner 1") == 1, "a tap on the play button opens the level list" + at);
            resize(WIDTH, HEIGHT);
            play(0.5);
            check(blackWithin(screen()) < 0.05, "the screen fills the surface again");
            tap(545, 430);
            play(1);
            check(heard("screen MommyCare") == 1, "a tap on a level opens it, back at the first size, from" + at);
        }
        Game.stop();
    }

    private static void resize(int width, int height) {
        surfaceWidth = width;
        surfaceHeight = height;
        resizeSurface(width, height);
        Game.resize(width, height);
    }

    /**
     * Another thread sends touches as fast as it can for ten seconds, while the host draws as a phone's view does, a
     * frame at each tick of a 60 Hz display. Before, the thread only spins, so that the frames in the calm share the
     * machine with it as those in the flood do; and the drawing thread itself sends a step's worth of touches, near the
     * bound, before each frame, for what a full step costs with no other thread in the way. What the game holds stays
     * small, and frames keep their pace; should memory grow past a cap, the thread stops, and the case fails rather
     * than the machine.
     */
    private static void keepsUpWithATouchFlood() throws InterruptedException {
        start("MainScreen");
        play(2);
        // For the script, which counts what the game logs in between.
        System.out.println("the touch flood begins");
        final long[] residentBefore = {residentBytes()};
        final long cap = 500L << 20;
        final long[] sent = {0};
        final long[] grew = {0};
        // Each touch cancelled, so that no button is pressed and no scene opens. Only the moves are folded.
        final int[] gesture = {0, 2, 2, 2, 3};
        final AtomicBoolean flooding = new AtomicBoolean(false);
        final AtomicBoolean going = new AtomicBoolean(true);
        Thread flood = new Thread(() -> {
            for (int round = 0; going.get(); ++round) {
                if (!flooding.get()) {
                    Thread.onSpinWait();
                    continue;
                }
                Game.touch(gesture[round % gesture.length], 0, WIDTH / 2f + round % 8, HEIGHT / 2f);
                if (++sent[0] % 1_000_000 == 0 && (grew[0] = residentBytes() - residentBefore[0]) > cap)
                    return;
            }
        });
        flood.start();
        // The first spell warms the JVM and the sanitizer up, and counts for nothing. A step's worth is 42 gestures,
        // which leave 126 touches to take.
        final String[] spells = {"warm", "calm", "full steps", "flood"};
        final double[] seconds = {2, 3, 3, 10};
        final Pace[] paces = new Pace[spells.length];
        for (int spell = 0; spell < spells.length && flood.isAlive(); ++spell) {
            if (spell == spells.length - 1)
                residentBefore[0] = residentBytes();
            flooding.set(spells[spell].equals("flood"));
            paces[spell] = atTheDisplaysPace(seconds[spell], spells[spell].equals("full steps") ? 42 : 0, gesture);
        }
        going.set(false);
        flood.join();
        final long grown = residentBytes() - residentBefore[0];
        final Pace calm = paces[1];
        final Pace full = paces[2];
        final Pace flooded = paces[3];
        System.out.printf("a flood of %d touches in 10 s: resident memory grew by %d MB; frames came every %.2f ms, "
                + "against %.2f ms in the calm, and took %.3f ms each at the median, against %.3f ms in the calm and "
                + "%.3f ms with a step's worth of touches%n", sent[0], grown >> 20, flooded.interval, calm.interval,
                flooded.cost, calm.cost, full.cost);
        check(Math.max(grown, grew[0]) < 50L << 20, "memory grows by less than 50 MB under a touch flood");
        check(flooded.interval < 2 * calm.interval, "frames keep their pace under a touch flood");
        check(flooded.cost < 2 * full.cost, "a frame in the flood costs what a step's worth of touches costs");
        // Of the touches that take room, downs and cancels are never folded: past this, some step had more than the
        // bound, and the game has said once that it drops them.
        check(sent[0] * 2 / 5 > 128 * (flooded.steps + 1), "the flood is more than the game takes");
        // Once the last of the flood that was taken is in, the finger that it left down lifts.
        play(0.1);
        Game.touch(3, 0, 0, 0);
        play(1);
        tap(250, 200);
        play(4);
        check(heard("showRectangleBanner 1") == 1, "a tap after the flood opens the level list");
        Game.stop();
        System.out.println("the touch flood is over");
    }

    /**
     * Of frames: the steps that they took, the time from one frame to the next on average, and the median time that a
     * frame took, in ms.
     */
    private record Pace(long steps, double interval, double cost) {}

    /**
     * Frames, each at the first tick of a 60 Hz display after the one before has ended, and a step for each tick since
     * that one, as a view's renderer draws; before each, `gestures` of the touches, from the drawing thread.
     */
    private static Pace atTheDisplaysPace(double seconds, int gestures, int[] gesture) {
        final long tick = FIVE_STEPS / 5;
        final long begun = System.nanoTime();
        final List<Long> costs = new ArrayList<>();
        long shown = begun;
        for (long now = begun; now - begun < seconds * 1e9; now = System.nanoTime()) {
            final long next = shown + ((now - shown) / tick + 1) * tick;
            for (; now < next; now = System.nanoTime())
                LockSupport.parkNanos(next - now);
            clock += next - shown;
            shown = next;
            for (int touch = 0; touch < gestures * gesture.length; ++touch)
                Game.touch(gesture[touch % gesture.length], 0, WIDTH / 2f + touch % 8, HEIGHT / 2f);
            final long drawn = System.nanoTime();
            check(Game.frame(clock), "the game runs at the display's pace");
            costs.add(System.nanoTime() - drawn);
        }
        Collections.sort(costs);
        final double interval = (shown - begun) / 1e6 / costs.size();
        return new Pace((shown - begun) / tick, interval, costs.get(costs.size() / 2) / 1e6);
    }

    private static long residentBytes() {
        try {
            for (String line : Files.readAllLines(Path.of("/proc/self/status")))
                if (line.startsWith("VmRSS:"))
                    return Long.parseLong(line.replaceAll("[^0-9]", "")) << 10;
        } catch (IOException failed) {
            throw new AssertionError(failed);
        }
        throw new AssertionError("no resident size");
    }

    /** A tap on the play button and the back key, which would quit, while paused. */
    private static void dropsInputSentWhilePaused() {
        start("MainScreen");
        play(2);
        Game.pause();
        tap(250, 200);
        Game.backKey();
        Game.resume();
        play(4);
        check(heard("showRectangleBanner 1") == 0, "a tap sent while paused does nothing at resume");
        tap(250, 200);
        play(4);
        check(heard("showRectangleBanner 1") == 1, "the game neither quit nor lost its touches");
        Game.stop();
    }

    /**
     * A start with no such scene (the screen name that the host hears is not a scene's class), or with a data folder
     * that another game holds.
     */
    private static void keepsTheGameThroughAStartItCannotMake() {
        for (String[] given : new String[][] {{folders[1], "MommyCare"}, {folders[4], null}}) {
            start("MainScreen");
            play(2);
            final String with = " after a start with " + Arrays.toString(given);
            check(!Game.start(folders[0], given[0], WIDTH, HEIGHT, given[1]), "a start with " + Arrays.toString(given)
                    + " is refused");
            check(Game.frame(clock += FIVE_STEPS), "the running game goes on" + with);
            tap(250, 200);
            play(4);
            check(heard("showRectangleBanner 1") == 1, "the running game goes on as it was" + with);
        }
        Game.stop();
    }

    /** The nail salon's touches, each gesture that rubs played three times, since the germs wander as chance has it. */
    private static List<String> nailSalonTouches() throws IOException {
        List<String> touches = new ArrayList<>();
        List<String> gesture = new ArrayList<>();
        for (String line : Files.readAllLines(Path.of(folders[2]))) {
            if (line.startsWith("#"))
                continue;
            if (line.startsWith("down") || !gesture.isEmpty())
                gesture.add(line);
            else
                touches.add(line);
            if (!line.startsWith("up"))
                continue;
            List<String> moves = gesture.subList(1, gesture.size() - 1);
            touches.add(gesture.get(0));
            if (moves.size() > 20) {
                List<String> back = new ArrayList<>(moves);
                Collections.reverse(back);
                touches.addAll(moves);
                touches.addAll(back);
            }
            touches.addAll(gesture.subList(1, gesture.size()));
            gesture.clear();
        }
        return touches;
    }

    /** From `from` to the mark or the end, each touch a step; answers where it stopped. */
    private static int playNailSalon(List<String> touches, int from) {
        final String[] actions = {"down", "up", "move"};
        for (int line = from; line < touches.size(); ++line) {
            final String[] words = touches.get(line).split(" ");
            if (words[0].equals("mark"))
                return line;
            if (words[0].equals("wait")) {
                for (long steps = Math.round(Double.parseDouble(words[1]) * 60); steps > 0; steps -= 5)
                    check(Game.frame(clock += FIVE_STEPS / 5 * Math.min(5, steps)), "the nail salon runs");
                continue;
            }
            // The level's banner fit lays its layer at y 100, scaled by 0.8.
            final float x = Float.parseFloat(words[1]);
            final float y = Float.parseFloat(words[2]);
            touchAt(Arrays.asList(actions).indexOf(words[0]), x / 768, 1 - (100 + 0.8f * y) / 1024);
            check(Game.frame(clock += FIVE_STEPS / 5), "the nail salon runs");
        }
        return touches.size();
    }

    /**
     * The screen as drawn at this step, once the smaller copies of its pictures, made on other threads, have come: the
     * same for two seconds of frames.
     */
    private static byte[] settledPicture() {
        byte[] picture = null;
        final long end = System.nanoTime() + 30_000_000_000L;
        for (long sameSince = System.nanoTime(); System.nanoTime() - sameSince < 2_000_000_000L; sleep(5)) {
            check(Game.frame(clock) && System.nanoTime() < end, "the picture settles");
            byte[] now = readSurface(surfaceWidth, surfaceHeight);
            if (!Arrays.equals(now, picture))
                sameSince = System.nanoTime();
            picture = now;
        }
        return picture;
    }

    private static void sleep(long milliseconds) {
        try {
            Thread.sleep(milliseconds);
        } catch (InterruptedException interrupted) {
            throw new AssertionError(interrupted);
        }
    }

    private static int largestDifference(byte[] a, byte[] b) {
        int largest = 0;
        for (int i = 0; i < a.length; ++i)
            largest = Math.max(largest, Math.abs((a[i] & 0xff) - (b[i] & 0xff)));
        return largest;
    }

    /** The share of the screen's pixels that are black. */
    private static double blackWithin(int[] screen) {
        final byte[] picture = readSurface(surfaceWidth, surfaceHeight);
        int black = 0;
        for (int y = screen[1]; y < screen[1] + screen[3]; ++y)
            for (int x = screen[0]; x < screen[0] + screen[2]; ++x)
                black += isBlack(picture, x, y) ? 1 : 0;
        return (double) black / (screen[2] * screen[3]);
    }

    private static boolean blackOutside(int[] screen) {
        final byte[] picture = readSurface(surfaceWidth, surfaceHeight);
        for (int y = 0; y < surfaceHeight; ++y)
            for (int x = 0; x < surfaceWidth; ++x)
                if (!(x >= screen[0] && x < screen[0] + screen[2] && y >= screen[1] && y < screen[1] + screen[3])
                        && !isBlack(picture, x, y))
                    return false;
        return true;
    }

    private static boolean isBlack(byte[] picture, int x, int y) {
        final int at = (y * surfaceWidth + x) * 4;
        return picture[at] == 0 && picture[at + 1] == 0 && picture[at + 2] == 0;
    }

    /**
     * Whether the speaker plays anything but silence in the `length` seconds after `after` seconds from now. It writes
     * what it plays to a file, a buffer at a time.
     */
    private static boolean soundWithin(double after, double length) {
        final File speaker = new File(folders[3]);
        final long start = System.nanoTime() + (long) (after * 1e9);
        while (System.nanoTime() < start)
            sleep(5);
        final long from = speaker.length();
        for (final long end = start + (long) (length * 1e9); System.nanoTime() < end; sleep(5)) {
            try (RandomAccessFile played = new RandomAccessFile(speaker, "r")) {
                byte[] since = new byte[(int) (played.length() - from)];
                played.seek(from);
                played.readFully(since);
                for (byte sample : since)
                    if (sample != 0)
                        return true;
            } catch (IOException failed) {
                throw new AssertionError(failed);
            }
        }
        return false;
    }

    /** With the outfits' panel open. */
    private static void openWardrobe() {
        start("RView6");
        play(1);
        tap(95, -6);
        play(1.2);
    }

    /** Taps the garment, and then where the popup's Yes would be. */
    private static boolean thirdGarmentAsksForAVideo() {
        int before = heard("RewardVideoAD");
        play(0.1);
        tap(96, 575);
        play(1);
        tap(284, 392);
        play(1);
        return heard("RewardVideoAD") > before;
    }

    /** By the Next button, which comes only once a garment is on. */
    private static void leaveWardrobe() {
        play(2);
        tap(700, 960);
        play(1);
        check(heard("showRectangleBanner 1") == 1, "Next leads from the wardrobe to the level list");
    }

    private static void start(String scene) {
        Calls.heard.clear();
        check(Game.start(folders[0], folders[1], WIDTH, HEIGHT, scene), "the game starts");
    }

    private static void play(double seconds) {
        for (int frame = 0; frame < seconds * 12; ++frame)
            check(Game.frame(clock += FIVE_STEPS), "the game runs");
    }

    /** At a point of a squeezed scene. */
    private static void tap(float x, float y) {
        for (int action = 0; action <= 1; ++action)
            touchAt(action, x / 768, (1153 - y) / 1280);
    }

    /** At a point of the game's screen, in fractions of it from its top left. */
    private static void touchAt(int action, float across, float down) {
        int[] screen = screen();
        Game.touch(action, 0, screen[0] + across * screen[2], surfaceHeight - screen[1] - (1 - down) * screen[3]);
    }

    /**
     * The part of the surface that the game draws in, as large as fits with the shape that it started with, centred:
     * left and bottom, width and height, in pixels.
     */
    private static int[] screen() {
        float scale = Math.min((float) surfaceWidth / WIDTH, (float) surfaceHeight / HEIGHT);
        int width = Math.round(WIDTH * scale);
        int height = Math.round(HEIGHT * scale);
        return new int[] {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
    }

    private static void fromAnotherThread(Runnable event) throws InterruptedException {
        Thread thread = new Thread(event);
        thread.start();
        thread.join();
    }

    private static int heard(String call) {
        return Collections.frequency(Calls.heard, call);
    }

    private static void check(boolean holds, String what) {
        if (!holds)
            throw new AssertionError("expected that " + what + "; heard " + Calls.heard);
    }
}
