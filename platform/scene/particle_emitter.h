// Sparks, confetti and snow: small sprites that fly out of its object's box and fade.
#pragma once

#include <vector>

#include "platform/scene/graphic.h"

namespace dwellmix {

struct ParticleOptions {
    struct Range {
        float min = 0, max = 0;
    };

    Sprite sprite;
    /// How many leave at once when it starts.
    int burst = 0;
    /// How many leave each second, until it is stopped.
    float rate = 0;
    Range lifetime{0.5F, 0.8F};
    Range speed{100, 200};
    /// Degrees anticlockwise from the right.
    Range direction{0, 360};
    Range size{20, 32};
    /// Degrees a second.
    Range spin{0, 0};
    /// The share of its size that a particle has at its end.
    float endScale = 0.3F;
    /// Pulls downward.
    float gravity = 0;
    /// Taken in turn; white when empty.
    std::vector<Colour> colours;
    bool additive = false;
};

/// Plays each time it becomes live.
class ParticleEmitter : public Graphic {
public:
    explicit ParticleEmitter(ParticleOptions options) : options_(std::move(options)) {}

    void Play();
    /// Those in flight go on.
    void Stop() { emitting_ = false; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    void OnEnable() override { Play(); }
    void OnUpdate(float deltaTime) override;
    Due UpdateDue() const override { return IsAlive() ? Due::NextFrame() : Due::Never(); }
    void Draw(DrawCommand command, std::vector<DrawCommand>& commands) override;

private:
    struct Particle {
        Vec2 start, velocity;
        float age, lifetime, size, spin;
        Colour colour;
    };
    void Emit();

    ParticleOptions options_;
    std::vector<Particle> particles_;
    unsigned emitted_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};

}  // namespace dwellmix
