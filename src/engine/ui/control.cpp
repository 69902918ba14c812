#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

namespace Engine {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) interactableChanged(interactable);
}

bool Control::CanInteract() const {
    // A second tap in the same frame must not reach a panel that the first one closed.
    if (!_interactable || !IsActiveAndEnabled() || object.IsDoomed()) return false;
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

bool Control::Contains(Vec2 canvasPoint) const {
    const Rect rect = object.LocalRect();
    const Vec3 scale = object.WorldScale();
    return scale.x * scale.y != 0 &&
           Rect{rect.min - tapMargin, rect.max + tapMargin}.Contains(ToLocal(canvasPoint));
}

}  // namespace Engine
