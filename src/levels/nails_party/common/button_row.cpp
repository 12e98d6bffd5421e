/*
 * Creates buttons at scale 0 and grows or shrinks them in turn. One separate node, the timekeeper,
 * runs the schedule, while each button runs its own scaling, so the schedule can be stopped
 * without freezing a button halfway.
 */
#include "levels/nails_party/common/button_row.h"

#include "engine/text.h"
#include "toolkit/generator.h"
#include "toolkit/sounds.h"

#include <utility>

namespace bw::party {
namespace {

constexpr Seconds kBeat = 0.2;

} // namespace

ButtonRow::ButtonRow(Node* parent, std::initializer_list<Button> buttons) : timekeeper_(parent->add<Node>())
{
    for (const Button& button : buttons)
        add(button.image, button.place);
}

ButtonRow::ButtonRow(Node* parent, std::string_view images, const std::array<Vec2, kChoices>& places)
    : timekeeper_(parent->add<Node>())
{
    for (int number = 1; number <= kChoices; ++number)
        add(numbered(images, number), places[number - 1]);
}

void ButtonRow::add(std::string_view image, Vec2 place)
{
    buttons_.push_back(Gen.GetSprite(timekeeper_->parent(), image, place, {.scale = 0}));
}

void ButtonRow::scaleInTurn(float scale, Seconds delay, Callback then)
{
    std::vector<Action> steps;
    // Only the first step waits for `delay`. With three buttons and a delay of 0.5 they start at
    // 0.5, 0.7 and 0.9 s, and the last is full-sized at 1.1 s.
    for (Sprite* button : buttons_)
        steps.push_back(sequence(wait(steps.empty() ? delay : kBeat), salonSound("Button_Scale.mp3"),
                                 [button, scale] { button->run(scaleTo(kBeat, scale)); }));
    timekeeper_->run(sequence(std::move(steps)), std::move(then));
}

void ButtonRow::vanish()
{
    // The schedule stops first, or it could still grow a button after the shrinking below.
    stopComing();
    for (Sprite* button : buttons_) {
        button->stopActions();
        button->run(scaleTo(kBeat, 0));
    }
}

std::optional<int> ButtonRow::numberAt(Vec2 point) const
{
    for (int number = 1; number <= std::ssize(buttons_); ++number)
        if (button(number)->contains(point))
            return number;
    return std::nullopt;
}

Sprite* addDoneButton(Node* parent, Vec2 position, float swell)
{
    Sprite* done = Gen.GetSprite(parent, "TQB_Done_Button.png", position, {.visible = false});
    done->run(pulse(0.5, swell, 1));
    return done;
}

} // namespace bw::party
