// For a component that moves its object in fixed steps. Drawing, which happens between steps, asks it where
// the object and everything under it should appear.
#pragma once

#include "engine/base/math.h"

namespace Engine {

class SmoothMover {
public:
    // The world matrix to draw the component's own object with, for this frame.
    virtual Mat4 DrawnMatrix() const = 0;

protected:
    ~SmoothMover() = default;
};

}  // namespace Engine
