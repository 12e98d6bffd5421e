// The three ways in which the game sounds, each as a call and as an action.
#pragma once

#include "engine/action.h"
#include "engine/ports/audio_device.h"

#include <string_view>

namespace bw {

inline constexpr std::string_view kButtonSound = "Other button.mp3";
inline constexpr std::string_view kTapSound = "Tap Button.mp3";

/// Starts the tune that loops behind everything, whatever the sound switch says.
void StartBackgroundMusic();
/// Pauses every sound but that tune.
void KeepOnlyMusic();

/// Buttons and the toolkit: plays only while the sound switch is on.
void PlayUiSound(std::string_view file);
Action uiSound(std::string_view file);

/// The two chapters: always plays, at volume 0 while the switch is off.
SoundId PlayLevelSound(std::string_view file);
Action levelSound(std::string_view file);

/// The salon levels: plays aloud whatever the switch says.
SoundId PlaySalonSound(std::string_view file);
Action salonSound(std::string_view file);

/// A long or looping sound that belongs to a level, and ends when the level is destroyed.
class LoopSound {
public:
    enum class Volume { FollowsSwitch, Full };

    explicit LoopSound(Volume volume = Volume::FollowsSwitch) : volume_(volume) {}
    LoopSound(const LoopSound&) = delete;
    LoopSound& operator=(const LoopSound&) = delete;
    ~LoopSound() { stop(); }

    /// Both do nothing while a sound is on. One that played once stays on until it is stopped.
    void start(std::string_view file);
    void startOnce(std::string_view file);
    /// Plays the file once as this sound even while one is on, and lets the one before play out.
    void startAgainOnce(std::string_view file);
    void stop();
    void pause() const;
    void resume() const;

    bool loopSoundOn() const { return loopSoundId_ != kNoSound; }

private:
    float volume() const;

    Volume volume_;
    SoundId loopSoundId_ = kNoSound;
};

/// Plays a file aloud for exactly the length of the action, and cuts it off if the action is stopped.
class SoundAction final : public TimedRunner {
public:
    static Action create(std::string_view file, Seconds duration);

    SoundAction(std::string file, Seconds duration) : TimedRunner(duration), fileName(std::move(file)) {}

    const std::string& getFileName() const { return fileName; }
    SoundId getID() const { return playID; }

private:
    void start(Node& node) override;
    void stop() override;

    std::string fileName;
    SoundId playID = kNoSound;
};

} // namespace bw
