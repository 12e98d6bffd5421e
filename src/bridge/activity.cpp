/*
 * Passes the game's requests to static methods of the host's activity and native-ad class, through
 * the engine's host port. Most calls drop the answer; `ReadLevelOrder` depends on it, and checks
 * it because a failed call comes back as empty text.
 */
#include "bridge/activity.h"

#include "engine/engine.h"
#include "state/game_state.h"

#include <bitset>
#include <numeric>
#include <sstream>

namespace bw {
namespace {

constexpr const char* kActivity = "org/gamehost/cpp/AppActivity";
constexpr const char* kNativeAds = "org/gamehost/cpp/PluvexNative";

std::string call(const HostMethod& method, const HostArguments& arguments = {})
{
    return engine().host.call(method, arguments);
}

} // namespace

std::string AdSponsor::Show_Level_No(int index)
{
    return call({kActivity, "Show_Level_call", "(I)Ljava/lang/String;"}, {index});
}

void AdSponsor::RateGame()
{
    call({kActivity, "Review_Popup"});
}

void AdSponsor::AppOpenMethod()
{
    call({kActivity, "AppOpenMethod"});
}

void AdSponsor::showSponsorAds()
{
    call({kActivity, "showSponsorAdsMethod"});
}

void AdSponsor::showVideoSponsorAds()
{
    call({kActivity, "showVideoSponsorAdsMethod"});
}

void AdSponsor::logEvent(const char* event)
{
    logEvent(std::string(event));
}

void AdSponsor::logEvent(const std::string& event)
{
    call({kActivity, "logEvent", "(Ljava/lang/String;)V"}, {event});
}

void PLXNativeJNI::showNativeAds()
{
    call({kNativeAds, "showNativeAds"});
}

void PLXNativeJNI::hideNativeAds()
{
    call({kNativeAds, "hideNativeAds"});
}

void ReadLevelOrder()
{
    // A slot that two levels share would hide one of them from the lists and from Next.
    std::bitset<kListedLevels + 1> taken;
    for (int level = 1; level <= kListedLevels; ++level) {
        int slot = 0;
        // The host counts levels from 0. Empty text or text with no leading number leaves 0, which
        // the range check turns down; that check must also come before `test`, which throws for a
        // bit outside the set.
        std::istringstream(AdSponsor::Show_Level_No(level - 1)) >> slot;
        if (slot < 1 || slot > kListedLevels || taken.test(slot)) {
            // Overwrites the slots already stored as well: answers of 3, 1, 3 fail at level 3, and
            // the levels then get 1, 2, 3 and so on.
            std::iota(&game.RemoteLevelPos[1], &game.RemoteLevelPos[1] + kListedLevels, 1);
            return;
        }
        taken.set(slot);
        game.RemoteLevelPos[level] = slot;
    }
}

} // namespace bw
