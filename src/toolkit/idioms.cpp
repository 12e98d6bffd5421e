/*
 * Builds the shared button, tool and layout habits out of engine actions. Nodes carry their state
 * in opacity, so press takes a button out of the ready state and its caller must put it back. The
 * layout part squeezes a layer on a tall screen, then polls until the host's banner can be allowed
 * for.
 */
#include "toolkit/idioms.h"

#include "bridge/pluvex.h"
#include "engine/engine.h"
#include "state/game_state.h"
#include "toolkit/sounds.h"

namespace bw {

bool hits(const Node* node, Vec2 point, int state)
{
    // The match is exact: a node at 254 is not hit when 255 is asked for.
    return node->opacity() == state && node->contains(point);
}

Action become(int state)
{
    return withNode([state](Node& node) { node.setOpacity(state); });
}

void press(Node* button)
{
    PlayUiSound(kButtonSound);
    button->setOpacity(OpArmed);
    button->run(PressBounce());
}

Action PressBounce()
{
    // Ends at scale 1, whatever the scale was before.
    return sequence(scaleTo(0.2, 0.7), scaleTo(0.5, 1.0, elasticOut));
}

Action AttentionLoop()
{
    // The squash takes 0.9 s beside a hop of 1.0 s, so a round with its rest lasts 2.5 s.
    const Action squash = sequence(scaleTo(0.3, {0.9, 1.0}), scaleTo(0.3, {1.0, 0.9}), scaleTo(0.3, 1.0));
    return forever(together(jumpBy(1.0, {0, 0}, 5, 2), squash), wait(1.5));
}

Action pulse(Seconds each, float first, float second)
{
    return forever(scaleTo(each, first), scaleTo(each, second));
}

Action rock(Seconds each, std::initializer_list<float> angles)
{
    std::vector<Action> turns;
    for (const float angle : angles)
        turns.push_back(rotateTo(each, angle));
    return forever(sequence(std::move(turns)));
}

Action popIn(float scale)
{
    return scaleTo(0.5, scale, backOut);
}

Action popOut()
{
    return scaleTo(0.5, 0, backIn);
}

Action slideIn(Vec2 offset)
{
    return moveBy(0.5, offset, backOut);
}

Action slideOut(Vec2 offset)
{
    return moveBy(0.5, offset, backIn);
}

Action FlyHome(Vec2 home)
{
    return sequence(moveTo(0.5, home), place(ParkPos));
}

void ApplyI5Squeeze(Layer* layer, int toolOffset, int buttonOffset)
{
    // Zeroed on other screens, so that no earlier offsets linger.
    game.ToolPosI5 = game.iPhone5 ? toolOffset : 0;
    game.BtnPosI5 = game.iPhone5 ? buttonOffset : 0;
    if (!game.iPhone5)
        return;
    const Size visible = engine().visibleSize();
    if (visible.width > visible.height)
        layer->setScaleX(0.8);
    else
        layer->setScaleY(0.8);
}

void getBannerHeight(Layer* layer)
{
    const float squeeze = layer->scale().y;
    // Passes only while the squeeze is untouched. A banner of 100 on a height of 1000 makes it
    // 0.7, which stops later calls; with a height of 0 it stays 0.8 and is tried again.
    if (squeeze < 0.8 || squeeze > 0.81)
        return;
    layer->setAnchor({0.5, 0});
    layer->setPosition({layer->position().x, 100});
    layer->setScaleY(squeeze - static_cast<float>(Pluvex::getBannerHeight()) / game.Device_Resosultion_Height);
}

void StartBannerRefresh(Layer* layer)
{
    getBannerHeight(layer);
    layer->run(forever(wait(1.0), [layer] { getBannerHeight(layer); }));
}

} // namespace bw
