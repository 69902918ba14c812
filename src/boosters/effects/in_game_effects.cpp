/*
 * Builds the effects of the boosters that are chosen before a level or found in its heap, out of
 * the shared particle kinds. The four accept effects are one layout with different pictures,
 * colours and sounds. Accepts, growth and strikes go through PlayOnce and destroy their root,
 * while the snowfall, the aura and the marks on added objects loop until their owner removes them.
 */
#include "boosters/effects/in_game_effects.h"

#include "boosters/effects/effect_parts.h"
#include "engine/object/screen.h"
#include "kit/palette.h"

namespace Systems::BoosterEffects {
namespace {

constexpr Color kSpore = Color::Hex(0xFF7DB8);
constexpr Color kFrost = Color::Hex(0xC8F4FF);

void Accept(Object& root, Sprite emblem, Color color, Sprite scrap, const char* sound) {
    ParticleSettings rising = Emblem(emblem, 230, 1);
    // Starting at 620 with a drag of 3, the emblem climbs about 620 / 3, or some 200 units, and
    // slows to a near stop before it shrinks.
    rising.speed = 620;
    rising.spread = 0;
    rising.drag = 3;
    PlayOnce(root,
             {Flash(color, 640), Shockwave(color, 700),
              Scatter({scrap, "ui/sparkle"}, {color, kWhite}, 24, 380, {40, 76}), rising},
             sound);
}

// The number visible at once is about rate times life: the combo aura's rate of 16 gives 10 to 14
// sparkles.
ParticleSettings Twinkles(std::vector<Color> colors, Between radius, float rate) {
    return {.sprites = {"ui/sparkle"},
            .colors = std::move(colors),
            .looping = true,
            .rate = rate,
            .radius = radius,
            .life = {0.6f, 0.9f},
            .size = {44, 80},
            .spin = {-60, 60},
            .sizeOverLife = {0, 1, 0.7f, 0}};
}

}  // namespace

void MushroomAccept(Object& root) {
    // Silent, as is the lightning's accept: their sounds come with MushroomGrowth and
    // LightningStrike.
    Accept(root, "icons/booster_mushroom", kSpore, "ui/disc", nullptr);
}

void LightningAccept(Object& root) {
    Accept(root, "icons/booster_lightning", kSunny, "boosters/spark", nullptr);
}

void FreezeAccept(Object& root) {
    Accept(root, "icons/booster_freeze", kFrost, "boosters/snowflake", "freeze");
}

void ComboAccept(Object& root) {
    Accept(root, "boosters/combo_token", kSunny, "ui/star", "coin_spray");
}

void MushroomGrowth(Object& root) {
    ParticleSettings caps = Scatter({"icons/booster_mushroom"}, {kWhite}, 8, 340, {70, 100});
    // The caps start 90 units out and not all on one point.
    caps.radius = 90;
    PlayOnce(root,
             {Flash(kSpore, 700), Shockwave(kSpore, 560), Shockwave(kWhite, 640, 0.18f),
              Shockwave(kSpore, 720, 0.36f),
              Scatter({"ui/sparkle", "ui/disc"}, {kSpore, kSunny, kWhite}, 26, 400, {20, 56}), caps},
             "mushroom");
}

void LightningStrike(Object& root) {
    // The particle's size sets only the width, and the height follows from the picture. The two
    // constants must keep its proportions, or the bolt's foot misses the target.
    constexpr float kBoltWidth = 300, kBoltHeight = 1200;
    const ParticleSettings bolt{.sprites = {"boosters/bolt_1", "boosters/bolt_2"},
                                .burst = 1,
                                .radius = kBoltHeight / 2,
                                .life = 0.32f,
                                .spread = 0,
                                .size = kBoltWidth,
                                .alphaOverLife = {1, 1, 0.45f, 1, 0.8f, 0}};
    PlayOnce(root, {bolt, Flash(kElectric, 700), Flash(kWhite, 380)}, "lightning");
    ShakeHeap(0.06f);
}

void AfterLightningStrike(Object& root) {
    PlayOnce(root,
             {Shockwave(kElectric, 420), Scatter({"ui/puff"}, {Color::Hex(0xB9B4DA)}, 9, 110, {70, 120}),
              Scatter({"boosters/spark"}, {kSunny, kElectric, kWhite}, 12, 260, {26, 46})});
}

void Snowfall(Object& root) {
    root.Add<ParticleSystem>(ParticleSettings{.sprites = {"boosters/snowflake"},
                                              .colors = {kWhite, kFrost},
                                              .looping = true,
                                              .prewarm = true,
                                              .rate = 12,
                                              .area = Screen::CanvasSize(),
                                              .life = {1.4f, 2.4f},
                                              .speed = {70, 170},
                                              .direction = -100,
                                              .spread = 40,
                                              .size = {28, 64},
                                              .spin = {-70, 70},
                                              .alphaOverLife = {0, 0.9f, 0.9f, 0}});
}

void ComboAura(Object& root) {
    const ParticleSettings coins{.sprites = {"icons/coin"},
                                 .looping = true,
                                 .rate = 5,
                                 .area = {260, 120},
                                 .life = 0.9f,
                                 .speed = {120, 200},
                                 .spread = 40,
                                 .size = {40, 56},
                                 .flutter = 1,
                                 .sizeOverLife = {0, 1, 1, 0}};
    // The sparkles keep to a ring 120 to 160 units out, while the coins rise from a flat area in
    // the middle.
    root.Add<ParticleSystem>(std::vector{Twinkles({kSunny, kWhite}, {120, 160}, 16), coins});
}

void LateObject(Object& root) {
    // Only the twinkles loop; the flash and the ring mark the arrival once. PlayOnce would not do
    // here, as it destroys its root.
    root.Add<ParticleSystem>(
        std::vector{Flash(kSunny, 420), Shockwave(kSunny, 420), Twinkles({kSunny, kWhite}, {40, 100}, 6)});
}

void StreakObject(Object& root) {
    const Color flame = Kit::kPurple.top;
    root.Add<ParticleSystem>(
        std::vector{Shockwave(flame, 560, 0.1f), Twinkles({flame, kSpore}, {60, 110}, 5)});
}

}  // namespace Systems::BoosterEffects
