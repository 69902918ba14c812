/*
 * Connects touches to the item being held. A press picks a body through Grip, which pulls it in
 * the physics steps, and a lifted finger, a catch by the hole or the item's destruction ends the
 * hold. selectedCO and Grip's own body have to be cleared together, or Grip would go on pulling an
 * item that is no longer selected.
 */
#include "level/input/movement_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/state/game_manager.h"

namespace Systems {

void MovementManager::Awake() {
    GameManager::OnGameStateChanged.Subscribe(*this, &MovementManager::OnGameStateChanged);
}

void MovementManager::OnGameStateChanged(GameState state) {
    // Set by the first Run and kept from then on. During a pause CheckObject refuses new picks,
    // while a lifted finger can still release the item.
    if (state == GameState::Run) _isEnabled = true;
}

void MovementManager::Update() {
    if (!_isEnabled || !Camera::Main()) return;
    // What the hole has caught is no longer the finger's, or it could never be thrown back.
    if (selectedCO && selectedCO->isDetected) Release();

    for (const InputEvent& event : Input::Events()) {
        // While an item is held, a further press is ignored.
        if (event.type == InputEvent::Type::PointerDown && !event.onUi && !selectedCO) {
            GetRigidbodyFromMouseClick(event.position);
        } else if (event.type == InputEvent::Type::PointerUp) {
            Release();
        }
    }
}

Rigidbody* MovementManager::GetRigidbodyFromMouseClick(Vec2 pixel) {
    Rigidbody* body = TakeHold(pixel);
    if (!body) return nullptr;

    _heldItemDestroyed.Cancel();
    // Null for a body that is no CollectableObject; Grip pulls such a body all the same.
    selectedCO = body->object.Get<CollectableObject>();
    if (selectedCO) {
        _heldItemDestroyed =
            selectedCO->Destroyed.Subscribe(*this, &MovementManager::OnSelectedCollectableObjectDestroyed);
        selectedCO->OnUserPicked();
    }
    return body;
}

bool MovementManager::CheckObject(const Object* candidate) const {
    return candidate && GameManager::state == GameState::Run;
}

void MovementManager::Release() {
    // Cancelled before the drop, so that nothing the drop sets off comes back through the handler
    // for destroyed items.
    _heldItemDestroyed.Cancel();
    if (selectedCO && !selectedCO->CheckLayer(ObjectLayer::kDropped)) selectedCO->OnUserDrop();
    selectedCO = nullptr;
    LetGo();
}

// The item is going away, so it gets no OnUserDrop, just the end of the hold.
void MovementManager::OnSelectedCollectableObjectDestroyed() {
    selectedCO = nullptr;
    LetGo();
}

}  // namespace Systems
