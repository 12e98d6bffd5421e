// Level 3, the bath: the laundry is done, the tub is decorated and filled, and the puppy is washed.
#pragma once

#include "levels/bath_hair/bath/bathing.h"
#include "levels/bath_hair/bath/laundry.h"
#include "levels/bath_hair/bath/puppy.h"
#include "levels/bath_hair/bath/running_the_bath.h"
#include "levels/bath_hair/bath/tub_decoration.h"

namespace bw {

class PuppyBathView final : public bath::BathFrame {
public:
    static ScenePtr createScene() { return makeScene<PuppyBathView>("PuppyBathView"); }

    PuppyBathView();

private:
    void touchBegan(Vec2 point) override;

    void decorate();
    void runTheBath();
    void bathe();
    void finish();

    // From the back to the front.
    bath::Bathroom room_{*this};
    bath::Bathtub tub_{*this};
    bath::TubDecoration decoration_{*this, room_, tub_};
    Skeleton* dressedPuppy_ = bath::addPuppy(this, {245.712, 97.612}, 0.98);
    bath::RunningTheBath runningTheBath_{*this, tub_, dressedPuppy_};
    bath::Laundry laundry_{*this, dressedPuppy_};
    bath::BathBar sideBar_{this};
    bath::BubbleGame bubbleGame_{*this, sideBar_, dressedPuppy_};
    bath::Bathing bathing_{*this, tub_.tubPuppy, dressedPuppy_, sideBar_, bubbleGame_};
};

} // namespace bw
