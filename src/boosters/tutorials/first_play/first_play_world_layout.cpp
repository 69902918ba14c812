// The toys, hands and hole of the first-play tutorial. first_play_layout.cpp has its screen.
#include "boosters/tutorials/first_play/first_play_layout.h"
#include "boosters/tutorials/first_play/new_tutorial_hexagon_manager.h"
#include "boosters/tutorials/first_play/new_tutorial_picking.h"
#include "boosters/tutorials/first_play/tutorial_coach.h"
#include "engine/render/camera.h"
#include "kit/kit.h"
#include "level/arena/arena_layout.h"
#include "level/arena/bound_manager.h"
#include "level/objects/collectable_object_bank.h"

namespace Systems {
namespace {

// One row of the table below. The tag made from isTarget tells the toys to collect from those that
// only fill the tray.
struct Toy {
    const char* name;
    bool isTarget;
    Vec2 at;     // From the tray's bottom left (0, 0) to its top right (1, 1).
    float lean;  // Degrees.
};

// The targets are pointed out in this order, and each that is dragged has a clear way to the hole.
constexpr Toy kToys[] = {
    {"duck", true, {0.5f, 0.55f}, 0},        {"duck", true, {0.2f, 0.42f}, 12},
    {"donut", true, {0.81f, 0.6f}, -10},     {"donut", true, {0.38f, 0.85f}, 8},
    {"donut", true, {0.82f, 0.17f}, 14},     {"strawberry", false, {0.14f, 0.72f}, 20},
    {"tractor", false, {0.66f, 0.84f}, -12}, {"ice_cream", false, {0.88f, 0.87f}, -25},
    {"pig", false, {0.14f, 0.14f}, 10},      {"grapes", false, {0.72f, 0.38f}, -18},
};
constexpr float kToySize = 1.15f;
constexpr float kDropHeight = 1.6f;
// x tilts the toy and y turns it; AddToy applies them as separate rotations.
constexpr Vec3 kThreeQuarterView{28, -28, 0};
constexpr Color kGuideLight = Color::Hex(0xFFF0A3);

void AddToy(Object& objects, const Toy& toy) {
    const Rect tray = TrayInside();
    Object& object = objects.AddChild(toy.name);
    object.tag = toy.isTarget ? Role::kValidActive : Role::kInvalid;
    object.layer = Physics::Layer(ObjectLayer::kFree);
    // World x falls as at.x rises, so its Lerp runs from max to min: in a tray from -4 to 4, an
    // at.x of 0.2 gives 4 - 0.2 * 8 = 2.4. at.y goes to z, from min to max.
    object.SetLocalPosition(
        {Lerp(tray.max.x, tray.min.x, toy.at.x), kDropHeight, Lerp(tray.min.y, tray.max.y, toy.at.y)});
    // Read from the right: the toy turns by -28 about its own upright, tilts by 28, leans within
    // the picture plane and is then laid to face the camera above. In another order the lean would
    // change which side of the toy is seen, and not just its angle on the screen.
    object.SetLocalRotation(kLookingDown * Euler({0, 0, toy.lean}) * Euler({kThreeQuarterView.x, 0, 0}) *
                            Euler({0, kThreeQuarterView.y, 0}));
    AddToyBody(object, ToyAddress(toy.name), kToySize);
    // Here a toy should look just as it does on its card.
    object.Get<Rigidbody>()->freezeRotation = true;
    object.Add<NewTutorialCollectableObject>();
}

SpriteRenderer& AddOverToys(Object& parent, std::string name, Sprite sprite, float size, Vec3 offset) {
    auto& picture = parent.AddChild(std::move(name)).Add<SpriteRenderer>(sprite, Vec2(size));
    picture.object.SetLocalPosition(offset);
    picture.overModels = true;
    return picture;
}

// Its fingertip is at the object's place.
template <class Hand>
Hand& AddHand(Object& scene, std::string name) {
    Hand& hand = scene.AddChild(std::move(name)).Add<Hand>();
    hand.object.SetLocalRotation(kLookingDown);
    // The picture is 2.4 high and its centre is 1.15 below, so its top edge lies 0.05 above the
    // object's place, near the fingertip.
    hand.spriteRenderer = AddOverToys(hand.object, "Picture", "icons/hand", 2.4f, {0.3f, -1.15f, 1});
    // Just the picture is off; the object stays active unless the caller switches it off, as
    // AddDragHand does.
    hand.spriteRenderer->SetEnabled(false);
    hand.activationDuration = 1.2f;
    return hand;
}

DragHand& AddDragHand(Object& scene, Object& hole) {
    auto& hand = AddHand<DragHand>(scene, "DragHand");
    // GetDragTutorial hangs the hand on its target first and then activates it.
    hand.object.SetActive(false);
    hand.hexagonTarget = hole;
    hand.goHexagonDuration = 0.9f;
    hand.goObjectDuration = 0.35f;

    // Starts without a sprite. The trail of particles sits on the same object and so starts
    // wherever the ghost is.
    auto& ghost = AddOverToys(hand.object, "Ghost", {}, 2.3f, Vec3(0));
    ghost.color.a = 0.7f;
    ghost.object.Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/disc"},
                                                      .colors = {kGuideLight},
                                                      .looping = true,
                                                      .spacing = 46,
                                                      .life = 1.1f,
                                                      .size = 26,
                                                      .sizeOverLife = {0, 0.2f, 1, 1, 1, 0.9f, 0.7f, 0.4f}});
    hand.dragParticle = ghost.object;
    return hand;
}

