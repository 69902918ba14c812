#include "boosters/events/event_object.h"

#include "core/scenes/scene_ids.h"
#include "core/sound/sound_manager.h"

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
    for (const Ref<Object>& hidden : std::exchange(DependedObjects, {})) {
        if (!hidden) continue;
        hidden->SetPosition(object.Position());
        hidden->SetActive(true);
    }
}

bool IsStillInPlay(const Ref<Object>& object) {
    return object && object->IsActive() && !object->IsDoomed() && kGameScene.IsCurrent();
}

void PlayCollectSound() {
    PlayEventSound("collect", 0.3f);
}

void PlayEventSound(AudioClip clip, float volume) {
    if (clip && SoundManager::Instance()) SoundManager::PlaySound(clip, volume);
}

}  // namespace Systems
