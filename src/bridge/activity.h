// The host's main activity and its native-ad class.
#pragma once

#include <string>

namespace bw {

class AdSponsor {
public:
    AdSponsor() = delete;

    /// The display slot of level `index` + 1 in decimal; empty if the host has no order.
    static std::string Show_Level_No(int index);
    static void RateGame();
    static void AppOpenMethod();
    static void showSponsorAds();
    static void showVideoSponsorAds();
    static void logEvent(const char* event);
    static void logEvent(const std::string& event);
};

class PLXNativeJNI {
public:
    PLXNativeJNI() = delete;

    static void showNativeAds();
    static void hideNativeAds();
};

/// Fills `RemoteLevelPos` from the host. One unusable answer (not a slot, or a slot already given) puts every
/// level in the slot of its own number.
void ReadLevelOrder();

} // namespace bw
