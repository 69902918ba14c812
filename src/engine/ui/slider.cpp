/*
 * Turns a finger's place along a track into a clamped value, shown by the fill's amount and the
 * handle's anchors.
 */
#include "engine/ui/slider.h"

#include "engine/object/clone.h"

namespace Engine {

void Slider::SetValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    const bool changed = std::exchange(_value, value) != value;
    Show();
    // Raised last, so that a handler finds the value already stored and shown.
    if (changed) onValueChanged(value);
}

void Slider::OnDrag(const Touch& touch) {
    // The handle's anchors are fractions of its parent, so the finger is measured there too.
    const Object& track = handle ? *handle->Parent() : object;
    const Rect rect = track.LocalRect();
    const float x = track.ToLocal(Vec3(touch.position, 0)).x;
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, x)));
}

void Slider::Show() {
    const float fraction = InverseLerp(minValue, maxValue, _value);
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

void Slider::Relink(const CloneMap& map) {
    map.Relink(fill, handle);
}

}  // namespace Engine
