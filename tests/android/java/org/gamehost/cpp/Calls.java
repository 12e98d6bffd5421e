package org.gamehost.cpp;

import java.util.ArrayList;
import java.util.List;

/** What the game has asked of this host, and how badly the host behaves. */
public final class Calls {
    public enum Mood { HELPFUL, ANSWERS_NULL, THROWS }

    public static final List<String> heard = new ArrayList<>();
    public static Mood mood = Mood.HELPFUL;

    public static String note(String call, String answer) {
        heard.add(call);
        if (mood == Mood.THROWS)
            throw new IllegalStateException(call);
        return mood == Mood.ANSWERS_NULL ? null : answer;
    }

    public static void note(String call) {
        note(call, null);
    }
}
