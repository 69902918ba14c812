// The skin of a shape as triangles.
#pragma once

#include <cstdint>
#include <vector>

#include "bake/models/part.h"

namespace Bake {

struct Surface {
    std::vector<Vec3> points;
    std::vector<uint32_t> indices;
};

// Surface nets on a grid of that cell size, with the points pulled onto the surface.
Surface Skin(const Field& field, float cell);

// Cuts the triangles along the edges of the part's crisp paints, so that none has two colours. Points are
// doubled along those edges; `coats` tells for each the last paint that covers it, or -1.
Surface CutAlongPaints(Surface surface, const Part& part, std::vector<int>& coats);

// The indices of fewer triangles that stray no further than `error`, and no fewer than `triangles`.
std::vector<uint32_t> Simplified(const Surface& surface, float error, size_t triangles = 0);

}  // namespace Bake
