#include "levels/bath_hair/hair_salon/salon.h"

namespace bw::hair {

std::string colouredHairImage(int colour)
{
    return numbered("HShair_colour_%d.png", colour);
}

Hair::Hair(Node* layer)
    : sprayStencil(layer), sprayReveal(Gen.GetSprite(sprayStencil.container, "HShair_0006_0.png", kHair)),
      grownHair(Gen.GetSprite(layer, "HShair_0006_0.png", kHair, {.visible = false})),
      colouredHair(Gen.GetSprite(layer, colouredHairImage(1), kHair, {.visible = false})),
      styleImage(
          Gen.GetSprite(layer, "HSstyle_colour_0000_style_c_1.png", {433, 581}, {.scale = 0.8, .visible = false})),
      colourStencil(layer), colourReveal(Gen.GetSprite(colourStencil.container, colouredHairImage(1), kHair))
{
}

void Hair::dye(int newColour)
{
    colour = newColour;
    colouredHair->setTexture(colouredHairImage(colour));
    colouredHair->show();
}

void Hair::curl() const
{
    styleImage->setTexture(numbered("HSstyle_colour_0000_style_c_%d.png", colour));
    styleImage->show();
    colouredHair->hide();
    grownHair->hide();
}

Salon::Salon() : SalonLevel({.screenName = "HairSalon", .fullAdName = "HairStyleViewFullAdCall"})
{
    setTag(1000);
    TipProbe = Gen.GetHitBox(this, {523, 563}, 1.5);
    restPuppy();
    busy = false;
}

// Hints.

void Salon::OneWayHand(const Cue& cue)
{
    if (cue.to)
        hints->OneWayMove(cue.from, *cue.to, {.delay = 1.0});
    else
        hints->Blink(cue.from, {.delay = 0.9});
}

void Salon::hintAfter(Seconds delay, const Cue& cue)
{
    run(wait(delay), [this, cue] { OneWayHand(cue); });
}

// Tools.

bool Salon::take(const Node* tool, Vec2 point, std::string_view sound)
{
    if (!tool->contains(point))
        return false;
    hints->HideHand();
    PlaySalonSound(sound);
    busy = true;
    return true;
}

void Salon::hold(Node* inUse, Vec2 tipOffset, Callback onMove, Callback onRelease)
{
    inUse->show();
    home = inUse->position();
    carry({.carried = inUse,
           .tipOffset = tipOffset,
           .onMove = [onMove = std::move(onMove)](Vec2) { onMove(); },
           .onRelease = std::move(onRelease)});
    inUse->setPosition(home);
}

void Salon::readySound(std::string_view file)
{
    loopSound.start(file);
    loopSound.pause();
}

void Salon::putAway(Node* inUse)
{
    endDrag();
    loopSound.stop();
    inUse->run(flyHome(), bw::hide());
    touchmanage(0.6);
}

void Salon::letGo(Node* inUse)
{
    PlaySalonSound("return_tool.mp3");
    putAway(inUse);
}

// The puppy.

Skeleton* Salon::addPuppy()
{
    return Gen.GetSkeleton(this, numbered("HSV_puppy_%d", game.which_puppy), {429, 161}, "Normal_idle", {.scale = 0.9});
}

void Salon::restPuppy() const
{
    puppy->resetSlots();
    puppy->clearTracks();
    puppy->setSlotsAlpha("Cloth_%d", 1, 3, 0);
    puppy->loop("Normal_idle", 0);
}

void Salon::PuppyReaction(Seconds pause)
{
    const auto pose = [this] { PoseChange(); };
    run([this] { ScreenshotGate(); }, pose, wait(pause), pose);
}

void Salon::PoseChange()
{
    restPuppy();
    scheduleAfter(0.01, random_sound);
}

void Salon::random_sound()
{
    PlaySalonSound(numbered("KVD_20419_fleadead%d.mp3", engine().randomInt(1, 4)));
}

// Effects.

void Salon::sparkle(std::string_view file, Vec2 position, float scale)
{
    Gen.PlayParAny(this, file, position, false, 10, 0.5, 0)->setScale(scale);
}

void Salon::praise(Vec2 position, float scale)
{
    PlaySalonSound("starTouch.mp3");
    sparkle("toolsParticle_3.plist", position, scale);
    hints->Appriciation();
}

Particles* addStream(Node* parent, std::string_view file, Vec2 position, int z)
{
    Particles* stream = Gen.PlayParAny(parent, file, position, false, z, -1, 0);
    stream->hide();
    return stream;
}

Sprite* addDoneButton(Node* layer)
{
    Sprite* button = Gen.GetSprite(layer, "Done_Button.png", {244, 727}, {.visible = false});
    button->run(pulse(0.5, 0.9, 1));
    return button;
}

} // namespace bw::hair
