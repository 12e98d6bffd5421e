// Mixing biscuit dough: seven ingredients go into the bowl, one after the other, and then the mixer.
#pragma once

#include "levels/chapter2/feeding/kitchen.h"

namespace bw::feeding {

class DoughMixing final : public Activity {
public:
    /// The tool button opens this kitchen. `onMixed` runs when the dough is ready.
    DoughMixing(Level& level, Sprite* button, Callback onMixed);

    void arm() override;
    void touch(Vec2 point) override;

private:
    /// The mixing bowl, with a layer for each ingredient.
    struct Bowl {
        explicit Bowl(Node* popup);

        Sprite* sprite;
        Sprite* flour;
        Sprite* egg;
        Sprite* butter;
        Sprite* sugar;
        Sprite* powder;
        Sprite* milk;
        Sprite* essence;
        Sprite* front;
        Sprite* mixerHead;
    };

    void open();

    void armScoop();
    void carryEmptyScoop();
    void dipScoop();
    void carryFullScoop();
    Action pourFlour();

    void carryEgg();
    Action crackEgg();

    /// Butter and sugar slide out of their dishes in one piece.
    Action tipOut(const Utensil& dish, Sprite* lump, Sprite* inBowl);
    /// The others run out in a stream, and show in the bowl little by little.
    Action pourIn(const Utensil& vessel, const Pour& how, Action onFlow, Sprite* inBowl, Seconds fade);
    Action pourEssence();

    void mix();
    void finish();

    Level& level_;
    Sprite* button_;
    Callback onMixed_;
    bool scoopFilled_ = false;

    // In drawing order.
    Node* biscuitPopup_;
    Bowl mixingBowl_;
    Sprite* flourJar_;
    Utensil flourScoop_;
    Utensil milkPack_;
    Utensil essenceBottle_;
    Utensil mixer_;
    Sprite* eggPlate_;
    Utensil butterBowl_;
    Utensil sugarBowl_;
    Utensil powderPack_;
    Sprite* carriedEgg_;

    // What those hold.
    Sprite* flourJarScoopFlour_ = nullptr;
    Sprite* flourScoopFill_;
    Sprite* essenceFill_;
    Sprite* egg_;
    Sprite* butterBowlFill_;
    Sprite* sugarBowlFill_;
};

} // namespace bw::feeding
