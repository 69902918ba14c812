/*
 * Simulates and draws one kind of particle. Play resets the clock, and each Advance then moves and
 * ages the living, removes the dead and lets Emit add new ones through Spawn. Draw changes
 * nothing: it works out each quad from the particle's age and the given View. Emission and flight
 * end separately, so after Stop the emitter stays alive until its last particle is gone.
 */
#include "engine/particles/emitter.h"

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

constexpr size_t kMostParticles = 1000;
constexpr float kPrewarmStep = 1.0f / 20;
constexpr float kShortestLoop = 0.01f;

// Blends between evenly spaced keys. With {1, 1, 1, 0} and t = 0.75 the position is 2.25, a
// quarter of the way from the third key to the last, giving 0.75. At t = 1 the second index is
// held to the last key.
template <class T>
T Sample(const std::vector<T>& keys, float t, T whenEmpty) {
    if (keys.empty()) return whenEmpty;
    const float at = Clamp01(t) * (keys.size() - 1);
    const size_t before = static_cast<size_t>(at);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], at - before);
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void Emitter::Play(Vec3 place) {
    _emitting = true;
    // A negative clock counts the delay down; Emit does nothing until it reaches 0.
    _time = -_settings.delay;
    _nextBurst = _owed = 0;
    _lastPlace = place;
    if (!_settings.prewarm) return;
    // Runs through the longest life in small steps without movement, so a prewarmed trail gets
    // nothing from its spacing here.
    for (float time = 0; time < _settings.life.max; time += kPrewarmStep) Advance(kPrewarmStep, place, 0);
}

void Emitter::Advance(float seconds, Vec3 place, float moved) {
    // The exponential makes drag independent of the frame rate: two steps of 0.25 s slow a
    // particle as much as one of 0.5 s.
    const float slowing = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + _settings.gravity * seconds;
        particle.offset += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Births follow the ageing, so a new particle is first drawn at age 0.
    if (_emitting) Emit(seconds, place, moved);
    _lastPlace = place;
}

void Emitter::Emit(float seconds, Vec3 place, float moved) {
    // Leaves out the part of the step that still belonged to the delay. From -0.1, a step of 0.15
    // s counts as 0.05 s, so a rate of 30 owes 1.5: one particle is born and 0.5 carried over.
    const float from = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) return;
    if (_time >= _nextBurst) {
        for (int i = 0; i < _settings.burst; ++i) Spawn(place);
        // The shortest loop keeps the next burst moving ahead even with a duration of 0. Infinity
        // means that a one-shot effect does not burst again.
        _nextBurst = _settings.looping ? _nextBurst + std::max(_settings.duration, kShortestLoop) : INFINITY;
    }

    const float until = _settings.looping ? _time : std::min(_time, _settings.duration);
    _owed += _settings.rate * (until - from) + (_settings.spacing > 0 ? moved / _settings.spacing : 0);
    // Capped before the conversion, as a long jump with a small spacing could owe more than an int
    // holds. Whole particles beyond the cap are dropped, not carried over.
    const int count = static_cast<int>(std::min<float>(_owed, kMostParticles));
    _owed -= std::floor(_owed);
    // Spread along the way it came, so that a fast object leaves an even trail.
    for (int i = 1; i <= count; ++i) Spawn(Lerp(_lastPlace, place, float(i) / count));

    const bool flows = _settings.rate > 0 || _settings.spacing > 0;
    // A one-shot effect with only a burst stops emitting at once, so that IsAlive ends with its
    // particles.
    _emitting = _settings.looping || (flows && _time < _settings.duration);
}

void Emitter::Spawn(Vec3 place) {
    if (_particles.size() >= kMostParticles) return;
    const auto draw = [&](Between range) { return _random.Range(range.min, range.max); };
    const Between half{-0.5f, 0.5f};
    // The spread is centred on the direction: 90 with a spread of 360 draws from -90 to 270.
    const Vec2 heading = Heading(_settings.direction + draw(half) * _settings.spread);
    const Vec2 start = Vec2{draw(half), draw(half)} * _settings.area;
    // Braces evaluate in order, so changing the order of the draws changes what a given seed
    // produces.
    _particles.push_back({
        .birthplace = place,
        .offset = start + heading * draw(_settings.radius),
        .velocity = heading * draw(_settings.speed),
        .age = 0,
        .life = draw(_settings.life),
        .size = draw(_settings.size),
        .angle = draw(_settings.angle),
        .spin = draw(_settings.spin),
        .flutter = draw(_settings.flutter),
        .color = _settings.colors.empty() ? kWhite : _random.Pick(_settings.colors),
        .sprite = _settings.sprites.empty() ? Sprite() : _random.Pick(_settings.sprites),
    });
}

// From the particle's centre to the middle of its right side and of its top.
std::array<Vec2, 2> Emitter::HalfSides(const Particle& particle) const {
    float angle = particle.angle + particle.spin * particle.age;
    // Measured from straight up: flying right gives atan2(-1, 0), or -90 degrees, which turns the
    // top to the right.
    if (_settings.facesMotion) angle += glm::degrees(std::atan2(-particle.velocity.x, particle.velocity.y));
    const Vec2 natural = particle.sprite ? particle.sprite.Size() : Vec2(1);
    const float width = particle.size * Sample(_settings.sizeOverLife, particle.age / particle.life, 1.0f);
    // A 100x50 sprite at size 40 is 20 high. The cosine takes the height through 0 to negative,
    // which shows the sprite flipped as it flutters.
    const float height = width * natural.y / natural.x * _settings.stretch *
                         std::cos(2 * kPi * particle.flutter * particle.age);
    const Vec2 right = Heading(angle);
    return {right * width / 2.0f, Vec2(-right.y, right.x) * height / 2.0f};
}

void Emitter::Draw(DrawList& list, const View& view) const {
    // A trail ignores followsObject, or its particles would move along with the object.
    const bool follows = _settings.followsObject && _settings.spacing == 0;
    const Vec2 here = view.toCanvas(view.place);
    for (const Particle& particle : _particles) {
        // A particle born with no life stays until the next Advance and would divide by zero here.
        if (particle.life <= 0) continue;
        const float t = particle.age / particle.life;
        Color color = particle.color * Sample(_settings.colorOverLife, t, kWhite) * view.tint;
        color.a *= Sample(_settings.alphaOverLife, t, 1.0f);

        const Vec2 centre =
            (follows ? here : view.toCanvas(particle.birthplace)) + view.axes * particle.offset;
        const auto [across, along] = HalfSides(particle);
        const Vec2 right = view.axes * across, up = view.axes * along;
        const Rect uv = particle.sprite ? particle.sprite.Uv() : Rect{};
        list.AddQuad({particle.sprite ? particle.sprite.Page() : nullptr, _settings.additive},
                     {{{centre - right + up, uv.min, color},
                       {centre + right + up, {uv.max.x, uv.min.y}, color},
                       {centre + right - up, uv.max, color},
                       {centre - right - up, {uv.min.x, uv.max.y}, color}}});
    }
}

}  // namespace Engine
