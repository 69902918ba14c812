/*
 * Carries an item from its first frame to the hole. Awake finds its body and collider and
 * subscribes to hits and to the hole, and Start records the arena bounds and the two resting
 * scales. From then on Update eases the scale towards targetScale and LateUpdate keeps the item
 * inside the walls. The physics layer serves as the item's state: OnHit and IsTap read it to
 * decide what a contact or a release means.
 */
#include "level/objects/pickable_object.h"

#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "level/arena/bound_manager.h"
#include "level/hole/hole_animator.h"

namespace Systems {
namespace {

constexpr float kScaleSpeed = 10;
constexpr float kScaleTolerance = 1e-5f;
constexpr float kSidewaysWeight = 0.3f;
constexpr Color kHeldOutline = Color::Hex(0xFFF6C8);

}  // namespace

void PickableObject::Awake() {
    rb = object.Get<Rigidbody>();
    objectCollider = object.Get<Collider>();
    objectCollider->OnCollisionEnter.Subscribe(*this, &PickableObject::OnHit);
    HoleAnimator::OnObjectDisappeared.Subscribe(*this, &PickableObject::OnObjectDisappeared);
}

void PickableObject::Start() {
    _minBound = GameWall::MinBound();
    _maxBound = GameWall::MaxBound();
    // Whatever scale the object has now becomes its resting scale, so a level that scales its
    // items must do so before Start.
    defaultScale = targetScale = object.LocalScale();
    pickedScale = defaultScale * CollectableObjectPreferences::Instance()->scalingPower;
}

void PickableObject::Update() {
    if (isScaled || isMushroomScaled) return;
    // A frame of 0.02 s covers 0.2 of the remaining way. The clamp keeps a frame longer than 0.1 s
    // from overshooting.
    const Vec3 scale = Lerp(object.LocalScale(), targetScale, Clamp01(Time::DeltaTime() * kScaleSpeed));
    object.SetLocalScale(scale);
    // Only nearness to the default or the held scale ends the easing, not nearness to some other
    // target.
    isScaled =
        std::min(glm::distance(scale, defaultScale), glm::distance(scale, pickedScale)) < kScaleTolerance;
}

// A kinematic item is where somebody put it on purpose: down the hole, or on show.
void PickableObject::LateUpdate() {
    const Vec3 position = object.Position();
    const Vec3 inside = glm::clamp(position, _minBound, _maxBound);
    if (inside != position && !rb->isKinematic) object.SetPosition(inside);
}

void PickableObject::SetLayer(std::string_view layerName) {
    object.layer = Physics::Layer(layerName);
}

bool PickableObject::CheckLayer(std::string_view layerName) const {
    return object.layer == Physics::Layer(layerName);
}

void PickableObject::ResetVelocity() {
    rb->velocity = Vec3(0);
}

void PickableObject::ScaleObject(Vec3 newScale) {
    targetScale = newScale;
    // Update returns early while this is set, so a new target would have no effect without
    // clearing it.
    isScaled = false;
}

void PickableObject::ShowHeld(bool held) {
    ScaleObject(held ? pickedScale : defaultScale);
    if (auto* renderer = object.GetInChildren<MeshRenderer>())
        renderer->outline = held ? kHeldOutline : kClear;
}

bool PickableObject::IsTap(float fastest) const {
    return CheckLayer(ObjectLayer::kPicked) && std::abs(rb->velocity.x) <= fastest &&
           std::abs(rb->velocity.z) <= fastest;
}

bool PickableObject::IsFlick(float threshold) const {
    // The movement must head towards negative z and not be mainly sideways. With a threshold of 2,
    // a velocity of x 5, z -3 passes (1.5 < 2, 3 >= 2), while x 7 fails at 2.1.
    return std::abs(rb->velocity.x) * kSidewaysWeight < threshold && -rb->velocity.z >= threshold;
}

void PickableObject::LeaveForHole() {
    SetLayer(ObjectLayer::kTapped);
    isDetected = true;
    objectCollider->SetEnabled(false);
}

void PickableObject::OnHit(Ref<Collider> other) {
    // Any contact counts as landing, a wall included; only the hit sound of a dragged item leaves
    // walls out.
    if (CheckLayer(ObjectLayer::kRejected) || CheckLayer(ObjectLayer::kDropped)) {
        OnLanded();
    } else if (CheckLayer(ObjectLayer::kDragged) && other->object.tag != Role::kBoundary) {
        const auto preferences = CollectableObjectPreferences::Instance();
        SoundManager::PlaySound(preferences->objectHitSound, preferences->objectHitSoundLevel);
    }
}

void PickableObject::OnObjectDisappeared(Ref<Object> swallowed) {
    // The event is shared, so each item hears of every one swallowed and must pass over the
    // others.
    if (swallowed != &object) return;
    // Stops Update from easing the scale any further.
    isScaled = true;
    Destroy(object);
}

}  // namespace Systems
