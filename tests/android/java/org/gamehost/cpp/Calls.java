package org.gamehost.cpp;

import java.util.ArrayList;
import java.util.List;

/** What the game has asked of this host, and how badly the host behaves. */
public final class Calls {
    public enum Mood { HELPFUL, ANSWERS_NULL, THROWS }

    public static final List<String> heard = new ArrayList<>();
    public static Mood mood = Mood.HELPFUL;
    /** Run once, from inside the first call whose name begins with {@link #hookAt}, as a host might. */
    public static Runnable hook;
    public static String hookAt;

    public static String note(String call, String answer) {
        heard.add(call);
        if (hookAt != null && call.startsWith(hookAt)) {
            Runnable inside = hook;
            hookAt = null;
            inside.run();
        }
        if (mood == Mood.THROWS)
            throw new IllegalStateException(call);
        return mood == Mood.ANSWERS_NULL ? null : answer;
    }

    public static void note(String call) {
        note(call, null);
    }
}
