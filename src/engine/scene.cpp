/*
 * Places layers by their corner while turning them about their anchor, and builds a scene around
 * its one layer.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace bw {

Layer::Layer()
{
    setSize(engine().visibleSize());
    setAnchor({0.5, 0.5});
}

Transform Layer::toParent() const
{
    const Vec2 pivot = anchor() * size().extent();
    return placement(position() + pivot, rotation(), scale(), pivot);
}

Scene::Scene(std::string name, std::shared_ptr<Layer> layer) : name_(std::move(name)), layer_(layer.get())
{
    // layer_ took its raw pointer in the initialiser list, before this move empties the argument.
    addChild(std::move(layer));
    layer_->onSetUpDone();
}

} // namespace bw
