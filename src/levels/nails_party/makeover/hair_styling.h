// The fourth dog's visit: three strokes of a comb, three of a curler, and a blow-dry, each of which leaves its
// hair one step tidier.
#pragma once

#include "levels/nails_party/makeover/tool_visit.h"

namespace bw::party {

/// The sound and the three strokes of the comb, or of the curler.
struct Strokes;

class HairStyling final : public ToolVisit {
public:
    explicit HairStyling(Salon& salon);

private:
    /// A tool that strokes by itself once it has been brought to the marker.
    struct Styler {
        const Strokes& strokes;
        Sprite* sprite = nullptr;
        Particles* particle = nullptr;
        int strokesDone = 0;
    };

    Tool tool(int number) override;
    Tool strokingTool(Styler& styler, Vec2 home);
    void showMarker(const Styler& styler);
    void stroke(Styler& styler);
    void blowDry();
    void HairChange(Seconds delay);

    Sprite* strokeMarker = Gen.GetSprite(&level, "TQB_Arrow.png", kAside, {.visible = false});
    Styler comb;
    Styler curler;
    Sprite* dryer = addTool("TQB_Dryer_Use.png", kThirdThumb, 10);
    Particles* dryerParticle = addSpray(&level, "Dryer_New.plist", kAside, 11);
    int hairChanges = 0;
};

} // namespace bw::party
