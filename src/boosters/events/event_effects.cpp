/*
 * Builds the particle bursts and glows of the event objects, each function furnishing the root
 * object it is given. CannonFire goes through PlayOnce, while the others add a ParticleSystem to a
 * root that its owner shows when needed. LitFuse also adds a Throb, which reaches past its own
 * root to tint the parent's model, so that root has to hang directly under the object with the
 * MeshRenderer.
 */
#include "boosters/events/event_effects.h"

#include "boosters/effects/effect_parts.h"
#include "engine/render/mesh_renderer.h"

namespace Systems::EventEffects {
namespace {

using namespace BoosterEffects;

constexpr Color kFire = Color::Hex(0xFF8A1F);
constexpr Color kGlowRed = Color::Hex(0xF0403C);
const std::vector<Color> kPaints{Color::Hex(0xF0403C), Color::Hex(0xFFC92B), Color::Hex(0x55C23A),
                                 Color::Hex(0x2F9BFF), Color::Hex(0x9B5CF6), Color::Hex(0xFF7DB8)};

// Makes the model it lies on glow red and fade, again and again, while it is shown.
class Throb : public Component {
public:
    // Length of one throb in seconds, equal to the duration of the looping glow in LitFuse, so
    // both beat at the same pace.
    float seconds = 0.5f;

private:
    // The parent is looked up anew each time this is shown; one without a MeshRenderer just gets
    // no tint.
    void OnEnable() override { _look = object.Parent()->Get<MeshRenderer>(); }
    void Update() override {
        // Shifts the sine from -1..1 to 0..1. With 0.5 seconds a throb, time 0.125 gives phase 1
        // and an alpha of 0.55, and time 0.375 gives phase 0, no tint.
        const float phase = 0.5f + 0.5f * std::sin(float(Time::Now()) * glm::two_pi<float>() / seconds);
        if (_look) _look->flash = kGlowRed.WithAlpha(0.55f * phase);
    }
    void OnDisable() override {
        // Without this the model would keep the tint of its last frame after the fuse is hidden.
        if (_look) _look->flash = kClear;
    }

    Ref<MeshRenderer> _look;
};

}  // namespace

void CannonFire(Object& root) {
    PlayOnce(root, {Flash(kFire, 260), Shockwave(kSunny, 300),
                    Scatter({"ui/puff"}, {Color::Hex(0xE9E4FF), kWhite}, 10, 160, {60, 110}),
                    Scatter({"ui/sparkle"}, {kSunny, kFire}, 10, 220, {24, 44})});
}

void LitFuse(Object& root) {
    root.Add<Throb>();
    // One glow is born per loop and lives as long as the loop, so a new one starts when the last
    // has faded to nothing.
    root.Add<ParticleSystem>(std::vector<ParticleSettings>{{.sprites = {"ui/glow"},
                                                            .colors = {kGlowRed},
                                                            .additive = true,
                                                            .duration = 0.5f,
                                                            .looping = true,
                                                            .burst = 1,
                                                            .life = 0.5f,
                                                            .size = 260,
                                                            .sizeOverLife = {0.8f, 1.1f},
                                                            .alphaOverLife = {0, 0.7f, 0}}});
}

void Sparkler(Object& root) {
    root.SetLocalPosition({0.1f, 0.62f, 0.05f});
    root.Add<ParticleSystem>(std::vector<ParticleSettings>{{.sprites = {"ui/sparkle"},
                                                            .colors = {kSunny, kFire, kWhite},
                                                            .additive = true,
                                                            .looping = true,
                                                            .rate = 26,
                                                            .life = {0.25f, 0.45f},
                                                            .speed = {60, 160},
                                                            .size = {14, 30},
                                                            .spin = {-200, 200},
                                                            .sizeOverLife = {1, 0.4f}}});
}

void PaintBlast(Object& root) {
    root.Add<ParticleSystem>(std::vector{Flash(kWhite, 520), Shockwave(kGlowRed, 600),
                                         Scatter({"ui/disc"}, kPaints, 30, 420, {30, 70}),
                                         Scatter({"ui/puff"}, kPaints, 10, 240, {70, 120})});
}

void TreasureBurst(Object& root) {
    // A child of the chest, which is large, so these are small.
    root.Add<ParticleSystem>(std::vector{Flash(kSunny, 280), Shockwave(kSunny, 320),
                                         Scatter({"icons/coin", "ui/star"}, {kWhite}, 14, 220, {22, 36}),
                                         Scatter({"ui/sparkle"}, {kSunny, kWhite}, 16, 180, {12, 26})});
}

}  // namespace Systems::EventEffects
