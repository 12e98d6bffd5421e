// What the walk level can arm: one thing in each of its two sub-scenes.
#pragma once

#include "levels/chapter2/common/chapter_level.h"

namespace bw::walk {

enum class Stage { AskForObject, OfferStick };

using Level = Staged<Stage, ChapterLevel>;

/// The values of `RSCENE_NO`.
enum SubSceneNo : int { kRoom = 1, kPark };

} // namespace bw::walk
