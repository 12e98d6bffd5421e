// The boundary between the game and the machine. The platform hands the engine its ports and calls `step`
// sixty times a second; the game reaches it through `engine()`, on that thread only.
#pragma once

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/ports/host.h"
#include "engine/scene_stack.h"
#include "engine/scheduler.h"
#include "engine/settings.h"

namespace bw {

/// What the engine tells the game about its life.
class Application {
public:
    virtual ~Application() = default;

    /// Must leave a first scene with `scenes.replace`.
    virtual void onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// All of them must outlive the engine.
struct Ports {
    Renderer& renderer;
    AudioDevice& audio;
    Files& files;
    Host& host;
    Observer* observer = nullptr;
};

/// There is one engine at a time, and every node must be gone before it is.
class Engine {
public:
    using Captured = std::function<void(bool succeeded, const std::string& path)>;

    Engine(const Ports& ports, std::uint32_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // For the platform.

    void launch(Application& application);
    /// 1/60 s of the game: input, handed-over calls, actions, timers, skeletons and particles, and last a
    /// pending change of scene. Does nothing in the background.
    void step();
    /// Answers whether the screen was drawn: a renderer may leave a frame that would show no change undrawn.
    bool draw();
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return inBackground_; }
    bool quitRequested() const { return quitRequested_; }
    /// Whether a screen capture waits for the next `draw`.
    bool capturePending() const { return !captures_.empty(); }
    Seconds time() const { return toSeconds(elapsed_); }

    /// Hands a call over to the engine's next step. Safe on any thread; without an engine it is dropped.
    static void post(Callback call);

    // For the game.

    /// The world: the screen's pixels until a design size is set, which is then stretched over them.
    Size visibleSize() const;
    void setDesignSize(Size size) { designSize_ = size; }
    /// Both ends included.
    int randomInt(int least, int most);
    float randomReal(float least, float below);
    /// Saves the next frame into the data folder. `captured` is called in a later step, unless `owner` is gone.
    void captureScreen(const std::string& file, Node& owner, Captured captured);
    void quit() { quitRequested_ = true; }

    // For nodes.

    unsigned nextNodeId() { return ++lastNodeId_; }
    void keepUntilStepEnds(NodePtr node) { leaving_.push_back(std::move(node)); }

    Renderer& renderer;
    Files& files;
    Host& host;
    Assets assets;
    Audio audio;
    Settings settings;
    Scheduler scheduler;
    SceneStack scenes;
    Input input;

private:
    struct Dice;

    struct Capture {
        std::weak_ptr<Node> owner;
        Captured captured;
    };

    void finishStep();
    void saveCaptures();

    AudioDevice& audioDevice_;
    std::unique_ptr<Dice> dice_;
    Application* application_ = nullptr;
    std::optional<Size> designSize_;
    std::vector<NodePtr> leaving_;
    std::map<std::string, std::vector<Capture>> captures_; ///< By path.
    Ticks elapsed_ = 0;
    unsigned lastNodeId_ = 0;
    bool inBackground_ = false;
    bool quitRequested_ = false;
    bool sceneOpened_ = false; ///< Since the last `draw`.
};

Engine& engine();

} // namespace bw
