#include "level/input/grip.h"

#include "core/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/objects/pickable_object.h"

namespace Systems {

Rigidbody* Grip::TakeHold(Vec2 pixel) {
    const Camera& camera = *Camera::Main();
    const auto hit = Physics::Raycast(camera.ScreenToRay(pixel), kRayLength, layerMask);
    Object* picked = hit ? &hit->collider->object : nullptr;
    _selectedRigidbody = CheckObject(picked) ? picked->Get<Rigidbody>() : nullptr;
    if (!_selectedRigidbody) return nullptr;

    const auto preferences = CollectableObjectPreferences::Instance();
    SoundManager::PlaySound(preferences->pickObjectSound, preferences->pickObjectSoundLevel);
    _selectionDistance = hit->distance;
    _originalScreenTargetPosition = camera.ScreenToWorld(pixel, _selectionDistance);
    _dragPos = {_selectedRigidbody->Position().x, objectPickHeight, _selectedRigidbody->Position().z};
    return _selectedRigidbody;
}

void Grip::FixedUpdate() {
    if (!_selectedRigidbody) return;
    const Vec3 finger = Camera::Main()->ScreenToWorld(Input::PointerPosition(), _selectionDistance);
    const Vec3 gap = _dragPos + finger - _originalScreenTargetPosition - _selectedRigidbody->Position();
    _selectedRigidbody->velocity = gap * forceAmount * Time::kFixedStep;
}

}  // namespace Systems
