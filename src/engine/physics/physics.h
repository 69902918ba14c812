// The one physical world: its switch, its layers and what can be asked of it. An object takes part through a
// Collider (collider.h), and moves by itself once it also has a Rigidbody (rigidbody.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

using LayerMask = uint32_t;  // One bit for each value of Object::layer.
inline constexpr LayerMask kAllLayers = ~0u;

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

namespace Physics {

// Off, everything stands still and keeps its speed.
inline bool autoSimulation = true;
// Things about one unit across look heavy at this.
inline Vec3 gravity{0, -24, 0};
// For benchmarks: while set, each step that moves something adds the real milliseconds it took, the game's
// own work around Bullet's included.
inline std::vector<double>* stepMilliseconds = nullptr;

// "Default" is 0; any other name gets the next number when it is first used.
int Layer(std::string_view name);
std::string LayerName(int layer);
LayerMask Mask(std::initializer_list<std::string_view> names);
// At first every layer meets every other.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
LayerMask LayersMetBy(int layer);

// The nearest solid collider. A hull is hit only where its mesh is, as drawn in this frame.
std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask mask = kAllLayers);
// One collider of each object that reaches into the sphere, oldest first.
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers);

bool IsEverythingAsleep();

}  // namespace Physics
}  // namespace Engine
