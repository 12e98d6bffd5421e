// The row of four round buttons, each holding a tool, that rises from below the screen.
#pragma once

#include "engine/sprite.h"

#include <array>

namespace bw {

struct ToolTray {
    /// `iconPattern` names the tools' pictures, with 1 to 4.
    ToolTray(Node* layer, std::string_view iconPattern);

    /// The buttons arrive one after the other.
    void TrayRise();

    std::array<Sprite*, 4> toolButtons{};
    std::array<Sprite*, 4> toolIcons{};
};

} // namespace bw
