/*
 * Holds the salon's panel of buttons, a shuffled list of numbers and a timer that feeds the shared
 * screenshot count. A touch goes to the first button that contains it and is not already in
 * motion, and Next then advances which_level once its bounce is over.
 */
#include "toolkit/coin_panal.h"

#include "bridge/pluvex.h"
#include "engine/engine.h"
#include "state/game_state.h"
#include "toolkit/generator.h"
#include "toolkit/sounds.h"

#include <limits>

namespace bw {
namespace {

constexpr Vec2 kParked{10000, 10000};

} // namespace

coin_panal::coin_panal()
    : keyGuard(Gen.GetSprite(this, "level_button.png", {0, 0}, {.scale = 0})),
      backButton(Gen.GetSprite(this, "next_button.png", {6000, 960})),
      nextButton(Gen.GetSprite(this, "next_button.png", kParked, {.scale = 0})),
      levelButton(Gen.GetSprite(this, "level_button.png", {2060, 2946})),
      moreGamesButton(Gen.GetSprite(this, "Moregames.png", {1000060, 835}))
{
    backButton->setFlippedX(true);
    scheduleEvery("Timecount", 1.5, Timecount);
}

void coin_panal::Enter_Next_Btn()
{
    // This changes the scale alone; the button stays wherever it was last placed.
    nextButton->run(scaleTo(0.2, 1.0));
}

void coin_panal::Exit_Next_Btn()
{
    // An unfinished scaleTo would go on enlarging the button after the next line, so it is stopped
    // first.
    nextButton->stopActions();
    nextButton->setScale(0);
    nextButton->setPosition(kParked);
}

void coin_panal::Tap_Sound()
{
    PlaySalonSound("tapbutton.mp3");
}

void coin_panal::Start_Vocal()
{
    PlaySalonSound("");
}

// Earlier numbers are kept, so a second call with 3 leaves 1, 2 and 3 in the list twice.
void coin_panal::generate_random(int count)
{
    for (int number = 1; number <= count; ++number)
        numbers.push_back(number);
    const auto total = static_cast<int>(numbers.size());
    // Each place swaps with itself or a later one. With three numbers, place 0 draws from 0 to 2
    // and place 1 from 1 to 2. The bound is at least 2 here, so the special case for 0 is never
    // met.
    for (int i = 0; i < total - 1; ++i)
        std::swap(numbers[i], numbers[i + myrandom1(total - i)]);
}

TouchReply coin_panal::onTouchBegan(const Touch& touch)
{
    for (Sprite* button : {levelButton, backButton, nextButton, moreGamesButton}) {
        // A button in mid-bounce is passed over, so quick taps cannot advance the level twice.
        if (!button->contains(fromWorld(touch.location)) || button->runningActions() > 0)
            continue;
        Tap_Sound();
        if (button == moreGamesButton)
            Pluvex::showMoreApps();
        else // Of the other three, only Next leads to anything.
            button->run(scaleTo(0.2, 1.1, backOut), scaleTo(0.2, 1.0, backOut),
                        button == nextButton ? Action(Replace_Next) : wait(0));
        break;
    }
    return TouchReply::Claim;
}

void coin_panal::onBackKey()
{
    if (keyGuard->runningActions() == 0)
        keyGuard->run(wait(2.0));
}

void coin_panal::Timecount()
{
    if (game.FullAdCheck == 1)
        ++game.TimerCount;
}

void coin_panal::Replace_Next()
{
    ++game.which_level;
}

int myrandom1(int bound)
{
    const int any = engine().randomInt(0, std::numeric_limits<int>::max());
    // The test for 0 also prevents a division by zero. Otherwise the remainder sets the range: 17
    // with a bound of 5 gives 2.
    return bound == 0 ? any : any % bound;
}

} // namespace bw
