// Washing the puppy with the tray's four tools: shampoo, sponge, shower and towel.
#pragma once

#include "levels/chapter2/common/tool_tray.h"
#include "levels/chapter2/washing/bathroom.h"
#include "levels/chapter2/washing/stage.h"
#include "toolkit/progress_panels.h"

namespace bw::washing {

class Wash {
public:
    /// `onDry` runs when the towel is back in the tray.
    Wash(Level& level, const Bathroom& bathroom, const ToolTray& tray, Callback onDry);

    void arm(Tool tool);
    /// Starts a drag, if the finger picks the armed tool.
    void touch(Vec2 point);
    /// Brings the progress panel down.
    void PanelIn(std::string_view sound = "entry_sfx.mp3", Easing easing = linear) const;

private:
    /// The face or the body, which are lathered and rinsed apart.
    struct Zone {
        Sprite* box = nullptr;
        std::string_view latherSlot;
        int strokes = 0; ///< Of the current tool.

        bool done() const;
    };

    bool pick(Tool tool, Vec2 point);
    void carry(Tool tool, std::string_view image, void (Wash::*onMove)());
    void letGoEarly(Sprite* carried, Tool tool);
    Action backToTray(Tool tool) const;

    void takeShampoo();
    void squeezeShampoo();
    void rubSponge();
    void takeShower();
    void rinse();
    void finishRinsing();
    void rubTowel();

    void stroke(Zone& zone);
    bool zonesDone() const;
    void finishWork();
    void PanelOut() const;

    Level& level_;
    const Bathroom& bathroom_;
    const ToolTray& tray_;
    Callback onDry_;
    Sprite* CarrySprite;
    Sprite* showerHead;
    TopProgressPanel progressPanel;
    std::array<Zone, 2> zones_;
    Particles* spray_ = nullptr;
    std::size_t wipedDrops = 0;
};

} // namespace bw::washing
