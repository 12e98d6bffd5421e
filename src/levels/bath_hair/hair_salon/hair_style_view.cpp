#include "levels/bath_hair/hair_salon/hair_style_view.h"

namespace bw {

using hair::Stage;

HairStyleView::HairStyleView()
{
    hairbandOnHead->setScale({0.8, 0.9});
    OneWayHand(hair::kSprayCue);
}

void HairStyleView::touchBegan(Vec2 point)
{
    if (busy)
        return;
    switch (stage) {
    case Stage::Spray:
        return painting.touchSpray(point);
    case Stage::OpenColours:
        return painting.touchColourTool(point);
    case Stage::Colour:
        return painting.touchColourPanel(point);
    case Stage::Shampoo:
        return washing.touchShampoo(point);
    case Stage::FetchShower:
        return washing.touchShowerTool(point);
    case Stage::Rinse:
        return washing.touchShowerHead(point);
    case Stage::Dry:
        return washing.touchDryer(point);
    case Stage::Curl:
        return curling.touchComb(point);
    case Stage::OpenHairbands:
        return touchHairbandTool(point);
    case Stage::Hairband:
        return touchHairbandPanel(point);
    }
}

void HairStyleView::touchHairbandTool(Vec2 point)
{
    if (!take(tools.hairbandTool, point))
        return;
    hairbandPanel.ToolCome();
    touchmanage(2.5);
    stage = Stage::Hairband;
}

void HairStyleView::touchHairbandPanel(Vec2 point)
{
    if (const int hairband = hairbandPanel.hairbandAt(point))
        wear(hairband);
    else if (hairbandDoneButton->visible() && hairbandDoneButton->contains(point))
        closeHairbands();
}

void HairStyleView::wear(int hairband)
{
    ScreenshotGate();
    hairbandOnHead->setTexture(numbered("HShairband_0000_hairband%d.png", hairband));
    hairbandOnHead->show();
    hairbandDoneButton->show();
    praise(hairbandOnHead->position(), 0.8);
    busy = true;
    touchmanage(0.6);
}

void HairStyleView::closeHairbands()
{
    busy = true; // For good: only the top bar is left.
    hairbandPanel.ToolOut();
    tools.secondSetOut();
    hairbandDoneButton->stopActions();
    hairbandDoneButton->hide();
    scheduleAfter(1.0, [this] { View_End_Method(); });
}

void HairStyleView::View_End_Method()
{
    auto* endBurst = add<Particles>("View_End.plist");
    endBurst->setPosition(kCentre);
    endBurst->setZ(5000);
    for (const char* sound : {"particles_sound.mp3", "cheer.mp3", "Claping.mp3"})
        PlaySalonSound(sound);
    NextButtonCome();
}

} // namespace bw
