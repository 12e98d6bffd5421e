// The five buttons along the bottom of the nail salon, of which one is lit at a time.
#pragma once

#include "levels/nails_party/nail_salon/salon.h"

namespace bw::nails {

enum class Tool { Spray, Towel, Trimmer, Cutter, NailPopup };

/// Where the tool's button stands on the bar, which is also where the tool goes home to.
Vec2 Thumb_Pos(Tool tool);

class ToolBar {
public:
    explicit ToolBar(Salon& salon);

    /// The buttons rise one after another.
    void Thumb_Enter(const Callback& onFirstArrived);
    /// Lights this tool's button, and no other.
    void Change_Opacity(Tool tool);
    /// Takes the tap if it is on the lit button, and that is not locked.
    bool take(Vec2 point);
    void setLocked(bool locked) { locked_ = locked; }

    Tool current() const { return current_; }
    Sprite* icon() const { return buttons_[static_cast<std::size_t>(current_)].icon; }
    /// Where the current tool's button stands.
    Vec2 home() const;

private:
    Salon& salon_;
    std::vector<IconButton> buttons_;
    Tool current_ = Tool::Spray;
    bool locked_ = false;
};

} // namespace bw::nails
