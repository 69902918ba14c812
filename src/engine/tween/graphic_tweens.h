// Tweens of what the canvas and the renderers show. Their target is the component.
#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace Engine::Tweens {

// Each takes a reference, a pointer or a Ref to any kind of its component.
template <class T>
struct ComponentTarget {
    T* component;

    ComponentTarget(T& target) : component(&target) {}
    ComponentTarget(T* target) : component(target) {}
    template <std::derived_from<T> U>
    ComponentTarget(const Ref<U>& target) : component(target.Get()) {}
};

Tween Fade(ComponentTarget<Graphic> graphic, float alpha, float seconds);
Tween Fade(ComponentTarget<CanvasGroup> group, float alpha, float seconds);
Tween Tint(ComponentTarget<Graphic> graphic, Color to, float seconds);
Tween Fill(ComponentTarget<Image> image, float amount, float seconds);
Tween MinSize(ComponentTarget<LayoutElement> element, Vec2 to, float seconds);

}  // namespace Engine::Tweens
