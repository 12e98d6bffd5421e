// What a particle property list says. docs/assets.md lists the keys.
#pragma once

#include "engine/ports/renderer.h"

#include <glm/vec4.hpp>

namespace bw {

struct ParticleData {
    /// Each particle draws its own value from `base` plus or minus `variance`.
    template <class Value>
    struct Varied {
        Value base{};
        Value variance{};
    };

    std::string textureFile;
    TexturePtr texture;
    bool additive = false;

    int capacity = 0;
    float duration = 0; ///< Of the emission; negative means endless.
    float rate = 0;     ///< Particles a second.
    Varied<float> life;

    Vec2 spread{};
    Varied<float> angle; ///< Degrees, anticlockwise from the right.
    Varied<float> speed;
    Vec2 gravity{};

    Varied<float> startSize;
    Varied<float> endSize;
    Varied<float> startSpin;
    Varied<float> endSpin;
    Varied<glm::vec4> startColor;
    Varied<glm::vec4> endColor;
};

/// Throws std::exception, with the reason, for a damaged file.
ParticleData parseParticles(const std::string& text);

} // namespace bw
