// One finger and the back key. The platform queues events at any time; each step delivers them.
#pragma once

#include "engine/scene_stack.h"

namespace bw {

class Input {
public:
    // For the platform. Points are in world space.

    void fingerDown(TouchPoint point, std::int64_t finger = 0);
    void fingerMoved(TouchPoint point, std::int64_t finger = 0);
    void fingerUp(TouchPoint point, std::int64_t finger = 0);
    /// The window lost the focus, or the system took the touch away.
    void cancelTouch();
    void backKey();

    /// For the game: no input reaches anything until the next scene is up.
    void blockUntilNextScene() { blocked_ = true; }

    // For the engine.

    void deliver(const SceneStack& scenes, Size screen);
    /// Ends the touch for those who claimed it, so that no drag is left hanging in a covered scene.
    void sceneIsChanging();

private:
    enum class Kind { Down, Move, Up, Cancel, Back };

    struct Event {
        Kind kind = Kind::Cancel;
        TouchPoint point{};
    };

    void begin(Scene& scene, TouchPoint point);
    void move(TouchPoint point);
    void end(TouchPoint point, bool cancelled);

    std::vector<Event> queue_;
    std::optional<std::int64_t> finger_;
    TouchPoint location_{};
    std::vector<std::weak_ptr<Node>> claimants_;
    bool blocked_ = false;
};

} // namespace bw
