/*
 * Builds a shut popup, and utensils that change their picture between the table and the hand. A
 * utensil is armed, picked and then carried, and each way a carry ends has to run putDown, which
 * undoes the change of picture made by pick.
 */
#include "levels/chapter2/feeding/kitchen.h"

namespace bw::feeding {

Node* addKitchenPopup(Level& level)
{
    auto* popup = level.add<Layer>();
    popup->setScale(0);
    Gen.GetSprite(popup, "WQF_250520_Make_BG.png", kCentre);
    return popup;
}

Utensil::Utensil(Level& level, Node* popup, const Kind& kind)
    : sprite(Gen.GetSprite(popup, kind.resting, kind.home)), level_(level), kind_(kind)
{
}

Sprite* Utensil::addLayer(std::string_view image, const Look& look) const
{
    return Gen.GetCentredSprite(sprite, image, look);
}

void Utensil::addCap(std::string_view image)
{
    cap_ = addLayer(image);
}

void Utensil::arm(Vec2 target) const
{
    armDrag(level_, sprite, target);
}

bool Utensil::pick(Vec2 point) const
{
    if (!level_.pick(sprite, point))
        return false;
    sprite->setImage(kind_.held);
    sprite->setZ(kind_.heldZ);
    if (cap_)
        cap_->hide();
    return true;
}

void Utensil::carryTo(const Node* target, Action use) const
{
    // `use` takes the place of the way home, so it has to bring the utensil back itself, as goHome
    // and pourOut do.
    deliver(level_, {.carried = sprite, .target = target, .use = std::move(use), .goBack = goHome()});
}

Action Utensil::goHome() const
{
    return sequence(moveTo(0.5, kind_.home), putDown());
}

Action Utensil::pourOut(const Pour& how, Action onFlow, Action onEmpty) const
{
    return sequence(pour(how, kind_.home, std::move(onFlow), std::move(onEmpty)), putDown());
}

Action Utensil::putDown() const
{
    // The action holds a pointer to this utensil, which must stay where it is until the action has
    // run.
    return [this] {
        sprite->setImage(kind_.resting);
        if (cap_)
            cap_->show();
    };
}

} // namespace bw::feeding
