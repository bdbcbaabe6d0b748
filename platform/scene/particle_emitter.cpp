#include "platform/scene/particle_emitter.h"

#include <algorithm>
#include <cstdint>

namespace dwellmix {
namespace {

/// Multiples of an irrational step spread evenly and never repeat, which looks like chance without using the dice.
float Scatter(unsigned index, double step, ParticleOptions::Range range) {
    // The fraction exactly, as the remainder by 1 gives it: the multiple is positive and far below 2^63.
    const double multiple = index * step;
    return Lerp(range.min, range.max, float(multiple - double(std::uint64_t(multiple))));
}

/// Shares of a life spent fading in and out.
constexpr float kFadeIn = 0.1F;
constexpr float kFadeOut = 0.4F;

}  // namespace

void ParticleEmitter::Play() {
    particles_.clear();
    particles_.reserve(options_.burst + std::size_t(options_.rate * options_.lifetime.max) + 2);
    emitting_ = options_.rate > 0;
    for (int i = 0; i < options_.burst; ++i) Emit();
}

void ParticleEmitter::Emit() {
    const unsigned n = ++emitted_;
    const Rect box = Object().Box();
    const Transform heading = Transform::From({0, 0}, Scatter(n, 0.618034, options_.direction), {1, 1});
    particles_.push_back(
        {.start = {Scatter(n, 0.754878, {box.min.x, box.max.x}), Scatter(n, 0.569840, {box.min.y, box.max.y})},
         .velocity = heading.x * Scatter(n, 0.414214, options_.speed),
         .age = 0,
         .lifetime = Scatter(n, 0.732051, options_.lifetime),
         .size = Scatter(n, 0.236068, options_.size),
         .spin = Scatter(n, 0.645751, options_.spin),
         .colour = options_.colours.empty() ? kWhite : options_.colours[n % options_.colours.size()]});
}

void ParticleEmitter::OnUpdate(float deltaTime) {
    // Ages and drops the spent in one pass, keeping the order in which they are drawn.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& particle = particles_[i];
        particle.age += deltaTime;
        if (particle.age >= particle.lifetime) continue;
        if (kept != i) particles_[kept] = particle;
        ++kept;
    }
    particles_.resize(kept);
    if (!emitting_) return;
    for (owed_ += options_.rate * std::min(deltaTime, options_.lifetime.min); owed_ >= 1; --owed_) Emit();
}

void ParticleEmitter::Draw(DrawCommand command, std::vector<DrawCommand>& commands) {
    const Transform emitter = command.transform;
    const Colour shared = command.tint;
    const Vec2 shape = options_.sprite ? options_.sprite->Size() / options_.sprite->Size().x : Vec2{1};
    command.picture = options_.sprite.get();
    command.additive = options_.additive;
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float share = age / particle.lifetime;
        const Vec2 position = particle.start + particle.velocity * age - Vec2{0, options_.gravity * age * age / 2};
        command.transform = emitter * Transform::From(position, particle.spin * age, {1, 1});
        command.box = Rect::Around({0, 0}, shape * particle.size * Lerp(1.0F, options_.endScale, share));
        command.tint = shared * particle.colour;
        command.tint.a *= std::min({share / kFadeIn, (1 - share) / kFadeOut, 1.0F});
        commands.push_back(command);
    }
}

}  // namespace dwellmix
