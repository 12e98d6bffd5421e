// The park: three grumpy dogs block the path, until the child hands the girl a stick and she shoos them off.
#pragma once

#include "levels/chapter2/walk/stage.h"

#include <vector>

namespace bw::walk {

class Park {
public:
    explicit Park(Level& owner);

    void offerStick();
    void touchBegan(Vec2 point);

private:
    struct Dog {
        Skeleton* skeleton = nullptr;
        float approach = 0; ///< How far to the right it came.
    };

    void bringDog(std::string_view name, Vec2 start, float approach);
    /// The girl walks down the path to that point, with her footsteps, and then does `onArrival`.
    void walkTo(Vec2 point, Callback onArrival);

    void handOverStick();
    void returnStick();
    void shooDogs();
    void walkOn();

    Level& level;
    Skeleton* girl = nullptr;
    std::vector<Dog> walkDogs;
    Sprite* stick = nullptr;
    Sprite* CarrySprite = nullptr;
};

} // namespace bw::walk
