/*
 * Moves objects by tweens on the way in and by physics on the way out, and leaves it to the
 * derived class to decide which are taken. A thrown object cannot be caught for half a second;
 * after that its collider and its isDetected mark are restored and it may come back.
 */
#include "level/hole/hole_mouth.h"

#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "level/objects/pickable_object.h"

namespace Systems {
namespace {

constexpr int kThrowBackMs = 500;
constexpr float kThrowForwardShare = 0.75f;
constexpr float kThrowSpin = 10;

float AnyShare() {
    return Random.Range(-0.5f, 0.5f);
}

}  // namespace

// Both tweens start together and last equally long, so a caller that awaits the returned rotation
// has waited for the move as well.
Tween HoleMouth::FlyToMouth(Object& obj) const {
    const Vec3 mouth = Vec3(object.Position().x, 1, object.Position().z) + hexagonTargetPositionOffset;
    Tweens::Move(obj, mouth, desiredDuration).Easing(Ease::OutSine);
    return Tweens::Rotate(obj, landingRotation, desiredDuration).Easing(Ease::Linear);
}

void HoleMouth::PlayGoalSound() const {
    if (!validActiveClips.empty()) SoundManager::PlaySound(Random.Pick(validActiveClips), validActiveVolume);
}

Routine HoleMouth::ObjectPuff(float delay) {
    co_await Seconds(delay);
    objectPool->GetPooledObject(kPuffPool);
}

Task<> HoleMouth::ThrowObject(Ref<Object> obj) {
    const Ref<PickableObject> item = obj->Get<PickableObject>();
    item->SetLayer(ObjectLayer::kRejected);
    if (Object* effect = objectPool->GetPooledObject(kThrowBackPool)) {
        effect->SetPosition(object.Position());
        effect->SetLocalRotation(kNoRotation);
    }
    item->rb->isKinematic = false;  // One that stood still, like a popcorn box, must fly back all the same.
    // With a rejectForce of 10 this is 10 upwards, 7.5 forwards and up to 5 to either side.
    item->rb->velocity = Vec3(AnyShare(), 1, kThrowForwardShare) * rejectForce;
    item->rb->angularVelocity = Vec3{AnyShare(), AnyShare(), AnyShare()} * rejectForce * kThrowSpin;
    // With its collider off, the object can leave without touching the trigger or the heap.
    item->objectCollider->SetEnabled(false);

    co_await Delay(kThrowBackMs);
    // The object may have been destroyed during the wait.
    if (!item) co_return;
    item->objectCollider->SetEnabled(true);
    item->isDetected = false;
}

}  // namespace Systems
