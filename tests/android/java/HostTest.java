import com.sdk.pluvex.PluvexRewardedAdmob;
import java.lang.ref.WeakReference;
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

    /** Until it is asked, every frame draws. */
    private static void drawsOnlyAChangedPicture() {
        start("MainScreen");
        play(1);
        check(Game.frame(clock) && Game.drew(), "a frame draws before the host has asked");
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
