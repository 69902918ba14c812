/*
 * Builds the place where a level is played and returns its parts as ArenaParts. Canvas metrics are
 * turned into world units by TrayInside, and the tray's walls and the toy size follow from that,
 * so colliders and picture agree. AddArena depends on its order: the camera needs the floor
 * picture, and the walls need both the fitted camera and the position of the hole. SetUpGrip and
 * SetUpHole then pass the arena's values on to the input and the hole.
 */
#include "level/arena/arena_layout.h"

#include "engine/object/screen.h"
#include "engine/render/ground.h"
#include "engine/ui/canvas.h"
#include "kit/backdrops.h"
#include "level/arena/arena_camera.h"
#include "level/arena/arena_metrics.h"
#include "level/arena/bound_manager.h"
#include "level/hole/hole_layout.h"
#include "level/objects/collectable_object.h"

namespace Systems {
namespace {

using namespace Arena;

constexpr float kTrayLip = 24;  // Canvas units of its picture that hang below it.
constexpr float kCameraHeight = 30;
constexpr float kLowerPlatformHeight = 2.5f;
// Heights are those of the platforms' centres, and a platform is 1 thick. The inner faces are
// therefore at 3 and 10.5, exactly kSpawnDepth apart, and the upper one ends at 11.5, below the
// ceiling.
constexpr float kUpperPlatformHeight = kLowerPlatformHeight + 1 + kSpawnDepth;
constexpr float kCeilingHeight = 13;
constexpr float kThinWall = 0.1f;
constexpr float kFloorDepth = 1;
// Every wall is a block this large behind its face, so that whatever gets into it comes out on the inside.
constexpr float kBlockSize = 60;

constexpr char kFenceLayer[] = "Fence";
constexpr char kHoleLayer[] = "Hole";

struct Look {
    Kit::Palette tray;
    Kit::BackdropLook backdrop;
    Color light;
};

constexpr Look kEasyLook{
    Kit::kBlue, {Color::Hex(0x232B7E), Color::Hex(0x2F3DA0)}, Color::Hex(0x6FA8FF, 0.5f)};
constexpr Look kHardLook{Kit::kRed, {Color::Hex(0x451540), Color::Hex(0x5E1D4E)}, Color::Hex(0xE8739A, 0.4f)};
constexpr Look kExtraHardLook{
    Kit::kPurple, {Color::Hex(0x2A1560), Color::Hex(0x3E1F86)}, Color::Hex(0xA67BFF, 0.45f)};

void SetLayerMatrix() {
    using namespace ObjectLayer;
    // Switches off collisions between one layer and each of the others; pairs not named here keep
    // the setting they have.
    const auto ignore = [](const char* layer, std::initializer_list<const char*> others) {
        for (const char* other : others)
            Physics::IgnoreLayerCollision(Physics::Layer(layer), Physics::Layer(other));
    };
    // Nothing may nudge a touched toy sideways, or the tap would count as a drag.
    ignore(kPicked, {"Default", kFree, kPicked, kDragged, kDropped, kRejected, kFenceLayer});
    // The fence keeps the heap off the hole, and eases back whatever is let go beside it.
    ignore(kFenceLayer, {kDragged, kRejected});
    ignore(kHoleLayer, {kRejected});
}

// An object `thickness` thick that ends at `face`, on the side that `inward` points to.
Object& AddWall(Object& parent, std::string name, Vec3 face, Vec3 inward, float thickness = kThinWall) {
    Object& wall = parent.AddChild(std::move(name));
    // The thickness along the axis of `inward`, 1 along the other two. This relies on `inward`
    // being a unit vector along an axis.
    const Vec3 scale = glm::mix(Vec3(1), Vec3(thickness), glm::abs(inward));
    wall.tag = Role::kBoundary;
    // The centre lies half a thickness behind the face. BoundManager and GameWall work with this
    // position, not with the face.
    wall.SetLocalPosition(face - inward * thickness / 2.0f);
    wall.SetLocalScale(scale);
    // Size and offset are divided by the scale because the object's scale is applied to them
    // again. The block reaches back from the face: for a wall 0.1 thick its centre is 29.95 behind
    // the wall's, and its front is still at `face`.
    auto& collider =
        wall.Add<Collider>(BoxShape{kBlockSize / scale, inward * (thickness - kBlockSize) / 2.0f / scale});
    // Upright walls are slippery, so toys slide down them; floor and ceiling grip.
    collider.friction = inward.y == 0 ? 0.1f : 1;
    return wall;
}

Object& AddPlatform(Object& parent, std::string name, float height) {
    Object& platform = parent.AddChild(std::move(name));
    platform.SetLocalPosition(kUp * height);
    platform.SetLocalScale({kBlockSize, 1, kBlockSize});
    platform.Add<Collider>();
    return platform;
}

// Gives the ceiling.
Object& AddWalls(Object& scene, const Camera& camera, float holeZ) {
    const Rect tray = TrayInside();
    const Vec3 x(1, 0, 0), z(0, 0, 1);
    Object& walls = scene.AddChild("Walls");
    const auto bound = [](Object& wall, BoundType type) -> Object& {
        wall.Add<Bound>(type);
        wall.Add<GameWall>();
        return wall;
    };

    auto& bounds = walls.Add<BoundManager>();
    bounds.leftWall = bound(AddWall(walls, "LeftWall", x * tray.min.x, x), BoundType::Left);
    bounds.rightWall = bound(AddWall(walls, "RightWall", x * tray.max.x, -x), BoundType::Right);
    // This wall is 2 * 1.4 thick, so its centre is 1.4 behind its face. GameWall::MaxBound takes
    // the same 1.4 off again and ends at the face, so the two must change together.
    bounds.upWall =
        bound(AddWall(walls, "UpWall", z * tray.max.y, -z, 2 * GameWall::kFarWallInset), BoundType::Up);
    // The fence between heap and hole. It gets no GameWall, because the box that items may not
    // leave has to include the hole; HoleWall marks that end instead.
    bounds.downWall = AddWall(walls, "DownWall", z * tray.min.y, z);
    bounds.downWall->Add<Bound>(BoundType::Down);
    bounds.downWall->layer = Physics::Layer(kFenceLayer);
    bounds.lowerSpawnPlatform = AddPlatform(walls, "LowerSpawnPlatform", kLowerPlatformHeight);
    bounds.upperSpawnPlatform = AddPlatform(walls, "UpperSpawnPlatform", kUpperPlatformHeight);

    const Vec2 fitted = BoundManager::FittedSize(camera.orthographicSize, Camera::Aspect());
    // What the walls' positions have beyond FittedSize. BoundManager::Awake adds it to FittedSize
    // again, so for the same camera and aspect the sum is the position given here, and
    // Bound::Start leaves the wall in place.
    bounds.screenWidthOffset = bounds.rightWall->LocalPosition().x - fitted.x;
    bounds.screenHeightOffset = bounds.upWall->LocalPosition().z - fitted.y;

    AddWall(walls, "HoleWall", z * (holeZ - 1.5f), z).Add<GameWall>();
    AddWall(walls, "Floor", Vec3(0), kUp, kFloorDepth).Add<GameWall>();
    Object& ceiling = AddWall(walls, "Ceiling", kUp * kCeilingHeight, -kUp);
    ceiling.Add<GameWall>();
    return ceiling;
}

// Gives the picture of everything that lies on the floor.
Object& AddFloorArt(Object& scene, const Look& look) {
    Object& canvas = scene.AddChild("FloorCanvas");
    canvas.Add<Canvas>(-1);
    Kit::Backdrop(canvas, look.backdrop);
    // A fixed size instead of a fill: ArenaCamera::FitScreen compares later canvas sizes with this
    // one to find its zoom.
    Object& floor = Kit::Group(canvas, Place::Centre({0, 0}, Screen::CanvasSize()), "Floor");
    Object& tray =
        Kit::Group(floor, Place::Fill({kTrayMargin, kTrayDepth, kTrayMargin, kTrayHeight}), "Tray");
    Kit::Shape(tray, Place::Fill(kTrayRim / 2), "level/tray_light", look.light);
    // The negative inset lets the picture reach 24 units below the group, so the lip does not
    // count as part of the tray.
    Kit::Shape(tray, Place::Fill({0, 0, 0, -kTrayLip}), fmt::format("level/tray_{}", look.tray.name));
    return floor;
}

void AddPreferences(Object& scene) {
    auto& preferences = scene.AddChild("Preferences").Add<CollectableObjectPreferences>();
    preferences.pickObjectSound = "pick";
    preferences.pickObjectSoundLevel = 0.4f;
    preferences.objectHitSound = "hit";
    preferences.objectHitSoundLevel = 0.15f;
    preferences.scalingPower = 1.3f;
    preferences.tapThreshold = 200;  // A click lasts longer than a finger's tap.
}

}  // namespace

// Picked and dragged toys are left out, so a toy in hand is not found a second time. Rejected ones
// can be taken again at once.
LayerMask Arena::PickableLayers() {
    return Physics::Mask({ObjectLayer::kFree, ObjectLayer::kDropped, ObjectLayer::kRejected});
}

float Arena::ToySize(int toyCount) {
    // A hundred toys cover the usual tray about once. Larger heaps grow deeper more than their toys shrink.
    constexpr float kUsualArea = 74, kUsualCount = 100, kUsualSize = 0.78f, kLargest = 1.15f;
    const Vec2 tray = TrayInside().Size();
    // No toys count as one, which keeps the power below from dividing by zero. In a tray of the
    // usual area 100 toys get a size of 0.78, 200 about 0.65, and very small heaps stop at 1.15.
    const float crowding = std::max(toyCount, 1) / kUsualCount;
    return std::min(kUsualSize * std::sqrt(tray.x * tray.y / kUsualArea) / std::pow(crowding, 0.26f),
                    kLargest);
}

Rect TrayInside() {
    // Distances from the middle of the canvas to the inner side of the rim. On a canvas of 1080 by
    // 1920 this is (514, 934), which gives x from -4.23 to 4.23 and z from -4.28 to 4.5.
    const Vec2 half = Screen::CanvasSize() / 2.0f - kTrayRim;
    return {Vec2(kTrayMargin - half.x, kTrayHeight - half.y) / kUnitsPerWorldUnit,
            Vec2(half.x - kTrayMargin, half.y - kTrayDepth) / kUnitsPerWorldUnit};
}

ArenaParts AddArena(Object& scene, LevelDifficulty difficulty) {
    const Look look = LevelDifficultyBank::ByDifficulty(difficulty, kEasyLook, kHardLook, kExtraHardLook);
    SetLayerMatrix();
    AddPreferences(scene);
    scene.AddChild("Ground").Add<Ground>();

    Object& floor = AddFloorArt(scene, look);
    Object& eye = scene.AddChild("Main Camera");
    eye.SetLocalPosition(kUp * kCameraHeight);
    // The constructor has already fitted the camera, so AddWalls can read its orthographicSize.
    const auto& camera = eye.Add<ArenaCamera>(floor);

    const HoleParts hole = AddHole(scene, floor, look.tray);
    // The layer lets rejected toys pass the hole's trigger without being taken in again.
    hole.collider.object.layer = Physics::Layer(kHoleLayer);
    Object& ceiling = AddWalls(scene, camera, hole.object.LocalPosition().z);
    return {scene.AddChild("Objects"), ceiling, hole.object, hole.collider, hole.effects,
            hole.particleHolder};
}

void SetUpGrip(Grip& grip) {
    grip.flickThreshold = kFlickThreshold;
    grip.objectPickHeight = kPickHeight;
    grip.layerMask = PickableLayers();
}

// Needs the parts that AddArena returned, as the hole draws its effects from their pool.
void SetUpHole(HoleMouth& hole, const ArenaParts& arena) {
    hole.objectPool = arena.holeEffects;
    hole.hexagonTargetPositionOffset = kHoleTargetOffset;
    hole.landingRotation = kLandingRotation;
    hole.rejectForce = kRejectForce;
    hole.validActiveClips = {"goal_1", "goal_2", "goal_3"};
    hole.validActiveVolume = kGoalVolume;
}

}  // namespace Systems
