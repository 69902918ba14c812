/*
 * Builds the celebration panel and hands its parts to MetaEndAnimationPanel through the panel's
 * fields. Everything is made in its starting state: the dimmer and the map's name are transparent,
 * and the fireworks wait to be played. The panel's Play then sets the parts off in turn. The
 * fireworks come from two tables, so one more needs only another entry.
 */
#include "core/panels/scene_ui.h"
#include "engine/animation/rig.h"
#include "kit/kit.h"
#include "meta/maps/areas/meta_end_animation_panel.h"
#include "meta/maps/meta_data_manager.h"

namespace Systems {
namespace {

struct Burst {
    Vec2 at;
    Color color;
};

constexpr Color kPink = Color::Hex(0xFF7DB8);
// For a rocket the point is where it flies to, while for a burst it is where the firework stands.
constexpr Burst kRockets[] = {{{-330, 660}, Kit::kGold.top}, {{350, 560}, kPink}};
constexpr Burst kBursts[] = {
    {{-340, -80}, Kit::kGreen.top}, {{20, 740}, Kit::kBlue.top}, {{350, -150}, Kit::kGold.top}};
constexpr float kLaunchY = -1300;

template <class Kind>
Kind& AddFirework(Object& parent, Vec2 at, Color color) {
    auto& firework = Kit::Group(parent, Place::Centre(at, {0, 0}), "Firework").Add<Kind>();
    // The type of firework depends on Kind, so the call below needs the template keyword; without
    // it the compiler would read the angle bracket as a comparison.
    firework.particleSystem =
        Kit::Group(firework, Place::Sized(0, 0), "Sparks")
            .template Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle", "ui/star"},
                                                           .colors = {color, color, kWhite},
                                                           .burst = 70,
                                                           .life = {0.9f, 1.3f},
                                                           .speed = {380, 980},
                                                           .gravity = {0, -260},
                                                           .drag = 3.2f,
                                                           .size = {28, 56},
                                                           .spin = {-200, 200},
                                                           .sizeOverLife = {0.6f, 1, 0.9f, 0}});
    // The sparks must wait for the panel's Play, not go off as soon as the layout is shown.
    firework.particleSystem->playsWhenShown = false;
    // Equal to the longest life of a spark above, so the two should be changed together.
    firework.duration = 1.3f;
    return firework;
}

BaseSpineAnimation& PopsInAndOut(Object& thing) {
    // MetaEndAnimationPanel::Play starts the first animation through Play and the second through
    // PlayOther.
    return thing.Add<BaseSpineAnimation>(thing.Add<Rig>("rigs/pop"), "in", "out");
}

void SparkleLayout(Object& root) {
    // The longest life, 0.5 seconds, equals kSparkleSeconds, after which CompleteMetaAnimation
    // destroys the sparkles. A longer life would be cut off.
    root.Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle"},
                                              .colors = {kWhite, Kit::kGold.top},
                                              .burst = 7,
                                              .area = {190, 170},
                                              .life = {0.35f, 0.5f},
                                              .size = {60, 110},
                                              .sizeOverLife = {0, 1, 0}});
    root.SetAnchoredPosition({0, 90});
}

}  // namespace

void MetaEndAnimationLayout(Object& root) {
    root.SetPlace(Place::Fill());
    // One step above the blocker, because the panel holds one while it plays and the tap that ends
    // the celebration must still get through.
    root.Add<Canvas>(CanvasOrder::kBlocker + 1);
    auto& panel = root.Add<MetaEndAnimationPanel>();
    // Starts fully transparent; Play fades it to targetFade.
    panel.imgBG = Kit::Dimmer(root, Kit::kDimmed.WithAlpha(0));
    panel.sparkle = {"Sparkle", SparkleLayout};
    panel.sparkleAudioClip = "sparkle";

    for (const auto& [at, color] : kBursts) panel.fireworks.push_back(AddFirework<Firework>(root, at, color));
    for (const auto& [at, color] : kRockets) {
        // A rocket starts at half its target's x, so it drifts outwards as it climbs: the one
        // aimed at {-330, 660} leaves from {-165, -1300}.
        auto& rocket = AddFirework<MoveableFirework>(root, {at.x / 2, kLaunchY}, color);
        rocket.target = Kit::Group(root, Place::Centre(at, {0, 0}), "Target");
        panel.moveableFireworks.push_back(rocket);
    }

    Object& logo = Kit::Group(root, Place::Centre({0, 380}, {960, 480}), "Logo");
    Kit::Rays(logo, Place::Sized(1200, 1200));
    Kit::Icon(logo, Place::Fill(), "tasks/area_complete");
    panel.logoAnimation = PopsInAndOut(logo);

    Object& nubo = Kit::Group(root, Place::Centre({0, -130}, {540, 450}), "Nubo");
    // Has a single animation, since the panel never plays this part out again.
    panel.nuboAreaCompletedAnimation =
        nubo.Add<BaseSpineAnimation>(nubo.Add<Rig>("rigs/nubo"), "area_completed");

    Object& ribbon = Kit::Group(root, Place::Centre({0, -440}, {900, 200}), "Banner");
    // The name is read when the layout runs, so the panel has to be instantiated while the
    // completed map is still the current one.
    Text& name =
        Kit::Ribbon(ribbon, Place::Fill(), MetaDataManager::Map(MetaDataManager::GetCurrentMapID()).Header);
    panel.ribbonAnimation = PopsInAndOut(ribbon);
    panel.txt = name.object.Add<TextFade>();
    panel.txt->txt = name;
    // Transparent until the panel calls FadeIn, a step after the logo.
    name.color = name.color.WithAlpha(0);

    Kit::Confetti(root);
    Kit::TapAnywhere(root, "Tap to continue").Wire(panel, &MetaEndAnimationPanel::OnPointerUp);
}

}  // namespace Systems
