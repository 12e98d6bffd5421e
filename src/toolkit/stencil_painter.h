// Painting with a finger: a hidden picture shows wherever the brush has been.
#pragma once

#include "engine/clip.h"
#include "engine/drawing.h"

#include <cmath>

namespace bw {

/// Add the picture to `container`.
class StencilPainter {
public:
    explicit StencilPainter(Node* parent, int z = 0) : container(parent->add<Clip>(dots)) { container->setZ(z); }

    /// One dot for each unit of the way, in the container's space.
    void stroke(Vec2 current, Vec2 previous)
    {
        constexpr float kDotRadius = 30;
        const float length = distance(current, previous);
        for (int dot = 0; dot < static_cast<int>(std::ceil(length)); ++dot)
            dots->addDisc(current + (previous - current) * (static_cast<float>(dot) / length), kDotRadius);
    }

    void clear() { dots->clear(); }

    std::shared_ptr<Drawing> dots = std::make_shared<Drawing>();
    Clip* container;
};

} // namespace bw
