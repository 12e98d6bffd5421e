/*
 * Queues scene changes and carries them out in applyChange, so a scene that asks for one from its
 * own advance is not replaced while it runs. During a fade the outgoing scene and the new top both
 * advance, and render shows one of them under a black cover.
 */
#include "engine/scene_stack.h"

#include "engine/ports/renderer.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace bw {

bool SceneStack::push(ScenePtr scene)
{
    if (changing())
        return false;
    pending_ = Change::Push;
    incoming_ = std::move(scene);
    return true;
}

bool SceneStack::pop()
{
    // Below a depth of two a pop would empty the stack, and applyChange uses top() unchecked after
    // popping.
    if (changing() || depth() < 2)
        return false;
    pending_ = Change::Pop;
    return true;
}

void SceneStack::replace(ScenePtr scene, Seconds fade)
{
    assert(scene);
    pending_ = Change::Replace;
    incoming_ = std::move(scene);
    incomingFade_ = toTicks(fade);
}

void SceneStack::advance()
{
    if (outgoing_) {
        outgoing_->advance();
        fadeElapsed_ += kTicksPerStep;
    }
    if (top())
        top()->advance();
}

bool SceneStack::applyChange()
{
    const bool fadeOver = outgoing_ && fadeElapsed_ >= fadeLength_;
    if (fadeOver)
        outgoing_.reset();

    switch (std::exchange(pending_, Change::None)) {
    case Change::None:
        return fadeOver;
    case Change::Push:
        top()->setRunning(false);
        top()->layer().onCovered();
        stack_.push_back(std::move(incoming_));
        top()->setRunning(true);
        return false;
    case Change::Pop:
        stack_.pop_back();
        break;
    case Change::Replace:
        // The old top is copied before stack_ is overwritten, and is not set to stop running, so
        // it plays on through the fade. Without a fade nothing holds it here.
        outgoing_ = incomingFade_ > 0 && top() ? stack_.back() : nullptr;
        fadeLength_ = incomingFade_;
        fadeElapsed_ = 0;
        stack_ = {std::exchange(incoming_, nullptr)};
        break;
    }
    top()->setRunning(true);
    return true;
}

void SceneStack::render(Renderer& renderer, Size screen) const
{
    // outgoing_ is set only for a fade above zero, so this never divides by zero.
    const float faded = outgoing_ ? static_cast<float>(fadeElapsed_) / static_cast<float>(fadeLength_) : 1;
    if (const Scene* shown = faded < 0.5F ? outgoing_.get() : top())
        shown->render(renderer, Transform{1});
    // Black peaks midway, which hides the switch of scenes: at faded 0.25 alpha is 0.5 over the
    // old scene, at 0.5 it is 1, and at 0.75 it is 0.5 over the new one.
    if (outgoing_)
        renderer.draw({.area = Rect::of(screen), .tint = kBlack, .alpha = 1 - std::abs(2 * faded - 1)});
}

void SceneStack::clear()
{
    pending_ = Change::None;
    incoming_.reset();
    outgoing_.reset();
    stack_.clear();
}

} // namespace bw
