// The one walk over the canvases that drawing, tapping and inspecting share, so that they always agree.
// It never enters a hidden object, and it runs only when one of the three is asked for.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {

template <class T>
struct OnCanvas {
    T* component;
    CanvasState state;
};

namespace Detail {

template <class T>
void WalkFrom(const Object& object, CanvasState state, std::vector<OnCanvas<T>>& found) {
    const size_t firstOwn = found.size();
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (T* wanted = dynamic_cast<T*>(component.get())) {
            found.push_back({wanted, {}});
        } else if (const auto* modifier = dynamic_cast<CanvasModifier*>(component.get())) {
            modifier->Apply(state);
        }
    }
    for (size_t i = firstOwn; i < found.size(); ++i) found[i].state = state;
    for (const Object* child : object.Children()) {
        if (child->IsActive()) WalkFrom(*child, state, found);
    }
}

}  // namespace Detail

// Every running component of that type on a canvas, from back to front.
template <class T>
std::vector<OnCanvas<T>> WalkCanvases() {
    UpdateLayouts();
    std::vector<OnCanvas<T>> found;
    for (const Canvas* canvas : FindComponents<Canvas>()) {
        if (canvas->IsEnabled() && canvas->IsRoot()) Detail::WalkFrom(canvas->object, {}, found);
    }
    std::ranges::stable_sort(found, {}, [](const OnCanvas<T>& each) { return each.state.sortingOrder; });
    return found;
}

}  // namespace Engine
