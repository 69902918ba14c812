/*
 * Burns down a bomb's fuse and then blows it up. Update counts the timer down in the Run state
 * only, and once it is used up Explode clears or pushes the unwanted toys around, sets off
 * explosives in reach and destroys the bomb. Whether the fuse is heard is decided afresh on
 * enabling, on a change of game state and on a switch of the effects setting.
 */
#include "boosters/bar/bomb_object.h"

#include "core/sound/sound_manager.h"
#include "core/sound/vibration_manager.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "level/objects/roles.h"
#include "level/state/game_manager.h"

namespace Systems {

void BombObject::Awake() {
    GameManager::OnGameStateChanged.Subscribe(*this, [this](GameState state) {
        // It would hang over the celebration for good.
        state == GameState::Win ? Destroy(object) : DecideFuseSound();
    });
    SoundManager::OnEffectsSetActive.Subscribe(*this, &BombObject::DecideFuseSound);
}

void BombObject::OnEnable() {
    // The handler in Awake hears changes only, so a bomb enabled after the win has to remove
    // itself here.
    if (GameManager::state == GameState::Win) return Destroy(object);
    // Set on enabling, so the fuse starts at its full length each time.
    _timer = timeValue;
    DecideFuseSound();
    Tweens::Scale(object, 0.01f, scaleDuration).From().Easing(Ease::OutBack);
}

void BombObject::DecideFuseSound() {
    fuseAudioSource->SetMuted(GameManager::state != GameState::Run ||
                              !SoundManager::SoundCheck(SoundManager::SoundType::Effects));
}

void BombObject::Update() {
    if (GameManager::state != GameState::Run) return;
    if (_timer > 0) {
        _timer -= Time::DeltaTime();
    } else {
        Explode();
    }
}

void BombObject::Explode() {
    const Vec3 centre = object.Position();
    // Chosen first, so that what a broken crate lets out is left alone.
    auto pushed = Physics::OverlapSphere(centre, impactRadius);
    std::erase_if(pushed, [](const Collider* collider) { return collider->object.tag != Role::kInvalid; });

    for (Collider* hit : Physics::OverlapSphere(centre, destroyRadius)) {
        // Switched off and not destroyed, since with the default radii a toy inside 1.5 is also
        // inside 4, and the loop over pushed still uses it.
        if (hit->object.tag == Role::kInvalid) hit->object.SetActive(false);
        // BombObject is not an IExplosive itself, so one bomb does not set off another here.
        if (auto* explosive = hit->object.Get<IExplosive>()) explosive->Explode();
    }
    for (Collider* hit : pushed)
        hit->object.Get<Rigidbody>()->AddExplosionForce(explosionForce, centre, impactRadius);

    Instantiate(endExplosion, Scenes::Current(), centre);
    VibrationManager::TriggerTapticByType(TapticType::medium);
    Destroy(object);
}

}  // namespace Systems
