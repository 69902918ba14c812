// The picture of something that stands on a map, with the shadow that it casts on the ground.
#pragma once

#include "bake/models/part.h"
#include "engine/content/texture.h"

namespace Bake {

// Every map is seen from this far above, and a model's unit is this many canvas units.
inline constexpr float kMapPitch = 30;
inline constexpr float kMapUnit = 100;

struct Standing {
    Texture pixels;  // One to a canvas unit.
    Vec2 centre;     // From the model's origin, in canvas units.
};

// The parts are already turned as the player sees them, and the ground is the level of their origin.
Standing RenderStanding(const Parts& seen);

}  // namespace Bake
