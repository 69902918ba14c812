#include "engine/ui/selection.h"

#include "engine/base/log.h"
#include "engine/object/component.h"

namespace Engine::Selection {
namespace {

Ref<Object> selected;

// By index, because a handler may add components.
void Tell(const Object* object, const std::function<void(SelectionHandler&)>& message) {
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<SelectionHandler*>(&component);
        if (handler && component.IsActiveAndEnabled()) Log::Guarded(object->name, [&] { message(*handler); });
    }
}

}  // namespace

Object* Current() {
    return selected;
}

void Select(Object* object) {
    if (object == Current()) return;
    Tell(std::exchange(selected, object), &SelectionHandler::OnDeselect);
    // The one that lost it may have passed it on to a third.
    if (object == Current()) Tell(object, &SelectionHandler::OnSelect);
}

void SendKey(const InputEvent& keyOrText) {
    Tell(Current(), [&](SelectionHandler& handler) { handler.OnKey(keyOrText); });
}

}  // namespace Engine::Selection
