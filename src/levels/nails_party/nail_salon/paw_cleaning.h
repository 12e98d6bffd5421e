// The first half of the nail salon: the child sprays germs away, towels off mud and water, trims the fur and cuts
// six nails, each with its tool from the bar. The bar's last button then leads on to the nail popup.
#pragma once

#include "levels/nails_party/nail_salon/tool_bar.h"
#include "toolkit/progress_panels.h"

#include <span>

namespace bw::nails {

class PawCleaning {
public:
    PawCleaning(Salon& salon, Callback onNailPopupChosen);

    void touchBegan(Vec2 point);
    /// Makes way for the decorated nails.
    void hideNails();

private:
    /// Something for a tool to work on. Hints point at its spot, wherever it has wandered.
    struct Target {
        Sprite* sprite = nullptr;
        Vec2 spot{};
        int number = 0;
        bool done = false;
    };
    using Targets = std::vector<Target>;

    /// How a tool is held and what it does.
    struct Work {
        Sprite* tool = nullptr;
        Vec2 fromFinger{};
        Vec2 tip{}; ///< From the tool's middle.
        Vec2 probeScale{1, 1};
        Particles* particles = nullptr;
        const Targets* hinted = nullptr;
        void (PawCleaning::*onMove)() = nullptr;
    };

    Sprite* addTool(std::string_view file);
    Targets addTargets(std::string_view file, std::span<const Vec2> spots, const Look& look);
    Work work() const;

    void takeTool();
    void letGo();
    Action flyHome() const;
    void finishTool();
    void offerNextTool();

    void sprayGerms();
    void wipe();
    void wipeMud(Target& mud);
    void wipeDrop(Target& drop);
    void trimFur();
    void cutNail();
    void snip(const Target& nail);
    void afterCut();

    Target* underTip(Targets& targets) const;
    void clear(Target& target);
    std::optional<Vec2> nextSpot() const;
    void show_hand_hint();
    void show_arrow_hint();
    void Enter_Progress_Bar();
    void Exit_Progress_Bar();

    Salon& salon_;
    Callback onNailPopupChosen_;
    ToolBar toolBar_{salon_};

    Sprite* spray_ = addTool("NA_Use_Tool_1.png");
    Sprite* towel_ = addTool("NA_Use_Tool_2.png");
    Sprite* trimmer_ = addTool("NA_Use_Tool_3.png");
    Sprite* cutter_ = addTool("NA_Use_Tool_4.png");
    Particles* Spray_Particle = Salon::addToolParticles(spray_, "Q8_spray.plist", {81, 128}, 0);
    Particles* Dust_Particle = Salon::addToolParticles(&salon_, "HS_Dust_Particle.plist");
    Particles* Hair_Particle = Salon::addToolParticles(&salon_, "NA_hairCuttingwhite.plist");

    Targets Tool1_Dirt;
    Targets Tool2_Dirt;
    Targets Puppy_Hair;
    Targets Nail;
    Targets Nail_Tip;
    Targets Water_Drop;

    SideProgressBar progress_;
    bool progressIn_ = false;
};

} // namespace bw::nails
