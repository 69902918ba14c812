// What a model is made of: solids, each in one colour, with other colours painted on.
#pragma once

#include <vector>

#include "bake/models/shapes/shape.h"

namespace Bake {

// Only pictures show the difference.
enum class Finish { Gloss, Matte, Metal, Glow };

struct Material {
    Vec3 color{1};  // sRGB.
    Finish finish = Finish::Gloss;

    bool operator==(const Material&) const = default;
};

struct Paint {
    Material material;
    Shape region;
    float softness = 0;  // The width over which it fades out.

    float Cover(Vec3 point) const {
        const float distance = region->At(point);
        return softness > 0 ? glm::smoothstep(softness / 2, -softness / 2, distance) : distance < 0;
    }
};

struct Part {
    Material material;
    Shape shape;
    std::vector<Paint> paints;

    Material MaterialAt(Vec3 point) const;
};

using Parts = std::vector<Part>;

Parts Transformed(Parts parts, const Mat4& transform);
Shape Union(const Parts& parts);

// How much of the sky a point on `own` sees, from 0 to 1, looking as far as `reach`.
float Openness(const std::vector<const Part*>& nearby, const Part& own, Vec3 point, Vec3 gradient,
               float reach);

}  // namespace Bake
