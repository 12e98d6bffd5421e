// Layers, and the scenes that hold them.
#pragma once

#include "engine/node.h"

#include <string>

namespace bw {

/// A container of the design size. It is placed by its lower-left corner, but scales and turns about its
/// anchor, which is its centre at first.
class Layer : public Node {
public:
    Layer();

    Transform toParent() const override;
    std::string_view kind() const override { return "layer"; }

    // Only a scene's own layer gets these.

    /// The layer is built and has its scene.
    virtual void onSetUpDone() {}
    /// Another scene has been pushed over this one.
    virtual void onCovered() {}
    virtual void onBackKey() {}
};

/// The root of one screenful of the game.
class Scene final : public Node {
public:
    Scene(std::string name, std::shared_ptr<Layer> layer);

    const std::string& name() const { return name_; }
    Layer& layer() const { return *layer_; }

    bool running() const override { return running_; }
    void setRunning(bool running) { running_ = running; }
    std::string_view kind() const override { return "scene"; }

private:
    std::string name_;
    Layer* layer_;
    bool running_ = false;
};

using ScenePtr = std::shared_ptr<Scene>;

/// A new scene holding one new layer.
template <std::derived_from<Layer> Kind>
ScenePtr makeScene(std::string name)
{
    return std::make_shared<Scene>(std::move(name), std::make_shared<Kind>());
}

} // namespace bw
