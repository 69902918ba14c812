// Components that steer an animator, or that its timeline calls.
#pragma once

#include "core/common/singleton.h"
#include "engine/animation/animator.h"

namespace Systems {

// Clouds that close over one scene and open on the next.
class CloudAnimation : public MonoSingletonPersistent<CloudAnimation> {
public:
    explicit CloudAnimation(Animator& animator) : _animator(animator) {}

    Task<> PlayAnimation();  // The clouds close; it ends once they cover the screen.

    void Awake() override;

private:
    void Play(bool isFadeIn);

    Ref<Animator> _animator;
};

// Clears the animator's "Open" and "Close" whenever it enters that state.
class EndEvent : public Component {
public:
    EndEvent(Animator& animator, std::string state) : _animator(animator), _state(std::move(state)) {}

    void LateUpdate() override;

private:
    Ref<Animator> _animator;
    std::string _state;
    bool _isInState = false;
};

// Turns the timeline events "Event1" to "Event5" into events that a layout can subscribe to.
class SendEvent : public Component {
public:
    explicit SendEvent(Rig& rig) { rig.onEvent.Subscribe(*this, &SendEvent::InvokeEvent); }

    Event<> Event1, Event2, Event3, Event4, Event5;

private:
    void InvokeEvent(const std::string& name) const;
};

class AnimationEvents : public Component {
public:
    void ActivateObject() { object.SetActive(true); }
    void DeactivateObject() { object.SetActive(false); }
};

class PopupAnimatorEvents : public Component {
public:
    Ref<Object> particleEffects;

    void DisableAnimatorPopup() { object.SetActive(false); }
    void ActivateParticleEffects() { particleEffects->SetActive(true); }
    void DeactivateParticleEffects() { particleEffects->SetActive(false); }
    static void ExitAreaViewButton();
};

}  // namespace Systems
