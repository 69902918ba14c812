// The particles that keep a map alive.
#pragma once

#include "core/common/systems.h"
#include "engine/object/object.h"
#include "meta/maps/map_plan.h"

namespace Systems {

void AddWeather(Object& map, MapWeather weather);
void AddMapEffect(Object& building, Vec2 source, MapEffect effect);

// The cloud in which a building of that size goes up. It plays each time the object is shown.
void AddBuildingDust(Object& dust, Vec2 size);

}  // namespace Systems
