/*
 * Builds the celebration screen and hands its pieces to LevelEndAnimationPanel, which plays them
 * later. The helpers make one rig, burst, rocket, firework or horn each and return the component
 * to work with; CelebrationLayout places them and fills in the panel. Much of it starts clear,
 * inactive or waiting, since the panel's sequence decides when it appears. That sequence uses the
 * references unchecked, so each has to be set here.
 */
#include "kit/kit.h"
#include "level/ending/ending_layout.h"
#include "level/ending/level_end_animation_panel.h"

namespace Systems {
namespace {

// The rig is added first, as the animation is built from it. The other clip is for PlayOther,
// which the panel calls on the logo and the ribbon; the horns and Nubo go without.
BaseSpineAnimation& Animate(Object& object, std::string_view rig, std::string clip, std::string other = {}) {
    return object.Add<BaseSpineAnimation>(object.Add<Rig>(rig), std::move(clip), std::move(other));
}

// One ParticleSystem holds three layers: a single short flash, 46 fast streaks and 26 slower stars
// that last longer.
ParticleSystem& AddBurst(Object& object, const Kit::Palette& palette) {
    const ParticleSettings flash{.sprites = {"ui/glow"},
                                 .colors = {palette.top},
                                 .additive = true,
                                 .burst = 1,
                                 .life = 0.45f,
                                 .size = 620,
                                 .sizeOverLife = {0.4f, 1, 1},
                                 .alphaOverLife = {1, 0.5f, 0}};
    const ParticleSettings streaks{.sprites = {"ui/disc"},
                                   .colors = {palette.top, palette.top, kWhite},
                                   .burst = 46,
                                   .life = {0.6f, 0.9f},
                                   .speed = {800, 1000},
                                   .gravity = {0, -260},
                                   .drag = 3.6f,
                                   .size = 15,
                                   .stretch = 4,
                                   .facesMotion = true,
                                   .sizeOverLife = {1, 1, 0.2f}};
    const ParticleSettings stars{.sprites = {"ui/star", "ui/sparkle"},
                                 .colors = {palette.top, Kit::kGold.top},
                                 .burst = 26,
                                 .life = {0.8f, 1.2f},
                                 .speed = {200, 680},
                                 .gravity = {0, -300},
                                 .drag = 3.2f,
                                 .size = {26, 46},
                                 .spin = {-200, 200},
                                 .sizeOverLife = {0.6f, 1, 0.8f, 0}};
    auto& burst = object.Add<ParticleSystem>(std::vector{flash, streaks, stars});
    // Otherwise the burst would go off as soon as the screen is shown, not when its firework calls
    // for it.
    burst.playsWhenShown = false;
    return burst;
}

MoveableFirework& AddRocket(Object& sky, Vec2 to, const Kit::Palette& palette) {
    // The rocket starts 80 below the bottom edge and nearer the middle than its target: for x =
    // -320 it starts at -128 and so flies outwards.
    Object& rocket = sky.AddChild("Rocket", Place::Bottom({to.x * 0.4f, -80}, {0, 0}));
    rocket.AddChild("Trail").Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle"},
                                                                  .colors = {palette.top, kWhite},
                                                                  .looping = true,
                                                                  .spacing = 22,
                                                                  .life = {0.2f, 0.4f},
                                                                  .speed = {10, 60},
                                                                  .size = {26, 48},
                                                                  .sizeOverLife = {1, 0}});
    auto& firework = rocket.Add<MoveableFirework>();
    firework.particleSystem = AddBurst(rocket, palette);
    // The target is a child of the sky, not of the rocket, or it would move along with it.
    firework.target = sky.AddChild("Target", Place::Centre(to, {0, 0}));
    return firework;
}

Firework& AddFirework(Object& sky, Vec2 at, const Kit::Palette& palette) {
    auto& firework = sky.AddChild("Firework", Place::Centre(at, {0, 0})).Add<Firework>();
    firework.particleSystem = AddBurst(firework.object, palette);
    return firework;
}

BaseSpineAnimation& AddHorn(Object& parent, Vec2 at, float degrees) {
    Object& holder = parent.AddChild("Horn", Place::Centre(at, {0, 0}));
    // The sign of x mirrors the horn and its tilt, so one rig and one angle serve both sides: at x
    // = -250 the scale is -1 and the angle -32. An x of 0 would scale it to nothing.
    holder.SetLocalScale({glm::sign(at.x), 1, 1});
    holder.SetAngle(degrees * glm::sign(at.x));
    return Animate(holder.AddChild("Rig", Place::Sized(340, 340)), "rigs/party_horn", "blow");
}

void CelebrationLayout(Object& root) {
    root.SetPlace(Place::Fill());
    auto& panel = root.Add<LevelEndAnimationPanel>();
    // Children added later lie over earlier ones, so the dimmer comes first. PlaySequence fades it
    // in from alpha 0.
    panel.imgBG = Kit::Dimmer(root, Kit::kDimmed.WithAlpha(0));
    panel.moveableFireworks = {AddRocket(root, {-320, 690}, Kit::kGold),
                               AddRocket(root, {330, 620}, Kit::kBlue)};
    panel.fireworks = {AddFirework(root, {-330, -560}, Kit::kGreen),
                       AddFirework(root, {310, -620}, Kit::kRed), AddFirework(root, {20, 780}, Kit::kPurple)};

    Object& logo = Kit::Group(root, Place::Centre({0, 400}, {840, 490}), "Logo");
    Kit::Rays(logo, Place::Sized(1300, 1300), Kit::kSunlight.WithAlpha(0.6f));
    Kit::Icon(logo, Place::Fill(), "brand/logo");
    panel.logoAnimation = Animate(logo, "rigs/banner", "pop", "leave");

    panel.hornsAnimations = {AddHorn(root, {-250, -200}, 32), AddHorn(root, {250, -200}, 32)};
    Object& nubo = Kit::Group(root, Place::Centre({0, -70}, {564, 470}), "Nubo");
    panel.nuboLevelWinAnimation = Animate(nubo, "rigs/nubo", "win");
    nubo.SetActive(false);

    Text& words = Kit::Ribbon(root, Place::Centre({0, -350}, {1000, 200}), "Level Complete!");
    // TextFade brings the words in, so they start clear. The banner rig goes on the text's parent,
    // so the words are carried along with the ribbon.
    words.color.a = 0;
    panel.txt = words.object.Add<TextFade>();
    panel.txt->txt = words;
    panel.ribbonAnimation = Animate(*words.object.Parent(), "rigs/banner", "unroll", "leave");
}

}  // namespace

LevelPanel& OpenCelebration() {
    return OpenPanel("LevelEndAnimationPanel", CelebrationLayout);
}

}  // namespace Systems
