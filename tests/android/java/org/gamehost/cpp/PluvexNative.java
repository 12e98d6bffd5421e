package org.gamehost.cpp;

public final class PluvexNative {
    public static void showNativeAds() { Calls.note("showNativeAds"); }
    public static void hideNativeAds() { Calls.note("hideNativeAds"); }
}
