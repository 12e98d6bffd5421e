// The steps of the makeover and of the party room, from which their playthroughs and tests are put together.
#pragma once

#include "harness/player.h"

namespace bw::party {

/// Chooses by number, and presses Done after each.
void makeUpEyes(Player& child, int shade, int lashes);
void giveFaceSpa(Player& child);
void sprayBeard(Player& child);
void trimBeard(Player& child);
void wipeLather(Player& child);
void styleHair(Player& child);

void designCaps(Player& child, int design);
void decorateCake(Player& child, int decoration, int flower);
void placeGifts(Player& child);
void openGifts(Player& child);
void popBalloon(Player& child);

/// Waits for an upside-down hand, and answers the point under its fingertip.
inline Vec2 pointedAt(Player& child)
{
    return child.hint().from - Vec2{0, 110};
}

} // namespace bw::party
