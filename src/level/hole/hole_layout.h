// The hole as it is seen and hit: its picture on the floor, its covers, its trigger and its effects.
#pragma once

#include "core/common/object_pool.h"
#include "engine/physics/collider.h"
#include "kit/palette.h"

namespace Systems {

struct HoleParts {
    Object& object;
    Collider& collider;
    ObjectPool& effects;  // In the order of HoleMouth::Pool.
    Object& particleHolder;
};

HoleParts AddHole(Object& scene, Object& floorArt, const Kit::Palette& palette);

}  // namespace Systems
