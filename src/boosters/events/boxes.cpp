/*
 * Breaks crates and opens lucky boxes, and sets free the objects hidden in them. A crate listens
 * for its flick, counts as thrown until it is nearly still, and breaks if it meets a Bound in that
 * time; Explode takes the same path. A lucky box opens when it is collected.
 */
#include "boosters/events/boxes.h"

#include "level/arena/bound_manager.h"

namespace Systems {

// Has to run before AddForce, which does nothing while Body is unset.
void CrateBoxPart::Activate() {
    _collider = object.Get<Collider>();
    Body = object.Get<Rigidbody>();
    if (Body) Body->isKinematic = false;
    if (_collider) _collider->SetEnabled(true);
    object.SetActive(true);
}

void CrateBoxPart::AddForce(Vec3 origin) {
    if (Body) Body->AddExplosionForce(_explosinForce, origin, _explosinRadius, 1);
}

void CrateBox::Awake() {
    _collectableObject = object.Get<CollectableObject>();
    _rb = object.Get<Rigidbody>();
    object.Get<Collider>()->OnCollisionEnter.Subscribe(*this, &CrateBox::OnCollision);
    BaseInGameEventObject::Awake();
}

void CrateBox::OnEnable() {
    if (_collectableObject) _collectableObject->Flicked.Subscribe(*this, &CrateBox::OnFlicked);
}

void CrateBox::OnDisable() {
    if (_collectableObject) _collectableObject->Flicked.Unsubscribe(*this);
    BaseInGameEventObject::OnDisable();
}

void CrateBox::OnFlicked() {
    if (!object.IsActive()) return;
    // A second flick ends the earlier wait, which could otherwise clear _flicked in the middle of
    // the new throw.
    StopAllRoutines();
    Thrown();
}

Routine CrateBox::Thrown() {
    _flicked = true;
    // The release itself sets the speed; it is read from the next step on.
    co_await FixedStep();
    co_await Until([this] { return glm::length(_rb->velocity) < kStillSpeed; });
    _flicked = false;
}

void CrateBox::OnCollision(Ref<Collider> other) {
    if (_flicked && other && other->object.Get<Bound>()) Fragmantation();
}

void CrateBox::Fragmantation() {
    // A bomb and a wall in one step must not break it twice.
    if (_broken) return;
    _broken = true;
    if (_rb) _rb->isKinematic = true;
    Object& around = *object.Parent();
    for (const Ref<CrateBoxPart>& part : _parts) {
        if (!part) continue;
        // The boards leave the crate first, or they would vanish with it in DeActivate.
        part->SetParent(around);
        part->Activate();
        part->AddForce(object.Position());
    }
    PlayEventSound(_clipExplode, 0.1f);
    GenerateDependedObjects();
    Use();
    DeActivate();
}

void LuckyBox::Collect() {
    if (Body) Body->isKinematic = true;
    PlayCollectSound();
    PlayEventSound(_clip, 0.1f);
    Use();
    GenerateDependedObjects();
}

void LuckyBox::GenerateDependedObjects() {
    // The exchange empties the list, so a second call releases nothing twice.
    for (const Ref<Object>& hidden : std::exchange(DependedObjects, {})) {
        if (!hidden) continue;
        hidden->SetActive(true);
        LevelManager::Instance()->GenerateUpwardsObject(*hidden);
    }
}

}  // namespace Systems
