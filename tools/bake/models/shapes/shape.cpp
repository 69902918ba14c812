/*
 * Combines and deforms distance fields, negative inside, by wrapping them in new fields. The
 * operations capture the shapes they were given and ask them again for every point, so a model is
 * a tree of calls. Two things must hold for the callers that step along rays: the bounds enclose
 * the solid, and distances don't overstate how far the surface is. That is why boxes are grown and
 * why several results are scaled down.
 */
#include "bake/models/shapes/shape.h"

#include <span>

namespace Bake {
namespace {

// Rounds the joint where a and b differ by less than the softness. The most it takes off is a
// quarter of the softness, at a = b: with softness 2, 1 and 1 give 0.5. With softness 0 it is the
// plain minimum, and nothing is divided.
float SmoothMin(float a, float b, float softness) {
    const float overlap = softness - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * softness) : 0);
}

struct Moved final : Field {
    Moved(Shape shape, const Mat4& transform)
        : Field(shape->bounds),
          inner(std::move(shape)),
          forward(transform),
          backward(glm::inverse(transform)) {
        const glm::mat3 axes(transform);
        const Vec3 centre = transform * Vec4(bounds.Centre(), 1);
        // The sizes of the axes add up to the half size of the turned box: a square of side 2
        // turned by 45 degrees reaches 1.41.
        const Vec3 reach =
            glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * bounds.Size() / 2.0f;
        bounds = {centre - reach, centre + reach};

        // Distances shrink by the smallest stretch, which is the inverse's largest: power iteration finds it.
        const glm::mat3 inverse(backward);
        Vec3 direction(0.53f, 0.61f, 0.59f);
        for (int i = 0; i < 12; i++)
            direction = glm::normalize(glm::transpose(inverse) * (inverse * direction));
        // A uniform scale of 2 gives 2. Scaling by (2, 1, 1) gives 1, because distances across y
        // and z don't grow.
        stretch = 1 / glm::length(inverse * direction);
    }

    float At(Vec3 point) const override { return inner->At(backward * Vec4(point, 1)) * stretch; }

    Shape inner;
    Mat4 forward;
    glm::mat4x3 backward;
    float stretch;
};

// A tree of boxes, so that a point asks only the shapes near it.
Shape UnionTree(std::span<Shape> shapes) {
    // Needs at least one shape, and sorts the caller's span in place. From two shapes on both
    // halves hold something, so the recursion ends.
    if (shapes.size() == 1) return shapes[0];
    Bounds all = shapes[0]->bounds;
    for (const Shape& shape : shapes) all = Joined(all, shape->bounds);
    const Vec3 size = all.Size();
    const int axis = size.x == Longest(size) ? 0 : size.y == Longest(size) ? 1 : 2;
    std::ranges::stable_sort(shapes, {}, [&](const Shape& shape) { return shape->bounds.Centre()[axis]; });

    const size_t half = shapes.size() / 2;
    return MakeShape(all, [a = UnionTree(shapes.first(half)), b = UnionTree(shapes.subspan(half))](Vec3 p) {
        const float toA = DistanceTo(a->bounds, p);
        const float toB = DistanceTo(b->bounds, p);
        const float nearer = (toA < toB ? a : b)->At(p);
        // The second shape can't be nearer than its box. With boxes 1 and 5 away, an answer of 3
        // settles it, while 6 means the other must be asked too.
        return nearer <= std::max(toA, toB) ? nearer : std::min(nearer, (toA < toB ? b : a)->At(p));
    });
}

float ReachFromYAxis(const Bounds& box) {
    const Vec3 corner = glm::max(-box.min, box.max);
    return std::hypot(corner.x, corner.z);
}

}  // namespace

// Four samples at the corners of a tetrahedron do the work of six along the axes. The result isn't
// normalized, so its length shows how far the field strays from true distances.
Vec3 Field::Gradient(Vec3 point, float step) const {
    Vec3 sum(0);
    for (const Vec3 corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        sum += corner * At(point + corner * step);
    }
    return sum / (4 * step);
}

Vec3 Field::Normal(Vec3 point, float step) const {
    const Vec3 gradient = Gradient(point, step);
    return glm::length(gradient) > 0 ? glm::normalize(gradient) : kUp;
}

std::optional<Vec3> Field::Hit(const Ray& ray) const {
    const float size = glm::length(bounds.Size());
    // Past this length the ray has left the box behind, wherever it started.
    const float end = glm::distance(ray.origin, bounds.Centre()) + size;
    for (float travelled = 0; travelled < end;) {
        const float distance = At(ray.At(travelled));
        // Near enough at a ten-thousandth of the box's diagonal. Larger distances are stepped in
        // full, so the steps can't dwindle to nothing.
        if (distance < size * 1e-4f) return ray.At(travelled);
        travelled += distance;
    }
    return std::nullopt;
}

// Heights are evenly spaced and each turns by the golden angle from the last, which covers the
// sphere evenly. A count of 4 gives the heights 0.75, 0.25, -0.25 and -0.75.
Vec3 SpreadDirection(int index, int count) {
    constexpr float kGoldenAngle = 2.39996323f;
    const float y = 1 - (2 * index + 1.0f) / count;
    const float ring = std::sqrt(1 - y * y);
    return {ring * std::sin(index * kGoldenAngle), y, ring * std::cos(index * kGoldenAngle)};
}

Shape Transformed(const Shape& shape, const Mat4& transform) {
    // A shape that was already moved is unwrapped and the matrices are multiplied, so repeated
    // moves cost one lookup. The new transform goes on the left, as it applies last.
    if (const auto* moved = dynamic_cast<const Moved*>(shape.get())) {
        return std::make_shared<Moved>(moved->inner, transform * moved->forward);
    }
    return std::make_shared<Moved>(shape, transform);
}

