// The column of picture buttons down the left of the dress-up and toy levels.
#pragma once

#include "engine/button.h"
#include "engine/scroll_view.h"

namespace bw {

/// It opens at its last button and rolls back to its first, to show that there are more than fit.
class ButtonList {
public:
    /// Buttons count from 1 at the top. `images` is a printf pattern for that number, which `onTap` is given.
    ButtonList(Node* layer, Vec2 lowerLeft, std::string_view images, int count, const std::function<void(int)>& onTap);

    Button* button(int number) const { return buttons_.at(number - 1); }
    /// No more scrolling, and no more taps.
    void disable() { view_->setEnabled(false); }

private:
    ScrollView* view_;
    std::vector<Button*> buttons_;
};

} // namespace bw
