/*
 * Keeps one table from scene names to playthroughs, filled by their constructors and read by of().
 * play() runs the script, waits for the next scene and then judges the recorder's notes.
 */
#include "harness/playthrough.h"

#include <fmt/format.h>

namespace bw {
namespace {

std::map<std::string_view, const Playthrough*>& registry()
{
    // Built on first use, so playthroughs defined as globals elsewhere can register in whatever
    // order they are initialised.
    static std::map<std::string_view, const Playthrough*> playthroughs;
    return playthroughs;
}

} // namespace

Playthrough::Playthrough(std::string_view scene, std::string_view nextScene, Script script)
    : nextScene_(nextScene), script_(script)
{
    // The table owns neither the name nor the object, so both must outlive its use. A second
    // playthrough of a scene replaces the first.
    registry()[scene] = this;
}

const Playthrough& Playthrough::of(std::string_view scene)
{
    const auto found = registry().find(scene);
    if (found == registry().end())
        throw PlayError(fmt::format("there is no playthrough of {}", scene));
    return *found->second;
}

void Playthrough::play(Player& child) const
{
    script_(child);
    child.waitForScene(nextScene_);
    expectNothingAmiss(child);
}

void expectNothingAmiss(const Player& child)
{
    const std::vector<std::string> missing = child.game.recorder.names("missing");
    child.expect(missing.empty(), fmt::format("to have {}", fmt::join(missing, ", ")));
    const std::vector<std::string> loops = child.game.recorder.loops();
    // The match is exact: silence fails too, and so does the music looping twice.
    child.expect(loops == std::vector<std::string>{"KVD_31719_UI_BackgroundSound.mp3"},
                 fmt::format("only the music to loop, not [{}]", fmt::join(loops, ", ")));
}

} // namespace bw
