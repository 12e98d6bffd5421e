#include "platform/mixer_audio.h"

#include "engine/text.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace bw {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr std::size_t kChannels = 48;
/// A loop of more than some ten seconds is music: decoding it whole would cost frames.
constexpr std::size_t kStreamedFrom = 120'000;
constexpr std::size_t kMostChunkBytes = 8'000'000;
/// Some scenes' worth: those that were never played are then forgotten.
constexpr std::size_t kMostPrepared = 32;
/// Longer than the longest sound in the pack, and decoded whole in some 7 MB and a few tens of milliseconds.
constexpr double kLongestDecoded = 40;

/// SDL_mixer keeps its decoders, and a list of their names, in state that its loaders share without a lock. Each
/// opening of the device sets them up anew at the first load, and two at once corrupt the heap.
std::mutex loading;

/// One load at a time in the process, whichever thread asks.
template <typename Loaded>
Loaded* loadAlone(Loaded* (*load)(SDL_RWops*, int), const AssetFile& file)
{
    const std::scoped_lock lock(loading);
    return load(SDL_RWFromConstMem(file.bytes->data(), static_cast<int>(file.bytes->size())), 1);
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

/// Where a frame of MPEG audio is, its length in bytes and its duration; no length where it is not one.
struct Mp3Frame {
    std::size_t bytes = 0;
    double seconds = 0;
    bool freeFormat = false;
};

Mp3Frame mp3FrameAt(std::string_view mp3, std::size_t offset)
{
    // In kbit/s, by bitrate index: MPEG-1 layers I, II and III, then MPEG-2 and 2.5 layer I, then their II and III.
    static constexpr std::array<std::array<int, 15>, 5> kBitrates{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    }};
    static constexpr std::array<int, 3> kMpeg1Rates{44100, 48000, 32000};
    if (offset + 4 > mp3.size())
        return {};
    const std::uint32_t header = bigEndianAt(mp3, offset);
    const unsigned version = header >> 19 & 3; // 0 is MPEG-2.5, 2 MPEG-2, 3 MPEG-1.
    const unsigned layer = 4 - (header >> 17 & 3);
    const unsigned bitrateIndex = header >> 12 & 15;
    const unsigned rateIndex = header >> 10 & 3;
    if (header >> 21 != 0x7FF || version == 1 || layer == 4 || bitrateIndex == 15 || rateIndex == 3)
        return {};
    if (bitrateIndex == 0)
        return {.freeFormat = true};
    const bool mpeg1 = version == 3;
    const int bitrate = kBitrates.at(mpeg1 ? layer - 1 : std::min(layer, 2U) + 2).at(bitrateIndex) * 1000;
    const int rate = kMpeg1Rates.at(rateIndex) >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int samples = layer == 1 ? 384 : layer == 2 || mpeg1 ? 1152 : 576;
    const bool padded = (header >> 9 & 1) != 0;
    const int bytes = samples / 8 * bitrate / rate + (padded ? (layer == 1 ? 4 : 1) : 0);
    return {.bytes = static_cast<std::size_t>(bytes), .seconds = static_cast<double>(samples) / rate};
}

/// Whether the MPEG audio frames in `sound` last longer than `seconds`. Like a decoder, this steps over whatever is
/// not a frame. Frames of no stated bitrate cannot be measured without decoding them, and count as too long.
bool outlasts(std::string_view sound, double seconds)
{
    std::size_t offset = 0;
    if (sound.starts_with("ID3") && sound.size() >= 10) {
        const std::uint32_t size = bigEndianAt(sound, 6);
        offset = 10 + ((size & 0x7F000000U) >> 3 | (size & 0x7F0000U) >> 2 | (size & 0x7F00U) >> 1 | (size & 0x7FU));
    }
    double total = 0;
    while (offset < sound.size() && total <= seconds) {
        const Mp3Frame frame = mp3FrameAt(sound, offset);
        if (frame.freeFormat)
            return true;
        total += frame.seconds;
        offset += std::max<std::size_t>(frame.bytes, 1);
    }
    return total > seconds;
}

int toMixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

std::mutex alsaMutex;
std::vector<std::string> alsaComplaints;

