// The real mixer, on SDL's silent driver.
#include "platform/mixer_audio.h"
#include "support/sandbox.h"

#include <SDL.h>

namespace bw {
namespace {

constexpr const char* kMusic = "KVD_31719_UI_BackgroundSound.mp3";
constexpr const char* kEffect = "KVD_120621_V2Babymusic.mp3";

class Mixer : public testing::Test, public Sandbox {
protected:
    void open(const char* driver)
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        recorder.speaker = &mixer.emplace();
    }
    void TearDown() override { recorder.speaker = nullptr; }

    bool audible(SoundId id)
    {
        steps(1);
        return mixer->audible(id);
    }

    std::optional<MixerAudio> mixer;
    Audio& audio = engine.audio;
};

TEST_F(Mixer, PausesWhatExistsAndPlaysWhatComesAfter)
{
    open("dummy");
    const SoundId music = audio.loop(kMusic);
    EXPECT_TRUE(audible(music));
    const SoundId early = audio.play(kEffect);
    audio.pauseAll();
    const SoundId late = audio.play(kEffect, 0);
    audio.stop(kNoSound);
    EXPECT_FALSE(audible(music));
    EXPECT_FALSE(audible(early));
    EXPECT_TRUE(audible(late));
    audio.resume(music);
    audio.stop(late);
    EXPECT_TRUE(audible(music));
    EXPECT_FALSE(audible(early));
    EXPECT_FALSE(audible(late));
}

TEST_F(Mixer, SoundsLeftPausedNeverStarveNewOnes)
{
    open("dummy");
    for (int round = 0; round < 150; ++round) {
        ASSERT_TRUE(audible(audio.play(kEffect))) << round;
        audio.pauseAll();
    }
    audio.loop(kMusic);
    steps(1);
    audio.pauseAll();
    EXPECT_TRUE(audible(audio.loop(kMusic)));
}

TEST_F(Mixer, ADamagedSoundGivesOneLogLine)
{
    open("dummy");
    const std::string whole = *files.readAsset(kEffect);
    files.overlay = {{"cut.mp3", whole.substr(0, whole.size() / 2)},
                     {"stub.mp3", whole.substr(0, 30)},
                     {"garbled.mp3", std::string(200000, 'x')}};
    for (const auto& [name, contents] : files.overlay) {
        log.lines.clear();
        audio.play(name);
        audio.loop(name);
        steps(1);
        audio.play(name);
        steps(1);
        EXPECT_EQ(log.lines.size(), 1U) << name;
    }
}

TEST_F(Mixer, WithoutADeviceItSaysSoOnce)
{
    open("no such driver");
    EXPECT_FALSE(audible(audio.loop(kMusic)));
    EXPECT_EQ(audio.play(kEffect), 2);
    EXPECT_EQ(log.lines.size(), 1U);
}

} // namespace
} // namespace bw
