#include "platform/mixer_audio.h"

#include "engine/text.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace bw {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr std::size_t kChannels = 48;
/// A loop of more than some ten seconds is music: decoding it whole would cost frames.
constexpr std::size_t kStreamedFrom = 120'000;
constexpr std::size_t kMostChunkBytes = 8'000'000;

SDL_RWops* open(const AssetFile& file)
{
    return SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size()));
}

/// An MP3 that is cut off decodes without complaint, but its encoder's header tells how long it should be.
bool cutOff(std::string_view mp3)
{
    constexpr std::size_t kHeaderEnd = 52;
    constexpr unsigned kHasCounts = 3;
    const std::size_t header = mp3.substr(0, kHeaderEnd - 12).find("Info");
    if (header == std::string_view::npos || mp3.size() < kHeaderEnd)
        return false;
    return (bigEndianAt(mp3, header + 4) & kHasCounts) == kHasCounts && bigEndianAt(mp3, header + 12) > mp3.size();
}

int toMixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

} // namespace

MixerAudio::MixerAudio()
    : open_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0)
{
    if (open_)
        Mix_AllocateChannels(kChannels);
    else
        logProblem(fmt::format("playing without sound: {}", SDL_GetError()));
}

MixerAudio::~MixerAudio()
{
    voices_.clear();
    chunks_.clear();
    if (open_)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::start(SoundId id, const AssetFile& sound, bool loop, float volume)
{
    if (!open_ || unusable_.contains(sound.name))
        return;
    if (cutOff(*sound.bytes))
        return giveUpOn(sound, "it is cut off");
    if (voices_.size() >= kChannels)
        dropOldestPaused();
    voices_[id] = {.sound = sound, .loop = loop, .volume = volume};
}

void MixerAudio::stop(SoundId id)
{
    // Letting go of a stream ends it.
    if (const auto gone = voices_.extract(id); gone && gone.mapped().channel >= 0)
        Mix_HaltChannel(gone.mapped().channel);
}

void MixerAudio::setVolume(SoundId id, float volume)
{
    if (const auto found = voices_.find(id); found != voices_.end())
        found->second.volume = volume;
}

void MixerAudio::setPaused(SoundId id, bool paused)
{
    if (const auto found = voices_.find(id); found != voices_.end())
        found->second.paused = paused;
}

void MixerAudio::setAllPaused(bool paused)
{
    for (auto& [id, voice] : voices_)
        voice.paused = paused;
}

void MixerAudio::commit()
{
    std::erase_if(voices_, [](const auto& entry) { return finished(entry.second); });
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        Voice& voice = entry->second;
        const bool due = !voice.paused && !voice.chunk && !voice.stream;
        if (due && !begin(voice)) {
            entry = voices_.erase(entry);
        } else {
            apply(voice);
            ++entry;
        }
    }
}

bool MixerAudio::audible(SoundId id) const
{
    const auto found = voices_.find(id);
    if (found == voices_.end())
        return false;
    const Voice& voice = found->second;
    return voice.stream ? Mix_PausedMusic() == 0 : voice.chunk && Mix_Paused(voice.channel) == 0;
}

bool MixerAudio::finished(const Voice& voice)
{
    return voice.chunk && Mix_Playing(voice.channel) == 0;
}

void MixerAudio::apply(const Voice& voice)
{
    if (voice.stream) {
        Mix_VolumeMusic(toMixerVolume(voice.volume));
        (voice.paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    } else if (voice.chunk) {
        Mix_Volume(voice.channel, toMixerVolume(voice.volume));
        (voice.paused ? Mix_Pause : Mix_Resume)(voice.channel);
    }
}

bool MixerAudio::begin(Voice& voice)
{
    if (voice.loop && voice.sound.bytes->size() >= kStreamedFrom && beginStream(voice))
        return true;

    // A channel is free only once its voice is forgotten, even if the mixer has just finished with it.
    int channel = 0;
    while (std::ranges::any_of(voices_, [&](const auto& entry) { return entry.second.channel == channel; }))
        ++channel;
    voice.chunk = std::cmp_less(channel, kChannels) ? decoded(voice.sound) : nullptr;
    if (!voice.chunk)
        return false;
    Mix_Volume(channel, toMixerVolume(voice.volume));
    voice.channel = Mix_PlayChannel(channel, voice.chunk.get(), voice.loop ? -1 : 0);
    return voice.channel >= 0;
}

bool MixerAudio::beginStream(Voice& voice)
{
    // There is one stream. A loop that was left paused gives it up, and begins anew if it is ever resumed.
    for (auto& [id, other] : voices_) {
        if (other.stream && !other.paused)
            return false;
        other.stream.reset();
    }
    Mix_Music* music = Mix_LoadMUS_RW(open(voice.sound), 1);
    if (!music)
        return false;
    voice.stream = {music, Mix_FreeMusic};
    Mix_VolumeMusic(toMixerVolume(voice.volume));
    return Mix_PlayMusic(music, -1) == 0;
}

std::shared_ptr<Mix_Chunk> MixerAudio::decoded(const AssetFile& sound)
{
    if (const auto found = chunks_.find(sound.name); found != chunks_.end())
        return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(open(sound), 1);
    if (!chunk) {
        giveUpOn(sound, SDL_GetError());
        return nullptr;
    }
    if (chunkBytes_ > kMostChunkBytes) {
        chunks_.clear(); // Voices keep theirs.
        chunkBytes_ = 0;
    }
    chunkBytes_ += chunk->alen;
    return chunks_[sound.name] = {chunk, Mix_FreeChunk};
}

void MixerAudio::giveUpOn(const AssetFile& sound, std::string_view reason)
{
    if (unusable_.insert(sound.name).second)
        logUnusable(sound.name, reason);
}

void MixerAudio::dropOldestPaused()
{
    const auto oldest =
        std::ranges::find_if(voices_, [](const auto& entry) { return entry.second.paused && !entry.second.loop; });
    if (oldest != voices_.end())
        stop(oldest->first);
}

} // namespace bw