// One hand serves all the tap steps, unlike the drags, which use up one each.
TapHand& AddTapHand(Object& scene) {
    auto& hand = AddHand<TapHand>(scene, "TapHand");
    hand.punchPower = -0.22f;
    hand.waitDuration = 0.55f;
    hand.tapParticle = hand.object.AddChild("Ripple");
    // Inactive between taps. The burst is a single ring, and WhenDone::Hide puts the object away
    // after it, ready to be shown for the next tap.
    hand.tapParticle->SetActive(false);
    hand.tapParticle->Add<ParticleSystem>(ParticleSettings{.sprites = {"ui/ring"},
                                                           .duration = 0.1f,
                                                           .burst = 1,
                                                           .life = 0.5f,
                                                           .size = 340,
                                                           .sizeOverLife = {0.2f, 0.75f, 1},
                                                           .alphaOverLife = {1, 0.7f, 0}},
                                          ParticleSystem::WhenDone::Hide);
    return hand;
}

// Laid flat like the hands. The glow pulses while the rays turn, so they are two children, and
// moving the parent carries both.
Object& AddSpotlight(Object& scene) {
    Object& spotlight = scene.AddChild("Spotlight");
    spotlight.SetLocalRotation(kLookingDown);
    auto& glow = spotlight.AddChild("Glow").Add<SpriteRenderer>("ui/glow", Vec2(4.2f));
    auto& rays = spotlight.AddChild("Rays").Add<SpriteRenderer>("ui/rays", Vec2(4.8f));
    glow.color = rays.color = kGuideLight;
    Kit::Breathe(glow, 0.12f, 1.2f);
    Kit::Spin(rays, 14);
    return spotlight;
}

}  // namespace

// Also completes the CollectTutorial and its coach, which must exist already, with the hands and
// the spotlight that live in the 3D world.
Object& AddFirstPlayWorld(Object& scene) {
    const ArenaParts arena = AddArena(scene);
    BoundManager::Instance()->DeactivateSpawnPlatforms();
    for (const Toy& toy : kToys) AddToy(arena.objects, toy);
    SetUpHole(arena.hole.Add<NewTutorialHexagonManager>(), arena);

    auto& input = scene.AddChild("Input").Add<NewTutorialMovementManager>();
    SetUpGrip(input);
    input.objects = arena.objects;

    const auto tutorial = CollectTutorial::Instance();
    for (const CollectTutorialType type : tutorial->tutorialTypes) {
        // An accepted drag destroys its hand, so there must be one for each Drag in the list, here
        // two. With none left, GetDragTutorial would point at nothing.
        if (type == CollectTutorialType::Drag) tutorial->dragHands.push_back(AddDragHand(scene, arena.hole));
    }
    // AddStep puts the coach on the same object as the CollectTutorial.
    auto& coach = *tutorial->object.Get<TutorialCoach>();
    coach.tapHand = AddTapHand(scene);
    coach.spotlight = AddSpotlight(scene);
    return arena.objects;
}

}  // namespace Systems
