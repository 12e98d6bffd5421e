// The bath level's acts as a child plays them, for its playthrough and its tests.
#pragma once

#include "harness/player.h"

namespace bw::bath {

float barPercent(const Player& child);

/// Takes the three clothes off the puppy and into the basket.
void undress(Player& child);
void doLaundry(Player& child);
/// Taps one of the four decoration buttons, and waits for its panel.
void openPanel(Player& child, std::string_view button);
/// From the first tub to the tap on Done.
void decorate(Player& child);
/// From the tap to the puppy's jump into the water.
void runTheBath(Player& child);
/// Brushes and rinses, and starts the bubble game.
void washBody(Player& child);
/// Waits for a bubble of that picture to rise within reach, and taps it.
void popBubble(Player& child, std::string_view image);

} // namespace bw::bath
