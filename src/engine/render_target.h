// An off-screen picture that nodes can be drawn into. It starts transparent.
#pragma once

#include "engine/node.h"
#include "engine/ports/renderer.h"

namespace bw {

class RenderTarget {
public:
    explicit RenderTarget(Size size);

    /// Draws the node and its children at once, as if the target were the node's parent.
    void draw(const Node& node);
    /// Transparent again, as it started.
    void clear();
    /// Writes a PNG into the data folder.
    void save(const std::string& file);

    /// Outlives the target. Its rows run bottom to top: a sprite shows it upright when flipped in y.
    const TexturePtr& texture() const { return texture_; }

private:
    TexturePtr texture_;
};

} // namespace bw
