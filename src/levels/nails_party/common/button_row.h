// The party's buttons, which pop up one after the other: a dog's three tools, or five things to choose from.
#pragma once

#include "engine/sprite.h"

#include <array>
#include <optional>

namespace bw::party {

inline constexpr int kChoices = 5;
inline constexpr std::string_view kPickSound = "button_touch.mp3";

/// Buttons count from 1, like their pictures. Until it has come a button is at scale 0, and cannot be hit.
class ButtonRow {
public:
    struct Button {
        std::string_view image;
        Vec2 place;
    };

    ButtonRow(Node* parent, std::initializer_list<Button> buttons);
    /// Five choices, whose pictures are numbered by a printf pattern.
    ButtonRow(Node* parent, std::string_view images, const std::array<Vec2, kChoices>& places);

    /// After the delay they grow, or shrink, 0.2 s apart. `then` runs as the last one starts.
    void comeIn(Seconds delay, Callback then) { scaleInTurn(1, delay, std::move(then)); }
    void goOut(Seconds delay, Callback then) { scaleInTurn(0, delay, std::move(then)); }
    /// Those that have not come yet stay away.
    void stopComing() { timekeeper_->stopActions(); }
    /// All shrink together, and no more come.
    void vanish();

    /// The number of the button at a point of the parent's space.
    std::optional<int> numberAt(Vec2 point) const;
    Sprite* button(int number) const { return buttons_[number - 1]; }

private:
    void add(std::string_view image, Vec2 place);
    void scaleInTurn(float scale, Seconds delay, Callback then);

    Node* timekeeper_;
    std::vector<Sprite*> buttons_;
};

/// A Done button, hidden for now, that pulses between `swell` and its own size.
Sprite* addDoneButton(Node* parent, Vec2 position, float swell);

} // namespace bw::party
