// The one light that every picture is taken in. Directions are the viewer's: x right, y up, z towards the
// eye.
#pragma once

#include "bake/models/part.h"

namespace Bake {

inline const Vec3 kTowardsLight = glm::normalize(Vec3(-0.42f, 0.68f, 0.6f));

// The sRGB colour of a surface. `sunlit` is 0 in a cast shadow and 1 outside.
Vec3 Shade(const Material& material, Vec3 normal, float openness, float sunlit);

}  // namespace Bake
