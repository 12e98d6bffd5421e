// Sounds, by file name and play id. Ids start at 1 and are never reused; 0 and dead ids are ignored.
#pragma once

#include "engine/assets.h"
#include "engine/ports/audio_device.h"

namespace bw {

class Audio {
public:
    Audio(AudioDevice& device, Assets& assets) : device_(device), assets_(assets) {}

    SoundId play(std::string_view file, float volume = 1) { return start(file, false, volume); }
    SoundId loop(std::string_view file, float volume = 1) { return start(file, true, volume); }

    void stop(SoundId id) { device_.stop(id); }
    void pause(SoundId id) { device_.setPaused(id, true); }
    void resume(SoundId id) { device_.setPaused(id, false); }
    void setVolume(SoundId id, float volume) { device_.setVolume(id, volume); }
    /// A sound started afterwards plays.
    void pauseAll() { device_.setAllPaused(true); }
    void resumeAll() { device_.setAllPaused(false); }
    /// Readies a file that is to be played later, typically as a scene opens.
    void prepare(std::string_view file)
    {
        if (const AssetFile sound = assets_.file(file); sound.bytes)
            device_.prepare(sound);
    }
    void stopAll()
    {
        while (stoppedUpTo_ < lastId_)
            stop(++stoppedUpTo_);
    }

private:
    SoundId start(std::string_view file, bool loop, float volume)
    {
        ++lastId_;
        if (const AssetFile sound = assets_.file(file); sound.bytes)
            device_.start(lastId_, sound, loop, volume);
        return lastId_;
    }

    AudioDevice& device_;
    Assets& assets_;
    SoundId lastId_ = kNoSound;
    SoundId stoppedUpTo_ = kNoSound;
};

} // namespace bw
