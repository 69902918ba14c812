/*
 * Takes toys into the hole and either credits them or throws them back. A toy arrives by touching
 * the trigger, or by a tap or flick through SendToHex, and both ways lead to DetectObject, which
 * flies it to the mouth before looking at its tag. An accepted target updates its card, earns a
 * coin, unlocks the other toys and is announced through OnObjectAccepted.
 */
#include "boosters/tutorials/first_play/new_tutorial_hexagon_manager.h"

#include "boosters/tutorials/first_play/new_tutorial_goal_cards.h"
#include "boosters/tutorials/first_play/new_tutorial_manager.h"
#include "boosters/tutorials/first_play/new_tutorial_picking.h"
#include "core/sound/vibration_manager.h"
#include "economy/currencies/level_currencies.h"

namespace Systems {

void NewTutorialHexagonManager::Awake() {
    object.Get<Collider>()->OnTriggerEnter.Subscribe(*this, &NewTutorialHexagonManager::OnTriggerEnter);
}

void NewTutorialHexagonManager::OnTriggerEnter(Ref<Collider> other) {
    auto* toy = other->object.Get<NewTutorialCollectableObject>();
    if (!NewTutorialManager::IsRunning() || !toy || toy->isDetected) return;
    // Set before the flight, so that another contact on the way is turned away by the check above.
    // It also tells the movement manager to let go of a toy that is still held.
    toy->isDetected = true;
    DetectObject(toy->object);
}

Task<> NewTutorialHexagonManager::DetectObject(Ref<Object> obj) {
    co_await FlyToMouth(*obj);
    if (obj->tag == Role::kValidActive) {
        OnValidActiveObjDetected(*obj);
    } else {
        ThrowObject(obj);
    }
}

void NewTutorialHexagonManager::OnValidActiveObjDetected(Object& obj) {
    NewTutorialGoalCards::Instance()->ModifyCard(obj.name);
    GetCoins();
    PlayGoalSound();
    PuffAndPulse(desiredDuration / 2);
    NewTutorialMovementManager::Instance()->SetObjectsInteractable(true, obj);
    // The first child of a target is taken to be its hand. It is moved out before the event below,
    // so that whatever a listener does to the toy no longer reaches the hand.
    if (!obj.Children().empty()) {
        Object& hand = *obj.Children().front();
        hand.SetActive(false);
        hand.SetParent(Scenes::Current());
    }
    OnObjectAccepted(obj);
}

void NewTutorialHexagonManager::GetCoins() {
    CoinManager::EarnCollectCoin(1);
}

Routine NewTutorialHexagonManager::PuffAndPulse(float delay) {
    // The tap on the device waits for the whole puff, not just for the delay.
    co_await ObjectPuff(delay);
    VibrationManager::TriggerTapticByType(TapticType::medium);
}

}  // namespace Systems
