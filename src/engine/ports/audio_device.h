// The port through which the engine sounds. Every call ignores an id that is not playing.
#pragma once

#include "engine/ports/renderer.h"

namespace bw {

using SoundId = int;
inline constexpr SoundId kNoSound = 0;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void start(SoundId id, const AssetFile& sound, bool loop, float volume) = 0;
    virtual void stop(SoundId id) = 0;
    virtual void setVolume(SoundId id, float volume) = 0;
    virtual void setPaused(SoundId id, bool paused) = 0;
    /// Affects the sounds that exist now; one started later plays.
    virtual void setAllPaused(bool paused) = 0;
    /// Makes the calls since the last commit heard, so that a sound started and paused at once stays silent.
    virtual void commit() = 0;
    /// A sound that is likely to be started soon: a device that must first decode it may do so now, off the game's
    /// thread, so that its first start costs the step nothing.
    virtual void prepare(const AssetFile& /*sound*/) {}
};

} // namespace bw
