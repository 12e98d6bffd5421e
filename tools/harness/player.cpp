/*
 * Turns what is seen on screen into touches, one game step at a time. Looking and waiting go
 * through waitUntil(), which steps the game between checks and throws when patience runs out.
 * Gestures are built from press(), slideTo() and lift(), which share the finger's last position. A
 * clumsy child adds distractions and an early release before the real gesture, and these use the
 * game's own taps where a fumbled one would set off another distraction.
 */
#include "harness/player.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

constexpr Seconds kStep = 1.0 / kStepsPerSecond;
constexpr float kFingerSpeed = 12; // Units a step.
constexpr int kLongestRub = 12000; // Moves.

constexpr std::array<std::string_view, 3> kHands{"Indication.png", "Hand_Indication.png",
                                                 "BathView_Tev_Hand_Indication.png"};

/// Reads a hand's meaning from where it was in each step.
class HandWatcher {
public:
    // Wants one position for each step, and answers once the meaning is clear. A tap is 45 points
    // close together with no snap before them; a drag takes two snaps. A snap is a move both
    // longer than 26 units and more than twice the one before: after a move of 20, one of 300 is a
    // snap, but after a move of 30, one of 50 is not.
    std::optional<Hint> see(Vec2 point)
    {
        // A hand that shows a drag glides to the end and snaps back to the start.
        if (!path_.empty() && distance(path_.back(), point) > kLongestGlide &&
            distance(path_.back(), point) > 2 * pace_) {
            // Watching may begin in the middle of a stroke, so what came before the first snap is
            // dropped and only a whole stroke between two snaps is reported.
            if (sawStart_)
                return Hint{path_.front(), corner(), path_.back()};
            sawStart_ = true;
            path_.clear();
        }
        // The first point of a path has no move before it, so the longest glide stands in, and the
        // next move must exceed 52 units to count as a snap.
        pace_ = path_.empty() ? kLongestGlide : distance(path_.back(), point);
        path_.push_back(point);
        if (!sawStart_ && path_.size() >= kStepsToCallItATap && staysPut()) {
            const Vec2 lowest = *std::ranges::min_element(path_, {}, [](Vec2 at) { return at.y; });
            return Hint{lowest, lowest, lowest};
        }
        return std::nullopt;
    }

private:
    static constexpr float kLongestGlide = 26;
    static constexpr std::size_t kStepsToCallItATap = 45;

    bool staysPut() const
    {
        return std::ranges::all_of(path_, [this](Vec2 at) { return distance(at, path_.front()) < kLongestGlide / 2; });
    }

    Vec2 corner() const
    {
        // The corner is the point that makes the longest detour between the ends. From (0, 0) to
        // (100, 100) by way of (100, 0), the corner scores 200, while points on the straight line
        // score about 141.
        return *std::ranges::max_element(
            path_, {}, [this](Vec2 at) { return distance(path_.front(), at) + distance(at, path_.back()); });
    }

    std::vector<Vec2> path_;
    float pace_ = 0;
    bool sawStart_ = false;
};

} // namespace

Sprite* Player::visible(std::string_view image) const
{
    for (Sprite* sprite : game.sprites(image))
        if (game.onScreen(sprite))
            return sprite;
    return nullptr;
}

Vec2 Player::find(std::string_view image)
{
    // These must be consecutive checks. A move of 2.5 units or more, or the sprite leaving the
    // screen, starts the count again.
    constexpr int kStepsAtRest = 12;
    Vec2 middle{};
    int still = 0;
    waitUntil(image, [&] {
        const Sprite* sprite = visible(image);
        // Things that hop or pulse for attention count as arrived.
        still = sprite && distance(middle, middleOf(sprite)) < 2.5F ? still + 1 : 0;
        if (sprite)
            middle = middleOf(sprite);
        return still >= kStepsAtRest;
    });
    return middle;
}

Skeleton& Player::skeleton(std::string_view name) const
{
    Skeleton* found = nullptr;
    // The first match is kept until one on screen turns up; once the match held is on screen,
    // later ones do not replace it.
    for (Node* node : game.nodes())
        if (auto* candidate = dynamic_cast<Skeleton*>(node); candidate && candidate->name() == name)
            if (!found || (!game.onScreen(found) && game.onScreen(candidate)))
                found = candidate;
    expect(found != nullptr, fmt::format("a skeleton {}", name));
    return *found;
}

Sprite* Player::hand() const
{
    for (Node* node : game.nodes())
        if (auto* sprite = dynamic_cast<Sprite*>(node))
            if (std::ranges::count(kHands, sprite->image()) > 0 && game.onScreen(sprite))
                return sprite;
    return nullptr;
}

Hint Player::hint()
{
    // Shares ownership, so that the node can still be asked whether it is running after the scene
    // has dropped it.
    NodePtr watched;
    HandWatcher watcher;
    std::optional<Hint> meaning;
    waitUntil("a hint", [&] {
        // A hand that fades between strokes is still the same hand; one that is parked or removed is not.
        if (!watched || !watched->running() || std::abs(watched->position().x) > 5000) {
            Sprite* next = hand();
            watched = next ? next->shared_from_this() : nullptr;
            // A new hand starts with an empty path, or the gap between the two hands would look
            // like a snap.
            watcher = {};
        }
        if (watched)
            meaning = watcher.see(game.layer().convertFrom(watched->parent(), watched->position()));
        return meaning.has_value();
    });
    // A drag becomes clear at the very step the hand snaps back, so the picture is taken half a
    // second later.
    wait(meaning->isTap() ? 0 : 0.5);
    snap("hint");
    return *meaning;
}

