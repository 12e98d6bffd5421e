// The steps at the vet's, which the playthrough and the tests share.
#pragma once

#include "engine/text.h"
#include "harness/player.h"

namespace bw::vet_steps {

inline constexpr Vec2 kTweezersTip{-104, 117};
inline constexpr Vec2 kDropperTip{-113, 0};

inline float slotAlpha(const Player& child, std::string_view slot)
{
    return child.skeleton("WQF_250520_p_1_medical").slotAlpha(slot);
}

inline void follow(Player& child, int times)
{
    for (int time = 0; time < times; ++time)
        child.followHint();
}

inline void use(Player& child, Seconds takes, std::string_view caption, Vec2 tip = {0, 0})
{
    child.followHint(tip);
    child.watch(takes, caption);
}

inline void swab(Player& child, std::string_view lotion)
{
    child.rubAsHinted([&] { return child.game.sprites(lotion).at(0)->opacity() == 0; });
}

inline void examine(Player& child)
{
    use(child, 3.0, "heartbeat", {0, 50});
    use(child, 4.0, "temperature", {109, 58});
}

inline void pluckAndDrip(Player& child)
{
    // The tweezers may catch another thorn on their way, so the tray tells when they are done.
    for (int drag = 0; drag < 9 && !child.sees("WQF_250520_V4_Tool4.png"); ++drag)
        use(child, 2.0, "a thorn less", kTweezersTip);
    for (int sore = 1; sore <= 6; ++sore)
        if (slotAlpha(child, numbered("Drop_%d", sore)) == 0)
            child.followHint(kDropperTip);
}

inline void mendLeg(Player& child)
{
    // The hand rises from below the screen, over the X-ray in the tray, to the leg.
    child.drag(child.find("WQF_250520_V4_Tool6.png"), child.hint().to);
    child.watch(0.9, "X-ray");
    use(child, 0.9, "injection");
    use(child, 0.4, "drops", kDropperTip);
    swab(child, "WQF_250520_V5_LPDrop.png");
    use(child, 0.8, "marking");
    use(child, 0.8, "clipping");
    use(child, 0.6, "the bone");
    follow(child, 4);
    use(child, 0.6, "the second screw");
    follow(child, 5); // The needle and four stitches.
    follow(child, 3);
    use(child, 0.8, "the leg is bandaged");
}

/// Opens the paw, and gives it lotion and a drop of cream to rub in.
inline void dripOnPaw(Player& child)
{
    child.followHint();
    use(child, 2.0, "lotion");
    swab(child, "WQF_250520_V5_HPDrop1.png");
    use(child, 0.5, "cream");
}

inline void mendPaw(Player& child)
{
    dripOnPaw(child);
    const Sprite* cream = child.game.sprites("WQF_250520_V5_HPDrop2.png").at(0);
    const Vec2 spot = child.hint().from;
    child.rub(spot, {spot}, [cream] { return cream->scale().x == 1; });
    follow(child, 3);
    use(child, 0.8, "the paw is bandaged");
}

inline void playToTheEnd(Player& child)
{
    examine(child);
    pluckAndDrip(child);
    follow(child, 5);
    use(child, 1.5, "time heals");
    mendLeg(child);
    mendPaw(child);
    child.watch(3.5, "all better");
    child.pressNext();
}

} // namespace bw::vet_steps
