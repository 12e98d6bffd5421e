// Sound through SDL_mixer. One long loop at a time is streamed; everything else is decoded once and kept, unless it
// is too long for that.
#pragma once

#include "engine/ports/audio_device.h"
#include "platform/worker.h"

#include <SDL_mixer.h>

#include <future>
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
    /// Decodes it on a thread of its own, unless it would be streamed or is too long to be decoded whole.
    void prepare(const AssetFile& sound) override;

    /// Whether the sound has reached the mixer and is not paused there.
    bool audible(SoundId id) const;
    /// Whether it has been prepared and not started since.
    bool prepared(const std::string& sound) const { return prepared_.contains(sound); }
    /// Waits until the sounds prepared so far are decoded.
    void finishPreparing() { decoder_.waitUntilIdle(); }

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
    /// A sound decoded, or null with the reason.
    struct Decoded {
        std::shared_ptr<Mix_Chunk> chunk;
        std::string problem;
    };
    static Decoded decode(const AssetFile& sound);
    std::shared_ptr<Mix_Chunk> decoded(const AssetFile& sound);
    void giveUpOn(const AssetFile& sound, std::string_view reason);
    void dropOldestPaused();

    bool open_ = false;
    std::map<SoundId, Voice> voices_;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks_;
    std::map<std::string, std::shared_future<Decoded>> prepared_; ///< Being decoded, or decoded and not yet started.
    std::size_t chunkBytes_ = 0;
    std::set<std::string> unusable_;
    Worker decoder_; ///< Last, so that it ends first.
};

} // namespace bw
