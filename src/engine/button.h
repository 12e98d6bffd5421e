// A picture that reports a completed tap: the finger came down on it and lifted on it.
#pragma once

#include "engine/sprite.h"

namespace bw {

class ScrollView;

class Button : public Sprite {
public:
    Button(std::string_view file, std::function<void(Button&)> onTap);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    std::string_view kind() const override { return "button"; }
    TouchReply onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool answers(const Touch& touch) const;
    const ScrollView* list() const;

    std::function<void(Button&)> onTap_;
    bool enabled_ = true;
};

} // namespace bw
