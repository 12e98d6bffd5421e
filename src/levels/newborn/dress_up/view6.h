// Dress-up: each button of a list puts the next garment of its kind on the puppy. There is no goal; the Next
// button comes with the first garment.
#pragma once

#include "levels/newborn/common/button_list.h"
#include "levels/newborn/common/undressed_puppy.h"
#include "toolkit/idle_picker.h"
#include "toolkit/level_frame.h"

#include <map>

namespace bw {

class View6 final : public LevelFrame {
public:
    static ScenePtr createScene() { return makeScene<View6>("View6"); }

    View6();

private:
    /// Numbered like their buttons.
    enum Category { Tops = 1, Bottoms, Glasses, Hats, Shoes, Neckwear };

    /// A tap on the category's button.
    void event(Category category);
    void wearNext(Category category);
    void stayBusyFor(Seconds length);

    // In drawing order.
    Sprite* background = Gen.GetSprite(this, "KVD_120621_V6BG.png", kCentre);
    Skeleton* puppy = addUndressedPuppy(this, {472, 179}, "Idle_eb_happy");
    ButtonList categories;

    IdlePicker randomanim{puppy,
                          {"Look_around", "Lughf", "Random_1", "Random_2", "Random_3", "Jump", "Look_left",
                           "Look_right", "Idle_eb_happy"}};
    /// The number of the garment that is on, for each category that has been tapped.
    std::map<Category, int> worn;
};

} // namespace bw
