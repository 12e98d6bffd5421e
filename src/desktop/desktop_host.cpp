/*
 * Logs what the game asks of the phone and gives fixed answers back. A request for a rewarded
 * video also starts a thread that posts the reward through Pluvex a second later, with no video
 * shown. Links are logged too, but reach a browser only if the host was built to open them.
 */
#include "desktop/desktop_host.h"

#include "bridge/pluvex.h"
#include "engine/text.h"

#include <SDL.h>
#include <fmt/core.h>

#include <condition_variable>

namespace bw {

std::string DesktopHost::call(const HostMethod& method, const HostArguments& arguments)
{
    std::string line = fmt::format("host: {}", method.name);
    for (const HostArgument& argument : arguments)
        std::visit([&line](const auto& value) { line += fmt::format(" {}", value); }, argument);
    logDetail(line);

    const std::string_view name = method.name;
    if (name == "RewardVideoAD")
        grantRewardSoon();
    if (name == "bannerHeight")
        return "0";
    // The splash screen waits a whole minute for an interstitial that is never ready.
    return name == "isLoadinterstitialAd" ? "YES" : "";
}

void DesktopHost::openUrl(const std::string& url)
{
    logDetail(fmt::format("link: {}", url));
    if (opensLinks_ && SDL_OpenURL(url.c_str()) != 0)
        logProblem(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

void DesktopHost::startAnalytics()
{
    logDetail("analytics: started");
}

void DesktopHost::reportScreen(const std::string& name)
{
    logDetail(fmt::format("analytics: screen {}", name));
}

void DesktopHost::grantRewardSoon()
{
    // Assigning stops and joins a thread that still waits, so a second request within the second
    // replaces the first. The stop token ends the wait early, and since the predicate is always
    // false, only stop_requested() tells a cancelled wait from a finished one.
    video_ = std::jthread([](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
        if (!stop.stop_requested())
            Pluvex::postRewardEvent(RewardEvent::Earned);
    });
}

} // namespace bw
