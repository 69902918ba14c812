// The functions that move and copy shapes and coloured parts.
#include "bake/models/language/value.h"

namespace Bake {
namespace {

using Places = std::vector<Mat4>;

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kFront{0, 0, 1};

Mat4 Move(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Turn(float degrees, Vec3 axis) {
    return glm::rotate(Mat4(1), glm::radians(degrees), axis);
}

// The result has length 1, which Landing and Aim rely on. A zero vector has no length to divide by
// and would give NaN.
Vec3 Direction(Arguments& in) {
    const Vec3 direction = in.Triple();
    if (direction == Vec3(0)) throw std::invalid_argument("0, 0, 0 is no direction");
    return glm::normalize(direction);
}

// Where a ray that comes from outside and runs through `target` meets the body: z points out of the surface
// there, and y as nearly up as it can.
std::optional<Mat4> Landing(const Shape& body, Vec3 target, Vec3 from) {
    const float size = glm::length(body->bounds.Size());
    // Far enough to start outside wherever the target is. For a cube of side 2 the diagonal is
    // 3.46; with a target 1 from the centre the ray starts 4.46 from the target, so at least 3.46
    // from the centre, while the corners are at 1.73.
    const float away = size + glm::distance(target, body->bounds.Centre());
    const auto point = body->Hit({target + from * away, -from});
    if (!point) return std::nullopt;
    const Vec3 normal = body->Normal(*point, size * 0.002f);
    // The cross product vanishes when the normal points straight up or down, so a fixed right is
    // used there. For a normal of 0, 0, 1 the result is right 1, 0, 0 and up 0, 1, 0, which leaves
    // the copy unturned.
    const Vec3 right = std::abs(normal.y) > 0.999f ? kRight : glm::normalize(glm::cross(kUp, normal));
    return Move(*point) * Mat4(glm::mat3(right, glm::cross(normal, right), normal));
}

Places Land(const Shape& body, Vec3 target, Vec3 from) {
    const auto place = Landing(body, target, from);
    if (!place) throw std::invalid_argument("that misses the body");
    return {*place};
}

// Takes the body, the count and perhaps a region. Rays that miss or land outside the region are
// dropped, so there may be fewer copies than asked for.
Places Scatter(Arguments& in) {
    const Shape body = in.Solid();
    const int count = in.Count();
    const Shape region = in.Left() > 0 ? in.Solid() : nullptr;
    Places places;
    for (int i = 0; i < count; i++) {
        // Multiplying by the size of the bounds leans the directions towards the body's long axes.
        // It also changes their length, hence the normalize.
        const Vec3 direction = glm::normalize(SpreadDirection(i, count) * body->bounds.Size());
        const auto place = Landing(body, body->bounds.Centre(), direction);
        // Column 3 of the matrix is the landing point, and a negative distance means inside the
        // region.
        if (place && (!region || region->At((*place)[3]) < 0)) places.push_back(*place);
    }
    if (places.empty()) throw std::invalid_argument("no copy lands there");
    return places;
}

Places Scale(Arguments& in) {
    // One number scales all three axes alike. Negative factors pass, and they mirror.
    const Vec3 factors = in.Left() == 1 ? Vec3(in.Number()) : in.Triple();
    // A factor of 0 would flatten the shape and leave a matrix without an inverse.
    if (factors.x * factors.y * factors.z == 0) throw std::invalid_argument("cannot scale by 0");
    return {glm::scale(Mat4(1), factors)};
}

Places Row(Arguments& in) {
    const int count = in.Count();
    const Vec3 step = in.Triple();
    Places places;
    // Centres the row on the origin: 4 copies at a step of 2 stand at -3, -1, 1 and 3. Dividing by
    // 2.0f keeps the half that integer division would lose.
    for (int i = 0; i < count; i++) places.push_back(Move(step * (i - (count - 1) / 2.0f)));
    return places;
}

Places Ring(Arguments& in, Vec3 axis) {
    const int count = in.Count();
    Places places;
    // 4 copies are turned by 0, 90, 180 and 270 degrees. The turn is about the origin, so a thing
    // that should stand on the ring must be moved off the axis first.
    for (int i = 0; i < count; i++) places.push_back(Turn(360.0f * i / count, axis));
    return places;
}

Places Aim(Arguments& in) {
    // The shortest turn that takes up to the direction; both must have length 1.
    return {glm::mat4_cast(Quat(kUp, Direction(in)))};
}

}  // namespace

Value Gather(const Values& things) {
    // A single shape is passed through without a union around it. An empty list ends up as empty
    // Parts.
    if (things.size() == 1 && things[0].If<Shape>()) return things[0];
    Parts parts;
    std::vector<Shape> shapes;
    for (const Value& thing : things) {
        if (const Parts* more = thing.If<Parts>()) {
            parts.insert(parts.end(), more->begin(), more->end());
        } else {
            shapes.push_back(thing.As<Shape>());
        }
    }
    if (shapes.empty()) return {parts};
    if (!parts.empty())
        throw std::invalid_argument("a shape among coloured parts needs a colour: `red: shape`");
    return {Union(shapes)};
}

// Each builtin here reads the thing first and leaves the other arguments to `placesOf`. One copy
// is made for each place, and Gather joins them into one shape or one list of parts.
void AddPlacingBuiltins(Builtins& builtins) {
    const auto add = [&](const std::string& name, std::function<Places(Arguments&)> placesOf) {
        builtins[name] = [placesOf](Arguments& in) {
            const Value& thing = in.Next();
            Values copies;
            for (const Mat4& place : placesOf(in)) {
                const Parts* parts = thing.If<Parts>();
                copies.push_back(parts ? Value{Transformed(*parts, place)}
                                       : Value{Transformed(thing.As<Shape>(), place)});
            }
            return Gather(copies);
        };
    };
    // Braces make C++ read the arguments from left to right, so x and y come before the optional
    // z.
    add("at", [](auto& in) { return Places{Move(Vec3{in.Pair(), in.Number(0)})}; });
    add("scale", Scale);
    add("row", Row);
    add("aim", Aim);
    for (const auto& [letter, axis] : {std::pair{"x", kRight}, {"y", kUp}, {"z", kFront}}) {
        add(std::string("r") + letter, [axis](auto& in) { return Places{Turn(in.Number(), axis)}; });
        add(std::string("ring_") + letter, [axis](auto& in) { return Ring(in, axis); });
        add(std::string("mirror_") + letter, [axis](auto&) {
            // The identity keeps the original beside its image. For x the factors are -1, 1, 1.
            return Places{Mat4(1), glm::scale(Mat4(1), 1.0f - 2.0f * axis)};
        });
    }
    // These copy entries that the loop made, so they must come after it.
    builtins["ring"] = builtins["ring_y"];
    builtins["mirror"] = builtins["mirror_x"];

    add("scatter", Scatter);
    add("on", [](auto& in) {
        const Shape body = in.Solid();
        // The ray is aimed at the centre of the bounds and comes from the given direction.
        return Land(body, body->bounds.Centre(), Direction(in));
    });
    add("on_front", [](auto& in) {
        const Shape body = in.Solid();
        return Land(body, {in.Pair(), 0}, kFront);
    });
    add("on_top", [](auto& in) {
        const Shape body = in.Solid();
        return Land(body, {in.Number(), 0, in.Number()}, kUp);
    });
    add("on_side", [](auto& in) {
        const Shape body = in.Solid();
        return Land(body, {0, in.Number(), in.Number()}, kRight);
    });
}

}  // namespace Bake
