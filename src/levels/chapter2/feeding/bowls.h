// Serving: the child carries the bottle, the biscuits and two bowls from the tool tray to the puppy's dish.
#pragma once

#include "levels/chapter2/common/tool_tray.h"
#include "levels/chapter2/feeding/puppy.h"
#include "levels/chapter2/feeding/stage.h"

namespace bw::feeding {

class Serving final : public Activity {
public:
    Serving(Level& level, Puppy& puppy, const ToolTray& tray);

    void arm() override;
    void touch(Vec2 point) override;

private:
    /// What a course is carried in.
    struct Vessel {
        Sprite* sprite = nullptr;
        Sprite* food = nullptr;
    };

    Course course() const;
    Sprite* button() const { return tray_.toolButtons[static_cast<int>(course())]; }
    Sprite* icon() const { return tray_.toolIcons[static_cast<int>(course())]; }
    const Vessel& vessel() const { return vessels_[static_cast<int>(course())]; }
    /// The first two buttons have opened a kitchen before.
    int armedState() const { return course() <= Course::Biscuits ? OpRearmed : OpArmed; }

    Action serve();
    Action pourMilk();
    Action slideBiscuits();
    Action pourBowl(std::string_view stream);
    /// The vessel is back in the tray, with the picture that it had at first.
    Action putAway();
    void letPuppyEat();
    void courseEaten();

    Level& level_;
    Puppy& puppy_;
    const ToolTray& tray_;
    std::array<Vessel, 4> vessels_{};
};

} // namespace bw::feeding
