// Flat outlines in the xy plane, and the solids made from them. An outline is a shape without end along z,
// so it can be moved, joined and painted with like any other.
#pragma once

#include <string_view>

#include "bake/models/shapes/shape.h"

namespace Bake {

using Contour = std::vector<Vec2>;

Shape Circle(float radius);
Shape Rectangle(Vec2 size, float rounding);
Shape Polygon(const std::vector<Contour>& contours);
Shape Curve(const Contour& through);
Shape Star(int points, float outer, float inner);

// Centred, in the game's font; capitals are `height` tall.
Shape Lettering(std::string_view text, float height);

// The same outline, held in a table that is quick to ask, with corners softened over `softness`.
Shape Tabulated(const Shape& outline, float softness);

Shape Extruded(Shape outline, float depth, float rounding);
Shape Puffed(const Shape& outline, float depth);     // Like a cushion.
Shape Chiselled(const Shape& outline, float depth);  // Rising from the edge to a ridge.

// The outline's right half turned around y: smoothly, or into so many flat sides.
Shape Lathed(Shape outline, int sides);

}  // namespace Bake
