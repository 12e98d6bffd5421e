#include "levels/bath_hair/hair_salon/painting.h"

namespace bw::hair {
namespace {

constexpr Vec2 kHairDots[] = {
    {309, 587}, {321, 610}, {336, 644}, {323, 676}, {333, 704}, {363, 723}, {394, 739}, {435, 743}, // The outline
    {476, 740}, {515, 720}, {540, 700}, {545, 669}, {540, 639}, {539, 614}, {556, 593},             //
    {358, 673}, {378, 695}, {408, 709}, {451, 710}, {488, 700}, {518, 680}, {528, 646},             // An inner arc
    {383, 638}, {410, 663}, {447, 677}, {487, 680}, {427, 630}, {456, 640}, {494, 644},             // The middle
};

// From the finger.
constexpr Vec2 kNozzle{-40, 110};
constexpr Vec2 kPaint{-40, 70};
constexpr Vec2 kMist{-20, 80};

constexpr std::string_view kSpraySound = "spray.mp3";

} // namespace

Checkpoints::Checkpoints(Node* layer)
{
    for (const Vec2 position : kHairDots)
        hairDots.push_back(Gen.GetHitBox(layer, position, 0.8));
}

bool Checkpoints::mark(const Node* probe)
{
    const int before = count;
    for (Sprite* dot : hairDots) {
        if (!enough() && dot->opacity() == OpReady && probe->meets(dot)) {
            dot->setOpacity(OpUsed);
            ++count;
        }
    }
    return count > before;
}

void Checkpoints::reset()
{
    count = 0;
    for (Sprite* dot : hairDots)
        dot->setOpacity(OpReady);
}

Painting::Painting(Salon& salon) : salon(salon)
{
    sprayJet->setScaleY(0.8);
    for (int index = 0; index < kColours; ++index)
        colourInUse[index] = Gen.GetSprite(&salon, numbered("HScolour_use_0000_colour_use_%d.png", index + 1), ParkPos,
                                           {.z = 5, .visible = false});
}

bool Painting::paint(StencilPainter& stencil, const Sprite* reveal)
{
    if (!salon.tipMeets(reveal))
        return false;
    stencil.stroke(salon.touchPoint() + kPaint, salon.previousTouchPoint() + kPaint);
    return true;
}

// Growing the hair.

void Painting::touchSpray(Vec2 point)
{
    if (!salon.take(salon.tools.sprayTool, point))
        return;
    salon.readySound(kSpraySound);
    salon.TipProbe->setScale(0.8);
    salon.hold(
        sprayInUse, kNozzle, [this] { spray(); }, [this] { dropSpray(); });
}

void Painting::spray()
{
    paint(hair.sprayStencil, hair.sprayReveal);
    if (checkpoints.mark(salon.TipProbe)) {
        salon.loopSound.resume();
        sprayJet->show();
    }
    if (checkpoints.enough())
        finishSpraying();
}

void Painting::finishSpraying()
{
    sprayJet->hide();
    salon.putAway(sprayInUse);
    hair.grownHair->show();
    hair.sprayReveal->hide();
    hair.sprayStencil.clear();
    salon.PuppyReaction(1.5);
    salon.praise(kHair);
    salon.OneWayHand(kColourToolCue);
    salon.stage = Stage::OpenColours;
}

void Painting::dropSpray()
{
    sprayJet->hide();
    salon.letGo(sprayInUse);
    salon.OneWayHand(kSprayCue);
}

// Colouring it.

void Painting::touchColourTool(Vec2 point)
{
    if (!salon.take(salon.tools.colourTool, point))
        return;
    salon.colourPanel.ToolCome();
    salon.hintAfter(0.8, kColourCue);
    salon.touchmanage(2.1);
    salon.stage = Stage::Colour;
}

void Painting::touchColourPanel(Vec2 point)
{
    if (const int colour = salon.colourPanel.colourAt(point))
        return pickColour(colour, point);
    // Done is drawn over a corner of the upper arrow.
    if (colourDoneButton->visible() && colourDoneButton->contains(point))
        return closeColours();
    if (salon.colourPanel.turnPageAt(point)) {
        salon.busy = true;
        salon.touchmanage(1.0);
    }
}

void Painting::pickColour(int colour, Vec2 point)
{
    colourChoice = colour;
    checkpoints.reset();
    hair.colourStencil.clear();
    hair.colourReveal->setTexture(colouredHairImage(colour));
    salon.colourPanel.thumb(colour)->hide();
    salon.hints->HideHand();
    salon.busy = true;
    salon.readySound(kSpraySound);
    salon.TipProbe->setScale(0.9);
    bottle()->setPosition(point);
    salon.hold(
        bottle(), kNozzle, [this] { sprayColour(); }, [this] { dropColour(); });
}

void Painting::sprayColour()
{
    colourMist->setPosition(salon.touchPoint() + kMist);
    if (paint(hair.colourStencil, hair.colourReveal))
        colourMist->show();
    if (checkpoints.mark(salon.TipProbe))
        salon.loopSound.resume();
    if (checkpoints.enough())
        finishColouring();
}

void Painting::finishColouring()
{
    applyColour();
    hair.grownHair->hide();
    salon.putAway(bottle());
    restock();
    salon.PuppyReaction(1.5);
    salon.praise(kHair);
}

void Painting::dropColour()
{
    if (checkpoints.any()) {
        hair.colourStencil.clear();
        applyColour();
    }
    salon.letGo(bottle());
    restock();
}

void Painting::applyColour()
{
    hair.dye(colourChoice);
    colourDoneButton->show();
}

void Painting::restock()
{
    colourMist->hide();
    salon.colourPanel.thumb(colourChoice)->run(wait(0.5), show());
}

void Painting::closeColours()
{
    colourDoneButton->hide();
    hair.colourReveal->hide();
    salon.busy = true;
    salon.colourPanel.ToolOut();
    salon.hintAfter(0.4, kShampooCue);
    salon.touchmanage(0.7);
    salon.stage = Stage::Shampoo;
}

} // namespace bw::hair
