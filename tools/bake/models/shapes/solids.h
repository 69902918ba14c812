// The simple solids. Each is centred on the origin, and those with an axis stand on y.
#pragma once

#include "bake/models/shapes/shape.h"

namespace Bake {

Shape Sphere(float radius);
Shape Ellipsoid(Vec3 radii);
Shape Box(Vec3 size, float rounding);
Shape Cone(float bottomRadius, float topRadius, float height, float rounding);
Shape Torus(float radius, float thickness);
Shape HalfSpace(int axis, float side, float from);

// Part of an upright ring, as much to the left of its top as to the right.
Shape Arc(float radius, float thickness, float degrees);

// Each point is a position and a radius.
Shape Capsule(Vec4 from, Vec4 to);
Shape Tube(const std::vector<Vec4>& points);

// Points along a smooth curve through the given ones.
std::vector<Vec4> Spline(const std::vector<Vec4>& points, bool closed, int stepsBetween);

}  // namespace Bake
