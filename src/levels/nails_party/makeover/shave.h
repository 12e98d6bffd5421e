// The third dog's visit: its beard is covered with foam spot by spot, trimmed off, and the lather wiped away.
#pragma once

#include "levels/nails_party/makeover/tool_visit.h"

namespace bw::party {

class Shave final : public ToolVisit {
public:
    explicit Shave(Salon& salon);

private:
    enum class Skin { Bare, Covered, Shaved };

    struct Spot {
        Sprite* foam = nullptr; ///< Its opacity is the amount.
        Skin skin = Skin::Bare;
    };

    Tool tool(int number) override;
    void pointAtBeard() const;

    /// Works on each spot under the probe. Answers whether all the spots are then `wanted`.
    bool scanSpots(void (Shave::*work)(Spot&), Skin wanted);
    void spray();
    void spraySpot(Spot& spot);
    void switchTrimmerOn();
    void switchTrimmerOff();
    void trim();
    void trimSpot(Spot& spot);

    std::vector<Spot> addSpots();

    // In drawing order.
    Sprite* foamTarget = Gen.GetSprite(&level, "TQB_From_10.png", {372, 558}, {.visible = false});
    std::vector<Spot> foamSpots = addSpots();
    Sprite* foamCan = addTool("TQB_Shaving_Cream_Use.png", kFirstThumb);
    Particles* sprayParticle = addSpray(&level, "SvingParticle.plist", kAside);
    Sprite* trimmer = addTool("TQB_trimmer_1.png", kSecondThumb);
    Particles* trimParticle = addSpray(&level, "eye_hair.plist", kAside);
};

} // namespace bw::party
