// A control that raises a click. It has no look of its own: that follows pressedChanged and
// interactableChanged.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/control.h"

namespace Engine {

class Button : public Control {
public:
    Event<> onClick;
    Event<bool> pressedChanged;

    // For layout functions: `close.Wire(panel, &ShopPanel::DeActivate)`. The action is a method of the target
    // or a function that takes the target or nothing. It runs before onClick, outlives onClick.Clear(), and
    // in a Clone it calls the target's copy.
    template <class Target, class Action>
    void Wire(Target& target, Action action) {
        _wires.push_back({target, [action](Owner& owner) {
                              if constexpr (std::is_invocable_v<const Action&, Target&>) {
                                  std::invoke(action, dynamic_cast<Target&>(owner));
                              } else {
                                  action();
                              }
                          }});
    }

    // Does what a tap does, interactable or not.
    virtual void Click();
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const Touch&) override { SetPressed(true); }
    void OnPointerMove(const Touch& touch) override { SetPressed(Contains(touch.position)); }
    void OnPointerUp(const Touch&) override { SetPressed(false); }
    void OnClick(const Touch&) override { Click(); }

    Component* CloneOnto(Object& copy) const override { return &copy.Add<Button>(*this); }
    void Relink(const CloneMap& map) override;

private:
    struct Wiring {
        Ref<Owner> target;
        std::function<void(Owner&)> call;
    };

    void SetPressed(bool pressed);

    std::vector<Wiring> _wires;
    bool _pressed = false;
};

// A button that each click switches on or off.
class Toggle : public Button {
public:
    explicit Toggle(bool on = false) : _on(on) {}

    Ref<Object> onMark;   // Shown only while it is on.
    Ref<Object> offMark;  // Shown only while it is off.
    Event<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void Awake() override { SetOnSilently(_on); }
    void Click() override;

    Component* CloneOnto(Object& copy) const override { return &copy.Add<Toggle>(*this); }
    void Relink(const CloneMap& map) override;

private:
    bool _on;
};

}  // namespace Engine
