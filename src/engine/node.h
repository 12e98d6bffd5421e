// A node of the scene graph: something with a place, children, actions and timers.
#pragma once

#include "engine/action.h"
#include "engine/geometry.h"

#include <memory>
#include <string_view>
#include <vector>

namespace bw {

class Renderer;

using NodePtr = std::shared_ptr<Node>;
using Callback = std::function<void()>;

/// The finger, in world space.
struct Touch {
    TouchPoint location{};
    TouchPoint previous{};
    bool cancelled = false; ///< The touch ended without the finger lifting: no tap was made.
};

enum class TouchReply {
    Ignore,
    Claim,  ///< Get this touch's moves and release, and let the nodes beneath see it too.
    Swallow ///< Claim it and keep it from the nodes beneath.
};

struct Repetition {
    Seconds delay = 0; ///< Before the first call; 0 means one interval.
    std::uint32_t count = kEndless;
};

/// A parent owns its children, so a plain pointer to a child is good for as long as the parent keeps it.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // The tree. Equal z draws in the order of adding; negative z draws behind the parent.

    /// Makes a child at z 0.
    template <std::derived_from<Node> Kind, class... Arguments>
    Kind* add(Arguments&&... arguments)
    {
        auto child = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child.get();
    }
    void addChild(NodePtr child, int z = 0);
    /// Stops all that the node and its children do. It lives to the end of the step, so a callback may
    /// remove its own node.
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    Node* childWithTag(int tag) const;

    int z() const { return z_; }
    void setZ(int z);
    /// Draws above the siblings of the same z, as if added last.
    void bringToFront();
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Place. A position counts from the lower-left corner of the parent's content box.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The turn about the vertical axis.
    float twirl() const { return twirl_; }
    void setTwirl(float degrees) { twirl_ = degrees; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    // Look. Visibility passes to children; opacity and colour do not.

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Whether it and all above it are visible.
    bool shown() const;
    int opacity() const { return opacity_; }
    /// Clamped to 0..255.
    void setOpacity(int opacity);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // Spaces and boxes. A box ignores children, visibility, opacity and flips.

    virtual Transform toParent() const;
    Transform toWorld() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 fromWorld(TouchPoint world) const;
    /// A point of another node's space, in this node's.
    Vec2 convertFrom(const Node* space, Vec2 point) const;
    virtual Rect localBox() const { return Rect::of(size_); }
    /// In the parent's space.
    Rect box() const;
    bool contains(Vec2 pointInParent) const { return box().contains(pointInParent); }
    /// Compares the two boxes as they stand, each in its parent's space.
    bool meets(const Node* other) const { return box().meets(other->box()); }

    // Actions. They run in the order started, from the next step on, while the node's scene is running.

    /// Runs the steps one after the other.
    void run(ActionLike auto... steps) { start(sequence(std::move(steps)...)); }
    void stopActions();
    int runningActions() const { return runningActions_; }

    // Timers. Unlike actions they are not counted, and `stopActions` leaves them alone.

    /// Replaces a waiting request of the same name.
    void scheduleOnce(std::string_view name, Seconds delay, Callback callback);
    /// Stacks with any other.
    void scheduleAfter(Seconds delay, Callback callback);
    /// A second start of the same name only changes the interval and the callback.
    void scheduleEvery(std::string_view name, Seconds interval, Callback callback, Repetition repetition = {});
    void unschedule(std::string_view name);

    // For the engine and for new kinds of node.

    virtual std::string_view kind() const { return "node"; }
    unsigned id() const { return id_; }
    /// Whether it is part of a scene whose time passes.
    virtual bool running() const;
    /// One step of whatever the node and its children do by themselves.
    virtual void advance();
    void render(Renderer& renderer, const Transform& parentToWorld) const;

    /// Whether a touch there may reach this node and its children.
    virtual bool admitsTouch(Vec2 /*world*/) const { return true; }
    virtual TouchReply onTouchBegan(const Touch& /*touch*/) { return TouchReply::Ignore; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}

    /// What the moves running on one node have to know of each other.
    struct Travel {
        unsigned movesToAPoint = 0; ///< Only the latest of them still steers.
        glm::dvec2 drift{};         ///< The sum of all relative moves.
    };
    Travel& travel() { return travel_; }

protected:
    /// Draws the node with its children.
    virtual void renderContents(Renderer& renderer, const Transform& toWorld) const;
    /// Draws the node alone.
    virtual void paint(Renderer& /*renderer*/, const Transform& /*toWorld*/) const {}
    float alpha() const { return static_cast<float>(opacity_) / 255; }

private:
    friend class Clip;
    friend class Scheduler;

    void start(const Action& action);
    void stopEverything();
    void sortChildren();

    unsigned id_;
    Node* parent_ = nullptr;
    Node* clip_ = nullptr; ///< The clip whose stencil this is.
    std::vector<NodePtr> children_;
    int z_ = 0;
    unsigned arrival_ = 0;
    unsigned arrivals_ = 0;
    int tag_ = kNoTag;

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float twirl_ = 0;
    Vec2 anchor_{0, 0};
    Size size_;
    Travel travel_;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color color_;

    int runningActions_ = 0;
    int waitingTimers_ = 0;
};

} // namespace bw
