/*
 * Places four buttons with centred icons below the screen and lets them rise together.
 */
#include "levels/chapter2/common/tool_tray.h"

#include "engine/text.h"
#include "state/game_state.h"
#include "toolkit/generator.h"
#include "toolkit/sounds.h"

namespace bw {

ToolTray::ToolTray(Node* layer, std::string_view iconPattern)
{
    for (int i = 0; i < std::ssize(toolButtons); ++i) {
        // x comes to 103, 288, 473 and 658.
        toolButtons[i] = Gen.GetSprite(layer, "WQF_250520_V1_Btn.png", {103 + 185 * i, -405 - game.ToolPosI5});
        toolIcons[i] = Gen.GetCentredSprite(toolButtons[i], numbered(iconPattern, i + 1));
    }
}

void ToolTray::TrayRise()
{
    // All four start at once; the durations 0.5, 0.7, 0.9 and 1.1 s make them land in turn.
    for (int i = 0; i < std::ssize(toolButtons); ++i)
        toolButtons[i]->run(uiSound("entry_sfx.mp3"), moveBy(0.5 + 0.2 * i, {0, 500}, backOut));
}

} // namespace bw
