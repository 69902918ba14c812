/*
 * Turns a map's weather, a building's effect and a building's size into particle emitters. The two
 * SettingsOf overloads choose the look by enum, mostly on top of the shared bases Falling and
 * Twinkling, and their callers place a group and pass both to AddEndless, which makes the result
 * loop. AddBuildingDust goes another way: it works out two timed systems from the size it is given
 * and puts them on an object that the caller already has.
 */
#include "meta/maps/map_effects.h"

#include "engine/particles/particle_system.h"
#include "kit/kit.h"

namespace Systems {
namespace {

constexpr Color kPaleGold = Color::Hex(0xFFF0A3);

// The alpha curve starts and ends at 0, so a piece fades in and out and its birth and death do not
// show, wherever in the area they happen.
ParticleSettings Falling(Sprite sprite, std::vector<Color> colors, float rate, Between size) {
    return {.sprites = {sprite},
            .colors = std::move(colors),
            .rate = rate,
            .life = {4, 6},
            .speed = {50, 110},
            .direction = -70,
            .spread = 40,
            .size = size,
            .angle = {0, 360},
            .spin = {-90, 90},
            .alphaOverLife = {0, 1, 1, 1, 1, 0}};
}

// Here the size does what alpha does in Falling: it grows from 0 and shrinks back to 0 while alpha
// stays at 1. No speed is set, so a caller that wants movement, as the fireflies do, must add it.
ParticleSettings Twinkling(Sprite sprite, Color color, float rate, Between life) {
    return {.sprites = {sprite},
            .colors = {color},
            .rate = rate,
            .life = life,
            .size = {26, 48},
            .sizeOverLife = {0, 1, 0.7f, 0},
            .alphaOverLife = {1}};
}

ParticleSettings SettingsOf(MapWeather weather) {
    switch (weather) {
        case MapWeather::petals: {
            ParticleSettings petals = Falling("ui/disc", {Color::Hex(0xFFB8D9), kWhite}, 3, {13, 19});
            petals.flutter = {0.4f, 0.9f};
            return petals;
        }
        case MapWeather::snow: return Falling("ui/disc", {kWhite}, 22, {8, 18});
        case MapWeather::fireflies: {
            ParticleSettings fireflies = Twinkling("ui/glow", Color::Hex(0xFFF78A), 7, {2.5f, 4});
            fireflies.speed = {15, 45};
            return fireflies;
        }
        // Breaks to the return below the switch, which also gives a value outside the enum
        // something to show.
        case MapWeather::glints: break;
    }
    return Twinkling("ui/sparkle", kWhite, 9, {0.8f, 1.3f});
}

ParticleSettings SettingsOf(MapEffect effect) {
    switch (effect) {
        case MapEffect::smoke:
            return {.sprites = {"ui/puff"},
                    .rate = 1.7f,
                    .life = 2.6f,
                    .speed = {40, 50},
                    .spread = 16,
                    .gravity = {14, 0},
                    .size = {50, 66},
                    .spin = {-30, 30},
                    .sizeOverLife = {0.25f, 0.7f, 1},
                    .alphaOverLife = {0.95f, 0.8f, 0}};
        case MapEffect::spray:
            return {.sprites = {"ui/disc"},
                    .colors = {kWhite, Color::Hex(0xBDEBFF)},
                    .rate = 22,
                    .life = 0.75f,
                    .speed = {130, 190},
                    .spread = 56,
                    .gravity = {0, -560},
                    .size = {8, 14}};
        case MapEffect::fire:
            return {.sprites = {"ui/disc"},
                    .rate = 14,
                    .area = {22, 0},
                    .life = 0.65f,
                    .speed = {60, 95},
                    .spread = 20,
                    .size = {24, 34},
                    .sizeOverLife = {0.8f, 1, 0.55f, 0.1f},
                    .colorOverLife = {kPaleGold, Kit::kGold.bottom, Kit::kRed.bottom}};
        // `none` shares the exit of `glints`, so this function would give it sparkles.
        // AddMapEffect has to turn it away before asking.
        case MapEffect::none:
        case MapEffect::glints: break;
    }
    ParticleSettings glints = Twinkling("ui/sparkle", kPaleGold, 3, {0.7f, 1.1f});
    glints.area = {130, 100};
    return glints;
}

void AddEndless(Object& emitter, ParticleSettings settings) {
    // Set here and not in the tables above, so that weather and building effects cannot differ in
    // it. The settings come by value, which leaves the caller's copy as it was.
    settings.looping = settings.prewarm = true;
    emitter.Add<ParticleSystem>(std::move(settings));
}

}  // namespace

void AddWeather(Object& map, MapWeather weather) {
    ParticleSettings settings = SettingsOf(weather);
    // Replaces whatever area the weather had. It comes to 1440 by 2520 units: the zenith is
    // measured from the middle, so an area centred there must be twice as high to reach 1260.
    settings.area = {GroundPlan::kSize.x, 2 * GroundPlan::kZenith};
    AddEndless(Kit::Group(map, Place::Sized(0, 0), "Weather"), std::move(settings));
}

void AddMapEffect(Object& building, Vec2 source, MapEffect effect) {
    // Leaves before the group is made, so a building without an effect gets no empty "Effect"
    // object.
    if (effect == MapEffect::none) return;
    AddEndless(Kit::Group(building, Place::Centre(source, {0, 0}), "Effect"), SettingsOf(effect));
}

void AddBuildingDust(Object& dust, Vec2 size) {
    constexpr float kHammeringSeconds = 0.42f;
    // The numbers follow the building. For a size of 300 by 300 the puffs start within 180 by 120
    // units and are 114 to 174 units large. A puff born at the very end, at 0.42 s, may live
    // another 0.42 s, so the cloud outlasts the hammering.
    const ParticleSettings cloud{.sprites = {"ui/puff"},
                                 .duration = kHammeringSeconds,
                                 .burst = 8,
                                 .rate = 50,
                                 .area = size * Vec2(0.6f, 0.4f),
                                 .life = {0.3f, 0.42f},
                                 .speed = {30, 150},
                                 .size = {size.x * 0.38f, size.x * 0.58f},
                                 .spin = {-120, 120},
                                 .sizeOverLife = {0.3f, 1, 1, 0},
                                 .alphaOverLife = {1}};
    // Chips keep one size for every building. They live 0.7 s, longer than a puff, so the last of
    // them are gone about 1.12 s after the start.
    const ParticleSettings chips{.sprites = {"ui/confetti"},
                                 .colors = {Color::Hex(0xC9853F), Color::Hex(0xE8AE68), Kit::kRed.top},
                                 .duration = kHammeringSeconds,
                                 .rate = 40,
                                 .life = 0.7f,
                                 .speed = {520, 820},
                                 .spread = 100,
                                 .gravity = {0, -2300},
                                 .size = {18, 30},
                                 .spin = {-600, 600}};
    dust.Add<ParticleSystem>(std::vector{chips, cloud});
}

}  // namespace Systems
