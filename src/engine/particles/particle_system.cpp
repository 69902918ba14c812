/*
 * Runs a group of emitters as one effect tied to its object's life. OnEnable and Play only set
 * flags; LateUpdate acts on them, starts the emitters, advances them by the frame's time and
 * movement, and calls Finish once none is alive. The two draw methods differ only in the View they
 * build, from the painter's matrix or from the camera.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/ui/painter.h"

namespace Engine {
namespace {

// Shared by all effects, so each emitter gets a seed of its own, dependent on the order in which
// they are made.
RandomSource seeds{0x5EED};

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, WhenDone then)
    : ParticleSystem(std::vector{std::move(settings)}, then) {}

ParticleSystem::ParticleSystem(const std::vector<ParticleSettings>& kinds, WhenDone then) : whenDone(then) {
    for (const ParticleSettings& kind : kinds) _emitters.emplace_back(kind, seeds.Bits());
}

void ParticleSystem::Play() {
    // Sets _playing at once, so IsPlaying is already true before LateUpdate starts the emitters.
    _starting = _playing = true;
}

void ParticleSystem::Stop() {
    // Also cancels a start that is still waiting. _playing stays set, so that particles in flight
    // are still advanced and Finish still comes.
    _starting = _justShown = false;
    for (Emitter& emitter : _emitters) emitter.Stop();
}

void ParticleSystem::Clear() {
    for (Emitter& emitter : _emitters) emitter.Clear();
}

size_t ParticleSystem::ParticleCount() const {
    size_t count = 0;
    for (const Emitter& emitter : _emitters) count += emitter.Count();
    return count;
}

// Playing waits for LateUpdate, so that playsWhenShown can still be set after adding this to a shown object.
void ParticleSystem::OnEnable() {
    _justShown = true;
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
    // Cleared here without Finish, so hiding an effect halfway does not trigger whenDone.
    _playing = false;
}

void ParticleSystem::LateUpdate() {
    // The exchange stands first so that the flag is used up even when playsWhenShown is false;
    // setting that later does not start the effect.
    if (std::exchange(_justShown, false) && playsWhenShown) Play();
    if (!_playing) return;
    const Vec3 place = object.Position();
    if (std::exchange(_starting, false)) {
        // A restart elsewhere must not count the jump as movement, or a trail would be owed for
        // it.
        _lastPlace = place;
        for (Emitter& emitter : _emitters) emitter.Play(place);
    }
    const float moved = CanvasDistance(std::exchange(_lastPlace, place), place);
    for (Emitter& emitter : _emitters) emitter.Advance(Time::DeltaTime(), place, moved);
    // With no emitters this holds at once, so an empty effect finishes in the frame it starts.
    if (std::ranges::none_of(_emitters, &Emitter::IsAlive)) Finish();
}

void ParticleSystem::Draw(const Painter& painter) {
    // Positions already are canvas coordinates here, so birthplaces only lose their z. The
    // matrix's fourth column is the object's present place.
    const Emitter::View view{.toCanvas = [](Vec3 place) { return Vec2(place); },
                             .place = painter.toCanvas[3],
                             .axes = glm::mat2(painter.toCanvas),
                             .tint = color.WithAlpha(color.a * painter.alpha)};
    for (const Emitter& emitter : _emitters) emitter.Draw(painter.list, view);
}

void ParticleSystem::DrawInWorld(const Camera& camera, WorldPicture& picture) {
    const Emitter::View view{.toCanvas = [&](Vec3 place) { return camera.WorldToCanvas(place); },
                             .place = object.Position(),
                             .axes = glm::mat2(std::abs(object.WorldScale().x)),
                             .tint = color};
    for (const Emitter& emitter : _emitters) emitter.Draw(picture.over, view);
}

float ParticleSystem::CanvasDistance(Vec3 from, Vec3 to) const {
    if (from == to) return 0;
    // Measures what the player sees, as spacing is in canvas units. Without a main camera it falls
    // back to plain x and y.
    const Camera* camera = IsOnCanvas() ? nullptr : Camera::Main();
    return camera ? glm::distance(camera->WorldToCanvas(from), camera->WorldToCanvas(to))
                  : glm::distance(Vec2(from), Vec2(to));
}

void ParticleSystem::Finish() {
    _playing = false;
    if (whenDone == WhenDone::Hide) object.SetActive(false);
    if (whenDone == WhenDone::Destroy) Destroy(object);
}

}  // namespace Engine
