/*
 * Lets the towel dry the puppy's four wet spots one movement at a time and then ends the level.
 * arm() points at a spot that is still wet, a touch on the tray starts the drag, and each movement
 * goes through towelMoved() to rub().
 */
#include "levels/newborn/birth/drying.h"

#include "levels/newborn/common/treatment.h"

#include <algorithm>

namespace bw::birth {
namespace {

constexpr ClinicTray::Tool kTowel[] = {{"KVD_120621_V3Tool7.png", {213, 81}}};
constexpr Vec2 kWetSpots[] = {{387, 711}, {292, 540}, {487, 544}, {380, 391}};

} // namespace

Drying::Drying(Level& owner, TopProgressPanel& panel)
    : SubScene(owner, Stage::Dry), progress(panel), tray(owner, {-516, 13}, {900, 0}, kTowel)
{
    int number = 0;
    // The order of the places matters: the first belongs to slot water_drope_1, the last to
    // water_drope_4.
    for (const Vec2 place : kWetSpots)
        spots.push_back({Gen.GetHitBox(&level, place), numbered("water_drope_%d", ++number)});
    tray.comeIn();
    progress.comeIn();
}

Skeleton* Drying::addRoomAndPuppy()
{
    Gen.GetSprite(&level, "KVD_120621_V3S3BG.png", kCentre);
    Gen.GetSprite(&level, "KVD_120621_V3S3Ray.png", kCentre)->run(forever(rotateBy(3.0, 360)));
    return Gen.GetSkeleton(&level, "KVD_20419_V4_born", {378, 264}, "Idle_eb_sad");
}

void Drying::arm()
{
    if (const auto spot = std::ranges::find_if(spots, &WetSpot::wet); spot != spots.end())
        tray.arm(spot->box->position());
}

void Drying::touchBegan(Vec2 point)
{
    if (tray.pick(point))
        carryFromTray(level, tray, towel, {0, 0}, [this] { towelMoved(); });
}

void Drying::towelMoved()
{
    for (WetSpot& spot : spots)
        if (spot.wet() && level.tipMeets(spot.box))
            rub(spot);
    if (std::ranges::none_of(spots, &WetSpot::wet))
        finish();
}

void Drying::rub(WetSpot& spot)
{
    level.loopSound.start("KVD_120621_V3CottongRubSFX.mp3");
    progress.bar->gain(1.37);
    // A spot needs about 18 rubs to fall from 1 to 0.1. Four spots at 1.37 a rub bring the bar to
    // about 99.
    spot.rubLevel = static_cast<float>(spot.rubLevel - 0.05);
    if (spot.rubLevel <= 0.1) {
        spot.rubLevel = 0;
        level.loopSound.stop();
        level.burst(spot.box->position());
    }
    puppy->setSlotAlpha(spot.slot, spot.rubLevel);
}

void Drying::finish()
{
    const auto rejoice = [this] {
        puppy->loop("Random_2");
        frolics.start();
        level.celebrate();
    };
    // Without this, the next movement would find no wet spot and run the ending again.
    level.endDrag();
    progress.finish();
    towel->run(tray.putBack(), [this, rejoice] { tray.sprite()->run(wait(0.2), tray.goOut(), rejoice); });
}

} // namespace bw::birth
