// The block of boxes, with the bone lying between the boxes and their covers. One tap opens a cover, and a second
// takes it away.
#pragma once

#include "engine/sprite.h"
#include "levels/newborn/find_the_bone/rounds.h"

namespace bw::find_the_bone {

class Boxes {
public:
    Boxes(Node* layer, const Round& round);

    Vec2 firstBox() const { return boxes_.front().position; }
    /// Answers whether a cover was there to take the tap.
    bool tapCover(Vec2 point);
    bool boneUncovered() const;

    Sprite* bone = nullptr;

private:
    struct Box {
        Vec2 position{};
        bool hidesBone = false;
        Sprite* cover = nullptr;
    };

    std::vector<Box> boxes_;
};

} // namespace bw::find_the_bone
