#include "levels/chapter2/feeding/kitchen.h"

namespace bw::feeding {

Node* addKitchenPopup(Level& level)
{
    auto* popup = level.add<Layer>();
    popup->setScale(0);
    Gen.GetSprite(popup, "WQF_250520_Make_BG.png", kCentre);
    return popup;
}

void armTap(Level& level, Node* item, Vec2 hint, int state)
{
    item->setOpacity(state);
    Gen.SetScaleInstruction(&level, hint);
}

void armDrag(Level& level, Node* item, Vec2 from, Vec2 to, int state)
{
    item->setOpacity(state);
    Gen.SetMoveInstruction(&level, from, to);
}

Drag dragOnto(Level& level, Node* carried, const Node* target, Action use, Action goBack)
{
    return {.carried = carried,
            .onMove =
                [&level, carried, target, use = std::move(use)](Vec2 /*point*/) {
                    if (!level.tipMeets(target))
                        return;
                    level.endDrag();
                    carried->run(use);
                },
            .onRelease =
                [&level, carried, goBack = std::move(goBack)] {
                    carried->run(goBack);
                    level.rearm();
                }};
}

Action nextStage(Level& level, Seconds delay)
{
    return [&level, delay] { level.armAfter(delay, following(level.stage)); };
}

Action burstOn(Level& level, const Node* node)
{
    return [&level, node] { level.burst(level.placeOf(node)); };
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
    armDrag(level_, sprite, sprite->position(), target);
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
    level_.carry(dragOnto(level_, sprite, target, std::move(use), goHome()));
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
    return [this] {
        sprite->setImage(kind_.resting);
        if (cap_)
            cap_->show();
    };
}

} // namespace bw::feeding
