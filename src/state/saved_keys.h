// Everything that the game keeps between runs.
#pragma once

#include "engine/text.h"

namespace bw::saved {

inline const std::string kEntered = "isEnter";
/// The splash screen has been seen to its end.
inline const std::string kRanBefore = "FirstTimeRateUs";
inline const std::string kCoins = "COIN_DATA";
/// The second-chapter level whose first finish came last.
inline const std::string kLatestChapterLevel = "LEVELV";

inline std::string levelOpen(int level)
{
    return numbered("MAINLEVEL%d_OPEN", level);
}

inline std::string levelPlays(int level)
{
    return numbered("LevelPlay%d", level);
}

inline std::string booster(int index)
{
    return numbered("LEVEL1BOOSTERSTORED%d", index);
}

/// For the second chapter's levels 2 to 6.
inline std::string chapterLevelFinished(int level)
{
    return numbered("Level%d", level - 1);
}

} // namespace bw::saved
