// How each event object is put together: its model, its parts and its tuning.
#include "boosters/events/event_objects_layout.h"

#include "boosters/events/boxes.h"
#include "boosters/events/cannon.h"
#include "boosters/events/color_bomb.h"
#include "boosters/events/event_effects.h"
#include "boosters/events/popcorn.h"
#include "boosters/events/toy_mice.h"
#include "boosters/events/trashcan.h"
#include "boosters/events/treasure_chest.h"
#include "boosters/events/virus.h"
#include "engine/content/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "level/arena/arena_layout.h"

namespace Systems {
namespace {

constexpr char kFolder[] = "event_objects/";
constexpr float kMeshReach = 0.6f;  // Of a baked toy, at size 1.

std::string Model(std::string_view name) {
    return kFolder + std::string(name);
}

// An object of the heap whose look is a child, so that the look can move without the body.
Object& AddLook(Object& object, std::string_view model, float size) {
    // A size of 1.35 gives a scale of 1.35 / 0.6 = 2.25. Children inherit it, so their positions
    // are in the object's own units: a muzzle at 0.85 ends up about 1.9 from the centre.
    object.SetLocalScale(size / kMeshReach);
    Object& look = object.AddChild("Look");
    const Mesh* mesh = look.Add<MeshRenderer>(Model(model)).mesh;
    // The hull is built from the look's mesh but sits on the object itself, so shaking or swelling
    // the look leaves the solid shape as it is.
    object.Add<Collider>(HullShape{mesh});
    object.Add<Rigidbody>();
    object.Add<CollectableObject>();
    return look;
}

// An event object whose parts its layout makes.
CollectableTemplate Shaped(std::string name, Layout layout) {
    // Nothing is added on the layout's behalf: it has to call AddLook, or the object has no mesh,
    // collider or body.
    return std::make_shared<Template>(Template{std::move(name), std::move(layout)});
}

// For kinds whose look and body come from MakeCollectable. The component is added first and handed
// to `wire`, which is captured by copy because the template keeps it after this function has
// returned.
template <class Kind, class Wire>
CollectableTemplate Made(std::string name, float size, Wire wire) {
    return MakeCollectable(name, Model(name), size,
                           [=](Object& object) { wire(object, object.Add<Kind>()); });
}

// Its front towards the camera, turned by `lean` on the screen.
Vec3 FacingUp(float lean, Vec2 view = {28, -28}) {
    // The rightmost turn comes first: yaw by view.y, pitch by view.x, then the lean, and last the
    // pose that faces the camera. Leaning after the view angles keeps it a turn in the plane of
    // the screen.
    const Quat pose = kLookingDown * Euler({0, 0, lean}) * Euler({view.x, 0, 0}) * Euler({0, view.y, 0});
    return glm::degrees(glm::eulerAngles(pose));
}

Object& Point(Object& parent, std::string name, Vec3 at) {
    Object& point = parent.AddChild(std::move(name));
    point.SetLocalPosition(at);
    return point;
}

// AddLook has to come first, since the mass is set on the body that it adds.
void CannonParts(Object& object) {
    Object& barrel = AddLook(object, "canonbig", 1.35f);
    object.Get<Rigidbody>()->mass = 6;
    auto& cannon = object.Add<Cannon>();
    cannon._body = barrel;
    cannon._exitPoint = Point(object, "Muzzle", {0, 0.25f, 0.85f});
    // At the left of the tray, seen from its side, top up the screen and the barrel pointing right.
    cannon._defaultWorldPosition = OnTray({0.15f, 0.62f}, 1);
    // Turning by -90 about Y swings the barrel from +Z to -X, which is screen right because OnTray
    // counts x down from tray.max.x. The 60 about X then leaves the barrel's direction alone and
    // tips the top towards +Z, up the screen.
    const Quat side = glm::angleAxis(glm::radians(60.0f), Vec3(1, 0, 0)) *
                      glm::angleAxis(glm::radians(-90.0f), Vec3(0, 1, 0));
    cannon._defaultWorldRotation = glm::degrees(glm::eulerAngles(side));
    cannon._fireDuration = 7;
    cannon._firePower = 320;
    cannon._radius = 1.2f;
    cannon._fireParticle = {"CannonFire", EventEffects::CannonFire};
    cannon._clip = "cannon";
    cannon._clipVolume = 0.35f;
}

void ColorBombParts(Object& object, std::string_view model) {
    auto& bomb = object.Add<ColorBomb>();
    // The look is a part of its own, so that it can shake while the body lies still.
    bomb._objBomb = AddLook(object, model, 0.95f);
    bomb.Duration = 6;
    bomb._explosionForce = 260;
    bomb._explosionRadius = 2.6f;
    bomb._shakeStrength = 0.04f;
    bomb._colors = {Color::Hex(0xF0403C), Color::Hex(0xFF8A1F), Color::Hex(0xFFC92B), Color::Hex(0x55C23A),
                    Color::Hex(0x27C7B8), Color::Hex(0x2F9BFF), Color::Hex(0x9B5CF6), Color::Hex(0xFF7DB8)};
    // The fuse hangs from the look and shakes with it, so _objBomb must be set before this. The
    // blast below hangs from the object and holds still.
    bomb._activationParticle = bomb._objBomb->AddChild("Fuse");
    EventEffects::LitFuse(*bomb._activationParticle);
    EventEffects::Sparkler(bomb._activationParticle->AddChild("Sparks"));
    bomb._objExplosionParticle = object.AddChild("Blast");
    bomb._objExplosionParticle->SetActive(false);
    EventEffects::PaintBlast(*bomb._objExplosionParticle);
    bomb._clip = "explosion";
    bomb._activateClip = "bomb_light";
}

CollectableTemplate CrateTemplate() {
    return Made<CrateBox>("cratebox", 1.05f, [](Object& object, CrateBox& crate) {
        crate._clipExplode = "crate_break";
        for (int i = 0; i < 4; ++i) {
            Object& board = object.AddChild("CrateBoard");
            // Boards 0 to 3 sit at x -0.3, -0.1, 0.1 and 0.3, and each is 0.1 higher and turned 45
            // degrees further than the last, so no two start in the same pose.
            board.SetLocalPosition({0.2f * (i - 1.5f), 0.1f * i, 0});
            board.SetLocalRotation(Euler({0, 45.0f * i, 0}));
            AddToyBody(board, Model("crate_board"), 0.45f);
            board.tag = Role::kEventObject;
            board.Add<CollectableObject>();
            auto& part = board.Add<CrateBoxPart>();
            part._explosinForce = 180;
            part._explosinRadius = 2;
            board.SetActive(false);
            crate._parts.push_back(part);
        }
    });
}

// It needs no parts here: what it hides reaches it through DependedObjects when the level is set
// up.
CollectableTemplate LuckyBoxTemplate() {
    return Made<LuckyBox>("luckybox", 1, [](Object&, LuckyBox& box) { box._clip = "lucky_box"; });
}

CollectableTemplate PopcornBoxTemplate() {
    return Made<PopcornBox>("popcornbox", 1.3f, [](Object& object, PopcornBox& box) {
        box._divideClip = "popcorn";
        box._punchScaleValue = Vec3(0.15f);
        box._cornNames = {"popcorn_plain", "popcorn_butter", "popcorn_candy"};
        box._forcePower = 9;
        // The upper bound is left out of the draw, so a pop gives 2 or 3 pieces.
        box._minPopCount = 2;
        box._maxPopCount = 4;
        box._exitPoint = Point(object, "Top", {0, 0.9f, 0});
        box._popDuration = 9;
        // Place and rotation are matched by slot, and PopcornBox::Start hides a box whose slot is
        // missing from either list. Two entries in both give room for two boxes; a third place
        // needs a third rotation as well.
        box._staticPositions = {OnTray({0.86f, 0.18f}, 1), OnTray({0.14f, 0.6f}, 1)};
        box._staticRototations = {FacingUp(0, {38, -20}), FacingUp(0, {38, 20})};
    });
}

CollectableTemplate PopcornTemplate(std::string name) {
    return Made<Popcorn>(name, 0.55f, [](Object&, Popcorn&) {});
}

// A template because mouse and virus have a _collectClip outside DivisionLook. The swell is set
// above its default of 0.2 and the shake below its default of 0.08.
template <class Kind>
void LookOfDivision(Kind& kind, AudioClip collect, AudioClip divide) {
    kind._collectClip = collect;
    kind._divideClip = divide;
    kind._punchScaleValue = Vec3(0.25f);
    kind._shakeStrength = 0.06f;
}

CollectableTemplate ToyMiceTemplate() {
    return Made<ToyMice>("toymice", 0.9f, [](Object& object, ToyMice& mouse) {
        LookOfDivision(mouse, "mouse", "mouse_divide");
        Object& key = Point(object, "Key", {0, 0.3f, -0.35f});
        key.SetLocalScale(0.6f);
        key.Add<MeshRenderer>(Model("toymice_key"));
        mouse._wheelTransform = key;
        // Driving uses the agent without asking whether it is there, so a mouse cannot do without
        // one. With a new destination every 2 seconds, a leg at this speed covers about 3.2 units
        // at most.
        auto& agent = object.Add<NavAgent>();
        agent.speed = 1.6f;
    });
}

CollectableTemplate VirusTemplate() {
    return Made<Virus>("virus", 0.8f,
                       [](Object&, Virus& virus) { LookOfDivision(virus, "virus", "virus_divide"); });
}

void TrashcanParts(Object& object) {
    AddLook(object, "trashcan_body", 0.62f);
    auto& can = object.Add<Trashcan>();
    // The lid turns about this point, so it is placed at the back edge, as a hinge for the -100
    // degrees about X.
    can._top = Point(object, "Lid", {0, 0.45f, -0.6f});
    can._top->Add<MeshRenderer>(Model("trashcan_lid"));
    can._exitPoint = Point(object, "Opening", {0, 1.1f, 0});
    can.Duration = 10;
    can.Radius = 1.6f;
    can.MinThrownTrashCount = 1;
    can.MaxThrownTrashCount = 3;
    can._topAngle = -100;
    can._topDuration = 0.35f;
    can.trashNames = {"trash_bottle", "trash_paper", "trash_fishbone"};
    can._topOpenClip = "trash_lid";
}

CollectableTemplate TrashTemplate(std::string name) {
    // Trash is pushed without ForceMode::Impulse, unlike popcorn, so this 260 and the popcorn
    // box's 9 are not on one scale.
    return Made<Trash>(name, 0.7f, [](Object&, Trash& trash) { trash._jumpPower = 260; });
}

CollectableTemplate ChestTemplate() {
    return Made<TreasureChest>("treasurechestbig", 1.6f, [](Object& object, TreasureChest& chest) {
        object.Get<Rigidbody>()->mass = 8;
        chest._keyholePoint = Point(object, "Keyhole", {0, 0.1f, 0.45f});
        // Reaching well above it, so that a key carried over the heap that buries the chest finds it too.
        Object& lock = Point(object, "Lock", {0, 0, 0});
        // A child of its own keeps the trigger apart from the chest's solid collider. Its centre
        // lies 2.6 along Z, so it reaches mostly out of the front.
        lock.Add<Collider>(BoxShape{{1.3f, 1.2f, 6}, {0, 0, 2.6f}}).isTrigger = true;
        chest._staticWorldPoint = OnTray({0.5f, 0.72f}, 1);
        chest._staticWorldRotation = FacingUp(0, {40, 0});
        chest._objParticle = object.AddChild("Burst");
        chest._objParticle->SetActive(false);
        EventEffects::TreasureBurst(*chest._objParticle);
        chest._explosionRadius = 3.2f;
        chest._explosionForce = 240;
        chest._clip = "treasure_burst";
    });
}

CollectableTemplate KeyTemplate() {
    return Made<TreasureChestKey>(TreasureChest::kKeyName, 0.85f, [](Object&, TreasureChestKey& key) {
        key._targetRotation = FacingUp(0, {60, 0});
        // The same pose leaned by 90 degrees, which is a quarter turn as seen on the screen.
        key._targetInRotation = FacingUp(90, {60, 0});
        key._clipTurningKey = "key_turn";
    });
}

}  // namespace

// x runs down from tray.max.x because the larger x is on the left of the screen, and the tray's y
// is the world's z. On a tray from -2 to 2 in x, a share of 0.15 gives 2 - 0.15 * 4 = 1.4.
Vec3 OnTray(Vec2 share, float height) {
    const Rect tray = TrayInside();
    return {Lerp(tray.max.x, tray.min.x, share.x), height, Lerp(tray.min.y, tray.max.y, share.y)};
}

// Pieces are generated by name, so a name in _cornNames or trashNames needs its template in this
// list.
CollectableObjectList EventObjects() {
    CollectableObjectList events{CollectableObjectType::EventObject,
                                 {Shaped("canonbig", CannonParts), CrateTemplate(), LuckyBoxTemplate(),
                                  PopcornBoxTemplate(), ToyMiceTemplate(), VirusTemplate(),
                                  Shaped("trashcan", TrashcanParts), ChestTemplate(), KeyTemplate()}};
    for (const char* color : {"green", "yellow", "pink", "blue", "rainbow"}) {
        const std::string name = std::string("colorbomb") + color;
        // `name` is captured by copy because the layout outlives this pass of the loop, and
        // ColorBombParts takes only a view of the string.
        events.list.push_back(Shaped(name, [name](Object& object) { ColorBombParts(object, name); }));
    }
    for (const char* corn : {"popcorn_plain", "popcorn_butter", "popcorn_candy"})
        events.list.push_back(PopcornTemplate(corn));
    for (const char* trash : {"trash_bottle", "trash_paper", "trash_fishbone"})
        events.list.push_back(TrashTemplate(trash));
    return events;
}

}  // namespace Systems
