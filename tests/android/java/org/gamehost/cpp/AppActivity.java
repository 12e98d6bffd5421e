package org.gamehost.cpp;

/** It lacks AppOpenMethod, as an older host would. */
public final class AppActivity {
    /** Each level one slot on, and the last one first. */
    public static String Show_Level_call(int index) { return Calls.note("Show_Level_call", "" + ((index + 1) % 10 + 1)); }
    public static void Review_Popup() { Calls.note("Review_Popup"); }
    public static void openUrl(String url) { Calls.note("openUrl " + url); }
}
