// The particles of one kind: their birth, flight and quads. It knows nothing of objects or cameras.
#pragma once

#include <array>
#include <functional>

#include "engine/base/random.h"
#include "engine/particles/particle_settings.h"

namespace Engine {

class DrawList;

class Emitter {
public:
    // How the effect's flat space appears on the canvas.
    struct View {
        std::function<Vec2(Vec3)> toCanvas;  // For places that the object has been at.
        Vec3 place{0};                       // Where it is now.
        glm::mat2 axes{1};
        Color tint;
    };

    Emitter(ParticleSettings settings, uint64_t seed) : _settings(std::move(settings)), _random(seed) {}

    void Play(Vec3 place);
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    // The object is at that place now, having moved that many canvas units.
    void Advance(float seconds, Vec3 place, float moved);
    void Draw(DrawList& list, const View& view) const;

    bool IsAlive() const { return _emitting || !_particles.empty(); }
    size_t Count() const { return _particles.size(); }

private:
    struct Particle {
        Vec3 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        float flutter;
        Color color;
        Sprite sprite;
    };

    void Emit(float seconds, Vec3 place, float moved);
    void Spawn(Vec3 place);
    std::array<Vec2, 2> HalfSides(const Particle& particle) const;

    ParticleSettings _settings;
    RandomSource _random;
    std::vector<Particle> _particles;
    Vec3 _lastPlace{0};
    float _time = 0;  // Since the delay ended.
    float _nextBurst = 0;
    float _owed = 0;  // The fraction of a particle that the rate and the spacing have not yet given.
    bool _emitting = false;
};

}  // namespace Engine
