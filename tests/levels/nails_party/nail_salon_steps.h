// The steps of a visit to the nail salon, for its playthrough and its tests.
#pragma once

#include "harness/player.h"

namespace bw::nail_salon {

inline constexpr std::array<Vec2, 3> kPopupNails{{{307, 404}, {391, 409}, {475, 410}}};
inline constexpr Vec2 kDone{614, 776};

/// With the spray, the towel, the trimmer and the cutter. Ends with the tap that opens the nail popup.
void cleanPaws(Player& child);
/// Picks a shape, from 1 to 3, and files the nails until they can be tapped.
void shapeNails(Player& child, int shape);

// Decorating. Categories and their items count from 1.

void openNail(Player& child, int nail);
void openCategory(Player& child, int category);
void closeCategory(Player& child);
void pickItem(Player& child, int category, int item);
/// Brushes to and fro over the enlarged nail, between two heights.
void paint(Player& child, float from, float to);
void stickOn(Player& child, int category, int item);
/// Presses Done, and waits for the question about the other nails.
void finishNail(Player& child);
void answer(Player& child, std::string_view button);

} // namespace bw::nail_salon
