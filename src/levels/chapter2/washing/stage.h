// The steps of the puppy's bath, which the level and its activities share.
#pragma once

#include "levels/chapter2/common/handling.h"

namespace bw::washing {

enum class Stage {
    OpenKitchen,
    PourWater,
    LightStove,
    AddSoap,
    AddTea,
    AddEgg,
    FetchBottle,
    CapOff,
    FillBottle,
    CapOn,
    Shampoo,
    Sponge,
    OpenPipes,
    TurnPipes,
    Shower,
    Towel,
};

using Level = Staged<Stage, ChapterLevel>;

/// The tools, by their place in the tray.
enum Tool : std::size_t { kShampoo, kSponge, kShower, kTowel };

} // namespace bw::washing
