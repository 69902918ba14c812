// A value in a range, shown along the object's width. One that is not interactable is a progress bar.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace Engine {

class Slider : public Control {
public:
    explicit Slider(float lowest = 0, float highest = 1)
        : minValue(lowest), maxValue(highest), _value(lowest) {}

    float minValue;
    float maxValue;
    Ref<Image> fill;     // Filled as far as the value.
    Ref<Object> handle;  // Anchored at the value, along its own parent.
    Event<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);

    void OnEnable() override { Show(); }
    void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
    bool WantsDrag(const Touch&) const override { return true; }
    void OnDrag(const Touch& touch) override;

    Component* CloneOnto(Object& copy) const override { return &copy.Add<Slider>(*this); }
    void Relink(const CloneMap& map) override;

private:
    void Show();

    float _value;
};

}  // namespace Engine
