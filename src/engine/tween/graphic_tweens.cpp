/*
 * Makes tweens that write straight into a component's colour, alpha or fill, or set a layout
 * element's minimum size. No start value is read here: each function hands over a source, which
 * the timeline calls when it first needs the motion. A null component gives a handle on which
 * every call does nothing.
 */
#include "engine/tween/graphic_tweens.h"

namespace Engine::Tweens {
namespace {

// The field lies within the target, so it lives as long as the tween.
template <class T>
Tween FieldTo(const Component& target, T& field, T to, float seconds) {
    // The outer lambda runs when the motion begins and copies the value of that moment into
    // `from`; the inner one then writes the blend at every step.
    return {&target, seconds, [&field, to] {
                return Motion{[&field, from = field, to](float t) { field = from * (1 - t) + to * t; }};
            }};
}

}  // namespace

Tween Fade(ComponentTarget<Graphic> graphic, float alpha, float seconds) {
    Graphic* target = graphic.component;
    return target ? FieldTo(*target, target->color.a, alpha, seconds) : Tween();
}

Tween Fade(ComponentTarget<CanvasGroup> group, float alpha, float seconds) {
    CanvasGroup* target = group.component;
    return target ? FieldTo(*target, target->alpha, alpha, seconds) : Tween();
}

Tween Tint(ComponentTarget<Graphic> graphic, Color to, float seconds) {
    Graphic* target = graphic.component;
    return target ? FieldTo(*target, target->color, to, seconds) : Tween();
}

Tween Fill(ComponentTarget<Image> image, float amount, float seconds) {
    Image* target = image.component;
    return target ? FieldTo(*target, target->fillAmount, amount, seconds) : Tween();
}

Tween MinSize(ComponentTarget<LayoutElement> element, Vec2 to, float seconds) {
    LayoutElement* target = element.component;
    // A null target needs no check, as the constructor returns before it keeps the source.
    return {target, seconds, [=] {
                const Vec2 from = glm::max(target->MinSize(), 0.0f);
                return Motion{[=](float t) { target->SetMinSize(glm::mix(from, to, t)); }};
            }};
}

}  // namespace Engine::Tweens
