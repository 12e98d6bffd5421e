package com.sdk.pluvex;

public final class PluvexRewardedAdmob {
    public native void PluvexOnRewardADLoaded();
    public native void PluvexOnRewardAdFailedToLoad();
    public native void PluvexOnUserEarnedReward();
}
