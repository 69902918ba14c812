// Idle movement, so that no screen stands still. Each runs while its object is shown; disable the component
// that is returned to put the object at rest.
#pragma once

#include "kit/basics.h"

namespace Kit {

class IdleMotion : public Component {
public:
    enum class Kind { Breathe, Bob, Sway, Spin };

    IdleMotion(Kind kind, Vec2 amount, float period) : _kind(kind), _amount(amount), _period(period) {}

    void Update() override;
    void OnDisable() override { Show(0); }
    Component* CloneOnto(Object& copy) const override { return &copy.Add<IdleMotion>(*this); }

private:
    void Show(float phase);

    Kind _kind;
    Vec2 _amount;
    float _period;
    float _phase = 0;
};

// These two move the object from wherever else it is put.
IdleMotion& Bob(Parent target, float height = 12, float seconds = 2.6f);
IdleMotion& Drift(Parent target, Vec2 reach, float seconds);

// These own the object's scale or angle: give a tween its parent instead.
IdleMotion& Breathe(Parent target, float swell = 0.035f, float seconds = 2);
IdleMotion& Sway(Parent target, float degrees = 4, float seconds = 3);
IdleMotion& Spin(Parent target, float secondsPerTurn);  // Clockwise.

}  // namespace Kit
