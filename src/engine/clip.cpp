/*
 * Draws the stencil between beginStencil and beginClipped, then the children up to endClipped, so
 * the order of these calls decides what masks what.
 */
#include "engine/clip.h"

#include "engine/ports/renderer.h"

#include <cassert>

namespace bw {

Clip::Clip(NodePtr stencil) : stencil_(std::move(stencil))
{
    assert(stencil_);
    stencil_->clip_ = this;
}

Clip::~Clip()
{
    // A Clip made later with the same stencil has taken over the link, which then stays.
    if (stencil_->clip_ == this)
        stencil_->clip_ = nullptr;
}

void Clip::renderContents(Renderer& renderer, const Transform& toWorld) const
{
    renderer.beginStencil(inverted_);
    stencil_->render(renderer, toWorld);
    renderer.beginClipped();
    Node::renderContents(renderer, toWorld);
    renderer.endClipped();
}

} // namespace bw
