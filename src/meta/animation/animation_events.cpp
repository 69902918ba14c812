/*
 * Links animators to the game in both directions: some methods set animator parameters, others
 * answer events of a timeline or a scene load.
 */
#include "meta/animation/animation_events.h"

#include "engine/ui/button.h"
#include "meta/menu/menu_interface_updater.h"

namespace Systems {

void CloudAnimation::Awake() {
    MonoSingletonPersistent::Awake();
    Scenes::OnSceneLoaded.Subscribe(*this, [this] { Play(false); });
}

Task<> CloudAnimation::PlayAnimation() {
    constexpr int kClosingMs = 700;
    Play(true);
    co_await Delay(kClosingMs);
}

void CloudAnimation::Play(bool isFadeIn) {
    _animator->SetBool("IsFadeIn", isFadeIn);
    _animator->SetTrigger("Play");
}

void EndEvent::LateUpdate() {
    // The exchange stores the new answer and yields the old one, so the flags are cleared once on
    // entry, not on every frame spent in the state.
    const bool wasInState = std::exchange(_isInState, _animator->CurrentClip() == _state);
    if (wasInState || !_isInState) return;
    _animator->SetBool("Open", false);
    _animator->SetBool("Close", false);
}

void SendEvent::InvokeEvent(const std::string& name) const {
    int number = 0;
    for (const Event<>* event : {&Event1, &Event2, &Event3, &Event4, &Event5}) {
        // The number follows the list order, so "Event3" fires the third; other names do nothing.
        if (name == fmt::format("Event{}", ++number)) return (*event)();
    }
}

void PopupAnimatorEvents::ExitAreaViewButton() {
    const Ref<Button> button = MenuInterfaceUpdater::Instance()->areaClaimButton;
    if (!button) return;
    button->object.SetActive(false);
    button->SetInteractable(true);
}

}  // namespace Systems
