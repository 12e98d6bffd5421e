// What the feeding level's activities work with: the kitchen popup and its utensils.
#pragma once

#include "levels/chapter2/common/pour.h"
#include "levels/chapter2/feeding/stage.h"

namespace bw::feeding {

/// An empty kitchen, shut. While it is open, its space is the level's.
Node* addKitchenPopup(Level& level);

/// Something that stands in a kitchen, looks different in the hand, and goes back to its place after use.
class Utensil {
public:
    struct Kind {
        std::string_view resting;
        std::string_view held;
        Vec2 home{};
        int heldZ = 1;
    };

    Utensil(Level& level, Node* popup, const Kind& kind);

    /// Adds a picture over its middle: what it holds, or its front.
    Sprite* addLayer(std::string_view image, const Look& look = {}) const;
    /// A layer that is off while the utensil is in use.
    void addCap(std::string_view image);

    void arm(Vec2 target) const;
    /// Lifts it, if the finger picks it.
    bool pick(Vec2 point) const;
    /// Once picked: it runs `use` on meeting the target, or else goes home.
    void carryTo(const Node* target, Action use) const;

    // Actions for its sprite. Both leave it resting at home.
    Action goHome() const;
    Action pourOut(
        const Pour& how, Action onFlow, Action onEmpty = [] {}) const;

    Sprite* const sprite;

private:
    Action putDown() const;

    Level& level_;
    Kind kind_;
    Sprite* cap_ = nullptr;
};

} // namespace bw::feeding
