/*
 * Assembles particle effects and a few moving pictures from settings worked out at the moment of
 * creation. The particle effects make a named group, measure its width and derive sizes, speeds or
 * areas from it, so resizing the group later does not recompute them. The turning and tapping
 * pictures have no particles: they hand an image to the idle motions instead.
 */
#include "kit/effects.h"

#include "kit/motion.h"

namespace Kit {
namespace {

constexpr float kUsualWidth = 240;  // For a place that is only a point.

// A place without width would scale everything to nothing, so zero or less counts as 240.
float WidthOf(const Object& effect) {
    return effect.Size().x > 0 ? effect.Size().x : kUsualWidth;
}

// The paper itself, without any emission settings. Confetti takes two separate copies and gives
// each its own timing and shape, so a change here alters both the burst and the shower.
ParticleSettings ScrapsOfPaper() {
    return {.sprites = {"ui/confetti", "ui/confetti", "ui/confetti", "ui/star"},
            .colors = {kGold.top, kGreen.top, kBlue.top, kRed.top, kPurple.top, Color::Hex(0xFF7DB8), kWhite},
            .life = {2.6f, 3.8f},
            .gravity = {0, -900},
            .drag = 2,
            .size = {20, 32},
            .angle = {0, 360},
            .spin = {-240, 240},
            .flutter = {0.6f, 1.8f}};
}

}  // namespace

Image& Rays(Parent parent, Place place, Color color) {
    Image& rays = Shape(parent, place, "ui/rays", color);
    rays.object.name = "Rays";
    rays.isRound = true;
    Spin(rays, 24);
    return rays;
}

Image& Glow(Parent parent, Place place, Color color) {
    return Shape(parent, place, "ui/glow", color);
}

ParticleSystem& Sparkles(Parent parent, Place place) {
    Object& effect = Group(parent, place, "Sparkles");
    const float width = WidthOf(effect);
    // A fifth of the width, within limits: 300 gives 60, anything under 200 gives 40 and anything
    // over 450 gives 90.
    const float size = std::clamp(width * 0.2f, 40.0f, 90.0f);
    // The area is at least one sparkle wide and high. A point place falls back to a width of 240,
    // so its twinkles spread over 48 by 48 instead of sitting on one spot. The size curve starts
    // and ends at 0, which lets them appear and vanish without a fade.
    return effect.Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle"},
                                                       .colors = {kWhite, Color::Hex(0xFFF0A3)},
                                                       .looping = true,
                                                       .prewarm = true,
                                                       .rate = 2 + width / 100,
                                                       .area = glm::max(effect.Size(), Vec2(size)),
                                                       .life = {0.7f, 1.2f},
                                                       .size = {size * 0.6f, size},
                                                       .spin = {-50, 50},
                                                       .sizeOverLife = {0, 1, 0.7f, 0},
                                                       .alphaOverLife = {1}});
}

ParticleSystem& Confetti(Parent parent, Place place) {
    Object& effect = Group(parent, place, "Confetti");
    const float width = WidthOf(effect);
    ParticleSettings burst = ScrapsOfPaper();
    burst.burst = 90;
    // Speed follows the width, so the burst fills a small card and a full screen alike: a width of
    // 1000 gives 800 to 2600.
    burst.speed = {width * 0.8f, width * 2.6f};
    burst.spread = 90;

    // Starts from fresh scraps, not from the burst, so none of the burst's count, speed or spread
    // carries over.
    ParticleSettings shower = ScrapsOfPaper();
    shower.delay = 0.3f;
    shower.duration = 2.2f;
    shower.rate = 36;
    shower.area = {width, 0};
    // Half the height lifts the emission line from the middle of the place to its top edge: 200 up
    // in a place 400 high. The area is flat and as wide as the place, and a spread of 0 keeps the
    // scraps from fanning out.
    shower.radius = effect.Size().y / 2;
    shower.spread = 0;
    return effect.Add<ParticleSystem>(std::vector{burst, shower});
}

ParticleSystem& StarBurst(Parent parent, Place place) {
    Object& effect = Group(parent, place, "StarBurst");
    const float width = WidthOf(effect);
    // One ring that grows while it fades. For a width of 240 its full size is 288, and it opens at
    // 0.2 of that, about 58.
    const ParticleSettings ring{.sprites = {"ui/ring"},
                                .colors = {Color::Hex(0xFFF0A3)},
                                .burst = 1,
                                .life = 0.35f,
                                .size = width * 1.2f,
                                .sizeOverLife = {0.2f, 0.75f, 1},
                                .alphaOverLife = {1, 0.7f, 0}};
    // The shortest-lived star lasts 0.45, longer than the ring's 0.35, so the stars are still
    // flying when the ring has gone. The high drag brakes their fast start.
    const ParticleSettings stars{.sprites = {"ui/star", "ui/sparkle"},
                                 .colors = {kGold.top, Color::Hex(0xFFF0A3), kWhite},
                                 .burst = 18,
                                 .life = {0.45f, 0.8f},
                                 .speed = {width * 2, width * 4},
                                 .drag = 4.5f,
                                 .size = {width * 0.14f, width * 0.26f},
                                 .spin = {-260, 260},
                                 .sizeOverLife = {0.6f, 1, 0.8f, 0}};
    return effect.Add<ParticleSystem>(std::vector{ring, stars});
}

ParticleSystem& Puff(Parent parent, Place place) {
    Object& effect = Group(parent, place, "Puff");
    const float width = WidthOf(effect);
    // The puffs are large beside the circle they start in, so they overlap into one cloud: at a
    // width of 200 they measure 60 to 100 and start within 30 of the middle.
    return effect.Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/puff"},
                                                       .burst = 22,
                                                       .radius = {0, width * 0.15f},
                                                       .life = {0.45f, 0.75f},
                                                       .speed = {width * 0.4f, width * 2},
                                                       .drag = 5,
                                                       .size = {width * 0.3f, width * 0.5f},
                                                       .angle = {-30, 30},
                                                       .spin = {-70, 70},
                                                       .sizeOverLife = {0.5f, 1, 0.85f, 0.2f}});
}

Image& Spinner(Parent parent, Place place, Color color) {
    Image& spinner = Shape(parent, place, "ui/spinner", color);
    spinner.object.name = "Spinner";
    Spin(spinner, 1.1f);
    return spinner;
}

Object& PointingHand(Parent parent, Place place) {
    Object& hand = Group(parent, place, "Hand");
    // The picture hangs below the middle: its centre is 112 down and half its height is 110, so
    // its top edge lies 2 under the point.
    Image& picture = Icon(hand, Place::Centre({20, -112}, {220, 220}), "icons/hand");
    // The motion sits on the picture and not on the returned group, which leaves the group's
    // position and angle to the caller.
    Drift(picture, {8, -18}, 0.8f);
    return hand;
}

}  // namespace Kit
