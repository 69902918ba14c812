/*
 * Keeps the first BaseCanvas to wake as the shared instance and destroys the object of a second;
 * MainCanvas reports a zero size as none.
 */
#include "core/panels/base_canvas.h"

#include "engine/base/log.h"

namespace Systems {

Ref<BaseCanvas> BaseCanvas::Instance() {
    return _instance;
}

void BaseCanvas::Awake() {
    if (!_instance) {
        _instance = this;
        return;
    }
    Log::Error("BaseCanvas must be one!!");
    Destroy(object);
}

std::optional<Vec2> MainCanvas::TryGetScreenSize() const {
    return object.Size() == Vec2(0) ? std::nullopt : std::optional(object.Size());
}

}  // namespace Systems
