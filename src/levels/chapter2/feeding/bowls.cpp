/*
 * Serves the puppy four courses, one per stage. The level's stage decides the course, and the
 * course in turn picks the button, the icon and the vessel, so no separate counter is kept. A
 * touch swaps the icon for its vessel, deliver() carries that to the dish, and serve() supplies
 * what happens there. Each serving ends in letPuppyEat(), whose callback courseEaten() arms the
 * next stage or celebrates.
 */
#include "levels/chapter2/feeding/bowls.h"

#include "levels/chapter2/common/pour.h"

namespace bw::feeding {
namespace {

constexpr Vec2 kDish{425, 283};

constexpr Pour kMilkPour{
    .from = {527, 353}, .length = 2.2, .stream = "WQF_250520_V3_MilkPar.plist", .spout = {29, 139}};

} // namespace

Serving::Serving(Level& level, Puppy& puppy, const ToolTray& tray) : level_(level), puppy_(puppy), tray_(tray)
{
    // The food is added between back and front, so that it appears to lie inside the vessel.
    const auto layered = [&level](std::string_view back, std::string_view food, std::string_view front) {
        Sprite* sprite = Gen.GetSprite(&level, back);
        const Vessel made{sprite, Gen.GetCentredSprite(sprite, food)};
        Gen.GetCentredSprite(sprite, front);
        return made;
    };
    Sprite* plate = Gen.GetSprite(&level, "WQF_250520_V3_UseTool2.png");
    // Indexed by the value of Course, like the tray's buttons, so the order here must match the
    // enum.
    vessels_ = {
        layered("WQF_250520_V3_MilkBack.png", "WQF_250520_V3_MilkAni1.png", "WQF_250520_V3_MilkUp.png"),
        Vessel{plate, Gen.GetSprite(plate, "WQF_250520_V3_UseTool21.png", {90, 57})},
        layered("WQF_250520_V3_U3Back.png", "WQF_250520_V3_U3Mid.png", "WQF_250520_V3_U3Frnt.png"),
        layered("WQF_250520_V3_U4Back.png", "WQF_250520_V3_U4Mid.png", "WQF_250520_V3_U4Frnt.png"),
    };
}

Course Serving::course() const
{
    switch (level_.stage) {
    case Stage::ServeMilk:
        return Course::Milk;
    case Stage::ServeBiscuits:
        return Course::Biscuits;
    case Stage::ServeCereal:
        return Course::Cereal;
    default:
        return Course::Stew;
    }
}

void Serving::arm()
{
    level_.DropZone->setPosition(kDish);
    armDrag(level_, button(), kDish, armedState());
}

void Serving::touch(Vec2 point)
{
    if (!level_.pick(button(), point, armedState()))
        return;
    button()->setOpacity(OpReused);
    icon()->hide();
    // The icon stays hidden during the drag. An early release flies the vessel back and shows the
    // icon again, and deliver() then arms the stage anew.
    deliver(level_,
            {.carried = vessel().sprite, .target = level_.DropZone, .use = serve(), .goBack = flyTo(level_, icon())});
}

Action Serving::serve()
{
    switch (course()) {
    case Course::Milk:
        return pourMilk();
    case Course::Biscuits:
        return slideBiscuits();
    case Course::Cereal:
        return pourBowl("WQF_250520_V3_U3Par.plist");
    default:
        return pourBowl("WQF_250520_V3_U4Par.plist");
    }
}

Action Serving::pourMilk()
{
    const auto flow = [this] {
        // The looping sound has to be stopped by hand, which the pour's `onEmpty` does after 2.2
        // s.
        level_.loopSound.start(kLiquidSound);
        puppy_.fillDish(Course::Milk, 0.2);
        vessel().food->run(animate(0.4, numberedRange("WQF_250520_V3_MilkAni%d.png", 1, 5)), hide());
    };
    return sequence(pour(kMilkPour, button()->position(), flow, [this] { level_.loopSound.stop(); }), putAway(),
                    [this] { letPuppyEat(); });
}

Action Serving::slideBiscuits()
{
    const auto slide = [this] {
        vessel().food->run(moveBy(0.3, {0, 40}), moveBy(0.5, {-130, 0}), place(ParkPos), [this] {
            puppy_.showFood(Course::Biscuits, 1);
            letPuppyEat();
        });
    };
    // The wait covers the slide, which runs on the food alone: 0.3 + 0.5 = 0.8 s. The puppy
    // therefore starts to eat while the plate is still on its way back.
    return sequence(moveTo(0.5, {545, 440}), rotateTo(0.3, -60), slide, wait(0.8), moveTo(0.5, button()->position()),
                    putAway());
}

Action Serving::pourBowl(std::string_view stream)
{
    const Pour how{.from = {524, 400}, .length = 2.3, .stream = stream, .spout = {45, 70}};
    const auto flow = [this] {
        puppy_.fillDish(course(), 0.14);
        vessel().food->run(fadeOut(1.5));
    };
    return sequence(pour(how, button()->position(), flow), putAway(), [this] { letPuppyEat(); });
}

Action Serving::putAway()
{
    // Icon and number are fixed when the action is built. Milk, at index 0, gives picture 1.
    return sequence(place(ParkPos), [emptied = icon(), number = static_cast<int>(course()) + 1] {
        emptied->setImage(numbered("WQF_250520_V3_PanTool%d.png", number));
        emptied->show();
    });
}

void Serving::letPuppyEat()
{
    level_.burst(kDish);
    puppy_.eat(course(), [this] { courseEaten(); });
}

void Serving::courseEaten()
{
    // The stage has not moved on yet, so course() still names the dish just eaten.
    if (course() == Course::Stew)
        return level_.celebrate();
    puppy_.wishFor(following(course()));
    level_.armAfter(2.2, following(level_.stage));
}

} // namespace bw::feeding
