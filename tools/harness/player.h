// A pretend child who plays by looking at the screen and touching it, and knows nothing of a level's insides.
// Playthroughs are written in its words. Whatever it waits for in vain throws a PlayError.
#pragma once

#include "engine/skeleton.h"
#include "harness/harness.h"

#include <stdexcept>

namespace bw {

struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a pointing hand shows. For a tap, all three points are the same.
struct Hint {
    Vec2 from{};
    Vec2 via{}; ///< The corner of a drag in two legs; else on the way.
    Vec2 to{};

    bool isTap() const { return from == to; }
};

enum class Manner {
    Careful,
    /// Lets each tool go early once, taps twice and astray, opens and closes the popups, and goes to the
    /// background, all in between doing as the playthrough says.
    Clumsy,
};

class Player {
public:
    using Condition = std::function<bool()>;

    Player(Harness& game, Manner manner) : game(game), manner_(manner) {}

    bool clumsy() const { return manner_ == Manner::Clumsy; }

    // Looking.

    /// The first sprite on screen with this picture, or null.
    Sprite* visible(std::string_view image) const;
    bool sees(std::string_view image) const { return visible(image) != nullptr; }
    /// Waits for the picture to be on screen and to have arrived, and answers its middle.
    Vec2 find(std::string_view image);
    Vec2 middleOf(const Node* node) const { return game.boxOf(node).centre(); }
    /// The first skeleton of that name, preferring one on screen.
    Skeleton& skeleton(std::string_view name) const;
    bool seesHint() const { return hand() != nullptr; }
    /// Waits for a pointing hand, and watches it until its meaning is clear.
    Hint hint();

    // Waiting.

    void wait(Seconds length) { game.wait(length); }
    void waitUntil(std::string_view what, const Condition& done, Seconds patience = 30);
    /// Until that scene is running and takes input.
    void waitForScene(std::string_view className);
    void expect(bool holds, std::string_view what) const;

    // Gestures, which a clumsy child fumbles first.

    void tap(Vec2 point);
    void tapOn(std::string_view image) { tap(find(image)); }
    void drag(Vec2 from, Vec2 to);
    /// Picks up at `from` and scrubs about each of the spots in turn, round and round, until `done`.
    void rub(Vec2 from, const std::vector<Vec2>& spots, const Condition& done, float reach = 14);

    /// Waits for the hint and does as it shows. `tip` leads from the finger to the tool's working end,
    /// which is what a child brings to the spot.
    void followHint(Vec2 tip = {0, 0});
    /// The same for a tool that is rubbed on the spot.
    void rubAsHinted(const Condition& done, Vec2 tip = {0, 0});
    /// Waits for the Next button and taps it.
    void pressNext();

    // The finger itself, for gestures of a level's own. Nothing here is fumbled.

    void press(Vec2 point);
    void slideTo(Vec2 point);
    void lift();

    /// Marks a moment worth a picture in the film. Hints and gestures mark their own.
    void snap(std::string_view caption);
    /// Waits, and marks the moment.
    void watch(Seconds length, std::string_view caption);

    Harness& game;
    std::function<void(std::string_view caption)> onSnap;

private:
    Sprite* hand() const;
    Vec2 withinReach(Vec2 point) const;
    void letGoEarly(Vec2 from);
    void getDistracted();
    void visitPopup(std::string_view button, std::string_view popup, std::string_view closeButton);

    Manner manner_;
    Vec2 finger_{};
    int distractions_ = 0;
};

} // namespace bw
