package com.sdk.pluvex;

import org.gamehost.cpp.Calls;

public final class PluvexGamehost {
    public static String isIconLoaded() { return Calls.note("isIconLoaded", "YES"); }
    public static String isLoadinterstitialAd() { return Calls.note("isLoadinterstitialAd", "YES"); }
    public static String bannerHeight() { return Calls.note("bannerHeight", "0"); }
    public static void moreApps() { Calls.note("moreApps"); }
    public static void RewardVideoAD() { Calls.note("RewardVideoAD"); }
    public static void bannerAdTop() { Calls.note("bannerAdTop"); }
    public static void hideBanner() { Calls.note("hideBanner"); }
    public static void interstitialAd() { Calls.note("interstitialAd"); }
    public static void showRectangleBanner(int position) { Calls.note("showRectangleBanner " + position); }
    public static void rectangleBannerHide() { Calls.note("rectangleBannerHide"); }

    public static void showIconAd(int left, int top, int width, int height) {
        Calls.note("showIconAd " + left + " " + top + " " + width + " " + height);
    }
}
