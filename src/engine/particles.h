// A particle system: a burst that ends by itself, or an endless spray. It emits from its creation.
#pragma once

#include "engine/node.h"
#include "engine/particle_data.h"

namespace bw {

class Particles : public Node {
public:
    explicit Particles(std::string_view file);

    /// Emits no more, and lets the live particles die.
    void stop() { emitting_ = false; }
    /// Drops the live particles and emits from the beginning.
    void restart();
    std::size_t count() const { return particles_.size(); }

    /// Of the emission; negative means endless.
    void setDuration(Seconds duration) { data_.duration = static_cast<float>(duration); }
    /// Red, green, blue and alpha in 0..1, for the particles to come.
    void setStartColor(glm::vec4 color, glm::vec4 variance = {}) { data_.startColor = {color, variance}; }
    void setEndColor(glm::vec4 color, glm::vec4 variance = {}) { data_.endColor = {color, variance}; }
    /// Whether live particles move with the emitter. At first they stay where they were emitted.
    void setFollowsEmitter(bool follows) { followsEmitter_ = follows; }

    std::string_view kind() const override { return "particles"; }
    void advance() override;

protected:
    void paint(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Particle {
        Vec2 birthplace{}; ///< The emitter's place in the world at the time.
        Vec2 position{};
        Vec2 velocity{};
        float age = 0;
        float life = 0;
        // Each of these runs from its first element at birth to its second at death.
        Vec2 size{};
        Vec2 spin{};
        glm::vec4 startColor{};
        glm::vec4 endColor{};
    };

    void emit();
    Particle makeParticle(Vec2 birthplace);
    float wobble();

    ParticleData data_;
    std::vector<Particle> particles_;
    std::uint32_t noise_; ///< Its own randomness, so that effects never change play.
    bool emitting_ = true;
    bool followsEmitter_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

} // namespace bw
