/*
 * Each operation opens a pass on the texture and closes it with end().
 */
#include "engine/render_target.h"

#include "engine/engine.h"

namespace bw {

RenderTarget::RenderTarget(Size size) : texture_(engine().renderer.makeTarget(size)) {}

void RenderTarget::draw(const Node& node)
{
    Renderer& renderer = engine().renderer;
    renderer.beginTarget(*texture_);
    node.render(renderer, Transform{1});
    renderer.end();
}

void RenderTarget::clear()
{
    Renderer& renderer = engine().renderer;
    renderer.beginTarget(*texture_);
    // Both blend factors are zero, so the drawn colour and the old one each count for nothing and
    // each pixel ends at zero, alpha included.
    renderer.draw({.area = Rect::of(texture_->size()), .blend = {BlendFactor::Zero, BlendFactor::Zero}});
    renderer.end();
}

void RenderTarget::save(const std::string& file)
{
    engine().renderer.save(texture_.get(), engine().files.dataPath(file), [](bool) {});
}

} // namespace bw
