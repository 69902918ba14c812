/*
 * Supplies the particle settings that the booster effects combine, plus the two ways to set them
 * off. The settings are plain values, so a caller can change a field before handing them to
 * PlayOnce.
 */
#include "boosters/effects/effect_parts.h"

#include "core/sound/sound_components.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace Systems::BoosterEffects {

ParticleSettings Flash(Color color, float size) {
    return {.sprites = {"ui/glow"},
            .colors = {color},
            .additive = true,
            .burst = 1,
            .life = 0.4f,
            .size = size,
            .sizeOverLife = {0.6f, 1, 1.1f},
            .alphaOverLife = {1, 0.8f, 0}};
}

ParticleSettings Shockwave(Color color, float size, float delay) {
    return {.sprites = {"ui/ring"},
            .colors = {color},
            .delay = delay,
            .burst = 1,
            .life = 0.45f,
            .size = size,
            .sizeOverLife = {0.15f, 0.7f, 0.92f, 1},
            .alphaOverLife = {1, 0.7f, 0}};
}

ParticleSettings Scatter(std::vector<Sprite> sprites, std::vector<Color> colors, int count, float reach,
                         Between size) {
    // Drag slows a particle so that it travels about speed / drag in all. The factor therefore
    // cancels out: a reach of 200 gives speeds of 400 to 1000 and distances of roughly 80 to 200.
    constexpr float kDrag = 5;
    return {.sprites = std::move(sprites),
            .colors = std::move(colors),
            .burst = count,
            .life = {0.5f, 0.9f},
            .speed = {reach * kDrag * 0.4f, reach * kDrag},
            .drag = kDrag,
            .size = size,
            .angle = {-40, 40},
            .spin = {-200, 200},
            .sizeOverLife = {0.6f, 1, 0.8f, 0}};
}

// The curve overshoots to 1.2, settles near 1 and ends at 0. A shorter time squeezes all of it.
ParticleSettings Emblem(Sprite picture, float size, float seconds) {
    return {.sprites = {picture},
            .burst = 1,
            .life = seconds,
            .size = size,
            .sizeOverLife = {0.2f, 1.2f, 0.95f, 1.05f, 1, 1, 1.1f, 0},
            .alphaOverLife = {1}};
}

// The root is gone once the particles finish, so callers must not keep it.
void PlayOnce(Object& root, const std::vector<ParticleSettings>& kinds, const char* sound) {
    root.Add<ParticleSystem>(kinds, ParticleSystem::WhenDone::Destroy);
    if (sound) root.Add<PlaySoundOnEnable>(sound, 0.45f);
}

void ShakeHeap(float strength) {
    // The camera moves, not the toys, so physics is untouched.
    Tweens::ShakePosition(Camera::Main()->object, Vec3(strength, 0, strength), 0.3f, {.vibrato = 30});
}

}  // namespace Systems::BoosterEffects
