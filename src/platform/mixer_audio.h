// Sound through SDL_mixer. One long loop at a time is streamed; everything else is decoded once and kept, unless it
// is too long for that.
#pragma once

#include "engine/ports/audio_device.h"

#include <SDL_mixer.h>

#include <map>
#include <set>

namespace bw {

/// Without a sound device it says so once and stays silent.
class MixerAudio final : public AudioDevice {
public:
    MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void start(SoundId id, const AssetFile& sound, bool loop, float volume) override;
    void stop(SoundId id) override;
    void setVolume(SoundId id, float volume) override;
    void setPaused(SoundId id, bool paused) override;
    void setAllPaused(bool paused) override;
    void commit() override;

    /// Whether the sound has reached the mixer and is not paused there.
    bool audible(SoundId id) const;

private:
    /// What the game wants of a sound; `commit` makes it so.
    struct Voice {
        AssetFile sound;
        bool loop = false;
        float volume = 1;
        bool paused = false;

        int channel = -1;
        std::shared_ptr<Mix_Chunk> chunk;
        std::shared_ptr<Mix_Music> stream;
    };

    static bool finished(const Voice& voice);
    static void apply(const Voice& voice);
    bool begin(Voice& voice);
    bool beginStream(Voice& voice);
    std::shared_ptr<Mix_Chunk> decoded(const AssetFile& sound);
    void giveUpOn(const AssetFile& sound, std::string_view reason);
    void dropOldestPaused();

    bool open_ = false;
    std::map<SoundId, Voice> voices_;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks_;
    std::size_t chunkBytes_ = 0;
    std::set<std::string> unusable_;
};

} // namespace bw
