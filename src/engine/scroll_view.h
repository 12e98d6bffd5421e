// A window onto a longer strip of content, which the finger drags along one axis. It is anchored at its
// lower-left corner, and shows the start of the content (the top, or the left) at first.
#pragma once

#include "engine/node.h"

namespace bw {

class ScrollView : public Node {
public:
    enum class Axis { Horizontal, Vertical };
    enum class End { Start, Finish };

    /// The content is made at least as large as the view.
    ScrollView(Axis axis, Size viewSize, Size contentSize);

    /// The parent of what scrolls.
    Node* content() const { return content_; }

    void setBouncing(bool bouncing) { bouncing_ = bouncing; }
    void setOnScroll(Callback onScroll) { onScroll_ = std::move(onScroll); }
    /// Disabled, it takes no touches, nor do its buttons; they go to what lies beneath.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    void jumpTo(End end);
    /// Slows down towards the end.
    void scrollTo(End end, Seconds length);
    /// 0 at the start and 100 at the finish; beyond them in a bounce.
    float percent() const;
    /// Whether the latest touch moved far enough to be no tap.
    bool dragged() const { return dragged_; }

    std::string_view kind() const override { return "scroll"; }
    void advance() override;
    bool admitsTouch(Vec2 world) const override;
    TouchReply onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void renderContents(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Scroll {
        float from = 0;
        float to = 0;
        Ticks length = 0;
        Ticks elapsed = 0;
    };

    float range() const;
    float overshoot() const;
    /// How far a finger's movement carries the content towards its finish.
    float along(Vec2 movement) const;
    void setOffset(float offset);
    void advanceScroll();
    void glide();

    Axis axis_;
    Node* content_;
    Callback onScroll_;
    bool bouncing_ = false;
    bool enabled_ = true;

    float offset_ = 0;
    float speed_ = 0; ///< Units a step.
    std::optional<Scroll> scroll_;
    std::optional<Vec2> grip_;
    bool dragged_ = false;
};

} // namespace bw
