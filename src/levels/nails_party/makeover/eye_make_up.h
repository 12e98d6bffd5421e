// The first dog's visit: the child chooses an eye shadow and then lashes, and a brush puts each on by itself.
#pragma once

#include "levels/nails_party/common/button_row.h"
#include "levels/nails_party/makeover/salon.h"

namespace bw::party {

/// What differs between the eye shadow and the lashes.
struct Cosmetic;

class EyeMakeUp final : public Visit {
public:
    explicit EyeMakeUp(Salon& salon);

    void begin(Seconds delay) override { ButtonCome(delay); }
    void touchBegan(Vec2 point) override;

private:
    /// Five styles of one cosmetic.
    struct Panel {
        Panel(Node* layer, Skeleton* dog, const Cosmetic& cosmetic);

        const Cosmetic& cosmetic;
        ButtonRow buttons;
        Sprite* brush;
        ProgressBar* reveal; ///< Uncovers the style on the dog's face as the brush passes.
    };

    void ButtonCome(Seconds delay);
    void ButtonOut();
    void apply(int shade, Vec2 finger);
    void sweepBrush(int shade, Vec2 finger);

    Panel shadows;
    Panel lashes;
    Panel* eyePanel = &shadows;
    Sprite* doneButton = addDoneButton(&level, {538, 64}, 1.1);
    LoopSound brushSound{LoopSound::Volume::Full};
};

} // namespace bw::party