// Taken by value, since the tree reorders its shapes.
Shape Union(std::vector<Shape> shapes) {
    return UnionTree(shapes);
}

Shape Blend(Shape a, Shape b, float softness) {
    // A quarter of the softness is the most that SmoothMin can add.
    return MakeShape(Grown(Joined(a->bounds, b->bounds), softness / 4),
                     [=](Vec3 p) { return SmoothMin(a->At(p), b->At(p), softness); });
}

Shape Cut(Shape a, Shape b, float softness) {
    // The maximum of a and -b, written as a negated minimum so that SmoothMin can round the rim.
    return MakeShape(a->bounds, [=](Vec3 p) { return -SmoothMin(-a->At(p), b->At(p), softness); });
}

Shape Clip(Shape a, Shape b, float softness) {
    const Vec3 min = glm::max(a->bounds.min, b->bounds.min);
    // Boxes that don't meet collapse to zero size instead of turning inside out.
    return MakeShape({min, glm::max(min, glm::min(a->bounds.max, b->bounds.max))},
                     [=](Vec3 p) { return -SmoothMin(-a->At(p), -b->At(p), softness); });
}

// A negative amount shrinks the shape and leaves the box as it was.
Shape Inflated(Shape shape, float amount) {
    // A squashed shape understates its distances, and so grows by more than it is asked to.
    return MakeShape(Grown(shape->bounds, std::max(0.0f, 2 * amount)),
                     [=](Vec3 p) { return shape->At(p) - amount; });
}

// Leaves a shell inside the old surface: with thickness 2, depths of 0 and 2 lie on its walls, 1
// is within it, and 3 is in the hollow.
Shape Hollowed(Shape shape, float thickness) {
    return MakeShape(shape->bounds,
                     [=](Vec3 p) { return std::abs(shape->At(p) + thickness / 2) - thickness / 2; });
}

// Rolls the x axis around a line along z at y = radius, keeping lengths at y = 0. A negative
// radius bends the other way, and it must not be 0.
Shape Bent(Shape shape, float radius) {
    const Bounds& straight = shape->bounds;
    Bounds bounds{Vec3(kEndless), Vec3(-kEndless)};
    constexpr int kSlices = 32;
    for (int slice = 0; slice <= kSlices; slice++) {
        const float angle = Lerp(straight.min.x, straight.max.x, float(slice) / kSlices) / radius;
        for (const float y : {straight.min.y, straight.max.y}) {
            const Vec2 point = Vec2(0, radius) + (radius - y) * Vec2(std::sin(angle), -std::cos(angle));
            bounds = Joined(bounds, {{point, straight.min.z}, {point, straight.max.z}});
        }
    }
    const float side = radius < 0 ? -1 : 1;
    // The extra hundredth allows for the arc bulging between two slices.
    return MakeShape(Grown(bounds, std::abs(radius) * 0.01f), [=](Vec3 p) {
        const float out = std::hypot(p.x, p.y - radius);
        const float along = std::atan2(p.x, side * (radius - p.y)) * side * radius;
        // Nearer to the centre the shape is squeezed along the arc, so distances are scaled down:
        // with radius 10, a point 5 from the centre gets half. The limits keep the factor from
        // vanishing at the centre or growing beyond 1.
        return shape->At({along, radius - side * out, p.z}) * std::clamp(out / (side * radius), 0.3f, 1.0f);
    });
}

Shape Twisted(Shape shape, float degreesPerUnit) {
    const float rate = glm::radians(degreesPerUnit);
    const float reach = ReachFromYAxis(shape->bounds);
    // Twisting shears the field more the further out it goes, so distances shrink to match: a
    // shear term of 1 gives 0.71.
    const float caution = 1 / std::hypot(1.0f, rate * reach * 0.7f);
    return MakeShape({{-reach, shape->bounds.min.y, -reach}, {reach, shape->bounds.max.y, reach}},
                     [=](Vec3 p) {
                         const float cos = std::cos(rate * p.y), sin = std::sin(rate * p.y);
                         return shape->At({cos * p.x - sin * p.z, p.y, sin * p.x + cos * p.z}) * caution;
                     });
}

Shape Ribbed(Shape shape, int count, float depth) {
    const float reach = ReachFromYAxis(shape->bounds);
    return MakeShape(shape->bounds, [=](Vec3 p) {
        // The square of this wave reaches 0 `count` times in a turn, and the grooves are deepest
        // there.
        const float wave = std::cos(std::atan2(p.x, p.z) * count / 2);
        const float groove = 1.02f - std::sqrt(wave * wave + 0.02f);
        // Grooves fade towards the axis, where they would all meet.
        return (shape->At(p) + groove * depth * std::min(1.0f, 2 * std::hypot(p.x, p.z) / reach)) * 0.85f;
    });
}

Shape Bumpy(Shape shape, float spacing, float height) {
    return MakeShape(Grown(shape->bounds, std::abs(height)), [=](Vec3 p) {
        // The average of the three sines stays between -1 and 1, so the surface moves by at most
        // the height. The crossed terms tilt the waves off a plain grid.
        const Vec3 wave = glm::sin(p * (2 * kPi / spacing) + Vec3(p.y, p.z, p.x) * (1.7f / spacing));
        return (shape->At(p) - height * (wave.x + wave.y + wave.z) / 3) /
               (1 + 2 * std::abs(height) / spacing);
    });
}

}  // namespace Bake
