// What scenes share for the length of a run. Nothing here is saved.
#pragma once

#include "engine/geometry.h"
#include "engine/ports/audio_device.h"

#include <array>
#include <string>

namespace bw {

/// Levels in the level lists. They and their display slots count from 1.
inline constexpr int kListedLevels = 10;

struct GameState {
    // Sound.
    int MUSIC = 1;               ///< The sound switch: 1 on, 0 off.
    SoundId soundID = kNoSound;  ///< The background music.
    SoundId MuteSnd2 = kNoSound; ///< The latest effect that obeyed the switch.
    int app_cnt = 0;             ///< Where the salon's praise voices stand in their rotation.

    // The way through the levels.
    int LEVEL_NO = 0;                     ///< The level to open; anything unlisted means the level list.
    int CURRENTLEVEL = 0;                 ///< The display slot being played.
    std::array<int, 20> RemoteLevelPos{}; ///< The display slot of each level.
    std::array<int, 20> LevelValue{};     ///< How often each level was played.
    int RSCENE_NO = 1;                    ///< The sub-scene of a level that has several.
    int which_level = 1;

    // The screen.
    bool iPhone5 = false; ///< The screen is tall, and scenes squeeze themselves to fill it.
    int ToolPosI5 = 0;    ///< How much further out trays stand on a tall screen.
    int BtnPosI5 = 0;     ///< How much higher the top buttons stand.
    Size WinSize;
    Size ResolutionSize;
    float Device_Resosultion_Height = 0; ///< In pixels.

    // The host.
    bool IsMoreGames = true;
    bool RateUsManage = false; ///< This is not the first run, so the rating prompt may be asked for.
    bool LockManage = false;   ///< A rewarded video has loaded.
    std::string fulladdName;

    // The salon's screenshots, which are taken while the count has reached the limit and the check is off.
    int TimerCount = 0;
    bool TimerCountcheck = false;
    int MaxTime = 0;
    int FullAdCheck = 0;
    std::string ShoesPath; ///< The latest screenshot.

    // Which puppy's files the salon and the second chapter load.
    int which_puppy = 1;
    int CHARNO = 1;

    // The nursery as decorated, for the newborn's level.
    int FloorNO = 0;
    int WallNO = 0;
    int WallPatternNO = 0;
    int CurtainNO = 0;
    int ChairToyNO = 0;
    int CribToyNO = 0;
    int MatNO = 1;
    int BedNO = 0;
    int PillowNO = 0;

    // The clock of find-the-bone, carried from one round to the next.
    float ProgressV = 0;
    float TimerV = 0;

    // The makeover's choices, for the party room.
    int eyeLashStore = 1;
    int eyeShadhowStore = 1;

    int Selected_Nail_type = 0;
};

/// Made afresh at each launch.
inline GameState game;

} // namespace bw
