/*
 * Shows the puppy's dish, meals and wishes on one skeleton. The course is the index into the table
 * of foods and the thought bubbles, so both keep the order of Course. Food is made visible through
 * the alpha of its slots, and eat interrupts the idle animations until the dish is empty.
 */
#include "levels/chapter2/feeding/puppy.h"

#include "levels/chapter2/common/chapter_level.h"

namespace bw::feeding {
namespace {

struct Food {
    std::string_view slots;
    int slotCount = 1;
    std::string_view eating;
    Seconds cutShort = 0.2; ///< The dish is empty this long before the eating would end.
};

constexpr std::array<Food, 4> kFoods{{
    {.slots = "MIlk", .eating = "Milk"},
    {.slots = "B_%d", .slotCount = 4, .eating = "biscuit"},
    {.slots = "Co_%d", .slotCount = 4, .eating = "Eating_1", .cutShort = 2.0},
    {.slots = "C_%d", .slotCount = 6, .eating = "Eating_1"},
}};

const Food& foodOf(Course course)
{
    return kFoods[static_cast<int>(course)];
}

} // namespace

Puppy::Puppy(Node* level)
    : puppy_(Gen.GetSkeleton(level, numbered("WQF_250520_p_%d_eating", game.CHARNO), {319, 176}, "Idle_eb")),
      idle_(puppy_, {"Jump", "Laugh", "Look_around", "Random_1", "Random_2", "Idle_eb"})
{
    for (int i = 0; i < std::ssize(kFoods); ++i) {
        // The dish starts empty, whatever the skeleton shows by itself.
        showFood(static_cast<Course>(i), 0);
        thinkBubbles_[i] =
            Gen.GetSprite(level, "WQF_250520_V3_ThinkPopup.png", {306, 683}, {.scale = 0, .anchor = {0.83, 0.05}});
        Gen.GetSprite(thinkBubbles_[i], numbered("WQF_250520_V3_ThinkObj%d.png", i + 1), {138, 143});
    }
    idle_.start();
}

void Puppy::wishFor(Course course)
{
    thinkBubbles_[static_cast<int>(course)]->run(PopupZoomIn(), wait(1.0), PopupZoomOut());
}

void Puppy::showFood(Course course, float alpha)
{
    puppy_->setSlotsAlpha(foodOf(course).slots, 1, foodOf(course).slotCount, alpha);
}

void Puppy::fillDish(Course course, Seconds perStep)
{
    constexpr int kSteps = 10;
    // All steps are scheduled at once: with 0.1 per step, alpha is 0.5 after half a second and 1
    // after one. Steps still pending when eat empties the dish would bring the food back.
    for (int step = 1; step <= kSteps; ++step)
        puppy_->scheduleAfter(perStep * step,
                              [this, course, step] { showFood(course, static_cast<float>(step) / kSteps); });
}

void Puppy::eat(Course course, Action onEaten)
{
    const Food& food = foodOf(course);
    // Otherwise an idle animation could cut into the meal.
    idle_.stop();
    PlayLevelSound("WQF_250520_V5_PuppyEatSFX.mp3");
    perform(food.eating);
    const auto lickLips = [this, course] {
        perform("Random_3");
        showFood(course, 0);
        idle_.start();
    };
    // An eating animation of 3 seconds with the usual 0.2 is left after 2.8. The lower limit keeps
    // the wait from going negative when the animation is shorter than the cut.
    puppy_->run(wait(std::max(0.0, puppy_->lengthOf(food.eating) - food.cutShort)), lickLips, std::move(onEaten));
}

void Puppy::perform(std::string_view animation)
{
    puppy_->playOnce(animation);
    puppy_->queueLoop("Idle_eb");
}

} // namespace bw::feeding
