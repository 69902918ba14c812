// Looks at parts straight down the z axis, through a window divided into pixels.
#pragma once

#include <optional>

#include "bake/models/part.h"
#include "bake/models/shapes/grid.h"

namespace Bake {

struct Window {
    Vec2 centre{0};
    float pixel = 1;  // The side of one, in the model's units.
    glm::ivec2 size{1};

    static Window Around(const Rect& area, int longestSide);

    // Pixels count from the top left corner.
    Vec2 ToModel(Vec2 at) const { return centre + (at - Vec2(size) / 2.0f) * Vec2(pixel, -pixel); }
    Vec2 ToPixels(Vec2 point) const { return (point - centre) / Vec2(pixel, -pixel) + Vec2(size) / 2.0f; }
};

class Tracer {
public:
    struct Hit {
        const Part* part;
        Vec3 point;
    };

    // The parts must outlive it. `reach` is how far Nearby looks.
    Tracer(const Parts& parts, const Window& window, float reach = 0);

    // A ray that passes within `slack` of a part counts as hitting it.
    std::optional<Hit> Trace(Vec2 at, float slack = 0) const;
    const std::vector<const Part*>& Nearby(Vec2 at) const;

private:
    Window _window;
    Grid<std::vector<const Part*>> _tiles;  // Front to back.
};

// The rectangle that the parts really cover.
Rect Silhouette(const Parts& parts);

}  // namespace Bake
