// A picture of which only a percentage shows. Its box is always the whole picture.
#pragma once

#include "engine/sprite.h"

namespace bw {

class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);
    /// Adds in double precision, so that many small gains do not drift.
    void gain(double percent) { setPercent(static_cast<float>(percent_ + percent)); }

    /// Where the filling starts, in fractions of the size.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// For each axis: 1 if it grows with the percentage, 0 if it is always whole.
    void setChangeRate(Vec2 rate) { rate_ = rate; }

    std::string_view kind() const override { return "bar"; }

protected:
    void paint(Renderer& renderer, const Transform& toWorld) const override;

private:
    float percent_ = 0;
    Vec2 midpoint_{0, 0.5};
    Vec2 rate_{1, 0};
};

} // namespace bw
