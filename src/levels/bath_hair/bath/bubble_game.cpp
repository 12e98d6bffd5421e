/*
 * Runs a timed round in which bubbles of two colours are spawned, popped and scored on the side
 * bar. After start has shown the words, a repeating task calls random_come, and tap passes hits on
 * pink bubbles to popPink, which calls win once the bar is full. Bubbles are never removed from
 * their lists, only hidden, and pop skips the hidden ones.
 */
#include "levels/bath_hair/bath/bubble_game.h"

#include "levels/bath_hair/bath/puppy.h"

#include <algorithm>

namespace bw::bath {
namespace {

constexpr std::string_view kSpawner = "random_come";
constexpr double kBubbleWorth = 10;
constexpr int kPinkTags = 10000000;
constexpr int kBlackTags = 20000000;
constexpr TextStyle kLabelStyle{.size = 100, .color = kWhite, .outlineColor = {0, 0, 255}, .outlineWidth = 3};
/// Wider words are narrowed to this, so that they stay on the screen as they throb.
constexpr float kWidestLabel = 650;

/// The words hop up, throb three times and hop away: 3.5 s.
Action announce()
{
    // One throb takes 0.8 s, so the whole is 0.5 + 0.3 + 3 x 0.8 + 0.3 = 3.5 s.
    const Action throb =
        sequence(together(fadeTo(0.4, 190), scaleTo(0.4, 0.8)), together(fadeTo(0.4, 255), scaleTo(0.4, 1.1)));
    return sequence(wait(0.5), together(scaleTo(0.3, 1), jumpBy(0.3, {0, 0}, 110)), repeat(3, throb),
                    together(scaleTo(0.3, 0), jumpBy(0.3, {0, 0}, 90)));
}

void vanish(Sprite* bubble)
{
    bubble->stopActions();
    bubble->hide();
}

/// Answers whether the bubble was there to be popped.
bool pop(Sprite* bubble, Vec2 point)
{
    if (!bubble->visible() || !bubble->contains(point))
        return false;
    vanish(bubble);
    return true;
}

} // namespace

BubbleGame::BubbleGame(BathFrame& frame, BathBar& sideBar, Skeleton* puppy)
    : frame_(frame), sideBar_(sideBar), puppy_(puppy),
      tapLabel_(frame.add<Label>("Tap On Bubbles", "arial.ttf", kLabelStyle))
{
    // A label 800 wide becomes 650, and 715 at the peak of a throb, where the scale is 1.1.
    // Narrower ones keep their size.
    tapLabel_->setSize({std::min(tapLabel_->size().width, kWidestLabel), tapLabel_->size().height});
    tapLabel_->setPosition({384, 612});
    tapLabel_->setScale(0);
    tapLabel_->setZ(1);
}

void BubbleGame::start(Callback onDone)
{
    onDone_ = std::move(onDone);
    // Spawning starts at 3.5 s and taps count from 4.5 s, the same delay that is given to the bar.
    tapLabel_->run(
        announce(), [this] { frame_.scheduleEvery(kSpawner, 1.0, [this] { random_come(); }); }, wait(1.0),
        [this] { bubbleGameOn_ = true; });
    sideBar_.progressbar_Come(4.5);
}

void BubbleGame::random_come()
{
    const int x = engine().randomInt(116, 660);
    const bool black = engine().randomInt(0, 1) == 1;
    Sprite* bubble = Gen.GetSprite(&frame_, black ? "Black_bubblebathn.png" : "pink_bubblebathn.png", {x, 400});
    bubble->run(pulse(0.2, 0.8, 1));
    // Climbs 1100 units in 7 s, about 157 a second. A bubble that nobody pops hides itself at the
    // top.
    bubble->run(moveTo(7.0, {x, 1500}), [bubble] { vanish(bubble); });
    std::vector<Sprite*>& ofItsColour = black ? blackBubbles_ : pinkBubbles_;
    ofItsColour.push_back(bubble);
    // The size is read after the push, so the first pink bubble gets 10000001 and the first black
    // one 20000001.
    bubble->setTag((black ? kBlackTags : kPinkTags) + static_cast<int>(ofItsColour.size()));
    logDetail(numbered("Tag %d", bubble->tag()));
}

void BubbleGame::tap(Vec2 point)
{
    if (!bubbleGameOn_)
        return;
    // The newest first, since they are drawn over the older ones.
    for (auto bubble = pinkBubbles_.rbegin(); bubble != pinkBubbles_.rend(); ++bubble)
        if (pop(*bubble, point))
            popPink(point);
    for (auto bubble = blackBubbles_.rbegin(); bubble != blackBubbles_.rend(); ++bubble) {
        if (pop(*bubble, point)) {
            PlaySalonSound("no.mp3");
            sideBar_.bar->gain(-kBubbleWorth);
        }
    }
}

void BubbleGame::popPink(Vec2 point)
{
    PlaySalonSound("bubble_pop.mp3");
    frame_.addParticles("Blast.plist", point)->setZ(10);
    // The puppy cheers at the 3rd, 6th and 9th pink pop, and so on; black bubbles do not count.
    if (++pops_ % 3 == 0)
        puppyposechange(puppy_, Mood::Happy);
    sideBar_.bar->gain(kBubbleWorth);
    if (sideBar_.bar->percent() >= 100)
        win();
}

void BubbleGame::win()
{
    bubbleGameOn_ = false;
    frame_.unschedule(kSpawner);
    // Hiding the pink bubbles also ends the scoring in the loop of tap that led here: it finds
    // none left to pop, so win cannot run twice. The list itself must not be cleared, as that loop
    // is still walking it.
    for (Sprite* bubble : pinkBubbles_)
        vanish(bubble);
    frame_.ScreenshotGate();
    frame_.hints->Particle("end_part.plist", kCentre, 0);
    sideBar_.progressbar_go();
    frame_.scheduleAfter(2.0, onDone_);
}

} // namespace bw::bath
