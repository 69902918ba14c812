// Anything that takes touches on its object's rectangle. Graphics take none: a touch goes to the frontmost
// control under it, and a drag to the nearest control at or above that one which wants it.
#pragma once

#include "engine/object/component.h"
#include "engine/ui/selection.h"

namespace Engine {

// The touch in progress, in canvas units.
struct Touch {
    Vec2 position{0};
    Vec2 pressPosition{0};
    double time = 0;

    Vec2 Travel() const { return position - pressPosition; }
};

class Control : public Component, public SelectionHandler {
public:
    float tapMargin = 0;  // Takes touches this far outside its rectangle as well.
    Event<bool> interactableChanged;

    // One that is not interactable still stops taps, but does not answer them.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _interactable; }
    // It is running and interactable, and so is every canvas group around it.
    bool CanInteract() const;
    bool Contains(Vec2 canvasPoint) const;

    virtual bool AnswersTaps() const { return true; }
    virtual bool WantsSelection() const { return false; }

    // Every OnPointerDown is followed by one OnPointerUp: at the release, before any click, or when another
    // control takes the touch over as a drag.
    virtual void OnPointerDown(const Touch&) {}
    virtual void OnPointerMove(const Touch&) {}
    virtual void OnPointerUp(const Touch&) {}
    virtual void OnClick(const Touch&) {}

    // A press came down on it or on something within it. True uses the press up, so that it clicks nothing.
    virtual bool InterceptPress() { return false; }

    virtual bool WantsDrag(const Touch&) const { return false; }
    virtual void OnBeginDrag(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    virtual void OnEndDrag(const Touch&) {}

    // False passes the turn of the wheel on to the controls around it.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    Vec2 ToLocal(Vec2 canvasPoint) const { return object.ToLocal(Vec3(canvasPoint, 0)); }

private:
    bool _interactable = true;
};

// Keeps touches from whatever lies behind it, the 3D world included.
class Blocker final : public Control {
public:
    bool AnswersTaps() const override { return false; }
    Component* CloneOnto(Object& copy) const override { return &copy.Add<Blocker>(*this); }
};

}  // namespace Engine
