// What the feeding level's activities work with: the kitchen popup, its utensils, and the drag onto a target.
#pragma once

#include "levels/chapter2/common/pour.h"
#include "levels/chapter2/feeding/stage.h"

namespace bw::feeding {

/// An empty kitchen, shut. While it is open, its space is the level's.
Node* addKitchenPopup(Level& level);

void armTap(Level& level, Node* item, Vec2 hint, int state = OpArmed);
void armDrag(Level& level, Node* item, Vec2 from, Vec2 to, int state = OpArmed);

/// `carried` follows the finger, and runs `use` as soon as that meets the target. Let go before, it runs `goBack`
/// and the stage is armed again.
Drag dragOnto(Level& level, Node* carried, const Node* target, Action use, Action goBack);

/// Ends the stage, as the last step of a sequence.
Action nextStage(Level& level, Seconds delay);
/// The burst for a finished step, wherever the node is by then.
Action burstOn(Level& level, const Node* node);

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
