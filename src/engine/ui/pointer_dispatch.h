// Turns the frame's input events into presses, clicks and drags of controls.
#pragma once

#include <vector>

#include "engine/ui/canvas_walk.h"
#include "engine/ui/control.h"

namespace Engine {

// The first canvas calls this.
void StartPointerDispatch();

// Where touches would land right now. It is good until the UI changes.
class TapMap {
public:
    Control* At(Vec2 canvasPoint) const;
    // Whether the control takes taps at all and no other lies in front of it at that point.
    bool IsUncovered(const Control& control, Vec2 canvasPoint) const;

private:
    std::vector<OnCanvas<Control>> _controls = WalkCanvases<Control>();
};

}  // namespace Engine
