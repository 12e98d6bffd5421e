// The steps of waking the puppy, which the level and its activities share.
#pragma once

#include "levels/chapter2/common/handling.h"

namespace bw::waking {

enum class Stage {
    LampOn,
    GiveComforts,
    OpenClock,
    MendClock,
};

using Level = Staged<Stage, ChapterLevel>;

} // namespace bw::waking
