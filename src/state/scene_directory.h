// How a scene opens another that it may not include: by class name, or by level number. The application
// fills the directory at launch.
#pragma once

#include "engine/scene.h"

#include <span>

namespace bw {

struct SceneEntry {
    std::string_view className;
    ScenePtr (*create)() = nullptr;
    int levelNumber = 0; ///< 0 unless the level lists offer it.
};

void setSceneDirectory(std::span<const SceneEntry> entries);

/// The class must be in the directory.
ScenePtr CreateScene(std::string_view className);
/// Null for a number that no listed level has. Expects `RSCENE_NO` to be 1.
ScenePtr CreateLevelScene(int levelNumber);

} // namespace bw
