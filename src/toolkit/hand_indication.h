// The salon levels' hint layer: pointing hands, rings, delayed bursts and praise. It takes no touches.
#pragma once

#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite.h"

#include <array>

namespace bw {

/// When a hint starts, how large it is, and how often it plays before it parks itself.
struct HintStyle {
    float rotation = 0; ///< Only the moving and blinking hands turn.
    Seconds delay = 0;
    float scale = 1;
    std::uint32_t repeat = kEndless;
};

class Hand_Indication : public Layer {
public:
    static constexpr int kRoundHints = 20;
    static constexpr int kArrowHands = 15;

    Hand_Indication();

    /// Gives every hand another picture of the same size.
    void setHandImage(std::string_view file);

    // The moving hand. Only Blink stops what it was doing: call HideHand before the others.

    void OneWayMove(Vec2 start, Vec2 end, const HintStyle& style);
    void TwoMove(Vec2 start, Vec2 via, Vec2 end, const HintStyle& style);
    void TowWayMove(Vec2 start, Vec2 end, const HintStyle& style);
    void Blink(Vec2 position, const HintStyle& style);
    void HideHand();

    // A second, fainter hand, which shows what to do on arrival.

    void OneWayMove_MoveTool(Vec2 start, Vec2 end, const HintStyle& style);
    void OneWayMove_Blink(Vec2 start, Vec2 end, const HintStyle& style);
    void OneWayMove_Rotate(Vec2 start, Vec2 end, const HintStyle& style);

    // Pulsing rings and hopping hands. They count from 1; any other index does nothing.

    void Round1Indi1(int index, Vec2 position, const HintStyle& style);
    void HideRound1(int index);
    void HideAllRound1(int count);

    void Arrow1Indi(Vec2 position, const HintStyle& style);
    void HideArrow1();
    void Arrow2Indi(int index, Vec2 position, const HintStyle& style);
    void HideArrow2(int index);
    void HideAllArrow2(int count);

    // Bursts that go off after a delay, with a sound and praise. A second one asked for meanwhile takes the
    // place of the first.

    void Particle(std::string_view file, Vec2 position, Seconds delay, float scale = 1);
    void Particle1(std::string_view file, Vec2 position, Seconds delay, float scale = 1);
    void Full_Screen_Particle(std::string_view file, Vec2 position, Seconds delay, float scale = 1);
    /// The next praise voice in turn, unless the last began under 1.6 s ago.
    void Appriciation();

    Sprite* praiseGuard = nullptr;
    Sprite* handA = nullptr;
    Sprite* handB = nullptr;
    std::array<Sprite*, kRoundHints + 1> roundHints{};
    Sprite* arrowHand = nullptr;
    std::array<Sprite*, kArrowHands + 1> arrowHands{};
    Particles* particle = nullptr;
    Particles* fullScreenParticle = nullptr;
    Particles* particle1 = nullptr;

private:
    Action prepareBurst(Particles*& slot, std::string_view file, Vec2 position, float scale, std::string_view sound);
};

} // namespace bw
