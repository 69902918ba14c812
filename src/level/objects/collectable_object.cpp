#include "level/objects/collectable_object.h"

#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "level/arena/bound_manager.h"
#include "level/ending/level_end_handler.h"
#include "level/hole/hexagon_manager.h"
#include "level/hole/hole_animator.h"
#include "level/input/movement_manager.h"
#include "level/spawner/level_manager.h"
#include "level/state/game_manager.h"

namespace Systems {
namespace {

constexpr float kScaleSpeed = 10;
constexpr float kScaleTolerance = 1e-5f;
constexpr float kFastestTap = 1;
constexpr float kSidewaysWeight = 0.3f;
constexpr Color kHeldOutline = Color::Hex(0xFFF6C8);

}  // namespace

void CollectableObject::Awake() {
    rb = object.Get<Rigidbody>();
    objectCollider = object.Get<Collider>();
    objectCollider->OnCollisionEnter.Subscribe(*this, &CollectableObject::OnHit);
    LevelManager::OnObjectsGenerateCompleted.Subscribe(*this, &CollectableObject::ResetVelocity);
    HoleAnimator::OnObjectDisappeared.Subscribe(*this, &CollectableObject::OnObjectDisappeared);
    LevelWinHandler::OnObjectsDisappeared.Subscribe(*this, [this] { object.SetActive(false); });
    // PENDING(NewTutorialCompleteHandler): hide the object on OnObjectsDisappeared
}

void CollectableObject::OnEnable() {
    CollectableObjects.push_back(this);
    SetLayer(ObjectLayer::kFree);
}

void CollectableObject::Start() {
    _minBound = GameWall::MinBound();
    _maxBound = GameWall::MaxBound();
    defaultDrag = rb->drag;
    defaultScale = targetScale = object.LocalScale();
    pickedScale = defaultScale * CollectableObjectPreferences::Instance()->scalingPower;
}

void CollectableObject::Update() {
    if (isScaled || isMushroomScaled) return;
    const Vec3 scale = Lerp(object.LocalScale(), targetScale, Clamp01(Time::DeltaTime() * kScaleSpeed));
    object.SetLocalScale(scale);
    isScaled =
        std::min(glm::distance(scale, defaultScale), glm::distance(scale, pickedScale)) < kScaleTolerance;
}

// A kinematic item is where somebody put it on purpose: down the hole, or on show.
void CollectableObject::LateUpdate() {
    const Vec3 position = object.Position();
    const Vec3 inside = glm::clamp(position, _minBound, _maxBound);
    if (inside != position && !rb->isKinematic) object.SetPosition(inside);
}

void CollectableObject::OnDisable() {
    std::erase(CollectableObjects, this);
}

void CollectableObject::OnDestroy() {
    Destroyed();
}

void CollectableObject::SetLayer(std::string_view layerName) {
    object.layer = Physics::Layer(layerName);
}

bool CollectableObject::CheckLayer(std::string_view layerName) const {
    return object.layer == Physics::Layer(layerName);
}

void CollectableObject::ResetVelocity() {
    rb->velocity = Vec3(0);
}

void CollectableObject::ScaleObject(Vec3 newScale) {
    targetScale = newScale;
    isScaled = false;
}

void CollectableObject::OnUserPicked() {
    UserPicked();
    ShowHeld(true);
    SetLayer(ObjectLayer::kPicked);
    // Whether this is a tap is told from the item's speed, which must be the finger's doing alone.
    ResetVelocity();
    _becomingDragged = BecomeDragged();
}

Task<> CollectableObject::BecomeDragged() {
    co_await Delay(CollectableObjectPreferences::Instance()->tapThreshold);
    if (!CheckLayer(ObjectLayer::kPicked)) co_return;
    SetLayer(ObjectLayer::kDragged);
    rb->drag = 0;
}

void CollectableObject::OnUserDrop() {
    _becomingDragged.Stop();
    MovementManager::Instance()->selectedCO = nullptr;
    rb->drag = defaultDrag;
    rb->velocity.y =
        std::min(rb->velocity.y, 0.0f);  // Or one let go while still being lifted would shoot up.
    ShowHeld(false);
    if (IsTap()) {
        CollectableObjectManager::IncrementTapCount();
        SendToHex();
    } else if (!DetectFlick()) {
        UserDrop();
        SetLayer(ObjectLayer::kDropped);
        Flicked();
    }
}

bool CollectableObject::IsTap() const {
    return CheckLayer(ObjectLayer::kPicked) && std::abs(rb->velocity.x) <= kFastestTap &&
           std::abs(rb->velocity.z) <= kFastestTap;
}

bool CollectableObject::DetectFlick() {
    const float threshold = MovementManager::Instance()->flickThreshold;
    if (std::abs(rb->velocity.x) * kSidewaysWeight >= threshold || -rb->velocity.z < threshold) return false;
    CollectableObjectManager::IncrementFlickCount();
    SendToHex();
    return true;
}

void CollectableObject::SendToHex() {
    if (isDetected) return;
    if (GameManager::state != GameState::Run) {
        if (CheckLayer(ObjectLayer::kPicked) || CheckLayer(ObjectLayer::kDragged))
            SetLayer(ObjectLayer::kDropped);
        return;
    }
    SetLayer(ObjectLayer::kTapped);
    isDetected = true;
    objectCollider->SetEnabled(false);
    HexagonManager::Instance()->DetectObject(object);
}

void CollectableObject::ShowHeld(bool held) {
    ScaleObject(held ? pickedScale : defaultScale);
    if (auto* renderer = object.GetInChildren<MeshRenderer>())
        renderer->outline = held ? kHeldOutline : kClear;
}

void CollectableObject::OnHit(Ref<Collider> other) {
    if (CheckLayer(ObjectLayer::kRejected) || CheckLayer(ObjectLayer::kDropped)) {
        SetLayer(ObjectLayer::kFree);
    } else if (CheckLayer(ObjectLayer::kDragged) && other->object.tag != Role::kBoundary) {
        const auto preferences = CollectableObjectPreferences::Instance();
        SoundManager::PlaySound(preferences->objectHitSound, preferences->objectHitSoundLevel);
    }
}

void CollectableObject::OnObjectDisappeared(Ref<Object> swallowed) {
    if (swallowed != &object) return;
    isScaled = true;
    Destroy(object);
}

}  // namespace Systems
