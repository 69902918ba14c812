/*
 * Builds the effects of the bar's boosters by adding particles, pictures, tweens and sounds to a
 * root object. Those that go through PlayOnce destroy the root when their particles are done. The
 * hint mark, the magnet's trail and the lit bomb loop until their owner removes them. The time
 * gain can be shown again: its flight starts whenever the root is enabled and hides the root at
 * the end.
 */
#include "boosters/effects/bar_effects.h"

#include "boosters/effects/effect_parts.h"
#include "core/sound/sound_components.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/graphic_tweens.h"
#include "kit/kit.h"
#include "level/hud/level_timer_ui.h"

namespace Systems::BoosterEffects {
namespace {

constexpr Color kFlame = Color::Hex(0xFF8A1F);
constexpr Color kSmoke = Color::Hex(0xD9D4F2);

// Outlines the toy that it lies on.
class HintOutline : public Component {
    // The parent must have a MeshRenderer, since the result is used unchecked.
    void Update() override { object.Parent()->Get<MeshRenderer>()->outline = kSunny; }
};

// Fly reads these three references as soon as the object is enabled, so TimeGain has to fill them
// before the root is shown.
class TimeGainFlight : public Component {
public:
    Ref<Object> from;
    Ref<Object> token;
    Ref<ParticleSystem> arrival;

private:
    void OnEnable() override { Fly(); }

