// A container that shows its children only where its stencil is, or, inverted, only where it is not.
#pragma once

#include "engine/node.h"

namespace bw {

/// The stencil is a Drawing, or a sprite wherever that is not clear. It is placed in the clip's own space, and
/// is no child, yet runs actions.
class Clip : public Node {
public:
    explicit Clip(NodePtr stencil);
    ~Clip() override;

    void setInverted(bool inverted) { inverted_ = inverted; }

    std::string_view kind() const override { return "clip"; }

protected:
    void renderContents(Renderer& renderer, const Transform& toWorld) const override;

private:
    NodePtr stencil_;
    bool inverted_ = false;
};

} // namespace bw
