// Vectors, rotations and the few scalar helpers that GLM lacks. Angles are degrees unless a name says
// otherwise. The 3D world is right-handed with y up; the canvas has x to the right and y up.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Where value lies between from (0) and to (1), clamped.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline int RoundToInt(float value) {
    return static_cast<int>(std::lround(value));
}

inline Quat Euler(Vec3 degrees) {
    return Quat(glm::radians(degrees));
}

// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    // Empty, and gone from any union it joins: where a box grown from nothing starts.
    static Rect Nothing() { return {Vec2(1e30f), Vec2(-1e30f)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, -1, 0};  // Of length one.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
