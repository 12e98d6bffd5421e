// The running scene and those frozen beneath it. Changes are queued, and take effect when the step ends.
#pragma once

#include "engine/scene.h"

namespace bw {

class SceneStack {
public:
    /// Null only before launch.
    Scene* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::size_t depth() const { return stack_.size(); }
    /// Whether a change is pending or a fade under way. No scene gets input meanwhile.
    bool changing() const { return pending_ != Change::None || outgoing_; }

    /// Both are refused, answering false, while the scene is changing.
    bool push(ScenePtr scene);
    bool pop();
    /// The scene takes the place of the whole stack, fading through black. It overrules a pending change.
    void replace(ScenePtr scene, Seconds fade = 0);

    // For the engine.

    void advance();
    /// Answers whether a scene was let go.
    bool applyChange();
    void render(Renderer& renderer, Size screen) const;
    void clear();

private:
    enum class Change { None, Push, Pop, Replace };

    Change pending_ = Change::None;
    ScenePtr incoming_;
    Ticks incomingFade_ = 0;

    std::vector<ScenePtr> stack_;
    ScenePtr outgoing_; ///< Still running through its fade.
    Ticks fadeLength_ = 0;
    Ticks fadeElapsed_ = 0;
};

} // namespace bw
