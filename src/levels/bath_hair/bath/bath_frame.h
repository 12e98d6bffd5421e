// What the bath level's activities share. Each step names the things that may be tapped next, unlocks the
// level after a moment and shows a hint; the tap locks the level again and leads to the following step.
#pragma once

#include "toolkit/salon_level.h"

#include <vector>

namespace bw::bath {

/// From the finger to whatever it carries.
inline constexpr Vec2 kGrip{10, 10};

/// The way of the hand that shows a drag.
struct DragHint {
    Vec2 from{};
    Vec2 to{};
    float rotation = 0;
};
/// How that hand is turned until the bathing begins.
inline constexpr float kSideways = 100;

class BathFrame : public SalonLevel {
public:
    /// Adds to what may be tapped. The first one hit ends the wait for all, and takes the hint away.
    void awaitTap(const Node* target, Callback onTap);
    /// The same for a button, which clicks.
    void awaitButton(const Node* target, Callback onTap);

    void showDrag(const DragHint& hint, Seconds delay);
    /// A hand hops there, pointing down.
    void showTap(Vec2 above, Seconds delay, float scale = 1);

    /// Keeps the thing at the finger from its next move on.
    void hold(Node* thing, Callback onMove, Callback onRelease);
    Particles* addParticles(std::string_view file, Vec2 position, float scale = 1);
    void splash(Vec2 position, float scale);

protected:
    BathFrame();

    void touchBegan(Vec2 point) override;

private:
    struct Target {
        const Node* node = nullptr;
        Callback onTap;
    };

    std::vector<Target> targets_;
};

/// The sprites named by a printf pattern with the numbers from 1 on, one at each place.
std::vector<Sprite*> addNumbered(Node* parent, std::string_view pattern, const std::vector<Vec2>& places,
                                 const Look& look = {});
/// Waits above the screen.
Sprite* addDoneButton(Node* parent);

/// Springs into view in 0.5 s.
Action springTo(Vec2 place);
Action doneButtonCome();
/// A tapped button hops and twirls.
Action hopAndTwirl();
/// A thing let go too early flies back in 0.5 s.
Action flyBack(Vec2 home, Easing easing = backIn);
/// A carried thing hops the rest of its way in 1 s.
Action hopInto(Vec2 place);
/// A view that covers the room grows in 0.5 s, and shrinks in 1 s.
Action openView();
Action closeView();

} // namespace bw::bath
