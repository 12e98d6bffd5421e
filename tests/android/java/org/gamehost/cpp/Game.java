package org.gamehost.cpp;

/** The library's entry points, as a host app declares them. */
public final class Game {
    static {
        System.loadLibrary("brambleway");
    }

    public static native int[] contextAttributes();
    public static native boolean start(String pack, String data, int width, int height, String scene);
    public static native boolean frame(long nanoseconds);
    public static native boolean drew();
    public static native void resize(int width, int height);
    public static native void touch(int action, int finger, float x, float y);
    public static native void backKey();
    public static native void pause();
    public static native void resume();
    public static native void stop();
}
