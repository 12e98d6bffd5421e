// The headless host and sound device: they do nothing but write down what the game asks of them.
#pragma once

#include "engine/clock.h"
#include "engine/ports/audio_device.h"
#include "engine/ports/host.h"
#include "engine/ports/observer.h"

#include <map>
#include <optional>

namespace bw {

struct Event {
    Seconds time = 0;
    std::string kind; ///< sound, stop, particle, host, screen, store, url or missing.
    std::string name;
    bool loop = false;                 ///< Of a sound.
    float volume = 0;                  ///< Of a sound.
    HostArguments arguments;           ///< Of a host call.
    std::optional<SettingValue> value; ///< Of a store.
};

/// How the host answers. At first it is like the desktop's: an interstitial is ready and nothing else is.
struct HostAnswers {
    TargetPlatform platform = TargetPlatform::Android;
    std::map<std::string, std::string> byMethod{{"isLoadinterstitialAd", "YES"}, {"bannerHeight", "0"}};
    std::vector<std::string> levelOrder; ///< The slot of each level, from the first.
};

class Recorder final : public AudioDevice, public Host, public Observer {
public:
    struct Sound {
        std::string file;
        bool loop = false;
        float volume = 1;
        bool paused = false;
    };

    HostAnswers answers;
    std::vector<Event> events;
    /// Everything started and not stopped. No sound ends by itself here.
    std::map<SoundId, Sound> sounds;
    Seconds now = 0;
    /// If set, it hears the sounds too.
    AudioDevice* speaker = nullptr;

    /// The files looping, paused or not.
    std::vector<std::string> loops() const;
    /// The names of all events of one kind, in order.
    std::vector<std::string> names(std::string_view kind) const;
    int count(std::string_view kind, std::string_view name) const;

    void start(SoundId id, const AssetFile& sound, bool loop, float volume) override;
    void stop(SoundId id) override;
    void setVolume(SoundId id, float volume) override;
    void setPaused(SoundId id, bool paused) override;
    void setAllPaused(bool paused) override;
    void commit() override;
    void prepare(const AssetFile& sound) override;

    TargetPlatform platform() const override { return answers.platform; }
    std::string call(const HostMethod& method, const HostArguments& arguments) override;
    void openUrl(const std::string& url) override { note("url", url); }
    void startAnalytics() override {}
    void reportScreen(const std::string& name) override { note("screen", name); }

    void missing(const std::string& name) override { note("missing", name); }
    void particlesMade(const std::string& file) override { note("particle", file); }
    void stored(const std::string& key, SettingValue value) override { note("store", key).value = value; }

private:
    Event& note(std::string kind, std::string name);
};

} // namespace bw
