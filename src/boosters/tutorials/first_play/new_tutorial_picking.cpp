/*
 * Turns presses and releases into picks, drops, taps and flicks of toys. The movement manager
 * keeps the one held toy in selectedCo; a press leads to OnUserPicked, and a release to
 * OnUserDrop, which sends the toy to the hole or lets it fall. Picking a target moves the other
 * toys to the locked layer, and they are freed when it lands or the hole accepts it. A toy's layer
 * doubles as its state, so the order of layer changes matters.
 */
#include "boosters/tutorials/first_play/new_tutorial_picking.h"

#include "boosters/tutorials/first_play/new_tutorial_hexagon_manager.h"
#include "boosters/tutorials/first_play/new_tutorial_manager.h"
#include "engine/input/input.h"

namespace Systems {
namespace {

constexpr float kFastestTap = 10;
constexpr char kLockedLayer[] = "Default";

Wait TapThreshold() {
    return Delay(CollectableObjectPreferences::Instance()->tapThreshold);
}

}  // namespace

std::vector<Ref<Object>> NewTutorialCollectableObject::Targets() {
    std::vector<Ref<Object>> targets;
    for (const auto& toy : FindComponents<NewTutorialCollectableObject>()) {
        if (toy->IsTarget()) targets.push_back(toy->object);
    }
    return targets;
}

Task<> NewTutorialCollectableObject::OnUserPicked() {
    if (IsTarget()) NewTutorialMovementManager::Instance()->SetObjectsInteractable(false, object);
    SetLayer(ObjectLayer::kPicked);
    ShowHeld(true);
    TellHand(true);

    co_await TapThreshold();
    // A toy let fall during the wait is on the dropped layer by now and must not be turned back
    // into a dragged one.
    if (!CheckLayer(ObjectLayer::kPicked)) co_return;
    SetLayer(ObjectLayer::kDragged);
    rb->drag = 0;
}

void NewTutorialCollectableObject::OnUserDrop() {
    NewTutorialMovementManager::Instance()->selectedCo = nullptr;
    // Keeps a fall but cancels a rise: a speed of 3 becomes 0, while -2 stays -2.
    rb->velocity.y = std::min(rb->velocity.y, 0.0f);
    ShowHeld(false);
    TellHand(false);
    // The tap is tested before the flick, and either sends the toy off whether or not it is a
    // target; the hole sorts out the wrong ones. What is neither simply drops.
    if (IsTap(kFastestTap)) {
        SendToHex();
    } else if (!DetectFlick()) {
        SetLayer(ObjectLayer::kDropped);
    }
}

bool NewTutorialCollectableObject::DetectFlick() {
    if (!IsFlick(NewTutorialMovementManager::Instance()->flickThreshold)) return false;
    SendToHex();
    return true;
}

void NewTutorialCollectableObject::SendToHex() {
    // A toy already on its way must not start a second flight, which could credit it twice.
    if (isDetected) return;
    LeaveForHole();
    NewTutorialHexagonManager::Instance()->DetectObject(object);
}

// A target that lands without reaching the hole ends the lock that picking it up began.
void NewTutorialCollectableObject::OnLanded() {
    if (!IsTarget()) return PickableObject::OnLanded();
    NewTutorialMovementManager::Instance()->SetObjectsInteractable(true, object);
}

void NewTutorialCollectableObject::TellHand(bool isDragging) const {
    const auto tutorial = CollectTutorial::Instance();
    // Only the toy that the coach has marked for the current lesson moves the hand; handling
    // another toy leaves it as it is.
    if (assignedTutorialType == tutorial->CurrentTutorialType()) tutorial->UpdateHandState(isDragging);
}

void NewTutorialMovementManager::Update() {
    // The hole can take a toy right out of the player's hold. Letting go before the events are
    // read allows a press in the same frame to pick another.
    if (selectedCo && selectedCo->isDetected) Release();
    for (const InputEvent& event : Input::Events()) {
        if (event.type == InputEvent::Type::PointerDown && !event.onUi && !selectedCo) {
            GetRigidbodyFromMouseClick(event.position);
        } else if (event.type == InputEvent::Type::PointerUp) {
            Release();
        }
    }
}

Rigidbody* NewTutorialMovementManager::GetRigidbodyFromMouseClick(Vec2 pixel) {
    Rigidbody* body = TakeHold(pixel);
    selectedCo = body ? body->object.Get<NewTutorialCollectableObject>() : nullptr;
    if (selectedCo) selectedCo->OnUserPicked();
    return body;
}

// Not before the first lesson has begun: a toy collected that early would leave the last lesson without one.
bool NewTutorialMovementManager::CheckObject(const Object* candidate) const {
    return candidate && NewTutorialManager::IsRunning() && CollectTutorial::Instance()->SubStep() >= 0;
}

// A toy that the hole took while it was held still gets its OnUserDrop, which ends its held look
// and tells the hand. If that drop reads as a tap or flick, SendToHex stops at isDetected, so no
// second flight starts.
void NewTutorialMovementManager::Release() {
    if (selectedCo && !selectedCo->CheckLayer(ObjectLayer::kDropped)) selectedCo->OnUserDrop();
    selectedCo = nullptr;
    LetGo();
}

// With toys A, B and C, picking target A calls this with false and A: B and C are locked and A
// keeps its layer. The later call with true frees B and C, and again leaves A alone.
void NewTutorialMovementManager::SetObjectsInteractable(bool isInteractable, const Object& interactedObject) {
    const int layer = Physics::Layer(isInteractable ? ObjectLayer::kFree : kLockedLayer);
    for (Object* toy : objects->Children()) {
        // A toy that lands must not take the one in the hand out of it.
        const bool isHeld = selectedCo && toy == &selectedCo->object;
        if (toy != &interactedObject && !isHeld) toy->layer = layer;
    }
}

}  // namespace Systems
