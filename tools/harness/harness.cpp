/*
 * Runs the engine one step at a time and keeps a transcript from which the run can be repeated. An
 * input command writes its line, hands its event to the engine and takes a step; going to the
 * background or foreground takes none. Waiting only counts its steps, and the count becomes one
 * line when the next command is written. The methods that look at the game go through the top
 * scene, so their answers change as soon as the scene does.
 */
#include "harness/harness.h"

#include "app/app_delegate.h"
#include "harness/temporary_folder.h"
#include "platform/disk_files.h"
#include "platform/gl_renderer.h"
#include "platform/null_renderer.h"
#include "platform/window.h"

#include <fmt/core.h>

#include <utility>

namespace bw {
namespace {

struct Screen {
    Screen(Size size, bool countingShading)
        : window({.title = AppDelegate::kTitle, .size = size, .offscreen = true, .countsShading = countingShading}),
          renderer(size)
    {
        // As the game's window does where it can, so that what is seen and timed is what a player gets.
        renderer.setKeepingScreen(window.keepsWhatItShows());
    }

    // Declared before the renderer, so that it is made first and destroyed last.
    Window window;
    GlRenderer renderer;
};

// Depth first: a layer holding A, with a child A1, and then B gives layer, A, A1, B.
void collect(Node* node, std::vector<Node*>& nodes)
{
    nodes.push_back(node);
    for (const NodePtr& child : node->children())
        collect(child.get(), nodes);
}

std::string waitLine(int steps)
{
    return steps > 0 ? fmt::format("wait {:.4f}\n", static_cast<double>(steps) / kStepsPerSecond) : "";
}

} // namespace

struct Harness::Machine {
    Machine(const HarnessOptions& options, Recorder& recorder)
        : screen(options.drawing ? std::make_unique<Screen>(options.size, options.countingShading) : nullptr),
          blind(options.size), files(options.assets.empty() ? defaultPackFolder().string() : options.assets,
                                     options.data.empty() ? scratch.path().string() : options.data),
          application(options.scene),
          engine({screen ? static_cast<Renderer&>(screen->renderer) : blind, recorder, files, recorder, &recorder},
                 options.seed)
    {
    }

    // The order of these members is the order they are made in: the files may use this folder's
    // path, and the engine, which refers to the others, comes last and is destroyed first.
    TemporaryFolder scratch;
    std::unique_ptr<Screen> screen;
    NullRenderer blind;
    DiskFiles files;
    AppDelegate application;
    Engine engine;
};

Harness::Harness(const HarnessOptions& options) : machine_(std::make_unique<Machine>(options, recorder))
{
    // Set before the launch, so that the first scene already meets these answers.
    recorder.answers = options.host;
    recorder.speaker = options.speaker;
    if (glRenderer())
        glRenderer()->setDecodingAhead(options.decodingAhead);
    machine_->engine.launch(machine_->application);
}

// Defined here, where Machine is complete, as its unique_ptr needs to delete it.
Harness::~Harness() = default;

void Harness::step()
{
    Engine& engine = machine_->engine;
    // The recorder's clock is set to the time at the end of the coming step; in the background no
    // time is added.
    recorder.now = engine.time() + (engine.inBackground() ? 0 : toSeconds(kTicksPerStep));
    if (stepper)
        return stepper(engine);
    engine.step();
    if (engine.capturePending()) {
        engine.draw();
        if (glRenderer())
            glRenderer()->finishSaving();
    }
}

void Harness::wait(Seconds length)
{
    // Rounds to the nearest step, with a half rounded up. If a step were 10 ticks, 25 would run
    // three steps (25, 15, 5) and 24 only two. This also absorbs the rounding of the waits written
    // to the transcript.
    for (Ticks left = toTicks(length); left >= kTicksPerStep / 2; left -= kTicksPerStep) {
        ++stepsUnwritten_;
        step();
    }
}

void Harness::touch(std::string_view verb, void (Input::*event)(TouchPoint, std::int64_t), Vec2 point)
{
    // Written in the layer's space, as given, and before the step, so that a replay maps the same
    // point through the same layer.
    write(fmt::format("{} {} {}", verb, point.x, point.y));
    (machine_->engine.input.*event)(transformedPrecisely(layer().toWorld(), point), 0);
    step();
}

void Harness::down(Vec2 point)
{
    touch("down", &Input::fingerDown, point);
}

void Harness::move(Vec2 point)
{
    touch("move", &Input::fingerMoved, point);
}

void Harness::up(Vec2 point)
{
    touch("up", &Input::fingerUp, point);
}

// Takes two steps and is written as two lines. If the first step changes the scene, the release is
// mapped through the new scene's layer.
void Harness::tap(Vec2 point)
{
    down(point);
    up(point);
}

void Harness::back()
{
    write("back");
    machine_->engine.input.backKey();
    step();
}

void Harness::background()
{
    write("background");
    machine_->engine.enterBackground();
}

void Harness::foreground()
{
    write("foreground");
    machine_->engine.enterForeground();
}

void Harness::reward(RewardEvent event)
{
    // Indexed by the event's value, so the order must follow that of the enumeration.
    constexpr std::array kLines{"reward loaded", "reward failed", "reward earned"};
    write(kLines[static_cast<std::size_t>(event)]);
    Pluvex::postRewardEvent(event);
    step();
}

bool Harness::shot(const std::string& file)
{
    if (!glRenderer())
        return false;
    machine_->engine.draw();
    return savePng(glRenderer()->read(nullptr), file);
}

void Harness::write(const std::string& line)
{
    // Steps waited since the last line go first and their count returns to zero, so waits in a row
    // merge into one.
    transcript_ += waitLine(std::exchange(stepsUnwritten_, 0)) + line + '\n';
}

std::string Harness::transcript() const
{
    // Adds the waits not yet written without clearing them, so asking does not alter the
    // transcript.
    return transcript_ + waitLine(stepsUnwritten_);
}

const std::string& Harness::scene() const
{
    return machine_->engine.scenes.top()->name();
}

Layer& Harness::layer() const
{
    return machine_->engine.scenes.top()->layer();
}

std::vector<Node*> Harness::nodes() const
{
    std::vector<Node*> all;
    collect(&layer(), all);
    return all;
}

Rect Harness::boxOf(const Node* node) const
{
    Transform toLayer{1};
    // Climbs from the node to just below the layer, putting each parent's transform on the left so
    // that it applies last. Without scale or rotation, a node at x 10 in a parent at x 100 has its
    // origin at 110. The layer itself gets the identity.
    for (const Node* step = node; step && step != &layer(); step = step->parent())
        toLayer = step->toParent() * toLayer;
    return hull(toLayer, node->localBox());
}

bool Harness::onScreen(const Node* node) const
{
    const Rect screen = Rect::of(machine_->engine.visibleSize());
    // Compared in world space, unlike the box above, because the screen does not move with the
    // layer.
    return node->shown() && node->opacity() > 0 && !hull(node->toWorld(), node->localBox()).overlap(screen).empty();
}

std::vector<Sprite*> Harness::sprites(std::string_view image) const
{
    std::vector<Sprite*> found;
    for (Node* node : nodes())
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->image() == image)
            found.push_back(sprite);
    return found;
}

Seconds Harness::time() const
{
    return machine_->engine.time();
}

GlRenderer* Harness::glRenderer() const
{
    return machine_->screen ? &machine_->screen->renderer : nullptr;
}

std::string Harness::dataPath(const std::string& file) const
{
    return machine_->files.dataPath(file);
}

} // namespace bw
