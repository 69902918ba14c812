// The level plane, at its object's height, on which the world's shadows fall; without one there are none. It
// shows nothing itself: the floor is the backdrop or a sprite. A model that casts a shadow and whose centre
// sinks below it fades into the dark, which is how things go down a hole.
#pragma once

#include "engine/base/color.h"
#include "engine/object/component.h"

namespace Engine {

class Ground : public Component {
public:
    Color shadowColor = Color::Hex(0x0D0A30, 0.5f);
    Color pitColor = Color::Hex(0x120E2E);
    float pitDepth = 1.5f;  // Where a sinking model is gone.
};

}  // namespace Engine
