#include "level/input/movement_manager.h"

#include "core/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/state/game_manager.h"

namespace Systems {

void MovementManager::Awake() {
    GameManager::OnGameStateChanged.Subscribe(*this, &MovementManager::OnGameStateChanged);
}

void MovementManager::OnGameStateChanged(GameState state) {
    if (state == GameState::Run) _isEnabled = true;
}

void MovementManager::Update() {
    if (!_isEnabled || !Camera::Main()) return;
    // What the hole has caught is no longer the finger's, or it could never be thrown back.
    if (selectedCO && selectedCO->isDetected) Release();

    for (const InputEvent& event : Input::Events()) {
        if (event.type == InputEvent::Type::PointerDown && !event.onUi && !selectedCO) {
            _selectedRigidbody = GetRigidbodyFromMouseClick(event.position);
        } else if (event.type == InputEvent::Type::PointerUp) {
            Release();
        }
    }
}

void MovementManager::FixedUpdate() {
    if (!_selectedRigidbody) return;
    const Vec3 finger = Camera::Main()->ScreenToWorld(Input::PointerPosition(), _selectionDistance);
    const Vec3 gap = _dragPos + finger - _originalScreenTargetPosition - _selectedRigidbody->Position();
    _selectedRigidbody->velocity = gap * forceAmount * Time::kFixedStep;
}

Rigidbody* MovementManager::GetRigidbodyFromMouseClick(Vec2 pixel) {
    const Camera& camera = *Camera::Main();
    const auto hit = Physics::Raycast(camera.ScreenToRay(pixel), kRayLength, layerMask);
    if (!hit || !CheckObject(&hit->collider->object)) return nullptr;
    Object& picked = hit->collider->object;
    auto* body = picked.Get<Rigidbody>();
    if (!body) return nullptr;

    _heldItemDestroyed.Cancel();
    selectedCO = picked.Get<CollectableObject>();
    if (selectedCO) {
        _heldItemDestroyed =
            selectedCO->Destroyed.Subscribe(*this, &MovementManager::OnSelectedCollectableObjectDestroyed);
        selectedCO->OnUserPicked();
    }
    const auto preferences = CollectableObjectPreferences::Instance();
    SoundManager::PlaySound(preferences->pickObjectSound, preferences->pickObjectSoundLevel);

    _selectionDistance = hit->distance;
    _originalScreenTargetPosition = camera.ScreenToWorld(pixel, _selectionDistance);
    _dragPos = {body->Position().x, objectPickHeight, body->Position().z};
    return body;
}

bool MovementManager::CheckObject(const Object* candidate) {
    return candidate && GameManager::state == GameState::Run;
}

void MovementManager::Release() {
    _heldItemDestroyed.Cancel();
    if (selectedCO && !selectedCO->CheckLayer(ObjectLayer::kDropped)) selectedCO->OnUserDrop();
    selectedCO = nullptr;
    _selectedRigidbody = nullptr;
}

void MovementManager::OnSelectedCollectableObjectDestroyed() {
    selectedCO = nullptr;
    _selectedRigidbody = nullptr;
}

}  // namespace Systems
