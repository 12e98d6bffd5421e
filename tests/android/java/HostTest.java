import com.sdk.pluvex.PluvexRewardedAdmob;
import java.io.File;
import java.lang.ref.WeakReference;
import java.util.Arrays;
import java.util.Collections;
import org.gamehost.cpp.Calls;
import org.gamehost.cpp.Game;

/** Plays the library as a host app would. The arguments are the pack and a folder for data. */
public final class HostTest {
    private static final int WIDTH = 96;
    private static final int HEIGHT = 160;
    private static final long FIVE_STEPS = 5_000_000_000L / 60;
    private static final PluvexRewardedAdmob video = new PluvexRewardedAdmob();

    private static String[] folders;
    private static long clock;
    private static WeakReference<String> firstAnswer;
    private static boolean firstAnswerReleased;
    private static boolean startedInside;

    private static native void openSurface(int width, int height);
    private static native String callManyTimes(String classPath, String method, int times);

    public static void main(String[] arguments) throws InterruptedException {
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
            {pack, data, Integer.MIN_VALUE, Integer.MIN_VALUE}, {pack, folders[2], WIDTH, HEIGHT},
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
            Game.touch(action, 0, x / 768 * WIDTH, (1153 - y) / 1280 * HEIGHT);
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
