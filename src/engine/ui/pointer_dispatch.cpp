/*
 * Feeds input events to the controls and tells the input system whether the UI took them. Dispatch
 * converts positions to the canvas and drives one Gesture, which lives on between events and
 * remembers the touched object, the pressed control and the dragged one. Hits come from a TapMap
 * built afresh for each question, so they follow a UI that changes during a touch. Presses, drags
 * and wheel turns are offered upwards from the object that was hit.
 */
#include "engine/ui/pointer_dispatch.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/screen.h"

namespace Engine {
namespace {

// In canvas units, as the positions are converted before they reach the gesture.
constexpr float kDragThreshold = 24;

bool IsHit(const OnCanvas<Control>& entry, Vec2 point) {
    return entry.state.takesTaps && entry.state.clip.Contains(point) && entry.component->Contains(point);
}

// The nearest control at or above the object that can interact and accepts.
template <class Accepts>
Control* Offer(const Object* object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        // The size is read on every pass, because accepts runs control code that may add
        // components.
        for (size_t i = 0; i < object->Components().size(); ++i) {
            auto* control = dynamic_cast<Control*>(object->Components()[i].get());
            if (control && control->CanInteract() && accepts(*control)) return control;
        }
    }
    return nullptr;
}

// One touch, from its press to its release.
class Gesture {
public:
    bool IsOnUi() const { return _onUi; }

    void Press(Vec2 position, double time) {
        *this = {};
        _touch = {position, position, time};
        Control* hit = TapMap().At(position);
        // Set even if the control cannot interact, so a disabled one still keeps the touch from
        // what lies behind the UI. It holds through the release, until the next press.
        _onUi = hit;
        _origin = hit ? &hit->object : nullptr;

        // A press on anything that does not want the selection clears it.
        Selection::Select(hit && hit->WantsSelection() && hit->CanInteract() ? &hit->object : nullptr);
        // An intercepted press leaves nothing pressed and so cannot click, but the origin is kept
        // and a drag may still begin.
        if (Offer(_origin, [](Control& control) { return control.InterceptPress(); })) return;
        if (!hit || !hit->CanInteract()) return;
        _pressed = hit;
        hit->OnPointerDown(_touch);
    }

    void Move(Vec2 position, double time) {
        if (position == _touch.position) return;
        _touch.position = position;
        _touch.time = time;
        // A control that stops interacting in mid-drag gets its OnEndDrag at once.
        if (_dragged && !_dragged->CanInteract()) return Cancel();
        if (!_dragged && HasTravelled()) BeginDrag();
        if (_dragged) _dragged->OnDrag(_touch);
        if (_pressed) _pressed->OnPointerMove(_touch);
    }

    void Release(Vec2 position, double time) {
        // The last stretch counts as a move, so it may still begin a drag and rule out the click.
        Move(position, time);
        _touch.time = time;
        // Decided before Cancel, which forgets the pressed control. The control then hears
        // OnPointerUp before OnClick.
        Control* clicked = WouldClick() ? _pressed.Get() : nullptr;
        Cancel();
        if (clicked) clicked->OnClick(_touch);
    }

    void Cancel() {
        // Without an origin, later moves find no control to drag.
        _origin = nullptr;
        LetGo();
        // The field is cleared before the call, so a handler that leads back here does not end the
        // drag twice.
        if (Control* dragged = std::exchange(_dragged, nullptr)) dragged->OnEndDrag(_touch);
    }

private:
    bool HasTravelled() const { return glm::length(_touch.Travel()) > kDragThreshold; }

    // A still finger clicks even if the control has sunk or drifted from under it.
    bool WouldClick() const {
        // Any drag rules out a click, whichever control took it.
        return _pressed && !_dragged && _pressed->CanInteract() &&
               (!HasTravelled() || _pressed->Contains(_touch.position)) &&
               TapMap().IsUncovered(*_pressed, _touch.position);
    }

    void BeginDrag() {
        // Asked again on each move beyond the threshold until a control accepts, and from where
        // the press landed, not from where the finger is now.
        _dragged = Offer(_origin, [this](Control& control) { return control.WantsDrag(_touch); });
        if (!_dragged) return;
        // When another control takes the drag, the pressed one is released without a click. If it
        // is the same control, it stays pressed and gets both kinds of move.
        if (_dragged.Get() != _pressed.Get()) LetGo();
        _dragged->OnBeginDrag(_touch);
    }

    void LetGo() {
        if (Control* pressed = std::exchange(_pressed, nullptr)) pressed->OnPointerUp(_touch);
    }

    Touch _touch;
    bool _onUi = false;
    Ref<Object> _origin;
    Ref<Control> _pressed;
    Ref<Control> _dragged;
};

bool TurnWheel(Vec2 position, Vec2 notches) {
    const Control* hit = TapMap().At(position);
    if (hit) Offer(&hit->object, [notches](Control& control) { return control.OnWheel(notches); });
    // True over any control, even if none used the wheel.
    return hit;
}

bool Dispatch(const InputEvent& event) {
    static Gesture gesture;
    const Vec2 position = Screen::ToCanvas(event.position);
    switch (event.type) {
        case InputEvent::Type::PointerDown: gesture.Press(position, event.time); break;
        case InputEvent::Type::PointerMove: gesture.Move(position, event.time); break;
        case InputEvent::Type::PointerUp:
            event.cancelled ? gesture.Cancel() : gesture.Release(position, event.time);
            break;
        case InputEvent::Type::Wheel: return TurnWheel(position, event.wheel);
        case InputEvent::Type::Key:
        case InputEvent::Type::Text: Selection::SendKey(event); return Input::IsTyping();
    }
    return gesture.IsOnUi();
}

}  // namespace

void StartPointerDispatch() {
    Input::SetUiHandler([](const InputEvent& event) {
        // Starts as true, so an event whose handling is cut short counts as the UI's.
        bool onUi = true;
        Log::Guarded("UI input", [&] { onUi = Dispatch(event); });
        return onUi;
    });
}

Control* TapMap::At(Vec2 canvasPoint) const {
    // Controls in front come later in the walk, so it is searched backwards.
    for (auto entry = _controls.rbegin(); entry != _controls.rend(); ++entry) {
        if (IsHit(*entry, canvasPoint)) return entry->component;
    }
    return nullptr;
}

bool TapMap::IsUncovered(const Control& control, Vec2 canvasPoint) const {
    for (auto entry = _controls.rbegin(); entry != _controls.rend(); ++entry) {
        // Reached only if nothing in front was hit. The point need not lie inside the control
        // itself; the caller checks that where it matters.
        if (entry->component == &control) return entry->state.takesTaps;
        if (IsHit(*entry, canvasPoint)) return false;
    }
    return false;
}

}  // namespace Engine
