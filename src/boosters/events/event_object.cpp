/*
 * Raises the life events that the HUD listens to and holds helpers the event objects share. Awake
 * looks up Body before it raises Initialized, and Start comes later still, so listeners of either
 * find that done. A class that overrides one of these methods has to call the base version, or its
 * event is not raised.
 */
#include "boosters/events/event_object.h"

#include "core/scenes/scene_ids.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"

namespace Systems {

void BaseInGameEventObject::Awake() {
    Body = object.Get<Rigidbody>();
    Initialized(this);
}

void BaseInGameEventObject::Start() {
    Started(this);
}

void BaseInGameEventObject::OnDisable() {
    Disabled(this);
}

void BaseInGameEventObject::OnDestroy() {
    Destroyed(this);
}

void BaseInGameEventObject::ReleaseDependedObjects() {
    // The list is emptied first, so a second call releases nothing and waking an object can't
    // disturb the loop.
    for (const Ref<Object>& hidden : std::exchange(DependedObjects, {})) {
        if (!hidden) continue;
        hidden->SetPosition(object.Position());
        hidden->SetActive(true);
    }
}

void DivisionLook::Play(Object& object) const {
    PlayEventSound(_divideClip, 0.01f);
    Tweens::ShakePosition(object, _shakeStrength, _shakeDuration, {.vibrato = _shakeVibrato});
    Tweens::PunchScale(object, _punchScaleValue, _punchScaleDuration, _vibratoValue, 1)
        .Delay(_shakeDuration / 2);
}

bool IsStillInPlay(const Ref<Object>& object) {
    return object && object->IsActive() && !object->IsDoomed() && kGameScene.IsCurrent();
}

Vec3 Direction(Vec3 from, Vec3 to) {
    const Vec3 gap = to - from;
    // Points that coincide give zero, since normalising a zero length would give NaN.
    return glm::length(gap) < 0.00001f ? Vec3(0) : glm::normalize(gap);
}

Vec3 RandomPointAround(Vec3 centre, float radius) {
    const Vec2 disc = Random.InsideUnitCircle() * radius;
    // The disc lies flat, at the centre's height: with radius 2, a disc point of (0.5, -0.5) moves
    // the centre by (1, 0, -1).
    return centre + Vec3(disc.x, 0, disc.y);
}

void PlayCollectSound() {
    PlayEventSound("collect", 0.3f);
}

void PlayEventSound(AudioClip clip, float volume) {
    if (clip && SoundManager::Instance()) SoundManager::PlaySound(clip, volume);
}

}  // namespace Systems