void Player::waitUntil(std::string_view what, const Condition& done, Seconds patience)
{
    // The condition is tested before the first wait, so one that already holds costs no time.
    // After that it is tested once a step, which the counting in find() and hint() relies on.
    for (Seconds waited = 0; !done(); waited += kStep) {
        if (waited > patience)
            throw PlayError(fmt::format("{} at {:.1f} s: waited in vain for {}", game.scene(), game.time(), what));
        wait(kStep);
    }
}

void Player::waitForScene(std::string_view className)
{
    waitUntil(className, [&] { return game.scene() == className && !engine().scenes.changing(); });
}

void Player::expect(bool holds, std::string_view what) const
{
    if (!holds)
        throw PlayError(fmt::format("{} at {:.1f} s: expected {}", game.scene(), game.time(), what));
}

void Player::tap(Vec2 point)
{
    getDistracted();
    press(point);
    lift();
    if (clumsy())
        game.tap(finger_);
}

void Player::drag(Vec2 from, Vec2 to)
{
    letGoEarly(from);
    press(from);
    slideTo(to);
    lift();
}

void Player::rub(Vec2 from, const std::vector<Vec2>& spots, const Condition& done, float reach)
{
    constexpr int kMovesOnASpot = 24;
    constexpr int kMovesBeforePicture = 45;
    letGoEarly(from);
    press(from);
    for (int moves = 0; !done(); ++moves) {
        expect(moves < kLongestRub, "the rubbing to end");
        const float angle = static_cast<float>(moves) * 0.8F;
        // The finger circles each spot for 24 moves, about three turns, and then goes on to the
        // next. With two spots, move 50 gives 50 / 24 = 2, and 2 % 2 = 0, the first spot again.
        // The list must not be empty.
        slideTo(spots[moves / kMovesOnASpot % spots.size()] + Vec2{std::cos(angle), std::sin(angle)} * reach);
        if (moves == kMovesBeforePicture)
            snap("rubbing");
    }
    lift();
}

void Player::followHint(Vec2 tip)
{
    const Hint shown = hint();
    if (shown.isTap())
        return tap(shown.from);
    letGoEarly(shown.from);
    press(shown.from);
    // The tip is taken off so that the tool's end, not the finger, meets the target: with a tip of
    // (-40, 60) and a target of (300, 500), the finger goes to (340, 440).
    slideTo(shown.via - tip);
    slideTo(shown.to - tip);
    lift();
}

void Player::rubAsHinted(const Condition& done, Vec2 tip)
{
    const Hint shown = hint();
    rub(shown.from, {shown.to - tip}, done);
}

void Player::pressNext()
{
    const Vec2 button = find("UI_Next.png");
    snap("done");
    tap(button);
}

void Player::press(Vec2 point)
{
    finger_ = withinReach(point);
    game.down(finger_);
}

void Player::slideTo(Vec2 point)
{
    const Vec2 from = finger_;
    const Vec2 to = withinReach(point);
    // Rounded up, so that no move is longer than the finger's speed: 30 units make three moves of
    // 10. With no distance there are no steps, and the division below is never reached.
    const int steps = static_cast<int>(std::ceil(distance(from, to) / kFingerSpeed));
    for (int step = 1; step <= steps; ++step) {
        finger_ = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        game.move(finger_);
    }
}

void Player::lift()
{
    game.up(finger_);
}

Vec2 Player::withinReach(Vec2 point) const
{
    const Layer& layer = game.layer();
    const Vec2 world = layer.toWorld(point);
    const Vec2 onGlass = glm::clamp(world, Vec2{1, 1}, engine().visibleSize().extent() - 1.0F);
    // A point already on the glass is returned as it came, sparing it the rounding of a trip to
    // world coordinates and back.
    return onGlass == world ? point : layer.fromWorld(onGlass);
}

void Player::snap(std::string_view caption)
{
    if (onSnap)
        onSnap(caption);
}

void Player::watch(Seconds length, std::string_view caption)
{
    wait(length);
    snap(caption);
}

void Player::letGoEarly(Vec2 from)
{
    if (!clumsy())
        return;
    getDistracted();
    press(from);
    slideTo(from + Vec2{3, 3});
    lift();
    game.tap(finger_); // Too soon: the tool is still on its way home.
    // Gives the tool time to get home before the real gesture picks it up.
    wait(2.0);
}

void Player::getDistracted()
{
    // Only levels have the top bar, and so the popups.
    if (!clumsy() || !sees("UI_Level.png"))
        return;
    // Even turns 0, 2 and 4 of each eight bring a popup or the background; the rest tap the
    // screen's edge. The counter has already gone up when the default case reads it, so turns 3
    // and 7 tap at the left and 1, 5 and 6 at the right.
    switch (distractions_++ % 8) {
    case 0:
        return visitPopup("UI_Level.png", "Ad_Popup", "KVD_120621_Ad_PopupNoBtn.png");
    case 2:
        game.background();
        wait(5);
        return game.foreground();
    case 4:
        return visitPopup("NewGameIcon.png", "PopupLevelScreen", "N_Close_Button.png");
    default:
        return game.tap(withinReach({distractions_ % 4 == 0 ? 2 : 766, 1150}));
    }
}

void Player::visitPopup(std::string_view button, std::string_view popup, std::string_view closeButton)
{
    // Taken before the popup opens, since the popup becomes the current scene and the name is
    // needed to wait for the return.
    const std::string level = game.scene();
    game.tap(middleOf(visible(button)));
    waitForScene(popup);
    game.tap(find(closeButton));
    waitForScene(level);
}

} // namespace bw
