package org.gamehost.cpp;

public final class Analytics {
    public static void start() { Calls.note("analytics"); }
    public static void setCurrentScreen(String name, String screenClass) { Calls.note("screen " + name); }
}
