/*
 * Sets up the puppy, the table and the paws, and supplies the helpers that the salon's activities
 * share. Tools are tested by way of TipProbe, a sprite that stands for the tip of the one being
 * carried. Actions serve as timers as well as movements: playRubSound() runs a wait on a gate
 * node, and callers ask a node for its running actions to learn whether it is busy.
 */
#include "levels/nails_party/nail_salon/salon.h"

#include "levels/nails_party/common/party_effects.h"

namespace bw::nails {
namespace {

constexpr std::string_view kHappy = "Idle_happy";

} // namespace

Salon::Salon()
    : SalonLevel({.screenName = "NailArt", .fullAdName = "NailArtViewFullAdCall", .hintZ = 100, .topBarZ = 15}),
      Puppy(Gen.GetSkeleton(this, numbered("NA_dog_%d", game.which_puppy), {411.65, 0}, kHappy, {.scale = 1.5}))
{
    panel->nextButton->setPosition({2180, game.ToolPosI5 + 946});
    Puppy->setTimeScale(0.8);
    Puppy->setSlotsAlpha("Cloth_%d", 1, 3, 0);
    Gen.GetSprite(this, "NA_Table_1.png", {384, 271 - game.ToolPosI5});
    for (const Vec2 spot : kPawSpots)
        Gen.GetSprite(this, numbered("NA_puppy_hand_%d_1.png", game.which_puppy), spot, {.scale = 1.2});
    TipProbe = Gen.GetSprite(this, "dummy_dot.png", {1200, 92}, {.z = -1});
}

void Salon::acceptTap(Seconds throttleFor)
{
    PlaySalonSound(kClickSound);
    throttle(throttleFor);
}

// Called at every move of a rubbing tool. With a sound of 4.12 seconds, calls within that time of
// its start return false and leave it playing; true tells the caller that it has just begun.
bool Salon::playRubSound(const RubSound& sound, Node* gate)
{
    if (gate->runningActions() > 0)
        return false;
    loopSound.startAgainOnce(sound.file);
    gate->run(wait(sound.length));
    return true;
}

void Salon::letGo()
{
    PlaySalonSound(kPutBackSound);
    // Bg can be the gate of a rubbing sound. Ending its wait lets the sound start anew at the next
    // rub.
    Bg->stopActions();
    loopSound.stop();
    hideHints();
    TipProbe->setPosition(kParked);
}

void Salon::hideHints()
{
    hints->HideHand();
    hints->HideArrow1();
}

// The particles stay hidden and stopped until startEmitting().
Particles* Salon::addToolParticles(Node* parent, std::string_view file, Vec2 position, int z)
{
    Particles* particles = party::addParticles(parent, file, position, z);
    stopEmitting(particles);
    return particles;
}

void Salon::Play_Dog_Animation()
{
    logDetail("animation_duration=0.50");
    Puppy->playOnce(kHappy);
    // Goes back to the endless loop after half a second.
    Puppy->run(wait(0.5), [this] { Puppy->loop(kHappy); });
    Dog_Idel_Sound();
}

IconButton::IconButton(Node* parent, std::string_view iconFile, Vec2 position)
    : back(Gen.GetSprite(parent, "NA_Dec_Thumb.png", position)), icon(Gen.GetCentredSprite(back, iconFile))
{
}

void IconButton::setOpacity(int opacity) const
{
    back->setOpacity(opacity);
    icon->setOpacity(opacity);
}

Layer* addPopup(Node* level)
{
    auto* popup = level->add<Layer>();
    popup->setPosition(kParked);
    popup->setScale(0);
    popup->setZ(10);
    return popup;
}

Action popupOpening()
{
    return sequence(place({0, 0}), withSound(kSwooshSound, scaleTo(0.3, 1)));
}

// Parked only after shrinking, or the popup would vanish at once.
Action popupShutting(Seconds length)
{
    return sequence(withSound(kSwooshSound, scaleTo(length, 0)), place(kParked));
}

// Ends at scale 1 from whatever scale the node had, so it also opens a node that starts at 0.
Action bounce(float scale)
{
    return sequence(scaleTo(0.2, scale), scaleTo(0.2, 1));
}

Action wobble()
{
    return forever(bounce());
}

// Stopping comes first, as a running bounce would overwrite the scale.
void settle(Node* node)
{
    node->stopActions();
    node->setScale(1);
}

void startEmitting(Particles* particles)
{
    particles->restart();
    particles->show();
}

void stopEmitting(Particles* particles)
{
    particles->hide();
    particles->stop();
}

// From 255 with an amount of 5, the 50th call reaches 5, clears the rest and returns true; with 2
// it is the 125th. The log gets the value before it is cleared.
bool rubOff(Sprite* dirt, int amount, std::string_view logLine, int number)
{
    dirt->setOpacity(dirt->opacity() - amount);
    logDetail(numbered(logLine, number, dirt->opacity()));
    if (dirt->opacity() > 5)
        return false;
    dirt->setOpacity(0);
    return true;
}

} // namespace bw::nails
