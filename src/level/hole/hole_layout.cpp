/*
 * Builds the hole in two halves that must agree: a flat picture in the canvas units of the floor
 * art, and an object in world units that carries the trigger, the animator and the effect pools.
 * AddPicture hands the covers and the rim it draws to the animator, with an offset and a speed in
 * canvas units. The returned parts are references to objects that live in the scene.
 */
#include "level/hole/hole_layout.h"

#include "core/sound/sound_components.h"
#include "engine/ui/canvas.h"
#include "kit/effects.h"
#include "level/arena/arena_metrics.h"
#include "level/hole/hole_animator.h"

namespace Systems {
namespace {

constexpr Vec2 kOpening{236, 208};
constexpr Vec2 kRim{320, 290};
constexpr Vec2 kDock{480, 270};
// A column, so that a toy is caught at whatever height it is held; it stops short of the tray.
constexpr Vec3 kTriggerSize{1.2f, 30, 0.7f};

void BuildPuff(Object& effect) {
    Kit::StarBurst(effect, Place::Sized(300, 300));
}

// The ring is a single particle that swells from 0.55 x 400 = 220 to 400 while it fades; the dust
// is twelve puffs that fly outwards and are slowed by drag.
void BuildThrowBack(Object& effect) {
    // Around the toy rather than over it: the player should see which one was refused.
    const ParticleSettings ring{.sprites = {"ui/ring"},
                                .colors = {Kit::kRed.top},
                                .burst = 1,
                                .life = 0.4f,
                                .size = 400,
                                .sizeOverLife = {0.55f, 0.85f, 1},
                                .alphaOverLife = {1, 0.8f, 0}};
    const ParticleSettings dust{.sprites = {"ui/puff"},
                                .burst = 12,
                                .radius = 110,
                                .life = {0.3f, 0.5f},
                                .speed = {200, 420},
                                .drag = 5,
                                .size = {45, 70},
                                .sizeOverLife = {0.5f, 1, 0.2f}};
    effect.Add<ParticleSystem>(std::vector{ring, dust});
    effect.Add<PlaySoundOnEnable>("throw_back", 0.4f);
}

void AddPicture(Object& floorArt, const Kit::Palette& palette, HoleAnimator& animator) {
    Object& picture = Kit::Group(floorArt, Place::Bottom({0, Arena::kHoleHeight}, kOpening), "HolePicture");
    Image& pit = Kit::Shape(picture, Place::Fill(), "level/hole_pit");
    // The covers are children of the masked pit, so whatever slides beyond its shape is cut off
    // and not drawn over the floor.
    pit.object.Add<Mask>();

    // Half the opening, 118 by 208. Centred 59 to either side, the two covers meet in the middle.
    const Vec2 cover(kOpening.x / 2, kOpening.y);
    animator.coverRight = Kit::Shape(pit, Place::Centre({cover.x / 2, 0}, cover), "level/hole_cover").object;
    animator.coverLeft = Kit::Shape(pit, Place::Centre({-cover.x / 2, 0}, cover), "level/hole_cover").object;
    animator.coverLeft->SetLocalScale({-1, 1, 1});
    // 118 x 0.85 = 100.3, so a strip of 17.7 stays in view at each side. At 1000 units a second
    // the covers need about 0.1 s.
    animator.coverOffset = cover.x * 0.85f;
    animator.coversMoveSpeed = 1000;
    animator.objDropDuration = 0.32f;

    Kit::Shape(picture, Place::Centre({0, -12}, kDock), fmt::format("level/hole_dock_{}", palette.name));
    animator.rim = Kit::Shape(picture, Place::Centre({0, 0}, kRim), "level/hole_rim").object;
}

}  // namespace

HoleParts AddHole(Object& scene, Object& floorArt, const Kit::Palette& palette) {
    Object& hole = scene.AddChild("Hole");
    // Turns a height above the floor's bottom edge into a distance from its centre: on a floor
    // 2000 high, a hole at 400 lies at 400 - 1000 = -600 canvas units, which the division converts
    // to world units.
    hole.SetLocalPosition({0, 0, (Arena::kHoleHeight - floorArt.Size().y / 2) / Arena::kUnitsPerWorldUnit});
    auto& collider = hole.Add<Collider>(BoxShape{kTriggerSize, {0, 0, -0.2f}});
    collider.isTrigger = true;
    AddPicture(floorArt, palette, hole.Add<HoleAnimator>());

    Object& particleHolder = hole.AddChild("ParticleHolder");
    auto& effects = hole.AddChild("Effects").Add<ObjectPool>();
    effects.pools = {{{"Puff", BuildPuff}, 4}, {{"ThrowBack", BuildThrowBack}, 3}};
    return {hole, collider, effects, particleHolder};
}

}  // namespace Systems
