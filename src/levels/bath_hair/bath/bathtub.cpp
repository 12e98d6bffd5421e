/*
 * Stacks the tub from separate pictures, swaps their textures when a design is chosen, and
 * animates the filling. Both bathtubchnage and settleOnDesign go through showBigTub, which
 * replaces the small tub and moves the tap to suit the design. The visibility of the small tub
 * doubles as the record of whether a design has been picked. The water layers stay transparent
 * until fill is called.
 */
#include "levels/bath_hair/bath/bathtub.h"

#include "levels/bath_hair/bath/puppy.h"

namespace bw::bath {
namespace {

// Holds only what cannot be worked out from the design number; the names of the water and shadow
// pictures are built from it instead.
struct Design {
    std::string_view back;
    std::string_view top;
    float tapY = 0;
    float streamY = 0;
};

constexpr Design kDesigns[] = {
    {"Tub_01_backbathn.png", "Tub_01_topbathn.png", 583, 590},
    {"Tub_02_backbigbathn.png", "Tub_02_Topbigbathn.png", 563, 575},
    {"Tub_03_backbigbathn.png", "Tub_03_Topbigbathn.png", 553, 565},
    {"Tub_04_backbigbathn.png", "Tub_04_Topbigbathn.png", 513, 525},
    {"Tub_05_backbathn.png", "Tub_05_Topbigbathn.png", 533, 545},
};
// Must match the Tub_05 pictures loaded by the constructor, since settleOnDesign changes no
// textures.
constexpr int kBuiltDesign = 5;
constexpr Seconds kFillTime = 5.0;

} // namespace

Bathtub::Bathtub(BathFrame& frame)
    : waterButton(Gen.GetSprite(&frame, "water_buttonbathn.png", {384, 653.75})), frame_(frame),
      smallTub_(frame.add<Node>())
{
    for (const char* image : {"tub_shadow_00bathn.png", "Tub_backbathn.png", "Tub_Topbathn.png"})
        Gen.GetSprite(smallTub_, image, {384, 450.134});

    constexpr Vec2 kTub{392, 289};
    // Transparent rather than hidden, because fill only fades the water in and does not call show.
    constexpr Look kNoWaterYet{.scale = 0.92, .opacity = 0};
    constexpr Look kHidden{.visible = false};
    back_ = Gen.GetSprite(&frame, "Tub_05_backbigbathn.png", kTub, kHidden);
    waterBack_ = Gen.GetSprite(&frame, "Tub_05_water_backbigbathn.png", {393, 302}, kNoWaterYet);
    // The puppy is added between the back and the front pieces, so that it appears to sit in the
    // water and inside the tub.
    tubPuppy = addPuppy(&frame, {380, 263}, 1);
    waterTop_ = Gen.GetSprite(&frame, "Tub_05_water_topbigbathn.png", {404.788, 294}, kNoWaterYet);
    waterStream_ = frame.addParticles("BathNalWaterPart.plist", {458, 662});
    shadow_ = Gen.GetSprite(&frame, "Tub_05_shadowbigbathn.png", kTub, kHidden);
    top_ = Gen.GetSprite(&frame, "Tub_05_Topbigbathn.png", kTub, kHidden);

    undress(tubPuppy);
    tubPuppy->hide();
    waterStream_->hide();
}

// The design is used as an index less one and also in the file names, so it has to lie within 1 to
// 5.
void Bathtub::bathtubchnage(int design)
{
    PlaySalonSound("coloring_selected.mp3");
    showBigTub(design);
    back_->setTexture(kDesigns[design - 1].back);
    waterBack_->setTexture(numbered("Tub_0%d_water_backbigbathn.png", design));
    waterTop_->setTexture(numbered("Tub_0%d_water_topbigbathn.png", design));
    shadow_->setTexture(numbered("Tub_0%d_shadowbigbathn.png", design));
    top_->setTexture(kDesigns[design - 1].top);
    frame_.hints->Particle("newParticles_3.plist", top_->position(), 0);
}

void Bathtub::settleOnDesign()
{
    if (smallTub_->visible())
        showBigTub(kBuiltDesign);
}

void Bathtub::showBigTub(int design)
{
    smallTub_->hide();
    for (Sprite* part : {back_, shadow_, top_})
        part->show();
    // The rims differ in height, so the tap moves too: design 1 puts the button at y 583 and the
    // stream at 590, design 4 at 513 and 525.
    waterButton->setPosition({384, kDesigns[design - 1].tapY});
    waterStream_->setPosition({420, kDesigns[design - 1].streamY});
}

void Bathtub::tint(Color colour)
{
    back_->setColor(colour);
    top_->setColor(colour);
}

void Bathtub::fill(Callback onFull)
{
    waterStream_->show();
    waterStream_->restart();
    frame_.loopSound.start("tap_water_sound.mp3");
    waterBack_->run(fadeIn(kFillTime));
    waterTop_->run(fadeIn(kFillTime));
    frame_.hints->Particle("newParticles_2_.plist", {397, 444}, kFillTime);
    // Uses the same time as the fades, so onFull runs as the water reaches full opacity.
    frame_.scheduleAfter(kFillTime, [this, onFull = std::move(onFull)] {
        frame_.loopSound.stop();
        onFull();
    });
}

} // namespace bw::bath
