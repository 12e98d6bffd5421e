/*
 * Lists the class name of each scene table entry, in table order.
 */
#pragma once

#include "app/scene_table.h"

namespace bw {

inline std::vector<std::string> sceneNames()
{
    std::vector<std::string> names;
    for (const SceneEntry& entry : SceneTable())
        names.emplace_back(entry.className);
    return names;
}

} // namespace bw
