/*
 * Finds scenes by class name or level number in a table that must be set before the first lookup.
 */
#include "state/scene_directory.h"

#include <algorithm>
#include <stdexcept>

namespace bw {
namespace {

// A span does not own its entries, so the caller's table must outlive every lookup.
std::span<const SceneEntry> directory;

} // namespace

void setSceneDirectory(std::span<const SceneEntry> entries)
{
    directory = entries;
}

ScenePtr CreateScene(std::string_view className)
{
    const auto found = std::ranges::find(directory, className, &SceneEntry::className);
    if (found == directory.end())
        throw std::invalid_argument("there is no scene called " + std::string(className));
    return found->create();
}

ScenePtr CreateLevelScene(int levelNumber)
{
    const auto found = std::ranges::find(directory, levelNumber, &SceneEntry::levelNumber);
    // Unlisted scenes carry the number 0, so without this test a request for 0 would open the
    // first of them.
    return levelNumber == 0 || found == directory.end() ? nullptr : found->create();
}

} // namespace bw
