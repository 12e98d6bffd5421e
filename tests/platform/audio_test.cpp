// The real mixer, on SDL's silent driver.
#include "platform/mixer_audio.h"
#include "support/sandbox.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>

namespace bw {
namespace {

constexpr const char* kMusic = "KVD_31719_UI_BackgroundSound.mp3";
constexpr const char* kEffect = "KVD_120621_V2Babymusic.mp3";

/// Silent MPEG audio: after its header, a frame of zeros decodes to silence.
std::string silentFrames(std::string_view header, std::size_t frameBytes, int count)
{
    std::string frame(frameBytes, '\0');
    frame.replace(0, header.size(), header);
    std::string mp3;
    for (int made = 0; made < count; ++made)
        mp3 += frame;
    return mp3;
}

/// The most memory that the process has held, in MiB.
long peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// An hour at 8 kbit/s in the smallest frames that there are, 576 samples at 8 kHz in 72 bytes.
const std::string kHour = silentFrames("\xFF\xE3\x18\xC0", 72, 50'000);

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
        audio.prepare(name);
        mixer->finishPreparing();
        audio.play(name);
        audio.loop(name);
        steps(1);
        audio.play(name);
        steps(1);
        EXPECT_EQ(log.lines.size(), 1U) << name;
    }
}

TEST_F(Mixer, APreparedSoundIsDecodedBeforeItsFirstStart)
{
    open("dummy");
    files.overlay = {{"hour.mp3", kHour}};
    for (const char* sound : {kEffect, kMusic, "hour.mp3"})
        audio.prepare(sound);
    mixer->finishPreparing();
    EXPECT_TRUE(mixer->prepared(kEffect));
    EXPECT_FALSE(mixer->prepared(kMusic)) << "music is streamed";
    EXPECT_FALSE(mixer->prepared("hour.mp3")) << "too long to be decoded whole";
    EXPECT_TRUE(audible(audio.play(kEffect)));
    EXPECT_FALSE(mixer->prepared(kEffect)) << "from its first start on, it is the mixer's";
}

// Decoded whole, such a file took seconds on the engine's thread and more than a gigabyte.
TEST_F(Mixer, ALongSoundIsNeverDecodedWhole)
{
    open("dummy");
    // Besides the hour, 47 seconds at 44.1 kHz and 32 kbit/s, with a tag before it.
    files.overlay = {
        {"hour.mp3", kHour},
        {"minute.mp3", std::string("ID3\x04\0\0\0\0\0\x02\0\0", 12) + silentFrames("\xFF\xFB\x10\xC0", 104, 1800)},
        {"hour loop.mp3", kHour}};
    const long memoryBefore = peakMemory();
    const auto start = std::chrono::steady_clock::now();
    const SoundId music = audio.loop(kMusic);
    const SoundId effects[] = {audio.play("hour.mp3"), audio.play("minute.mp3")};
    const SoundId loopBesideMusic = audio.loop("hour loop.mp3");
    steps(1);
    EXPECT_TRUE(mixer->audible(music));
    for (const SoundId effect : effects)
        EXPECT_FALSE(mixer->audible(effect));
    EXPECT_FALSE(mixer->audible(loopBesideMusic));
    audio.stop(music);
    EXPECT_TRUE(audible(audio.loop("hour loop.mp3"))) << "streamed";
    EXPECT_TRUE(audible(audio.play(kEffect)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_LT(peakMemory() - memoryBefore, 100);
    EXPECT_EQ(log.lines.size(), 2U);
}

// SDL_mixer sets its decoders up at the first load after the device opens. A level that started its music while its
// effects were being decoded had two threads grow the same list of them at once, now and then, and corrupt the heap.
TEST_F(Mixer, MusicStartsWhileEffectsAreDecoded)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const auto asset = [&](const char* name) {
        return AssetFile{name, std::make_shared<const std::string>(*files.readAsset(name))};
    };
    const AssetFile music = asset(kMusic);
    const AssetFile effects[] = {asset("drop.mp3"), asset("bubble_pop.mp3"), asset("baloon_pop.mp3"), asset(kEffect)};
    for (int round = 0; round < 200; ++round) {
        MixerAudio mixer;
        for (const AssetFile& effect : effects)
            mixer.prepare(effect);
        mixer.start(1, music, true, 1);
        mixer.commit();
        ASSERT_TRUE(mixer.audible(1)) << round;
        mixer.finishPreparing();
    }
}

TEST_F(Mixer, WithoutADeviceItSaysSoOnce)
{
    open("no such driver");
    EXPECT_FALSE(audible(audio.loop(kMusic)));
    EXPECT_EQ(audio.play(kEffect), 2);
    EXPECT_EQ(log.lines.size(), 1U);
}

// Where ALSA finds no card, it has printed eight lines of its own before the game's one.
TEST_F(Mixer, ALSAWithoutACardLeavesTheGameToSaySo)
{
    const std::filesystem::path config = data.path() / "alsa.conf";
    std::ofstream(config) << "pcm.!default { type hw card \"none\" }\n";
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    testing::internal::CaptureStderr();
    open("alsa");
    unsetenv("ALSA_CONFIG_PATH");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_TRUE(log.lines[0].starts_with("playing without sound: ALSA")) << log.lines[0];
}

} // namespace
} // namespace bw
