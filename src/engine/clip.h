// A container that shows its children only where its stencil is, or, inverted, only where it is not.
#pragma once

#include "engine/node.h"

namespace bw {

/// The stencil, a Drawing or a sprite, is placed in the clip's own space. It is no child, yet runs actions.
class Clip : public Node {
public:
    explicit Clip(NodePtr stencil);
    ~Clip() override;

    void setInverted(bool inverted) { inverted_ = inverted; }
    /// A sprite stencil covers the pixels whose alpha (0..1) exceeds this.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    std::string_view kind() const override { return "clip"; }

protected:
    void renderContents(Renderer& renderer, const Transform& toWorld) const override;

private:
    NodePtr stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 0;
};

} // namespace bw
