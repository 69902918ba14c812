// An effect made of one or more kinds of particles, on a canvas or in the 3D world, where it shows over the
// models. It plays when its object is shown and is cleared when it is hidden. The graphic's colour tints it.
// It has its own source of chance, so effects never change the course of a game.
#pragma once

#include "engine/particles/emitter.h"
#include "engine/render/world_graphic.h"

namespace Engine {

class ParticleSystem : public WorldGraphic {
public:
    // What becomes of the object once the last particle has died.
    enum class WhenDone { Stay, Hide, Destroy };

    WhenDone whenDone;
    bool playsWhenShown = true;

    explicit ParticleSystem(ParticleSettings settings, WhenDone then = WhenDone::Stay);
    // Later kinds are drawn over earlier ones.
    explicit ParticleSystem(const std::vector<ParticleSettings>& kinds, WhenDone then = WhenDone::Stay);

    // Starts from the beginning in this frame's LateUpdate, wherever the object is by then. Particles still
    // in flight go on.
    void Play();
    void Stop();  // No more are born.
    void Clear();

    bool IsPlaying() const { return _playing; }  // Until the last particle has died.
    size_t ParticleCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(const Painter& painter) override;
    void DrawInWorld(const Camera& camera, WorldPicture& picture) override;
    Component* CloneOnto(Object& copy) const override { return &copy.Add<ParticleSystem>(*this); }

private:
    float CanvasDistance(Vec3 from, Vec3 to) const;
    void Finish();

    std::vector<Emitter> _emitters;
    Vec3 _lastPlace{0};
    bool _justShown = false;
    bool _starting = false;
    bool _playing = false;
};

}  // namespace Engine
