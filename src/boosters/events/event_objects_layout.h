// The event objects of a level: their templates in the heap's bank, and their HUD and tutorials.
#pragma once

#include "core/panels/scene_ui.h"
#include "level/objects/collectable_object_bank.h"

namespace Systems {

// Every template that a level file or an event object may name.
CollectableObjectList EventObjects();

// A point over the tray, `share` of it from its bottom left on the screen.
Vec3 OnTray(Vec2 share, float height);

// Their counters and first-time panels, on the level's screen.
void AddEventHud(Object& screen);

}  // namespace Systems
