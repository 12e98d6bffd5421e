// The real game with no window and no speaker. Time passes only when it is told to, so the same seed and the
// same calls give the same run. Points are in the space of the running scene's layer.
#pragma once

#include "bridge/pluvex.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "harness/recorder.h"

namespace bw {

class GlRenderer;

struct HarnessOptions {
    std::string scene; ///< Empty starts at the splash screen.
    std::uint32_t seed = 1;
    bool drawing = false;         ///< With OpenGL off screen, so that there are pixels.
    bool decodingAhead = false;   ///< As the game does; wasteful unless most steps are drawn.
    bool countingShading = false; ///< Drawing in a context where the GPU's counters tell what a frame shades.
    Size size{576, 960};
    std::string data;   ///< Empty saves into a temporary folder.
    std::string assets; ///< Empty plays with the pack beside the program.
    HostAnswers host;
    AudioDevice* speaker = nullptr;
};

class Harness {
public:
    /// The first scene is set up and running, and no step has run.
    explicit Harness(const HarnessOptions& options);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    // The driver's commands. A touch is one event and then one step.

    void wait(Seconds length);
    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    void tap(Vec2 point);
    void back();
    void background();
    void foreground();
    void reward(RewardEvent event);
    /// Draws the screen into a PNG. Needs `drawing`.
    bool shot(const std::string& file);

    /// The driver's lines that repeat all of the above so far.
    std::string transcript() const;

    // Looking at the running scene.

    const std::string& scene() const;
    Layer& layer() const;
    /// The layer and all under it, parents first, in drawing order.
    std::vector<Node*> nodes() const;
    /// In the layer's space.
    Rect boxOf(const Node* node) const;
    /// Whether some of it would be drawn inside the screen.
    bool onScreen(const Node* node) const;
    /// The sprites, buttons and bars that have this picture, on screen or not.
    std::vector<Sprite*> sprites(std::string_view image) const;
    Seconds time() const;

    /// Null without `drawing`.
    GlRenderer* glRenderer() const;
    std::string dataPath(const std::string& file) const;

    Recorder recorder;
    /// If set, it runs each step in place of the harness, and may draw or time it.
    std::function<void(Engine&)> stepper;

private:
    struct Machine;

    void step();
    void touch(std::string_view verb, void (Input::*event)(TouchPoint, std::int64_t), Vec2 point);
    void write(const std::string& line);

    std::unique_ptr<Machine> machine_;
    std::string transcript_;
    int stepsUnwritten_ = 0;
};

} // namespace bw
