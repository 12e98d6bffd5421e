/*
 * Plays RView6 through to NewLevelScreen, category by category: the first garment is put on
 * freely, then a video asked for at the third is rewarded and items 2 to 10 are worn. Every
 * garment worn is checked by its slot on the puppy.
 */
#include "harness/playthrough.h"
#include "levels/chapter2/wardrobe_steps.h"

namespace bw::wardrobe {
namespace {

void wear(Player& child, int category, int item)
{
    // Categories count from 1 but the array from 0: category 2 with item 3 gives "S_3".
    const std::string slot = numbered(kSlots.at(category - 1), item);
    tapItem(child, category, item);
    child.expect(child.skeleton(kPuppy).slotAlpha(slot) == 1, slot + " to be on");
}

void play(Player& child)
{
    child.watch(1.0, "collar and socks");
    for (int category = 1; category <= 4; ++category) {
        openCategory(child, category);
        wear(child, category, 1);
        child.watch(0.4, "a free garment");

        tapItem(child, category, 3);
        answer(child, kYes);
        child.game.reward(RewardEvent::Earned);
        child.wait(0.1);
        for (int item = 2; item <= 10; ++item)
            wear(child, category, item);
        child.watch(1.5, "the last of ten");
    }
    child.pressNext();
}

const Playthrough kWardrobe{"RView6", "NewLevelScreen", play};

} // namespace
} // namespace bw::wardrobe
