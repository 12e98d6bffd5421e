/*
 * Makes the nodes that scenes are built from, and the hints, effects and stored counters that they
 * share. The factories attach a node to its parent, apply the Look through dressed and return the
 * node for further changes. Hints are parked, tagged children that run an endless action, so a
 * scene needs no pointer to one: it clears it by parent and tag. The coin and booster setters go
 * through one counter routine.
 */
#include "toolkit/generator.h"

#include "engine/engine.h"
#include "state/game_state.h"
#include "state/saved_keys.h"
#include "toolkit/sounds.h"

namespace bw {
namespace {

constexpr std::string_view kHand = "Indication.png";
// The anchor picks the spot of the hand image that lies on the target, so the positions given to
// hints are where the finger points.
constexpr Vec2 kDraggingFinger{0.2, 0.9};
constexpr Vec2 kTappingFinger{0.1, 0.9};

// The template returns the node's own type, so a caller can go on to use what a Skeleton or a
// Label adds.
template <class Kind>
Kind* dressed(Kind* node, Vec2 position, const Look& look)
{
    node->setPosition(position);
    node->setScale(look.scale);
    node->setZ(look.z);
    node->setAnchor(look.anchor);
    node->setRotation(look.rotation);
    node->setOpacity(look.opacity);
    node->setVisible(look.visible);
    return node;
}

// The hint starts at ParkPos and is brought in by a place in its action, which keeps it away
// during a delay. A hint already on the parent is not removed.
Sprite* addHint(Node* parent, std::string_view file, Vec2 anchor, int tag = GeneratorClass2::kHintTag)
{
    Sprite* hint = Gen.GetSprite(parent, file, ParkPos, {.z = 100, .anchor = anchor});
    hint->setTag(tag);
    return hint;
}

Action travel(Vec2 from, Vec2 to)
{
    // The time follows from the distance, so that the finger keeps one speed: 300 units take half
    // a second, 1200 take two.
    constexpr Seconds kUnitsPerSecond = 600;
    return moveTo(distance(from, to) / kUnitsPerSecond, to);
}

Action tapping(Vec2 position)
{
    return forever(place(position), scaleTo(0.3, 1.1), scaleTo(0.3, 1.0), wait(0.2));
}

void setHintVisible(Node* parent, bool visible)
{
    // Hints made with a tag of their own are not found here, and a parent without a hint is left
    // alone.
    if (Node* hint = parent->childWithTag(GeneratorClass2::kHintTag))
        hint->setVisible(visible);
}

// One coordinate is kept, so the node travels straight. With ToolPosI5 at 100, Left gives x -1100
// and Right gives 2100. Any side but these four yields nullopt, and the caller chooses the
// fallback.
std::optional<Vec2> offScreen(Vec2 point, Side side)
{
    switch (side) {
    case Side::Left:
        return Vec2{-game.ToolPosI5 - 1000, point.y};
    case Side::Right:
        return Vec2{game.ToolPosI5 + 2000, point.y};
    case Side::Top:
        return Vec2{point.x, game.ToolPosI5 + 2000};
    case Side::Bottom:
        return Vec2{point.x, -game.ToolPosI5 - 1000};
    }
    return std::nullopt;
}

// The pattern must hold one integer placeholder, which receives the number drawn.
void playOneOf(std::string_view pattern, int count)
{
    if (game.MUSIC == 1)
        PlayUiSound(numbered(pattern, engine().randomInt(1, count)));
}

// The amount is a change, not a new total: 30 stored and an amount of -10 give 20. A negative
// stored value becomes 0, and the amount is then not added.
void addToCounter(const std::string& key, int amount)
{
    Settings& settings = engine().settings;
    const int stored = settings.getInt(key);
    settings.set(key, stored < 0 ? 0 : stored + amount);
    // The flush follows every change, so a counter does not wait for some later save.
    settings.flush();
}

} // namespace

Sprite* GeneratorClass2::GetSprite(Node* parent, Vec2 position, const Look& look)
{
    return dressed(parent->add<Sprite>(), position, look);
}

Sprite* GeneratorClass2::GetSprite(Node* parent, std::string_view file, Vec2 position, const Look& look)
{
    return dressed(parent->add<Sprite>(file), position, look);
}

Sprite* GeneratorClass2::GetCentredSprite(Node* parent, std::string_view file, const Look& look)
{
    return GetSprite(parent, file, GetCenter(parent), look);
}

Sprite* GeneratorClass2::GetHitBox(Node* parent, Vec2 position, float scale)
{
    // The sprite is invisible and serves for its area alone; the scale sets how large that is.
    return GetSprite(parent, "CloseNormal.png", position, {.scale = scale, .z = 200, .visible = false});
}

Vec2 GeneratorClass2::GetCenter(const Node* node)
{
    // This is in the node's own space, as its children need it: a node of 200 by 100 gives (100,
    // 50).
    return node->size().extent() * 0.5F;
}

Skeleton* GeneratorClass2::GetSkeleton(Node* parent, std::string_view name, Vec2 position, std::string_view animation,
                                       const Look& look)
{
    Skeleton* skeleton = dressed(parent->add<Skeleton>(name), position, look);
    skeleton->loop(animation);
    return skeleton;
}

Label* GeneratorClass2::createLabel(Node* parent, std::string text, std::string_view fontFile, Vec2 position,
                                    float size, Color color, int z)
{
    Label* label = dressed(parent->add<Label>(std::move(text), fontFile, TextStyle{.size = size}), position, {.z = z});
    label->setColor(color);
    return label;
}

// The font name is ignored, and the label is made with arial.ttf whatever the caller passes.
Label* GeneratorClass2::createLabelSystem(Node* parent, std::string text, std::string_view /*fontName*/, Vec2 position,
                                          float size, Color color, int z)
{
    return createLabel(parent, std::move(text), "arial.ttf", position, size, color, z);
}

ProgressBar* GeneratorClass2::GetHorizontalProgress(Node* parent, std::string_view file, Vec2 position, float scale,
                                                    std::string_view backFile)
{
    ProgressBar* bar = dressed(parent->add<ProgressBar>(file), position, {.scale = scale});
    if (!backFile.empty())
        GetCentredSprite(bar, backFile, {.z = -1});
    return bar;
}

ProgressBar* GeneratorClass2::GetVerticalProgress(Node* parent, std::string_view file, Vec2 position, float scale,
                                                  std::string_view backFile)
{
    ProgressBar* bar = GetHorizontalProgress(parent, file, position, scale, backFile);
    // With the midpoint at the bottom edge and change in y alone, the bar fills upwards at full
    // width.
    bar->setMidpoint({0.5, 0});
    bar->setChangeRate({0, 1});
    return bar;
}

// This is the state that ENTRY_EFFECT starts from: oversized, transparent and hidden.
Sprite* GeneratorClass2::DefaultValue(Sprite* sprite)
{
    sprite->setScale(3);
    sprite->setOpacity(0);
    sprite->hide();
    return sprite;
}

void GeneratorClass2::SetMoveInstruction(Node* parent, Vec2 start, Vec2 end, Seconds delay)
{
    // The stroke takes 0.8 seconds whatever its length, unlike the hints that use travel.
    addHint(parent, kHand, kDraggingFinger)->run(wait(delay), forever(place(start), moveTo(0.8, end), wait(0.3)));
}

void GeneratorClass2::SetDoubleMoveInstruction(Node* parent, Vec2 start, Vec2 via, Vec2 end, Seconds delay)
{
    addHint(parent, kHand, kDraggingFinger)
        ->run(wait(delay), forever(place(start), wait(0.1), travel(start, via), travel(via, end), wait(0.2)));
}

void GeneratorClass2::SetScaleInstruction(Node* parent, Vec2 position, Seconds delay)
{
    addHint(parent, kHand, kTappingFinger)->run(wait(delay), tapping(position));
}

void GeneratorClass2::SetJumpInstruction(Node* parent, Vec2 position, Seconds delay)
{
    // The jump lands where it began, so the hint makes two hops of 25 on the spot.
    addHint(parent, "IndicationA.png", {0.5, 1.0})
        ->run(wait(delay), forever(place(position), jumpTo(0.4, position, 25, 2), wait(0.5)));
}

void GeneratorClass2::ClearInstruction(Node* parent, int tag)
{
    // One call removes one hint; a parent that was given two with the same tag needs two calls.
    if (Node* hint = parent->childWithTag(tag))
        hint->removeFromParent();
}

void GeneratorClass2::hide_indication(Node* parent)
{
    setHintVisible(parent, false);
}

void GeneratorClass2::show_indication(Node* parent)
{
    setHintVisible(parent, true);
}

// The type of the fourth argument tells the overloads apart: an int is a tag, Seconds are a delay.
// In this one the delay is ignored, and the hint starts at once.
void GeneratorClass2::SetMoveInstruction(Node* parent, Vec2 start, Vec2 end, int tag, Seconds /*delay*/)
{
    addHint(parent, kHand, kTappingFinger, tag)->run(forever(place(start), travel(start, end), wait(0.3)));
}

void GeneratorClass2::SetScaleInstruction(Node* parent, Vec2 position, int tag, Seconds /*delay*/)
{
    addHint(parent, kHand, kTappingFinger, tag)->run(tapping(position));
}

void GeneratorClass2::SetArrowInstruction(Node* parent, Vec2 position, int tag, Seconds delay)
{
    Sprite* arrow = addHint(parent, "arrowHint.png", {0.5, -0.2}, tag);
    arrow->setOpacity(0);
    // The arrow dips by 15 and comes back, and place sets it right at the start of every round, so
    // it cannot drift.
    arrow->run(wait(delay), fadeIn(0.2),
               forever(place(position), moveBy(0.4, {0, -15}), moveBy(0.3, {0, 15}), wait(0.2)));
}

void GeneratorClass2::SetRoundInstruction(Node* parent, Vec2 position, int tag, Seconds /*delay*/)
{
    addHint(parent, "YHQ_1902020_CMN_UT_RedRoundHint.png", {0.5, 0.5}, tag)
        ->run(forever(place(position), scaleTo(0.3, 1.2), scaleTo(0.3, 1.0)));
}

void GeneratorClass2::PlayCompPar(Node* parent, Vec2 position, bool withVoice)
{
    dressed(parent->add<Particles>(numbered("EventParticle%d.plist", engine().randomInt(1, 2))), position, {.z = 50});
    playOneOf("EventCompleteSFX%d.mp3", 12);
    // The wait on the parent acts as a pause between voices: a second success within three seconds
    // gets its particles and effect but no voice. Any other action running on the parent holds the
    // voice back too.
    if (withVoice && parent->runningActions() == 0) {
        parent->run(wait(3.0));
        playOneOf("vac_snd_%d.mp3", 16);
    }
}

Particles* GeneratorClass2::PlayParAny(Node* parent, std::string_view file, Vec2 position, bool relative, int z,
                                       Seconds duration, int rotation)
{
    Particles* particles =
        dressed(parent->add<Particles>(file), position, {.z = z, .rotation = static_cast<float>(rotation)});
    particles->setDuration(duration);
    // The tag lets ClearInstruction remove the particles as well, when it is given kParticleTag.
    particles->setTag(kParticleTag);
    particles->setFollowsEmitter(relative);
    return particles;
}

void GeneratorClass2::PlayNOSound()
{
    engine().audio.play(numbered("wrong_vac_snd_%i.mp3", engine().randomInt(1, 5)));
}

void GeneratorClass2::ObjExitEffect(Node* node, Side side, Seconds moveTime, Seconds delay)
{
    // The target is worked out now, from the position before the delay, so a move made during the
    // wait does not change it.
    const Vec2 target = offScreen(node->position(), side).value_or(Vec2{0, 0});
    node->run(wait(delay), uiSound("exit_sfx.mp3"), moveTo(moveTime, target, backInOut));
}

void GeneratorClass2::ObjEntryEffect(Node* node, Vec2 target, Side side, Seconds moveTime, Seconds delay)
{
    // The node jumps to its starting point before the delay, so it waits out of view. With
    // ToolPosI5 at 0, a target of (384, 300) from the left starts at (-1000, 300). For a side
    // without such a point it starts from where it is.
    node->setPosition(offScreen(target, side).value_or(node->position()));
    node->run(wait(delay), uiSound("entry_sfx.mp3"), moveTo(moveTime, target, backInOut));
}

Sprite* GeneratorClass2::ENTRY_EFFECT(Sprite* sprite, Seconds delay)
{
    // The sprite must be shown first, since it may come hidden from DefaultValue. It then shrinks
    // into place in 0.2 seconds and is opaque after 0.1.
    sprite->run(wait(delay), show(), salonSound("ZOQ_120320_ScaleEffect_OpenSFX.mp3"),
                together(scaleTo(0.2, 1.0, sineOut), fadeIn(0.1)));
    return sprite;
}

int GeneratorClass2::getTotalCoin()
{
    return engine().settings.getInt(saved::kCoins);
}

void GeneratorClass2::setTotalCoin(int amount)
{
    // The amount is added to the stored coins: 50 on top of 100 makes 150.
    addToCounter(saved::kCoins, amount);
}

int GeneratorClass2::getBoosterValue(int index)
{
    return engine().settings.getInt(saved::booster(index));
}

void GeneratorClass2::setBoosterValue(int index, int amount)
{
    // As with the coins, this adds to what is stored, under a key of its own for each index.
    addToCounter(saved::booster(index), amount);
}

} // namespace bw
