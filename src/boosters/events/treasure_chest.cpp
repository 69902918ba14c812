/*
 * Runs the chest and its key as two separate event objects that meet through trigger contact. The
 * key remembers the chest it overlaps, and the drop event then starts a chain of tweens that ends
 * in the chest's Explode. The claim is set on the chest before the first tween, so among several
 * keys it settles which one runs the chain.
 */
#include "boosters/events/treasure_chest.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"

namespace Systems {

void TreasureChest::Awake() {
    auto level = LevelManager::Instance();
    level->GenerateObject({kKeyName, 1, Role::kEventObject}, level->GetRandomSpawnPosition());
    BaseInGameEventObject::Awake();
}

void TreasureChest::Start() {
    object.SetLocalPosition(_staticWorldPoint);
    object.SetLocalRotation(Euler(_staticWorldRotation));
    BaseInGameEventObject::Start();
}

Task<> TreasureChest::Explode() {
    PlayEventSound(_clip, 0.1f);
    if (_objParticle) {
        _objParticle->SetParent(*object.Parent());
        _objParticle->SetActive(true);
    }
    GenerateDependedObjects();
    co_await Delay(kBurstMs);
    DeActivate();
    const Vec3 centre = object.Position();
    // The query covers the free layer alone, and a collider whose object has no Rigidbody is
    // passed over.
    for (Collider* hit :
         Physics::OverlapSphere(centre, _explosionRadius, Physics::Mask({ObjectLayer::kFree}))) {
        if (auto* body = hit->object.Get<Rigidbody>())
            body->AddExplosionForce(_explosionForce, centre, _explosionRadius, kUpwardLift);
    }
}

void TreasureChestKey::Awake() {
    _rb = object.Get<Rigidbody>();
    _collider = object.Get<Collider>();
    _collectableObject = object.Get<CollectableObject>();
    _collider->OnTriggerEnter.Subscribe(*this, &TreasureChestKey::OnTriggerEnter);
    _collider->OnTriggerExit.Subscribe(*this, &TreasureChestKey::OnTriggerExit);
    _collectableObject->UserDrop.Subscribe(*this, &TreasureChestKey::PlayAnimation);
    BaseInGameEventObject::Awake();
}

void TreasureChestKey::OnTriggerEnter(Ref<Collider> other) {
    // The search goes up through the parents, so touching a part of the chest counts. Contact with
    // anything else leaves the remembered chest as it was.
    if (auto* chest = other ? other->object.GetInParents<TreasureChest>() : nullptr) _treasureChest = chest;
}

void TreasureChestKey::OnTriggerExit(Ref<Collider> other) {
    if (other && other->object.GetInParents<TreasureChest>()) _treasureChest = nullptr;
}

void TreasureChestKey::PlayAnimation() {
    // One whose chest another key has opened, or is opening, simply falls.
    if (!_treasureChest || _treasureChest->IsClaimed()) return;
    // The callbacks hold this copy, so a trigger exit that clears _treasureChest during the flight
    // does not cost them their chest.
    Ref<TreasureChest> chest = _treasureChest;
    chest->Claim();
    EndInteraction();
    Tweens::Move(object, chest->KeyHolePoint(), _moveDuration).Easing(Ease::OutSine);
    // Move and turn start together, but the chain hangs on the turn alone, so _moveDuration should
    // not exceed _rotationDuration. With the defaults the second turn starts at 0.45 s and the
    // chest is told to explode at 0.75 s.
    Tweens::Rotate(object, _targetRotation, _rotationDuration).OnComplete([this, chest] {
        PlayEventSound(_clipTurningKey, 0.1f);
        Tweens::Rotate(object, _targetInRotation, _inRotationDuration).OnComplete([this, chest] {
            if (chest) chest->Explode();
            DeActivate();
        });
    });
    Use();
}

void TreasureChestKey::EndInteraction() {
    _rb->isKinematic = true;
    _collider->SetEnabled(false);
}

}  // namespace Systems