__attribute__((format(printf, 5, 6))) void holdAlsaComplaint(const char* file, int line, const char* function,
                                                             int error, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::array<char, 1024> message{};
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    const std::scoped_lock lock(alsaMutex);
    alsaComplaints.push_back(fmt::format("ALSA lib {}:{}:({}) {}{}{}", file, line, function, message.data(),
                                         error != 0 ? ": " : "", error != 0 ? std::strerror(-error) : ""));
}

/// ALSA prints its complaints to the terminal itself: eight lines of them on a machine without a sound card, before
/// SDL gives up on it. While the device opens they are held back, and logged only if it opens after all: otherwise
/// the game's own line says what matters.
bool openDevice()
{
    using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    const auto setHandler =
        alsa ? reinterpret_cast<int (*)(AlsaHandler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
    if (setHandler)
        setHandler(holdAlsaComplaint);
    const bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (setHandler)
        setHandler(nullptr);
    if (alsa)
        dlclose(alsa); // SDL holds the library as long as it uses it.
    const std::scoped_lock lock(alsaMutex);
    if (opened) {
        for (const std::string& complaint : alsaComplaints)
            logProblem(complaint);
    }
    alsaComplaints.clear();
    return opened;
}

} // namespace

MixerAudio::MixerAudio() : open_(openDevice())
{
    if (open_) {
        Mix_AllocateChannels(kChannels);
        // The decoder of the pack's sounds is set up now, rather than by whichever thread loads first.
        const std::scoped_lock lock(loading);
        Mix_Init(MIX_INIT_MP3);
    } else {
        logProblem(fmt::format("playing without sound: {}", SDL_GetError()));
    }
}

MixerAudio::~MixerAudio()
{
    voices_.clear();
    chunks_.clear();
    decoder_.waitUntilIdle();
    prepared_.clear();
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
    const bool decodable = chunks_.contains(voice.sound.name) || !outlasts(*voice.sound.bytes, kLongestDecoded);
    if (voice.loop && (voice.sound.bytes->size() >= kStreamedFrom || !decodable) && beginStream(voice))
        return true;
    if (!decodable) {
        // A long loop waits for the stream, which another loop holds for now.
        if (!voice.loop)
            giveUpOn(voice.sound, "it is too long to be decoded whole");
        return false;
    }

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
    Mix_Music* music = loadAlone(Mix_LoadMUS_RW, voice.sound);
    if (!music)
        return false;
    voice.stream = {music, Mix_FreeMusic};
    Mix_VolumeMusic(toMixerVolume(voice.volume));
    return Mix_PlayMusic(music, -1) == 0;
}

void MixerAudio::prepare(const AssetFile& sound)
{
    if (!open_ || sound.bytes->size() >= kStreamedFrom || chunks_.contains(sound.name) ||
        prepared_.contains(sound.name) || unusable_.contains(sound.name) || cutOff(*sound.bytes) ||
        outlasts(*sound.bytes, kLongestDecoded))
        return;
    if (prepared_.size() >= kMostPrepared)
        prepared_.clear();
    auto decoding = std::make_shared<std::promise<Decoded>>();
    prepared_.emplace(sound.name, decoding->get_future().share());
    decoder_.give([sound, decoding] { decoding->set_value(decode(sound)); });
}

MixerAudio::Decoded MixerAudio::decode(const AssetFile& sound)
{
    Mix_Chunk* chunk = loadAlone(Mix_LoadWAV_RW, sound);
    if (!chunk)
        return {.problem = SDL_GetError()};
    return {.chunk = {chunk, Mix_FreeChunk}};
}

std::shared_ptr<Mix_Chunk> MixerAudio::decoded(const AssetFile& sound)
{
    if (const auto found = chunks_.find(sound.name); found != chunks_.end())
        return found->second;
    // One that is still being decoded is waited for: it is that much nearer done.
    const auto prepared = prepared_.extract(sound.name);
    const Decoded made = prepared ? prepared.mapped().get() : decode(sound);
    if (!made.chunk) {
        giveUpOn(sound, made.problem);
        return nullptr;
    }
    if (chunkBytes_ > kMostChunkBytes) {
        chunks_.clear(); // Voices keep theirs.
        prepared_.clear();
        chunkBytes_ = 0;
    }
    chunkBytes_ += made.chunk->alen;
    return chunks_[sound.name] = made.chunk;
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
