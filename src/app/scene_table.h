// Every scene of the game, and the number of each level that the level lists offer.
#pragma once

#include "state/scene_directory.h"

namespace bw {

std::span<const SceneEntry> SceneTable();
/// Null if there is no such class.
const SceneEntry* findScene(std::string_view className);

} // namespace bw
