// Steps that the mini games' playthroughs and tests share.
#pragma once

#include "harness/player.h"

namespace bw::mini_games {

inline constexpr std::string_view kFailText = "KVD_120621_MiniPopFailText.png";
inline constexpr std::string_view kWinText = "KVD_120621_MiniPopCompText.png";
inline constexpr std::string_view kReplayButton = "KVD_120621_MiniPopReplayBtn.png";
inline constexpr std::string_view kNextButton = "KVD_120621_MiniPopNextBtn.png";

// Stepping stones.

inline constexpr Vec2 kLeft{200, 600};
inline constexpr Vec2 kRight{570, 600};
inline constexpr Vec2 kBetweenTheStones{384, 600};
/// From one tap until the next is taken.
inline constexpr Seconds kHop = 0.55;

/// The stone with the lowest bone in sight, or null.
inline const Sprite* stoneWithNextBone(const Player& child)
{
    const Sprite* bone = child.visible("KVD_120621_Mini1Bone.png");
    return bone ? dynamic_cast<const Sprite*>(bone->parent()) : nullptr;
}

inline void hopToNextBone(Player& child)
{
    const Sprite* stone = stoneWithNextBone(child);
    child.expect(stone != nullptr, "a bone ahead");
    child.game.tap(child.middleOf(stone));
}

// Find the bone.

inline const std::vector<Vec2> kOverFirstBone{{512, 300}, {623, 300}, {398, 188}, {512, 188}, {623, 188}};
inline const std::vector<Vec2> kOverSecondBone{{173, 300}, {286, 300}, {173, 188}, {286, 188}, {286, 75}};

inline void tapEach(Player& child, const std::vector<Vec2>& boxes)
{
    for (const Vec2 box : boxes) {
        child.tap(box);
        child.wait(0.25);
    }
}

inline void waitForSecondRound(Player& child)
{
    child.waitUntil("the second round", [&] { return !child.game.sprites("KVD_120621_Mini2Bone2.png").empty(); });
    child.waitForScene("MiniGame2");
    child.wait(0.8);
}

} // namespace bw::mini_games
