// A solid given by its signed distance (negative inside), and the ways to move, join and deform solids.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "bake/pipeline/source.h"
#include "engine/base/math.h"

namespace Bake {

// How far half-spaces and flat outlines are said to reach.
inline constexpr float kEndless = 1000;

struct Field {
    explicit Field(Bounds within) : bounds(within) {}
    virtual ~Field() = default;

    // May fall short of the true distance, but should not exceed it.
    virtual float At(Vec3 point) const = 0;

    Vec3 Gradient(Vec3 point, float step) const;
    Vec3 Normal(Vec3 point, float step) const;

    // Where the ray first enters the solid.
    std::optional<Vec3> Hit(const Ray& ray) const;

    Bounds bounds;
};

using Shape = std::shared_ptr<const Field>;

template <class Distance>
Shape MakeShape(Bounds bounds, Distance distance) {
    struct Formula final : Field {
        Formula(Bounds within, Distance formula) : Field(within), distance(std::move(formula)) {}
        float At(Vec3 point) const override { return distance(point); }
        Distance distance;
    };
    return std::make_shared<Formula>(bounds, std::move(distance));
}

inline float Longest(Vec3 size) {
    return std::max({size.x, size.y, size.z});
}

inline float DistanceTo(const Bounds& box, Vec3 point) {
    const Vec3 beyond = glm::max(box.min - point, point - box.max);
    return glm::length(glm::max(beyond, 0.0f)) + std::min(Longest(beyond), 0.0f);
}

inline Bounds Grown(const Bounds& box, float margin) {
    return {box.min - margin, box.max + margin};
}

inline Bounds Joined(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// The index-th of `count` directions spread evenly over the sphere, from the top down.
Vec3 SpreadDirection(int index, int count);

Shape Transformed(const Shape& shape, const Mat4& transform);

// `softness` is the width of the fillet where the two surfaces meet.
Shape Union(std::vector<Shape> shapes);
Shape Blend(Shape a, Shape b, float softness);
Shape Cut(Shape a, Shape b, float softness);
Shape Clip(Shape a, Shape b, float softness);

Shape Inflated(Shape shape, float amount);
Shape Hollowed(Shape shape, float thickness);
Shape Bent(Shape shape, float radius);
Shape Twisted(Shape shape, float degreesPerUnit);
Shape Ribbed(Shape shape, int count, float depth);
Shape Bumpy(Shape shape, float spacing, float height);

}  // namespace Bake
