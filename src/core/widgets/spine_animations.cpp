/*
 * Plays named clips on rigs and ties callbacks, sounds and a swap of rigs to them. Subscriptions
 * are made with the component itself as owner, which is what lets StopListening drop them without
 * keeping any handles.
 */
#include "core/widgets/spine_animations.h"

namespace Systems {

BaseSpineAnimation::BaseSpineAnimation(Rig& rig, std::string normalAnimation, std::string otherAnimation)
    : _skeletonGraphic(rig),
      _normalAnimation(std::move(normalAnimation)),
      _otherAnimation(std::move(otherAnimation)) {}

void BaseSpineAnimation::Play(bool loop) {
    _skeletonGraphic->Play(_normalAnimation, loop);
    _skeletonGraphic->frozen = false;
}

void BaseSpineAnimation::PlayOther(bool loop) {
    _skeletonGraphic->Play(_otherAnimation, loop);
    _skeletonGraphic->frozen = false;
}

void BaseSpineAnimation::PlayEvent(Action onComplete, bool loop) {
    // Done before the new clip starts, so that its start cannot set off actions left from an
    // earlier call.
    StopListening();
    Play(loop);
    if (onComplete) _skeletonGraphic->onEnd.Subscribe(*this, onComplete);
}

void BaseSpineAnimation::PlayEventWithEvent(Action action, Action onComplete, Action onExit, bool loop) {
    StopListening();
    Play(loop);
    if (onComplete) _skeletonGraphic->onComplete.Subscribe(*this, onComplete);
    _skeletonGraphic->onEvent.Subscribe(*this, [action, onExit](const std::string& name) {
        if (name == "vibration" && action) action();
        if (name == "onexit" && onExit) onExit();
    });
}

// Clears all three events, since the earlier call may have used onEnd or else onComplete and
// onEvent.
void BaseSpineAnimation::StopListening() {
    _skeletonGraphic->onEnd.Unsubscribe(*this);
    _skeletonGraphic->onComplete.Unsubscribe(*this);
    _skeletonGraphic->onEvent.Unsubscribe(*this);
}

void SpineAnimationChanger::Show(Rig& shown, Rig& hidden) {
    // The old rig goes before the new one comes, so the two are not active together.
    hidden.frozen = true;
    hidden.object.SetActive(false);
    shown.frozen = false;
    shown.object.SetActive(true);
}

Routine SpineAnimationChanger::ChangeLater() {
    co_await Seconds(_baseAnimationDuration);
    Show(*_nextSpine, *_baseSpine);
}

void PlaySoundOnSpineEvent::Awake() {
    _skeletonGraphic->onEvent.Subscribe(*this, [this](const std::string& name) {
        // Looked up when the event comes, so entries added after Awake count too. A name without
        // an entry stays silent.
        const auto sound = eventAudioDict.find(name);
        if (sound != eventAudioDict.end()) SoundManager::PlaySound(sound->second);
    });
}

}  // namespace Systems
