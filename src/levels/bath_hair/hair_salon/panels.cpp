#include "levels/bath_hair/hair_salon/panels.h"

#include "engine/text.h"
#include "toolkit/generator.h"
#include "toolkit/sounds.h"

#include <span>

namespace bw::hair {
namespace {

constexpr int kPerPage = 3;
constexpr float kColourRows[kPerPage] = {628, 483, 347};
constexpr Vec2 kHairbandsWaitAt[kHairbands] = {{-300, 649}, {-301, 579}, {-300, 502}, {-301, 419}, {-300, 331}};

constexpr std::string_view kComeSound = "panel_come.mp3";
constexpr std::string_view kOutSound = "tool_fly_back.mp3";

Action comeTo(Vec2 target)
{
    return moveTo(1.0, target, backInOut);
}

Action leaveTo(Vec2 target)
{
    return moveTo(0.5, target, backInOut);
}

/// Thumbnails pop up one after another, from the top row down.
Action popUp(int row)
{
    return sequence(wait(0.2 * (row + 1)),
                    together(scaleTo(0.3, 1, backOut), SoundAction::create("Entry_SFX.mp3", 0.26)));
}

int numberAt(std::span<Sprite* const> thumbs, Vec2 point)
{
    for (int index = 0; index < std::ssize(thumbs); ++index)
        if (thumbs[index]->visible() && thumbs[index]->contains(point))
            return index + 1;
    return 0;
}

} // namespace

// The tools.

ToolStrip::ToolStrip(Node* layer)
    : toolPanel(Gen.GetSprite(layer, "HStool_penal.png", {71, 488})),
      sprayTool(Gen.GetSprite(layer, "HStool_0006_1_Hair_Grow_Spray.png", {70, 664})),
      colourTool(Gen.GetSprite(layer, "HStool_0005_2_color.png", {70, 540})),
      shampooTool(Gen.GetSprite(layer, "HStool_0004_3_Shampoo.png", {70, 422})),
      showerTool(Gen.GetSprite(layer, "HStool_0003_4_shower-.png", {70, 309})),
      dryerTool(Gen.GetSprite(layer, "HStool_0002_5_hair_dryer.png", {-425, 664})),
      combTool(Gen.GetSprite(layer, "HStool_0001_6_rooler_combtool.png", {-425, 540})),
      hairbandTool(Gen.GetSprite(layer, "HStool_0000_7_hairband.png", {-425, 416}))
{
}

void ToolStrip::firstSetOut() const
{
    PlaySalonSound(kOutSound);
    toolPanel->run(leaveTo({-426, 488}));
    sprayTool->run(leaveTo({-426, 664}));
    colourTool->run(leaveTo({-426, 540}));
    shampooTool->run(leaveTo({-426, 416}));
    showerTool->run(leaveTo({-426, 292}));
}

void ToolStrip::secondSetCome() const
{
    PlaySalonSound(kComeSound);
    toolPanel->stopActions();
    toolPanel->run(comeTo({74, 488}));
    dryerTool->run(comeTo({74, 664}));
    combTool->run(comeTo({74, 540}));
    hairbandTool->run(comeTo({74, 416}));
}

void ToolStrip::secondSetOut() const
{
    for (Sprite* part : {toolPanel, dryerTool, combTool, hairbandTool})
        part->run(leaveTo({-426, part->position().y}));
}

// The colours.

ColourPanel::ColourPanel(Node* layer)
    : back(Gen.GetSprite(layer, "HSthum_penal.png", {-306, 488})),
      pageDownArrow(Gen.GetSprite(layer, "HSdown_arrow.png", {-317, 218})),
      pageUpArrow(Gen.GetSprite(layer, "HSup_arrow.png", {-317, 757}, {.visible = false}))
{
    for (int index = 0; index < kColours; ++index)
        colourThumbs[index] =
            Gen.GetSprite(layer, numbered("HSthumb_0000_thumb_%d.png", index + 1),
                          {-313, kColourRows[index % kPerPage]}, {.scale = 0, .visible = index < kPerPage});
}

void ColourPanel::ToolCome() const
{
    PlaySalonSound(kComeSound);
    back->run(moveTo(1.0, {194, 488}));
    for (int row = 0; row < kPerPage; ++row) {
        const Action arrival = comeTo({192, kColourRows[row]});
        colourThumbs[row]->run(arrival, popUp(row));
        colourThumbs[row + kPerPage]->run(arrival);
    }
    pageDownArrow->run(comeTo({190, 218}));
    pageUpArrow->run(comeTo({190, 757}));
}

void ColourPanel::ToolOut() const
{
    PlaySalonSound(kOutSound);
    back->run(leaveTo({-306, 488}));
    for (int index = 0; index < kColours; ++index)
        colourThumbs[index]->run(leaveTo({-308, kColourRows[index % kPerPage]}));
    pageDownArrow->run(leaveTo({-310, 218}));
    pageUpArrow->run(leaveTo({-310, 757}));
}

bool ColourPanel::turnPageAt(Vec2 point) const
{
    const bool down = pageDownArrow->visible();
    if (!(down ? pageDownArrow : pageUpArrow)->contains(point))
        return false;
    pageDownArrow->setVisible(!down);
    pageUpArrow->setVisible(down);
    for (int index = 0; index < kColours; ++index) {
        const bool onNewPage = (index >= kPerPage) == down;
        colourThumbs[index]->setScale(0);
        colourThumbs[index]->setVisible(onNewPage);
        if (onNewPage)
            colourThumbs[index]->run(popUp(index % kPerPage));
    }
    return true;
}

int ColourPanel::colourAt(Vec2 point) const
{
    return numberAt(colourThumbs, point);
}

// The hairbands.

HairbandPanel::HairbandPanel(Node* layer) : back(Gen.GetSprite(layer, "HSthum_penal.png", {-306, 492}))
{
    for (int row = 0; row < kHairbands; ++row)
        hairbandThumbs[row] = Gen.GetSprite(layer, numbered("HShairband_thumb_0000_hairband%d.png", row + 1),
                                            kHairbandsWaitAt[row], {.scale = 0});
}

void HairbandPanel::ToolCome() const
{
    PlaySalonSound(kComeSound);
    back->run(comeTo({194, 492}));
    for (int row = 0; row < kHairbands; ++row)
        hairbandThumbs[row]->run(comeTo({195, kHairbandsWaitAt[row].y}), popUp(row));
}

void HairbandPanel::ToolOut() const
{
    PlaySalonSound(kOutSound);
    back->run(leaveTo({-306, 492}));
    for (Sprite* thumb : hairbandThumbs)
        thumb->run(leaveTo({-300, thumb->position().y}));
}

int HairbandPanel::hairbandAt(Vec2 point) const
{
    return numberAt(hairbandThumbs, point);
}

} // namespace bw::hair
