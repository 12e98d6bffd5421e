// The steps of a visit to the hair salon, for its playthrough and its tests.
#pragma once

#include "harness/player.h"

namespace bw::hair_steps {

/// Where the finger goes for a spray to reach all of the hair.
inline const std::vector<Vec2> kSprayPath{{355, 495}, {375, 580}, {440, 615}, {520, 610},
                                          {585, 565}, {585, 500}, {500, 540}, {430, 540}};

void growHair(Player& child);
void openColours(Player& child);
/// Sprays on a colour from the open page until the can flies back.
void colourHair(Player& child, int colour);
void pressDone(Player& child);
void washHair(Player& child);
void dryHair(Player& child);
void curlHair(Player& child);
void openHairbands(Player& child);

} // namespace bw::hair_steps