    // The flight takes 0.45 s to the middle point, 0.4 s to the clock and 1 s for the burst, so
    // the root hides itself after about 1.85 s.
    Routine Fly() {
        const Ref<Object> clock = LevelTimerUI::Instance()->clock;
        // Tweens left over from an earlier showing would fight over the position and scale that
        // are reset next.
        Tweens::Kill(*token);
        token->SetPosition(from->Position());
        token->SetLocalScale(0.4f);
        token->SetActive(true);
        Tweens::Scale(token, 1, 0.4f).Easing(Ease::OutBack);
        // The target is a position, like the clock's below, and not an offset from the button.
        co_await Tweens::Move(token, {0, 60, 0}, 0.45f).Easing(Ease::OutCubic);

        // Not awaited, so the token shrinks during the move, which has the same length.
        Tweens::Scale(token, 0.35f, 0.4f).Easing(Ease::InQuad);
        co_await Tweens::Move(token, clock->Position(), 0.4f).Easing(Ease::InBack);
        // Only the token goes now. The root has to stay active for another second, because the
        // arrival burst is its child.
        token->SetActive(false);
        arrival->object.SetPosition(clock->Position());
        arrival->Play();
        Tweens::PunchScale(clock->Parent(), 0.25f, 0.4f);
        co_await Seconds(1);
        object.SetActive(false);
    }
};

// Shared by the magnet's trail and the time token, which differ only in colour. It loops, so it
// lasts as long as the object that carries it.
ParticleSettings StarTrail(Color color) {
    return {.sprites = {"ui/sparkle", "ui/star"},
            .colors = {color, kWhite},
            .looping = true,
            .spacing = 22,
            .radius = {0, 45},
            .life = {0.3f, 0.55f},
            .size = {36, 70},
            .spin = {-200, 200},
            .sizeOverLife = {1, 0.7f, 0}};
}

}  // namespace

void HintMark(Object& root) {
    // A new ring starts every 0.6 s and lives for 1.2 s, so two overlap at a time and the halo has
    // no gap.
    const ParticleSettings halo{.sprites = {"ui/ring"},
                                .colors = {kSunny},
                                .duration = 0.6f,
                                .looping = true,
                                .burst = 1,
                                .life = 1.2f,
                                .size = 270,
                                .sizeOverLife = {0.6f, 0.85f, 1},
                                .alphaOverLife = {0, 1, 1, 0.6f, 0}};
    // At 7 a second and 0.7 s of life, about five sparkles are visible at once.
    const ParticleSettings twinkles{.sprites = {"ui/sparkle"},
                                    .colors = {kWhite, kSunny},
                                    .looping = true,
                                    .rate = 7,
                                    .radius = {60, 110},
                                    .life = 0.7f,
                                    .size = {45, 75},
                                    .sizeOverLife = {0, 1, 0.7f, 0}};
    root.Add<ParticleSystem>(std::vector{halo, twinkles});
    root.Add<HintOutline>();
}

void HintFlash(Object& root) {
    ParticleSettings bulb = Emblem("icons/booster_hint", 170, 1.1f);
    bulb.radius = 110;
    bulb.speed = 70;
    // Without spread the bulb has one fixed direction, where the stars of the Scatter fly all
    // round.
    bulb.spread = 0;
    PlayOnce(root, {Flash(kSunny, 480), Shockwave(kSunny, 520),
                    Scatter({"ui/star"}, {kSunny, kWhite}, 12, 220, {36, 64}), bulb});
    // Added here and not through PlayOnce, which has no parameter for the third argument.
    root.Add<PlaySoundOnEnable>("hint", 0.45f, true);
}

void MagnetField(Object& root) {
    // The size falls from 950 to a fifth of that, 190, so the rings close in on the centre.
    const ParticleSettings waves{.sprites = {"ui/ring"},
                                 .colors = {kElectric},
                                 .duration = 0.5f,
                                 .burst = 1,
                                 .rate = 7,
                                 .life = 0.4f,
                                 .size = 950,
                                 .sizeOverLife = {1, 0.7f, 0.2f},
                                 .alphaOverLife = {0, 0.5f, 0.8f, 0}};
    // The negative speed pulls the sparks inwards. In 0.35 s they cover 1200 * 0.35 = 420 units,
    // so one that starts at radius 420 just reaches the centre and one from 620 stops 200 short. A
    // change to radius, life or speed must keep these in step.
    const ParticleSettings sparks{.sprites = {"boosters/spark"},
                                  .colors = {kElectric, kWhite},
                                  .duration = 0.45f,
                                  .rate = 60,
                                  .radius = {420, 620},
                                  .life = 0.35f,
                                  .speed = -1200,
                                  .spread = 150,
                                  .size = {28, 44},
                                  .facesMotion = true,
                                  .alphaOverLife = {0, 1, 1, 0}};
    ParticleSettings magnet = Emblem("icons/booster_magnet", 240, 1);
    magnet.angle = 32;  // Its poles towards the heap.
    // Radius, direction and no spread together put the picture at one fixed spot, 110 units below
    // the centre.
    magnet.radius = 110;
    magnet.direction = -90;
    magnet.spread = 0;
    PlayOnce(root, {Flash(kElectric, 620), waves, sparks, magnet}, "magnet");
}

void MagnetTrail(Object& root) {
    root.Add<ParticleSystem>(StarTrail(kElectric));
}

void TimeGain(Object& root, Object& from, float seconds) {
    auto& flight = root.Add<TimeGainFlight>();
    flight.from = from;
    flight.token = Kit::Group(root, Place::Sized(320, 320), "Token");
    // On the token itself, so that the stars are left along its path.
    flight.token->Add<ParticleSystem>(StarTrail(Kit::kGreen.top));
    Kit::Rays(*flight.token, Place::Fill(-200));
    Kit::Icon(*flight.token, Place::Fill(), "icons/clock");
    Kit::Label(*flight.token, Place::Bottom({0, -10}, {400, 160}), fmt::format("+{}s", seconds), 130,
               Kit::Outlined(Kit::kGreen));
    flight.arrival = Kit::StarBurst(root, Place::Sized(240, 240));
    // Fly plays the burst when the token reaches the clock; otherwise it would go off as soon as
    // the root is shown.
    flight.arrival->playsWhenShown = false;
    root.Add<PlaySoundOnEnable>("extra_time", 0.45f);
}

void LitBomb(Object& root) {
    Object& upright = root.AddChild("Upright");
    // The turn is on a child, so the root keeps the rotation that its owner gives it.
    upright.SetLocalRotation(kLookingDown);
    auto& picture = upright.AddChild("Picture").Add<SpriteRenderer>("icons/booster_bomb", Vec2(2.1f));
    picture.overModels = true;
    Kit::Breathe(picture, 0.1f, 0.3f);
    // 0.15 s each way makes one blink every 0.3 s, for as long as the picture exists.
    Tweens::Tint(picture, Color::Hex(0xFF6A5A), 0.15f).Loops(kForever, Loop::Yoyo);

    // A child of the picture, so the sparks stay at the same point of it while it moves or changes
    // size.
    Object& fuse = picture.object.AddChild("Fuse");
    fuse.SetLocalPosition({0.6f, 0.7f, 0});
    fuse.Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle"},
                                              .colors = {kSunny, kFlame, kWhite},
                                              .looping = true,
                                              .rate = 45,
                                              .life = {0.2f, 0.4f},
                                              .speed = {120, 380},
                                              .size = {26, 52},
                                              .sizeOverLife = {1, 0.7f, 0}});
    Kit::Puff(root, Place::Sized(180, 180));
    root.Add<PlaySoundOnEnable>("bomb_light", 0.35f);
}

void Explosion(Object& root) {
    ParticleSettings fire = Scatter({"ui/puff"}, {kWhite}, 20, 190, {130, 210});
    // Shorter than Scatter's 0.5 to 0.9 s, so the fire burns out while smoke is still in the air.
    fire.life = {0.4f, 0.65f};
    fire.colorOverLife = {kWhite, kSunny, kFlame, Kit::kRed.bottom};
    ParticleSettings smoke = Scatter({"ui/puff"}, {kSmoke}, 14, 260, {120, 190});
    smoke.delay = 0.06f;
    ParticleSettings bang = Emblem("boosters/bang", 520, 0.32f);
    // A random turn makes the picture look different from one blast to the next.
    bang.angle = {0, 360};
    PlayOnce(
        root,
        {Shockwave(kWhite, 900), smoke, fire, bang, Flash(kSunny, 800),
         Scatter({"ui/star", "ui/confetti"}, {kSunny, kFlame, Kit::kBlue.top, kWhite}, 26, 480, {26, 54})},
        "explosion");
    // This shakes the camera and not the root, and it starts when the effect is built.
    ShakeHeap(0.16f);
}

}  // namespace Systems::BoosterEffects
