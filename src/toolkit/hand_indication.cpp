/*
 * Shows where to touch or drag, using sprites that the constructor makes once and keeps parked far
 * outside the scene. A hint call poses one of them and runs a delayed, repeated action on it; the
 * matching Hide call stops that action and parks the sprite again. Moving hands and rings are kept
 * unseen by opacity, hopping hands by visibility, so the two kinds have separate helpers. Bursts
 * are timed by the layer itself, and one that goes off also asks for a praise voice, picked by a
 * counter in the game state.
 */
#include "toolkit/hand_indication.h"

#include "engine/engine.h"
#include "engine/text.h"
#include "state/game_state.h"
#include "toolkit/generator.h"
#include "toolkit/sounds.h"

#include <span>

namespace bw {
namespace {

constexpr Vec2 kParked{10000, 10000};
constexpr std::string_view kHandImage = "Hand_Indication.png";
constexpr Vec2 kFingertip{0.5, 0.9};

constexpr std::string_view kBurstSound = "tool_complete.mp3";
constexpr std::string_view kFullScreenSound = "XQ_Full_Screen.mp3";
constexpr std::string_view kCheer = "cheer.mp3";

// Appriciation plays these in this order, so moving an entry changes the turn.
constexpr std::array kPraise{
    "amazing.mp3",
    "awesome.mp3",
    "perfect.mp3",
    "fantastic.mp3",
    "great.mp3",
    "welldone.mp3",
    "wonderful.mp3",
    "you_are_very_telented.mp3",
    "you_have_got_skills.mp3",
    "excellent.mp3",
};

// Slot 0 of both arrays stays null and is refused, as is anything past the end: the 21 ring slots
// accept 1 to 20.
Sprite* numberedHint(std::span<Sprite* const> hints, int index)
{
    return index >= 1 && index < std::ssize(hints) ? hints[index] : nullptr;
}

void pose(Sprite* hint, Vec2 position, const HintStyle& style)
{
    hint->setPosition(position);
    hint->setScale(style.scale);
}

/// Plays `opening` once and `cycle` as often as asked, then fades and parks.
void playHint(Sprite* hint, Vec2 position, const HintStyle& style, Action cycle, Action opening = wait(0))
{
    // The hint takes its place before the delay, which goes unseen as long as its opacity is still
    // 0. With kEndless the closing fade and parking are never reached, so the hint goes on until
    // something stops it.
    pose(hint, position, style);
    hint->setRotation(style.rotation);
    hint->run(wait(style.delay), std::move(opening), repeat(style.repeat, std::move(cycle)), fadeOut(0),
              place(kParked));
}

// The jump back to the start comes after the fade, so the return is not seen and every repeat
// begins where the first did. One pass lasts 1.5 s plus whatever `onArrival` takes.
Action stroke(Vec2 start, Vec2 end, std::uint8_t opacity, Action onArrival = wait(0))
{
    return sequence(fadeTo(0, opacity), moveTo(1.0, end), std::move(onArrival), fadeOut(0.5), place(start));
}

void hop(Sprite* hand, Vec2 position, const HintStyle& style)
{
    pose(hand, position, style);
    // A jump by nothing, 10 high, lands where it began, so the repeats do not drift.
    hand->run(wait(style.delay), show(), repeat(style.repeat, jumpBy(0.4, {0, 0}, 10)), hide(), place(kParked));
}

void park(Sprite* hint)
{
    // Actions go first, since a move still running would pull the hint back from its parking
    // place.
    hint->stopActions();
    hint->setPosition(kParked);
}

// For the hints that playHint shows, which appear by a change of opacity.
void parkClear(Sprite* hint)
{
    park(hint);
    hint->setOpacity(0);
}

// For the hands that hop shows, which appear by show().
void parkHidden(Sprite* hint)
{
    park(hint);
    hint->hide();
}

} // namespace

Hand_Indication::Hand_Indication()
{
    const Look movingHand{.scale = 0, .anchor = kFingertip, .opacity = 0};
    const Look hoppingHand{.anchor = kFingertip, .visible = false};
    // Unseen at scale 0; its use is to run the wait that spaces out the praise.
    praiseGuard = Gen.GetSprite(this, kHandImage, {0, 0}, {.scale = 0});
    handA = Gen.GetSprite(this, kHandImage, kParked, movingHand);
    handB = Gen.GetSprite(this, kHandImage, kParked, movingHand);
    for (Sprite*& ring : std::span(roundHints).subspan(1))
        ring = Gen.GetSprite(this, "NA_Round_Hint.png", kParked, {.scale = 0, .opacity = 0});
    arrowHand = Gen.GetSprite(this, kHandImage, kParked, hoppingHand);
    for (Sprite*& hand : std::span(arrowHands).subspan(1))
        hand = Gen.GetSprite(this, kHandImage, kParked, hoppingHand);
    // Every level bursts and praises, and the first of each would otherwise be decoded in the middle of play.
    for (const std::string_view sound : {kBurstSound, kFullScreenSound, kCheer})
        engine().audio.prepare(sound);
    for (const char* praise : kPraise)
        engine().audio.prepare(praise);
}

void Hand_Indication::setHandImage(std::string_view file)
{
    for (Sprite* hand : {handA, handB, arrowHand})
        hand->setTexture(file);
    for (Sprite* hand : std::span(arrowHands).subspan(1))
        hand->setTexture(file);
}

void Hand_Indication::OneWayMove(Vec2 start, Vec2 end, const HintStyle& style)
{
    playHint(handA, start, style, stroke(start, end, 255));
}

void Hand_Indication::TwoMove(Vec2 start, Vec2 via, Vec2 end, const HintStyle& style)
{
    // The second leg is the arrival action, so the hand stays lit at `via` and a pass lasts 2.5 s.
    playHint(handA, start, style, stroke(start, via, 255, moveTo(1.0, end)));
}

void Hand_Indication::TowWayMove(Vec2 start, Vec2 end, const HintStyle& style)
{
    // The cycle does not touch opacity, so the opening has to light the hand once; it then stays
    // lit through each there-and-back of 2 s.
    playHint(handA, start, style, sequence(moveTo(1.0, end), moveTo(1.0, start)), fadeIn(0));
}

void Hand_Indication::Blink(Vec2 position, const HintStyle& style)
{
    handA->stopActions();
    playHint(handA, position, style, sequence(fadeIn(1.0), fadeTo(1.0, 100)));
}

void Hand_Indication::HideHand()
{
    parkClear(handA);
    parkClear(handB);
}

void Hand_Indication::OneWayMove_MoveTool(Vec2 start, Vec2 end, const HintStyle& style)
{
    // The two offsets cancel out, so the rub of 0.8 s ends on the target.
    const Action rub = repeat(2, sequence(moveBy(0.2, {10, 0}), moveBy(0.2, {-10, 0})));
    // Turning to 0 in every pass overrides the rotation that playHint took from the style.
    playHint(handB, start, style, sequence(rotateTo(0, 0), stroke(start, end, 150, rub)));
}

void Hand_Indication::OneWayMove_Blink(Vec2 start, Vec2 end, const HintStyle& style)
{
    playHint(handB, start, style, stroke(start, end, 150));
}

void Hand_Indication::OneWayMove_Rotate(Vec2 start, Vec2 end, const HintStyle& style)
{
    // Three wiggles of 0.4 s, each ending at the angle it began with, lengthen a pass to 2.7 s.
    const Action wiggle = repeat(3, sequence(rotateBy(0.2, 5), rotateBy(0.2, -5)));
    playHint(handB, start, style, sequence(rotateTo(0, 0), stroke(start, end, 150, wiggle)));
}

void Hand_Indication::Round1Indi1(int index, Vec2 position, const HintStyle& style)
{
    // With a style scale of 1 the ring swells to 1.1 and returns in 0.8 s.
    if (Sprite* ring = numberedHint(roundHints, index))
        playHint(ring, position, style, sequence(scaleTo(0.4, style.scale + 0.1F), scaleTo(0.4, style.scale)),
                 fadeIn(0.1));
}

void Hand_Indication::HideRound1(int index)
{
    if (Sprite* ring = numberedHint(roundHints, index))
        parkClear(ring);
}

void Hand_Indication::HideAllRound1(int count)
{
    // A count above kRoundHints is harmless, as numberedHint refuses the excess.
    for (int index = 1; index <= count; ++index)
        HideRound1(index);
}

void Hand_Indication::Arrow1Indi(Vec2 position, const HintStyle& style)
{
    hop(arrowHand, position, style);
}

void Hand_Indication::HideArrow1()
{
    parkHidden(arrowHand);
}

void Hand_Indication::Arrow2Indi(int index, Vec2 position, const HintStyle& style)
{
    if (Sprite* hand = numberedHint(arrowHands, index))
        hop(hand, position, style);
}

void Hand_Indication::HideArrow2(int index)
{
    if (Sprite* hand = numberedHint(arrowHands, index))
        park(hand);
}

void Hand_Indication::HideAllArrow2(int count)
{
    for (int index = 1; index <= count; ++index)
        if (Sprite* hand = numberedHint(arrowHands, index))
            parkHidden(hand);
}

void Hand_Indication::Particle(std::string_view file, Vec2 position, Seconds delay, float scale)
{
    run(wait(delay), prepareBurst(particle, file, position, scale, kBurstSound));
}

void Hand_Indication::Particle1(std::string_view file, Vec2 position, Seconds delay, float scale)
{
    run(wait(delay), prepareBurst(particle1, file, position, scale, kBurstSound));
}

void Hand_Indication::Full_Screen_Particle(std::string_view file, Vec2 position, Seconds delay, float scale)
{
    // The cheer comes a second after the burst and its call for praise, and does not wait for that
    // voice to end.
    run(wait(delay), prepareBurst(fullScreenParticle, file, position, scale, kFullScreenSound), wait(1.0),
        salonSound(kCheer));
}

// Makes and places the burst at once, but stopped, so that only a restart is left for the moment
// it goes off. The returned action holds the slot and not the burst: if a second request refills
// the slot first, both actions restart the newer one. `sound` is only a view and must outlive the
// delay, as the constants passed here do.
Action Hand_Indication::prepareBurst(Particles*& slot, std::string_view file, Vec2 position, float scale,
                                     std::string_view sound)
{
    slot = add<Particles>(file);
    slot->setScale(scale);
    slot->setPosition(position);
    slot->stop();
    return [this, &slot, sound] {
        slot->restart();
        PlaySalonSound(sound);
        Appriciation();
    };
}

void Hand_Indication::Appriciation()
{
    // At 10 the count returns to 0, becomes 1 below and plays entry 0 again. It is kept in `game`
    // and not in the layer, so a new layer carries on with the turn.
    if (game.app_cnt >= std::ssize(kPraise))
        game.app_cnt = 0;
    // Leaving before the count moves means that a refused call does not skip a voice.
    if (praiseGuard->runningActions() > 0)
        return;
    ++game.app_cnt;
    praiseGuard->run(wait(1.6));
    logDetail(numbered("cnt %d", game.app_cnt));
    PlaySalonSound(kPraise[game.app_cnt - 1]);
}

} // namespace bw
