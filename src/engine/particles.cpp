/*
 * Simulates a particle system in fixed steps and draws it. Each advance ages, moves and removes
 * particles before it emits new ones, so places freed in a step can be filled in the same step.
 * Painting changes nothing: it derives size, spin and colour from a particle's age as a share of
 * its life.
 */
#include "engine/particles.h"

#include "engine/engine.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <random>
#include <utility>

namespace bw {

// The settings are copied, so the setters change this system and not the asset that others may
// share.
Particles::Particles(std::string_view file) : data_(*engine().assets.particles(file)), noise_(id() * 7919) {}

// The noise is not reset, so a second run draws other particles than the first.
void Particles::restart()
{
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void Particles::advance()
{
    for (Particle& particle : particles_) {
        particle.age += kStepSeconds;
        particle.velocity += data_.gravity * kStepSeconds;
        particle.position += particle.velocity * kStepSeconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_)
        emit();
    else if (particles_.empty())
        particles_.shrink_to_fit(); // Nothing removes a finished burst.
    Node::advance();
}

void Particles::emit()
{
    const Vec2 birthplace = toWorld({0, 0});
    // The fraction carries over: at 1.5 particles a step, steps emit one and two by turns. The cap
    // bounds the loop below.
    owed_ = std::min(owed_ + data_.rate * kStepSeconds, static_cast<float>(data_.capacity));
    while (owed_ >= 1) {
        owed_ -= 1;
        // A particle that finds no room is still paid for, so no backlog bursts out later.
        if (std::cmp_less(particles_.size(), data_.capacity))
            particles_.push_back(makeParticle(birthplace));
    }
    elapsed_ += kStepSeconds;
    // The time is counted after emitting, so a duration of 0 still emits for one step.
    emitting_ = data_.duration < 0 || elapsed_ < data_.duration;
}

Particles::Particle Particles::makeParticle(Vec2 birthplace)
{
    // A base of 10 with a variance of 3 draws from 7 to 13. Draws share one sequence, so
    // reordering them changes the effect.
    const auto draw = [this](const ParticleData::Varied<float>& value) {
        return value.base + value.variance * wobble();
    };
    // One wobble serves both ends, so that a piece of confetti keeps its colour.
    const glm::vec4 shade{wobble(), wobble(), wobble(), wobble()};
    const float angle = glm::radians(draw(data_.angle));
    // A life of at least one step keeps the division by it in paint from meeting zero.
    return {.birthplace = birthplace,
            .position = data_.spread * Vec2{wobble(), wobble()},
            .velocity = Vec2{glm::cos(angle), glm::sin(angle)} * draw(data_.speed),
            .life = std::max(kStepSeconds, draw(data_.life)),
            .size = {draw(data_.startSize), draw(data_.endSize)},
            .spin = {draw(data_.startSpin), draw(data_.endSpin)},
            .startColor = data_.startColor.base + data_.startColor.variance * shade,
            .endColor = data_.endColor.base + data_.endColor.variance * shade};
}

float Particles::wobble()
{
    // This generator's output is its whole state, so noise_ alone carries the sequence on. The
    // result lies between -1 and 1.
    std::minstd_rand generator(noise_);
    noise_ = static_cast<std::uint32_t>(generator());
    return static_cast<float>(noise_) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
}

void Particles::paint(Renderer& renderer, const Transform& toWorld) const
{
    const Vec2 emitter = transformed(toWorld, {0, 0});
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = std::max(0.0F, glm::mix(particle.size[0], particle.size[1], progress));
        const float spin = glm::mix(particle.spin[0], particle.spin[1], progress);
        // Variance can push a colour outside 0..1, which would not fit the byte conversion below.
        const glm::vec4 color = glm::clamp(glm::mix(particle.startColor, particle.endColor, progress), 0.0F, 1.0F);
        const glm::vec<3, std::uint8_t> tint(color * 255.0F);
        // Undoes the emitter's travel since the birth: born at 100 with the emitter now at 130, a
        // particle is shifted by -30.
        const Vec2 lag = followsEmitter_ ? Vec2{} : particle.birthplace - emitter;
        renderer.draw({.texture = data_.texture.get(),
                       .transform = placement(lag) * toWorld * placement(particle.position, spin),
                       .area = {-size / 2, -size / 2, size, size},
                       .tint = {tint.r, tint.g, tint.b},
                       .alpha = color.a * alpha(),
                       .blend = data_.additive ? Blend{BlendFactor::One, BlendFactor::One} : Blend{}});
    }
}

} // namespace bw
