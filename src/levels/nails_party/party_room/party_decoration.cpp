/*
 * Offers each touch to the room's steps in turn, and ends the party with two greetings, a cheer
 * and the Next button.
 */
#include "levels/nails_party/party_room/party_decoration.h"

#include "levels/nails_party/common/party_effects.h"

namespace bw {
namespace {

/// A greeting pops up, stays a while, and floats out through the top.
Action greet(Seconds delay, Seconds stay, Seconds flight)
{
    return sequence(wait(delay), withSound("Ballon_happyBirthday.mp3", scaleTo(0.1, 1)), wait(stay),
                    moveTo(flight, {kCentre.x, 1500}));
}

} // namespace

PartyDecoration::PartyDecoration() : SalonLevel({.hintZ = 20})
{
    caps.begin();
}

ProgressBar* PartyDecoration::addSideBarFill(Sprite* back)
{
    ProgressBar* bar = Gen.GetVerticalProgress(back, "Progressbar_Top.png", {8, 2});
    bar->setMidpoint({1, 0});
    bar->setAnchor({0.1, 0});
    return bar;
}

void PartyDecoration::touchBegan(Vec2 point)
{
    // Checked once for the whole round: a step that sets `busy` does not keep the same touch from
    // those after it.
    if (busy)
        return;
    caps.touchBegan(point);
    cake.touchBegan(point);
    gifts.touchBegan(point);
    hammer.touchBegan(point);
    balloons.touchBegan(point);
}

void PartyDecoration::cheerPop()
{
    scheduleAfter(0.3, [this] { guests.ChangeAnimation(); });
}

void PartyDecoration::wishHappyBirthday()
{
    birthdayText->run(greet(0.2, 1.5, 1.5));
    hText->run(greet(3.0, 2.0, 4.0));
    // The first greeting is gone by 3.3 seconds, just after the second begins at 3.0. The second
    // starts to float out at 5.1 and needs 4 more, so the cheer comes while it is still in flight.
    scheduleAfter(6.0, [this] { ViewComplte(); });
}

void PartyDecoration::ViewComplte()
{
    PlaySalonSound("cheer.mp3");
    party::addParticles(this, "FinalPaper_2.plist", {384, 1024 + game.ToolPosI5}, 3);
    NextButtonCome();
}

} // namespace bw
