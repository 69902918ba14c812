#include "level/input/grip.h"

#include "core/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/object/screen.h"
#include "engine/render/camera.h"
#include "level/objects/pickable_object.h"

namespace Systems {
namespace {

// How far around the point it touches a fingertip reaches, in canvas units: about 3.5 mm on a phone.
constexpr float kFingertip = 60;
constexpr int kFingertipRings = 5;

}  // namespace

// A finger is not a pixel. Where nothing is drawn under the point itself, as in the hole of a ring, the touch
// takes what is drawn nearest to it within a fingertip, found along rings of rays ever further out.
std::optional<RayHit> Grip::Touched(Vec2 pixel) const {
    const Camera& camera = *Camera::Main();
    const auto cast = [&](Vec2 at) {
        return Physics::Raycast(camera.ScreenToRay(at), kRayLength, layerMask);
    };
    if (auto hit = cast(pixel)) return hit;
    const float step = kFingertip * Screen::PixelsPerUnit() / kFingertipRings;
    for (int ring = 1; ring <= kFingertipRings; ++ring) {
        const int around = 6 * ring;  // As far apart along the ring as the rings are.
        for (int i = 0; i < around; ++i) {
            const float angle = 2 * kPi * (i + 0.5f * (ring % 2)) / around;
            if (auto hit = cast(pixel + step * ring * Vec2(std::cos(angle), std::sin(angle)))) return hit;
        }
    }
    return std::nullopt;
}

Rigidbody* Grip::TakeHold(Vec2 pixel) {
    const Camera& camera = *Camera::Main();
    const auto hit = Touched(pixel);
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
