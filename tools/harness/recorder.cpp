/*
 * Keeps two records of what the game asks for: a growing list of events stamped with the current
 * time, and a map of the sounds not yet stopped. Sound calls also go on to the speaker if there is
 * one, whether or not the id is known here. Host calls are noted first and then answered from the
 * prepared answers.
 */
#include "harness/recorder.h"

#include <algorithm>
#include <utility>

namespace bw {

std::vector<std::string> Recorder::loops() const
{
    std::vector<std::string> files;
    // The map is ordered by id, so the files come in that order and not in the order they were
    // started.
    for (const auto& [id, sound] : sounds)
        if (sound.loop)
            files.push_back(sound.file);
    return files;
}

std::vector<std::string> Recorder::names(std::string_view kind) const
{
    std::vector<std::string> found;
    for (const Event& event : events)
        if (event.kind == kind)
            found.push_back(event.name);
    return found;
}

int Recorder::count(std::string_view kind, std::string_view name) const
{
    return static_cast<int>(
        std::ranges::count_if(events, [&](const Event& event) { return event.kind == kind && event.name == name; }));
}

void Recorder::start(SoundId id, const AssetFile& sound, bool loop, float volume)
{
    // An id used again overwrites its entry, unpaused, and no stop is noted for the old sound.
    sounds[id] = {sound.name, loop, volume};
    // The reference points into the event list and may dangle once another event is added, so it
    // is filled in at once.
    Event& event = note("sound", sound.name);
    event.loop = loop;
    event.volume = volume;
    if (speaker)
        speaker->start(id, sound, loop, volume);
}

void Recorder::stop(SoundId id)
{
    // Looks up and removes in one go. An unknown id yields an empty handle, and no stop is noted.
    if (const auto stopped = sounds.extract(id))
        note("stop", stopped.mapped().file);
    if (speaker)
        speaker->stop(id);
}

void Recorder::setVolume(SoundId id, float volume)
{
    if (const auto found = sounds.find(id); found != sounds.end())
        found->second.volume = volume;
    if (speaker)
        speaker->setVolume(id, volume);
}

void Recorder::setPaused(SoundId id, bool paused)
{
    if (const auto found = sounds.find(id); found != sounds.end())
        found->second.paused = paused;
    if (speaker)
        speaker->setPaused(id, paused);
}

void Recorder::setAllPaused(bool paused)
{
    // Reaches only the sounds in the map now; one started later begins unpaused.
    for (auto& [id, sound] : sounds)
        sound.paused = paused;
    if (speaker)
        speaker->setAllPaused(paused);
}

void Recorder::commit()
{
    if (speaker)
        speaker->commit();
}

void Recorder::prepare(const AssetFile& sound)
{
    if (speaker)
        speaker->prepare(sound);
}

std::string Recorder::call(const HostMethod& method, const HostArguments& arguments)
{
    note("host", method.name).arguments = arguments;
    if (method.name == std::string_view("Show_Level_call")) {
        const int index = std::get<int>(arguments.at(0));
        return std::cmp_less(index, answers.levelOrder.size()) ? answers.levelOrder[index] : "";
    }
    const auto found = answers.byMethod.find(method.name);
    // A method without a prepared answer gets an empty string, but its call has been noted all the
    // same.
    return found == answers.byMethod.end() ? "" : found->second;
}

Event& Recorder::note(std::string kind, std::string name)
{
    return events.emplace_back(Event{.time = now, .kind = std::move(kind), .name = std::move(name)});
}

} // namespace bw
