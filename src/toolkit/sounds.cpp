/*
 * Plays sounds by three rules that differ in how they treat `game.MUSIC`: skip the sound, play it
 * at that volume, or ignore the switch. The action forms prepare the file when they are built and
 * play it when they are reached. LoopSound and SoundAction also keep the id of what they started,
 * so that they can stop it later.
 */
#include "toolkit/sounds.h"

#include "engine/engine.h"
#include "state/game_state.h"

#include <utility>

namespace bw {

void StartBackgroundMusic()
{
    game.soundID = engine().audio.loop("KVD_31719_UI_BackgroundSound.mp3");
}

void KeepOnlyMusic()
{
    // This pauses the tune as well, hence the resume by its id.
    engine().audio.pauseAll();
    engine().audio.resume(game.soundID);
}

void PlayUiSound(std::string_view file)
{
    if (game.MUSIC == 1)
        game.MuteSnd2 = engine().audio.play(file);
}

// A sound in an action is heard when the action gets to it, often after a wait or a motion: it is decoded meanwhile.

Action uiSound(std::string_view file)
{
    engine().audio.prepare(file);
    // The name is copied because the view may be gone by the time the action runs. The switch is
    // read then too, not now.
    return [name = std::string(file)] { PlayUiSound(name); };
}

SoundId PlayLevelSound(std::string_view file)
{
    return engine().audio.play(file, static_cast<float>(game.MUSIC));
}

Action levelSound(std::string_view file)
{
    engine().audio.prepare(file);
    return [name = std::string(file)] { PlayLevelSound(name); };
}

SoundId PlaySalonSound(std::string_view file)
{
    return engine().audio.play(file);
}

Action salonSound(std::string_view file)
{
    engine().audio.prepare(file);
    return [name = std::string(file)] { PlaySalonSound(name); };
}

void LoopSound::start(std::string_view file)
{
    if (!loopSoundOn())
        loopSoundId_ = engine().audio.loop(file, volume());
}

void LoopSound::startOnce(std::string_view file)
{
    if (!loopSoundOn())
        loopSoundId_ = engine().audio.play(file, volume());
}

void LoopSound::startAgainOnce(std::string_view file)
{
    // The new id replaces the old one, so `stop` no longer reaches the earlier sound.
    loopSoundId_ = engine().audio.play(file, volume());
}

void LoopSound::stop()
{
    // The id is cleared as it is handed over, so the next `start` plays again.
    engine().audio.stop(std::exchange(loopSoundId_, kNoSound));
}

void LoopSound::pause() const
{
    // The id stays, so a paused sound still counts as on and `start` does nothing.
    engine().audio.pause(loopSoundId_);
}

void LoopSound::resume() const
{
    engine().audio.resume(loopSoundId_);
}

float LoopSound::volume() const
{
    // Read when a sound starts; a later turn of the switch does not change one already playing.
    return volume_ == Volume::Full ? 1 : static_cast<float>(game.MUSIC);
}

Action SoundAction::create(std::string_view file, Seconds duration)
{
    engine().audio.prepare(file);
    return Action::of<SoundAction>(std::string(file), duration);
}

void SoundAction::start(Node& /*node*/)
{
    playID = engine().audio.play(fileName);
}

void SoundAction::stop()
{
    engine().audio.stop(playID);
}

} // namespace bw
