#include "engine/engine.h"

#include "engine/text.h"

#include <fmt/core.h>

#include <cassert>
#include <mutex>
#include <random>
#include <utility>

namespace bw {
namespace {

Engine* current = nullptr;

/// Calls on their way from other threads. It lives outside the engine, which may end while they are sent.
class Mailbox {
public:
    void setOpen(bool open)
    {
        const std::scoped_lock lock(mutex_);
        open_ = open;
        calls_.clear();
    }

    void put(Callback call)
    {
        std::unique_lock lock(mutex_);
        if (!open_)
            return;
        if (calls_.size() < kMost) {
            calls_.push_back(std::move(call));
            return;
        }
        if (std::exchange(full_, true))
            return;
        lock.unlock();
        logProblem(fmt::format("more than {} calls wait for the game's next step; the rest are dropped", kMost));
    }

    std::vector<Callback> take()
    {
        const std::scoped_lock lock(mutex_);
        full_ = false;
        return std::exchange(calls_, {});
    }

private:
    /// Far more than the game's own threads and a host's events bring between two steps, even in the background.
    static constexpr std::size_t kMost = 4096;

    std::mutex mutex_;
    std::vector<Callback> calls_;
    bool open_ = false;
    bool full_ = false; ///< Since the last step, and said so.
} mailbox;

Observer& observerOf(const Ports& ports)
{
    static Observer nobody;
    return ports.observer ? *ports.observer : nobody;
}

} // namespace

/// Keeps <random>, which is slow to compile, out of every level's includes.
struct Engine::Dice : std::mt19937 {
    using std::mt19937::mt19937;
};

Engine& engine()
{
    assert(current);
    return *current;
}

Engine::Engine(const Ports& ports, std::uint32_t seed)
    : renderer(ports.renderer), files(ports.files), host(ports.host), assets(files, renderer, observerOf(ports)),
      audio(ports.audio, assets), settings(files, observerOf(ports)), audioDevice_(ports.audio),
      dice_(std::make_unique<Dice>(seed))
{
    assert(!current);
    current = this;
    mailbox.setOpen(true);
}

Engine::~Engine()
{
    mailbox.setOpen(false);
    scenes.clear();
    leaving_.clear();
    scheduler.sweep();
    settings.flush();
    current = nullptr;
}

void Engine::launch(Application& application)
{
    application_ = &application;
    application.onLaunch();
    finishStep();
}

void Engine::step()
{
    if (inBackground_ || quitRequested_)
        return;
    input.deliver(scenes, visibleSize());
    for (const Callback& call : mailbox.take())
        call();
    elapsed_ += kTicksPerStep;
    scheduler.step();
    scenes.advance();
    settings.advance();
    finishStep();
}

void Engine::finishStep()
{
    if (scenes.changing())
        input.sceneIsChanging();
    const Scene* shown = scenes.top();
    const bool sceneLetGo = scenes.applyChange();
    sceneOpened_ |= scenes.top() != shown;
    leaving_.clear();
    scheduler.sweep();
    if (sceneLetGo)
        assets.dropUnused();
    audioDevice_.commit();
}

bool Engine::draw()
{
    if (capturePending())
        renderer.redraw(); // What is read back must be this frame, not what a shown frame left behind.
    renderer.beginScreen(visibleSize());
    scenes.render(renderer, visibleSize());
    renderer.end();
    saveCaptures();
    if (std::exchange(sceneOpened_, false))
        renderer.prepareMade();
    return renderer.screenDrawn();
}

void Engine::enterBackground()
{
    if (std::exchange(inBackground_, true))
        return;
    input.cancelTouch();
    if (application_)
        application_->onBackground();
    audioDevice_.commit();
    settings.flush();
}

void Engine::enterForeground()
{
    if (std::exchange(inBackground_, false) && application_)
        application_->onForeground();
    audioDevice_.commit(); // The sound comes back at once, as it went, rather than at the next step.
}

void Engine::post(Callback call)
{
    mailbox.put(std::move(call));
}

Size Engine::visibleSize() const
{
    return designSize_.value_or(renderer.frameSize());
}

int Engine::randomInt(int least, int most)
{
    assert(least <= most);
    return std::uniform_int_distribution(least, most)(*dice_);
}

float Engine::randomReal(float least, float below)
{
    return std::uniform_real_distribution(least, below)(*dice_);
}

void Engine::captureScreen(const std::string& file, Node& owner, Captured captured)
{
    captures_[files.dataPath(file)].push_back({owner.weak_from_this(), std::move(captured)});
}

void Engine::saveCaptures()
{
    for (const auto& request : std::exchange(captures_, {})) {
        renderer.save(nullptr, request.first, [request](bool succeeded) {
            post([request, succeeded] {
                for (const Capture& capture : request.second)
                    if (!capture.owner.expired())
                        capture.captured(succeeded, request.first);
            });
        });
    }
}

} // namespace bw
