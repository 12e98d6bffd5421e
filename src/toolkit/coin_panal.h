// The salon levels' level-end panel. All its buttons stand out of sight or at scale 0, so a child never
// meets it; it also keeps the count that gates the salon's screenshots.
#pragma once

#include "engine/scene.h"
#include "engine/sprite.h"

namespace bw {

class coin_panal : public Layer {
public:
    coin_panal();

    void Enter_Next_Btn();
    void Exit_Next_Btn();
    static void Tap_Sound();
    static void Start_Vocal();
    /// Appends 1 to `count` to `numbers`, and shuffles them all.
    void generate_random(int count);

    TouchReply onTouchBegan(const Touch& touch) override;
    void onBackKey() override;

    Sprite* keyGuard;
    Sprite* backButton;
    Sprite* nextButton;
    Sprite* levelButton;
    Sprite* moreGamesButton;
    std::vector<int> numbers;

private:
    static void Timecount();
    static void Replace_Next();
};

/// A random number below `bound`; any at all for 0.
int myrandom1(int bound);

} // namespace bw
